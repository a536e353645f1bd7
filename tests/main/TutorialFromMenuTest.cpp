// The tutorial as a player reaches it: a tap on the menu's Tutorial button, the tasks passed with the
// arrow keys and the pick-up key, and survival after the won hunt, saving to a real store.
#include "GameRegistration.h"

#include "support/CampaignRun.h"
#include "support/HuntFromMenu.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "core/flow/LoadingManager.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/input/IInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/TextRenderer.h"
#include "platform/ui/Image.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ResourceStation.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;
using platform::Key;
using platform::Vector3;
using ::testing::HasSubstr;

namespace {

constexpr Vector3 POD{0, -10.2f, 0};
// An item of the hunt in the room behind the corridor's left middle doorway, and the ways there and back.
constexpr Vector3 ROOM_ITEM{-9, -1.8f, 0};
constexpr Vector3 TO_ROOM_ITEM[]{{0, 0, 0}, {-3, 0, 0}, ROOM_ITEM};
constexpr Vector3 TO_POD_FROM_ROOM[]{{-3, 0, 0}, {0, 0, 0}, POD};
// Close enough to stand inside an item place's or the pod's trigger.
constexpr float ARRIVED = 0.15f;
// Along one axis the avatar is steered only when this far off, so it does not jitter.
constexpr float STEER_DEAD_ZONE = 0.05f;
constexpr int WALK_FRAMES = 900;

float Distance(Vector3 a, Vector3 b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

class TutorialFromMenu : public ::testing::Test {
protected:
    TutorialFromMenu() { RegisterHuntScenes(run.engine, run.database); }

    ScavengeManager* Manager() const { return RunningScavengeManager(); }
    ScavengeState State() const {
        const auto* manager = Manager();
        return manager ? manager->ScavengeState() : ScavengeState::Loading;
    }
    PlayerController* Avatar() const { return platform::FindFirst<PlayerController>(); }

    void Frame() {
        keys.BeginFrame();
        run.Step();
    }
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        for (int frame = 0; frame < frames && !condition(); ++frame)
            Frame();
        return condition();
    }
    // Holds the arrow keys towards the target until the avatar stands on it.
    bool WalkTo(Vector3 target) {
        const bool arrived = StepUntil(
            [&] {
                const auto at = Avatar()->Object().Transform().Position();
                const float dx = target.X - at.X;
                const float dy = target.Y - at.Y;
                std::set<Key> held;
                if (dx > STEER_DEAD_ZONE) held.insert(Key::Right);
                if (dx < -STEER_DEAD_ZONE) held.insert(Key::Left);
                if (dy > STEER_DEAD_ZONE) held.insert(Key::Up);
                if (dy < -STEER_DEAD_ZONE) held.insert(Key::Down);
                keys.Hold(held);
                return Distance(target, at) < ARRIVED;
            },
            WALK_FRAMES);
        keys.Hold({});
        Frame();
        return arrived;
    }
    // The pick-up key, then time for the catch or the drop to play.
    void PressPickUp() {
        keys.Press(Key::Space);
        for (int frame = 0; frame < 60; ++frame)
            Frame();
    }
    // The tutorial's own item places, in their authored order.
    ItemSpawnPoint& Place(int index) const {
        return *ShipGenerator::I()->GetTutorialDriver()->SpawnPoints[static_cast<size_t>(index)];
    }
    Vector3 PlaceOf(int index) const { return Place(index).Object().Transform().Position(); }
    bool Available(int index) const { return Place(index).IsItemAvailable(); }
    int CornerAlpha(int corner) {
        const auto* image = dynamic_cast<const platform::Image*>(
            pilot.Screen().WindowWidget("AlertPanel", "AlarmCorner" + std::to_string(corner)));
        return image ? image->Color.A : -1;
    }
    // Every corner brightens and dims again within a second.
    bool CornersBlink() {
        std::array<int, 4> brightest{};
        std::array<bool, 4> dimmedAfter{};
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            for (int corner = 0; corner < 4; ++corner) {
                const int alpha = CornerAlpha(corner);
                if (alpha > brightest[corner]) brightest[corner] = alpha;
                if (brightest[corner] > 150 && alpha < 60) dimmedAfter[corner] = true;
            }
        }
        return std::ranges::all_of(dimmedAfter, [](bool dimmed) { return dimmed; });
    }
    // What the resource store holds of the three resources.
    int Stored() const {
        const auto& store = run.Get<PlayerResources>("player_resources");
        int total = 0;
        for (const char* guid : {"res_chemical", "res_mineral", "res_power"})
            total += store.GetResourceValue(run.Get<Resource>(guid));
        return total;
    }

