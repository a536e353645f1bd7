/*
 * Teaches the scene loader to build the tutorial's components from scene data.
 * RegisterTutorialSceneComponents stores one reading function per component name; when such a
 * function runs, it adds the component to the reader's object and fills its public fields. The
 * task types go through one template, which reads the hints they share and then the settings of
 * the particular type. Registration has to happen before a scene that uses these names is read.
 */
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/actions/SceneReading.h"
#include "scavenge/generation/ShipDatabases.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/tutorial/RunPanels.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scavenge/tutorial/TutorialTasks.h"
#include "survival/crew/AuthoredSprite.h"
#include "survival/items/PlayerResources.h"

namespace quelvar {

namespace {

// Accepts either the enum's number written in decimal or its exact name, case included. Text that
// matches neither gives nullopt, which leaves the decision to the caller.
std::optional<HintAlignment> HintAlignmentNamed(std::string_view name) {
    for (auto value : {HintAlignment::Top, HintAlignment::Middle, HintAlignment::Bottom,
                       HintAlignment::Baseline, HintAlignment::Geometry, HintAlignment::Capline})
        if (name == std::to_string(static_cast<int>(value))) return value;
    if (name == "Top") return HintAlignment::Top;
    if (name == "Middle") return HintAlignment::Middle;
    if (name == "Bottom") return HintAlignment::Bottom;
    if (name == "Baseline") return HintAlignment::Baseline;
    if (name == "Geometry") return HintAlignment::Geometry;
    if (name == "Capline") return HintAlignment::Capline;
    return std::nullopt;
}

// An empty name means no picture and is never looked up as a sprite.
std::optional<platform::Sprite> Picture(platform::AssetReader& row, std::string_view field) {
    const auto name = row.Optional<std::string>(field);
    return name.empty() ? std::nullopt : AuthoredSprite(name).Get();
}

void ReadTask(Reader& reader, ScavengeTutorialTask& task) {
    for (auto& row : reader.Settings().NestedList("Hints")) {
        // Wraps the single hint row so that its enum can be read with the same object and assets
        // as the task.
        Reader hintReader(*row, reader.Object(), reader.Assets());
        ScavengeTutorialHint hint;
        // Counted from the hint before it, so the order of the rows matters. With the default 0 a
        // hint is due at the first update that adds any time.
        hint.Time = row->Optional<float>("Time", 0);
        hint.Duration = row->Optional<float>("Duration", 0);
        hint.TextLoc = row->Optional<std::string>("TextLoc");
        hint.Sprite = Picture(*row, "Sprite");
        hint.ScreenSprite = Picture(*row, "ScreenSprite");
        hint.alignment = hintReader.Enum("alignment", HintAlignment::Middle, HintAlignmentNamed);
        task.Hints.push_back(std::move(hint));
    }
}

template <typename T> void Task(const char* name, std::function<void(Reader&, T&)> read = {}) {
    // The extra reading function is captured by value, because the stored function runs long after
    // this call has returned. When it is empty, only the hints are read.
    SceneComponents::Instance().Register(name, [read](Reader& reader) {
        auto& task = reader.Object().AddComponent<T>();
        ReadTask(reader, task);
        if (read) read(reader, task);
    });
}

// Serves both pick-up tasks, as the multiple one derives from PickUpTask. Repeated entries are
// kept: an item listed twice must be picked up twice in the multiple task.
void ReadPickUpTask(Reader& reader, PickUpTask& task) {
    for (auto* item : reader.AssetList<ScavangeItemData>("Items"))
        task.Items.push_back(item);
}

} // namespace

void RegisterTutorialSceneComponents() {
    Task<MovementTask>("MovementTask", [](Reader& reader, MovementTask& task) {
        // A missing setting keeps the default declared in the class, 4.5 seconds.
        task.DelayChecking = reader.Optional<float>("DelayChecking", task.DelayChecking);
    });
    Task<PickUpTask>("PickUpTask", ReadPickUpTask);
    Task<PickUpTaskMultiple>("PickUpTaskMultiple", ReadPickUpTask);
    Task<AirlockDropTask>("AirlockDropTask");
    Task<WaitTask>("WaitTask", [](Reader& reader, WaitTask& task) {
        // With 0 the task still needs two updates: the first only adds its frame time, the second
        // finds the counter above 0.
        task.Duration = reader.Optional<float>("Duration", 0);
    });
    SceneComponents::Instance().Register("ScavengeTutorialDriver", [](Reader& reader) {
        auto& driver = reader.Object().AddComponent<ScavengeTutorialDriver>();
        reader.ComponentRefList("Tasks", driver.Tasks);
        reader.ComponentRefList("FailFlowTasks", driver.FailFlowTasks);
        auto seed = reader.Settings().Nested("BaseSeed");
        // Pairs each key with the address of its field, so one loop writes the seeds in place; a
        // key that is missing gives -1.
        for (auto [key, target] : {std::pair{"RoomSeed", &driver.BaseSeed.RoomSeed},
                                   {"CorridorSeed", &driver.BaseSeed.CorridorSeed},
                                   {"LeftModuleSeed", &driver.BaseSeed.LeftModuleSeed},
                                   {"RightModuleSeed", &driver.BaseSeed.RightModuleSeed},
                                   {"ItemSeed", &driver.BaseSeed.ItemSeed}})
            *target = seed->Optional<int>(key, -1);
        reader.ObjectRef("SpawnPoint", driver.SpawnPoint);
        driver.TutorialSleepingQuater = reader.Asset<RoomData>("TutorialSleepingQuater");
        driver.TutorialBathroom = reader.Asset<RoomData>("TutorialBathroom");
        driver.TutorialEngineering = reader.Asset<RoomData>("TutorialEngineering");
        reader.ComponentRefList("SpawnPoints", driver.SpawnPoints);
        driver.DelayAfterTasks = reader.Optional<float>("DelayAfterTasks", driver.DelayAfterTasks);
        driver._playerResources = reader.Asset<PlayerResources>("_playerResources");
    });
    SceneComponents::Instance().Register("AlphaChange", [](Reader& reader) {
        auto& change = reader.Object().AddComponent<AlphaChange>();
        reader.ComponentRefList("spriteRenderers", change.spriteRenderers);
        // The component's remembered alpha starts at -1, so even the default 1 is applied on the
        // first frame.
        change.alpha = reader.Optional<float>("alpha", 1);
    });
}

} // namespace quelvar
