/*
 * Generates ships from shipped or hand-made room, module and item data and checks how seeds,
 * random draws and failures shape the result. A test edits the shared settings and calls Generate,
 * which builds a generator in a scene of its own and steps the engine until the routine ends or a
 * frame limit is reached. The outcome is read from the generator's lists, the routine handle and
 * the log. Settings are copied at the call, so they must be changed before it.
 */
#include "support/ShipContent.h"

#include "platform/random/MersenneTwisterRandom.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/generation/Module.h"
#include "scavenge/generation/ModuleLoader.h"
#include "scavenge/generation/RoomSlot.h"
#include "scavenge/generation/ShipModule.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/walls/Material.h"
#include "scavenge/walls/MaterialRenderer.h"
#include "scavenge/walls/Wall.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Counts the draws it passes on.
class CountingRandom : public IRandomSource {
public:
    explicit CountingRandom(int seed) : _inner(seed) {}
    int Draws = 0;
    void Seed(int seed) override { _inner.Seed(seed); }
    // Only whole-number draws are counted; the float methods pass through without touching Draws.
    int Range(int min, int maxExclusive) override {
        ++Draws;
        return _inner.Range(min, maxExclusive);
    }
    float Range(float min, float max) override { return _inner.Range(min, max); }
    float Value() override { return _inner.Value(); }

private:
    MersenneTwisterRandom _inner;
};

TEST(RoomOrders, PermNumbersTheOrdersAndWrapsPastTheLast) {
    using enum RoomType;
    // Six types have 6! = 720 orders, so index 719 is the last and 720 gives the same order as 0.
    // The numbering is not lexicographic: index 1 already moves Cafeteria from last to first. A
    // fixed room seed means a place in exactly this numbering.
    const struct {
        int Index;
        std::vector<RoomType> Order;
    } cases[] = {
        {0, {Bathroom, SleepingQuaters, ScienceRoom, EngineeringRoom, CommandCentre, Cafeteria}},
        {1, {Cafeteria, Bathroom, ScienceRoom, EngineeringRoom, CommandCentre, SleepingQuaters}},
        {719, {SleepingQuaters, ScienceRoom, EngineeringRoom, CommandCentre, Cafeteria, Bathroom}},
        {720, {Bathroom, SleepingQuaters, ScienceRoom, EngineeringRoom, CommandCentre, Cafeteria}},
    };
    for (const auto& row : cases)
        EXPECT_EQ(perm(RoomTypeSequence(), row.Index, 6), row.Order) << row.Index;
    // The set drops duplicates, so 720 entries after 720 inserts show that no two indices share an
    // order.
    std::set<std::vector<RoomType>> all;
    for (int index = 0; index < factorial(6); ++index)
        all.insert(perm(RoomTypeSequence(), index, 6));
    EXPECT_EQ(all.size(), 720u);
    // The separator follows the last name too, which is why the generation log expected below has
    // two spaces before RoomTypes.
    EXPECT_EQ(RoomTypesListPrint({Bathroom, Corridor}), "Bathroom : Corridor : ");
}

class ShipGeneratorTest : public quelvar::platform::testing::EngineTest {
protected:
    // Fills assets while building settings, which works because assets is declared first and so
    // constructed first; swapping the two members would hand over a database not yet constructed.
    ShipGeneratorTest() : settings(quelvar::testing::LoadShipContent(assets, engine)) {}
    ~ShipGeneratorTest() override { engine.Scenes().UnloadAll(); }