    // The store's amounts in its order, as text.
    std::vector<std::string> StoredTexts() const {
        std::vector<std::string> texts;
        for (const auto& resource : run.Get<PlayerResources>("player_resources").RuntimeResources())
            texts.push_back(std::to_string(resource.Amount));
        return texts;
    }
    // The texts the scene draws of the resource station by the pod, in the station's order.
    static std::vector<std::string> StationTexts() {
        platform::HeadlessRenderer renderer;
        platform::SceneLayer layer;
        layer.Draw(renderer);
        std::vector<std::string> texts;
        for (const auto& sprite : layer.Drawn())
            if (sprite.Object.starts_with("Amount")) texts.push_back(sprite.Object + " " + sprite.Text);
        std::ranges::sort(texts);
        for (auto& text : texts)
            text = text.substr(text.find(' ') + 1);
        return texts;
    }

    // The largest share of the named sprite's drawn rectangle that one wall drawn after it covers.
    static float CoveredByWalls(const std::string& name) {
        platform::HeadlessRenderer renderer;
        platform::SceneLayer layer;
        layer.Draw(renderer);
        const auto& drawn = layer.Drawn();
        const auto found = std::ranges::find(drawn, name, &platform::SceneLayer::DrawnSprite::Object);
        if (found == drawn.end()) return 1;
        const auto& area = found->Area;
        float covered = 0;
        for (auto later = found + 1; later != drawn.end(); ++later) {
            if (later->Object != "Front" && later->Object != "Back" && later->Object != "Sides") continue;
            const auto& wall = later->Area;
            const float width = std::min(area.X + area.Width, wall.X + wall.Width) - std::max(area.X, wall.X);
            const float height =
                std::min(area.Y + area.Height, wall.Y + wall.Height) - std::max(area.Y, wall.Y);
            if (width > 0 && height > 0)
                covered = std::max(covered, width * height / (area.Width * area.Height));
        }
        return covered;
    }

    TempFolder folder;
    CampaignRun run{folder.Path(), GameContent(), CampaignRun::WITH_MENU};
    SurvivalAutopilot pilot{run, {}};
    // Made after the autopilot's tap input, so the game reads its keys from this one.
    ScriptedKeyboard keys;
};