    // Runs one generation to its end in a scene of its own.
    ShipGenerator& Generate(const ShipGeneratorSettings& with, IRandomSource* stream = nullptr) {
        const std::string name = "Gen" + std::to_string(++generations);
        ShipGenerator* made = nullptr;
        // The settings are captured by value, but the databases they point to are not copied and
        // must outlive the run. The result pointer is a local captured by reference, so the scene
        // has to be built before Generate returns.
        engine.Scenes().RegisterScene(name, [&made, with](Scene& scene) {
            made = &scene.CreateObject("ShipGenerator").AddComponent<ShipGenerator>(with);
        });
        engine.Scenes().LoadScene(name, LoadSceneMode::Additive);
        engine.Step(FRAME_SECONDS);
        // Set before the routine starts, so that the generation's first draw already comes from
        // the given stream.
        if (stream) made->SetStream(*stream);
        routine = made->StartRoutine(made->GenerateShip());
        // At most 200 frames, so a generation that never ends leaves a running handle for the test
        // to see instead of hanging it.
        for (int frame = 0; frame < 200 && routine.IsRunning(); ++frame)
            engine.Step(FRAME_SECONDS);
        return *made;
    }
    // The list ends with the generator's own scene, so the reference passed in must not be used
    // afterwards. Entries whose scene is already gone are skipped.
    void UnloadShip(ShipGenerator& generator) {
        for (const auto& scene : generator.GetScavangeScenes())
            if (scene) engine.Scenes().UnloadScene(*scene.Get());
        engine.Step(FRAME_SECONDS);
    }

    // Modules, then each room's scene and slot, then each placed item and where it lies.
    static std::vector<std::string> Describe(ShipGenerator& generator) {
        // Text rather than pointers, since two runs build different objects. The generator's own
        // scene is left out, as its name changes with every run.
        std::vector<std::string> lines;
        for (const auto& module : generator.ShipModules())
            lines.push_back("module " + module->Object().OwningScene().Name());
        for (const auto& [room, type] : generator.RoomList()) {
            const auto at = room->Object().Transform().Position();
            lines.push_back(std::string(RoomTypeName(type)) + " " + room->Object().OwningScene().Name() +
                            " at " + std::to_string(at.X) + "," + std::to_string(at.Y));
        }
        for (const auto& point : generator.SpawnPoints())
            if (point && point->Item()) {
                const auto at = point->Object().Transform().Position();
                lines.push_back(point->Item()->ScavengeItemData()->itemName + " on " + std::to_string(at.X) +
                                "," + std::to_string(at.Y));
            }
        return lines;
    }

    ScavangeItemData& Item(std::string name, std::string templateName, RoomType room, ESpawnPointType kind) {
        auto data = std::make_unique<ScavangeItemData>();
        data->SetIdentity("ScavangeItemData", name, name);
        data->itemName = name;
        data->templateRepresentations = {{kind, std::move(templateName)}};
        data->ItemLikesToSpawn.PreferableRoom = {{room, 2}};
        data->ItemLikesToSpawn.PreferableSpawnType = {{kind, 1}};
        return *assets.Add(std::move(data));
    }

    AssetDatabase assets;
    ShipGeneratorSettings settings;
    RoutineHandle routine;
    int generations = 0;
};

TEST_F(ShipGeneratorTest, AFixedOrderFillsTheSlotsInItsOrderAndLogsIt) {
    // The first value is the index of the room order, the third the left module and the last the
    // item seed. Index 0 is the plain sequence, so Bathroom is due in the first slot.
    settings.Seed = {0, 0, 0, 0, 5};
    auto& generator = Generate(settings);
    EXPECT_EQ(routine.Status(), RoutineStatus::Completed);
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "Generating Seed 0 : Rooms Bathroom : SleepingQuaters : ScienceRoom : "
                             "EngineeringRoom : CommandCentre : Cafeteria :  RoomTypes : 6"));
    // Slots in module order (left first, each in authored order); the corridor slot is left out.
    std::vector<std::string> slots;
    for (const auto& module : generator.ShipModules())
        for (const auto& slot : module->RoomSlots)
            if (slot->RoomShape != RoomShape::VerticalCorridor)
                slots.push_back(std::string(RoomShapeName(slot->RoomShape)));
    ASSERT_EQ(slots.size(), 6u);
    std::map<std::string, RoomType> typeInShape;
    for (const auto& [room, type] : generator.RoomList())
        if (type != RoomType::Corridor) {
            const auto& name = room->Object().OwningScene().Name();
            // Room scenes carry their shape after the last underscore. Each shape occurs once in
            // the ship, so it can serve as the key for the slot it fills.
            typeInShape[name.substr(name.rfind('_') + 1)] = type;
        }
    using enum RoomType;
    const std::vector<RoomType> order{Bathroom,        SleepingQuaters, ScienceRoom,
                                      EngineeringRoom, CommandCentre,   Cafeteria};
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(typeInShape[slots[i]], order[i]) << slots[i];
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Ship generation: "));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Texts(LogLevel::Error).front();
}