TEST_F(TutorialFromMenu, ScriptedKeysPassTheTasksLoseOneHuntWinTheNextAndSurvivalStarts) {
    pilot.OpenMenu();
    pilot.TapWidget("Menu", "Tutorial");
    ASSERT_TRUE(StepUntil([this] { return State() == ScavengeState::Tutorial && Avatar(); }, 3000))
        << "the tap loads the tutorial";
    EXPECT_TRUE(run.Get<GlobalBoolVariable>("var_is_tutorial").Value);
    ASSERT_NE(ShipGenerator::I()->GetTutorialDriver(), nullptr);

    // Move, then the soup into the pod; then the second soup and the supplies, and into the pod.
    ASSERT_TRUE(WalkTo({0, 0, 0}));
    ASSERT_TRUE(StepUntil([this] { return Available(0); }, 600)) << "the pick-up task enables the soup";
    ASSERT_TRUE(WalkTo(PlaceOf(0)));
    PressPickUp();
    EXPECT_FALSE(Available(0)) << "the soup is in hand";
    ASSERT_TRUE(WalkTo(POD));
    PressPickUp();
    ASSERT_TRUE(StepUntil([this] { return Available(1) && Available(2); }, 600));
    for (int place : {1, 2}) {
        ASSERT_TRUE(WalkTo(PlaceOf(place)));
        PressPickUp();
        EXPECT_FALSE(Available(place)) << place;
    }
    ASSERT_TRUE(WalkTo(POD));
    PressPickUp();
    ASSERT_TRUE(StepUntil([this] { return State() == ScavengeState::Hunt; }, 900)) << "the tasks are passed";
    EXPECT_GT(Stored(), 0) << "the supplies gave resources";
    EXPECT_EQ(StationTexts(), StoredTexts()) << "the station by the pod shows the store after the pick-up";
    EXPECT_LT(CoveredByWalls("PodMark"), 0.1f) << "the pod's picture shows in front of the hull";
    EXPECT_EQ(Manager()->CurrentTime(), 59) << "the count's first tick comes at once";
    EXPECT_TRUE(CornersBlink()) << "the hunt's start sets the alarm corners blinking";

    // Through the left doorway to an item on the floor of the room beyond, picked, and the hunt lost there:
    // the item goes back, the store is emptied, and the next hunt has a full count.
    ItemSpawnPoint* hunted = nullptr;
    for (auto& point : ShipGenerator::I()->SpawnPoints())
        if (point && point->IsItemAvailable() &&
            Distance(point->Object().Transform().Position(), ROOM_ITEM) < 0.01f)
            hunted = point.Get();
    ASSERT_NE(hunted, nullptr) << "the generator's seed puts an item on the room's floor";
    for (auto waypoint : TO_ROOM_ITEM)
        ASSERT_TRUE(WalkTo(waypoint));
    PressPickUp();
    EXPECT_FALSE(hunted->IsItemAvailable());
    ASSERT_TRUE(StepUntil([this] { return State() == ScavengeState::Tutorial; }, 5000));
    for (int corner = 0; corner < 4; ++corner)
        EXPECT_EQ(CornerAlpha(corner), 0) << "the restart stops the alarm, corner " << corner;
    ASSERT_TRUE(StepUntil([this] { return State() == ScavengeState::Hunt; }, 900));
    EXPECT_EQ(Manager()->CurrentTime(), 59);
    EXPECT_TRUE(hunted->IsItemAvailable());
    EXPECT_EQ(Stored(), 0);
    for (const auto* station : platform::FindAll<ResourceStation>())
        for (const auto& entry : station->entries)
            EXPECT_EQ(entry.amount->Text, "0") << "the new hunt shows the emptied store";
    EXPECT_TRUE(CornersBlink()) << "the next hunt starts them again";

    // In the pod at time-out: won, and survival starts with nothing but the completed tutorial recorded.
    for (auto waypoint : TO_POD_FROM_ROOM)
        ASSERT_TRUE(WalkTo(waypoint));
    ASSERT_TRUE(StepUntil([this] { return State() == ScavengeState::Summary; }, 5000));
    EXPECT_TRUE(Manager()->GameWon());
    EXPECT_TRUE(run.Get<GlobalBoolVariable>("var_tutorial_completed").Value);
    // The store's statistics file was written: the completed tutorial, and not one figure of the run.
    const auto saved = run.Store().Decrypt(
        platform::files::ReadFile(StorageDataManager::PathOf(StorageDataManager::STATS_FILENAME))
            .value_or(""));
    EXPECT_THAT(saved, HasSubstr(R"(var_tutorial_completed:{"Value":true})"));
    for (const char* figure :
         {"TotalTryEvacuations", "SuccessfulEvacuations", "ItemsCollectedInScavengeMode"})
        EXPECT_THAT(saved, HasSubstr(std::string(R"({"Key":")") + figure + R"(","Value":0,)"));
    EXPECT_TRUE(platform::files::ReadFile(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME)))
        << "the run's progress was saved";
    run.WaitUntilDayStarted();
    ASSERT_NE(run.engine.Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(run.engine.Scenes().ActiveScene()->Name(), "Survival");

    for (const auto& entry : run.log.Entries())
        if (entry.Level == platform::LogLevel::Error) ADD_FAILURE() << entry.Text;
}

} // namespace