// The pod's bay wall in each left module: both faces in the bay's colour, over the ship's set-up.
TEST_F(ShipGeneratorTest, ThePodBayWallShowsTheBaysFacesItsModuleFileSets) {
    for (const int leftModule : {0, 1}) {
        SCOPED_TRACE(leftModule);
        settings.Seed = {0, 0, leftModule, 0, 5};
        auto& generator = Generate(settings);
        engine.Step(FRAME_SECONDS);
        const Wall* bay = nullptr;
        // The search is not limited to this generator's scenes, so the earlier pass must have
        // unloaded its ship, or its bay could be taken for this one's.
        for (const auto* wall : FindAll<Wall>())
            if (wall->Object().Name() == "PodBay") bay = wall;
        ASSERT_NE(bay, nullptr);
        const auto* material = assets.Find<Material>("mat_pod_bay");
        const auto* seeThrough = assets.Find<Material>("mat_pod_bay_seethrough");
        // Indices 0 to 2 are read below, where 0 and 1 are the bay's two faces and 2 is the top.
        ASSERT_GE(bay->OpaqueMaterials().size(), 4u);
        EXPECT_EQ(bay->OpaqueMaterials()[0], material);
        EXPECT_EQ(bay->OpaqueMaterials()[1], material);
        EXPECT_EQ(bay->TransparentMaterials()[1], seeThrough);
        EXPECT_NE(bay->OpaqueMaterials()[2], material) << "the top keeps the ship's";
        EXPECT_EQ(bay->MeshRenderer->SharedMaterials()[1], material);
        UnloadShip(generator);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Texts(LogLevel::Error).front();
}

TEST_F(ShipGeneratorTest, TheSameSeedsAndStreamSeedRebuildTheSameShip) {
    ScavangeItemsDatabase items;
    items.scavangeItems = {
        {&Item("Crate", "item_supplies", RoomType::Cafeteria, ESpawnPointType::Standard), {2, 4}},
        {&Item("Can", "item_soup", RoomType::Bathroom, ESpawnPointType::Standard), {1, 3}}};
    settings.ItemsDatabase = &items;
    // Every choice is drawn, so the match rests on both runs starting from the same unchanged
    // StreamSeed and drawing in the same order.
    settings.Seed = {-1, -1, -1, -1, -1};
    auto& first = Generate(settings);
    const auto once = Describe(first);
    UnloadShip(first);
    const auto again = Describe(Generate(settings));
    EXPECT_EQ(once, again);
    // Without these two checks, ships with no items at all would also compare equal.
    EXPECT_THAT(once, Contains(HasSubstr("Crate on ")));
    EXPECT_THAT(once, Contains(HasSubstr("Can on ")));
}

TEST_F(ShipGeneratorTest, StreamSeedsReachEveryModuleAndShapeWithAFullShipEachTime) {
    std::set<std::string> modules;
    std::set<std::string> rooms;
    settings.Seed = {-1, -1, -1, -1, -1};
    // The seeds reach all modules and shapes only together, so a change to the number or order of
    // draws in the generator may call for other seeds here.
    for (int stream : {1, 2, 3, 4, 5, 6}) {
        settings.StreamSeed = stream;
        auto& generator = Generate(settings);
        ASSERT_EQ(routine.Status(), RoutineStatus::Completed) << stream;
        EXPECT_NE(generator.GetRescurePodEntrance(), nullptr);
        EXPECT_EQ(generator.RoomList().size(), 7u) << "six rooms and the corridor, stream " << stream;
        for (const auto& module : generator.ShipModules())
            modules.insert(module->Object().OwningScene().Name());
        for (const auto& [room, type] : generator.RoomList())
            rooms.insert(room->Object().OwningScene().Name());
        UnloadShip(generator);
    }
    EXPECT_EQ(modules, (std::set<std::string>{"Scav_module_left_a", "Scav_module_left_b",
                                              "Scav_module_right_a", "Scav_module_right_b"}));
    std::set<std::string> shapes;
    for (const auto& room : rooms)
        shapes.insert(room.substr(room.rfind('_') + 1));
    EXPECT_EQ(shapes.size(), 8u) << "six room shapes and both corridors";
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.Texts(LogLevel::Error).front();
}

TEST_F(ShipGeneratorTest, ASearchWithoutAFittingOrderStopsAfterEveryOrderOnce) {
    // With no rooms at all no order can fit, so the search has to go through all 6! = 720
    // candidates.
    RoomsDatabase empty;
    settings.RoomsDatabase = &empty;
    // Only the room order is left to draw; the other seeds are fixed, so their picks do not add to
    // the count.
    settings.Seed = {-1, 0, 0, 0, 1};
    CountingRandom stream(3);
    auto& generator = Generate(settings, &stream);
    EXPECT_EQ(stream.Draws, 720) << "one draw per candidate, none twice";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No legal seed found in 720 tries"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Ship generation: "));
    EXPECT_TRUE(generator.RoomList().empty());
    // A search that finds nothing leaves the seed at -1 instead of keeping the last candidate.
    EXPECT_EQ(generator.RuntimeSeed().RoomSeed, -1);
}

TEST_F(ShipGeneratorTest, ASearchLogsTheOrderItFoundAndItsTries) {
    settings.Seed = {-1, 0, 0, 0, 1};
    Generate(settings);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Tries: 1. Elapsed: ")) << "every order fits the shipped rooms";
}

TEST_F(ShipGeneratorTest, AnItemSeedOfMinusOneIsDrawnAndOtherNegativesAreKept) {
    settings.Seed = {0, 0, 0, 0, -1};
    const int drawn = Generate(settings).RuntimeItemSeed();
    EXPECT_GE(drawn, 0);
    EXPECT_LT(drawn, 100000);
    // Only -1 asks for a draw, which lands in 0 to 99999; -2 is taken as a seed as it stands.
    settings.Seed.ItemSeed = -2;
    EXPECT_EQ(Generate(settings).RuntimeItemSeed(), -2);
}

TEST_F(ShipGeneratorTest, AModuleSeedBeyondItsListWarnsAndWraps) {
    // There are two left modules, so seed 3 becomes 3 % 2 = 1, the second of them.
    settings.Seed = {0, 0, 3, 0, 1};
    auto& generator = Generate(settings);
    EXPECT_EQ(generator.RuntimeLeftModuleSeed(), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Left module seed 3 is beyond its 2 scenes; taking 1"));
}

TEST_F(ShipGeneratorTest, TheScenesToUnloadListTheShipInLoadOrderThenTheGeneratorsScene) {
    settings.Seed = {0, 0, 0, 0, 1};
    auto& generator = Generate(settings);
    std::vector<std::string> names;
    for (const auto& scene : generator.GetScavangeScenes())
        names.push_back(scene->Name());
    // Two modules, six rooms, the corridor and the generator's own scene: 2 + 6 + 1 + 1 = 10.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[0], "Scav_module_left_a");
    EXPECT_EQ(names[1], "Scav_module_right_a");
    EXPECT_EQ(names.back(), generator.Object().OwningScene().Name());
}

TEST_F(ShipGeneratorTest, ARoomThatCannotLoadLeavesItsSlotEmptyAndTheRestGoesOn) {
    RoomData broken;
    broken.SetIdentity("RoomData", "broken", "broken");
    broken.RoomShape = RoomShape::RectangleLeft;
    broken.Scene.m_SceneName = "no_such_room";
    // A copy, so the loaded database stays as it is while the broken room takes the place of the
    // first Bathroom entry.
    RoomsDatabase rooms = *settings.RoomsDatabase;
    rooms.Bathroom = {&broken};
    // Starting at begin() + 1 drops the replaced entry, so the list must hold at least one. The
    // settings still point to the loaded database here and are redirected only afterwards.
    rooms.Bathroom.insert(rooms.Bathroom.end(), settings.RoomsDatabase->Bathroom.begin() + 1,
                          settings.RoomsDatabase->Bathroom.end());
    settings.RoomsDatabase = &rooms;
    settings.Seed = {0, 0, 0, 0, 1}; // Bathroom goes into the first slot: RectangleLeft
    auto& generator = Generate(settings);
    EXPECT_EQ(routine.Status(), RoutineStatus::Completed);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Module scene 'no_such_room' cannot be loaded"));
    EXPECT_EQ(generator.RoomList().size(), 6u);
}

TEST_F(ShipGeneratorTest, WithoutUsableModulesTheGenerationEndsAsFailed) {
    engine.Scenes().RegisterScene("module_without_ship_module",
                                  [](Scene& scene) { scene.CreateObject("Root").AddComponent<Room>(); });
    engine.Scenes().RegisterScene(
        "module_without_pod", [](Scene& scene) { scene.CreateObject("Root").AddComponent<ShipModule>(); });
    const struct {
        const char* Name;
        std::vector<std::string> Left;
        std::vector<std::string> Right;
        const char* Logged;
    } cases[] = {
        {"no left scenes", {}, {"Scav_module_right_a"}, "the ship has no Left module scenes"},
        {"unregistered", {"nowhere"}, {"Scav_module_right_a"}, "Module scene 'nowhere' cannot be loaded"},
        {"no ShipModule", {"module_without_ship_module"}, {"Scav_module_right_a"}, "has no ShipModule"},
        {"no pod",
         {"module_without_pod"},
         {"Scav_module_right_a"},
         "neither module has a rescue pod entrance"},
    };
    for (const auto& row : cases) {
        // Lives for one pass only, so the generator that points to it is unloaded before the pass
        // ends.
        ShipModulesDatabase modules;
        for (const auto& name : row.Left)
            modules.Left.push_back({name});
        for (const auto& name : row.Right)
            modules.Right.push_back({name});
        settings.ShipModulesDatabase = &modules;
        // Both module seeds are drawn, so the first row also covers a draw from an empty list.
        settings.Seed = {0, 0, -1, -1, 1};
        log.Clear();
        auto& generator = Generate(settings);
        EXPECT_EQ(routine.Status(), RoutineStatus::Failed) << row.Name;
        EXPECT_TRUE(generator.GenerationFailed()) << row.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, row.Logged)) << row.Name;
        UnloadShip(generator);
    }
}

TEST_F(ShipGeneratorTest, EachModuleDamagesOneDoorGroupAndCloseDoorsTheNext) {
    settings.Seed = {0, 0, 0, 0, 1};
    auto& generator = Generate(settings);
    // Counts the unavailable door groups of each module from their present state, so it can be
    // called again after each change.
    const auto damaged = [&generator] {
        std::vector<int> counts;
        for (const auto& module : generator.ShipModules()) {
            int count = 0;
            for (const auto& group : module->SpaceDoorsGroups)
                count += group.available ? 0 : 1;
            counts.push_back(count);
        }
        return counts;
    };
    EXPECT_THAT(damaged(), ElementsAre(1, 1));
    // One more group per module becomes unavailable, taking each count from 1 to 2.
    // DoorsSetToFunctional then brings all of them back, including the one damaged at generation.
    generator.CloseDors();
    EXPECT_THAT(damaged(), ElementsAre(2, 2));
    generator.DoorsSetToFunctional();
    EXPECT_THAT(damaged(), ElementsAre(0, 0));
}

TEST_F(ShipGeneratorTest, EveryOrderOfRoomTypesFitsTheShippedRooms) {
    // Every shipped module holds these six shapes, in orders of its own.
    const std::vector<RoomShape> shapes{RoomShape::RectangleLeft, RoomShape::CutSmallLeft,
                                        RoomShape::CutLargeLeft,  RoomShape::RectangleRight,
                                        RoomShape::CutSmallRight, RoomShape::CutLargeRight};
    MersenneTwisterRandom random(1);
    // Tries all 6! indices. The search test that expects a single try rests on this: if some order
    // did not fit, its first draw could miss.
    for (int index = 0; index < 720; ++index)
        EXPECT_TRUE(settings.RoomsDatabase->CanGenerate(shapes, perm(RoomTypeSequence(), index, 6), random))
            << index;
}

} // namespace
