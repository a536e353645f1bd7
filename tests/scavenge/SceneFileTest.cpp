/*
 * Writes small JSON scene files to a temporary folder, registers them with the engine, loads them
 * by name and checks the objects that appear or the errors that are logged. Component types are
 * registered first, then the files are written, and the folder is handed to RegisterShipSceneFiles
 * after that. One test skips the engine and feeds a record straight into an item's loader. The
 * last two run the same registration over the shipped content and check its scenes and item
 * outlines.
 */
#include "support/ShipContent.h"
#include "support/TempFolder.h"

#include "main/GameTypes.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/generation/RoomSlot.h"
#include "scavenge/generation/ShipModule.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavangeItemController.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/walls/SpaceDoors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::HasSubstr;

namespace {

class SceneFileTest : public quelvar::platform::testing::EngineTest {
protected:
    SceneFileTest() { RegisterShipSceneComponents(); }
    // The body runs before the members are destroyed, so the scenes go while the assets and the
    // folder still exist.
    ~SceneFileTest() override { engine.Scenes().UnloadAll(); }

    // The kind is the subfolder and the file's stem becomes the name a test loads it by. The
    // stream is a temporary, closed at the end of its statement, so the text is written out before
    // the path is returned.
    std::filesystem::path Write(const std::string& kind, const std::string& name, const std::string& text) {
        const auto path = folder.Path() / kind / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path;
    }
    // Loads a scene by name; whether its load completed.
    bool Load(const std::string& name) {
        const auto handle = engine.Scenes().LoadScene(name, LoadSceneMode::Additive);
        // The status is read only after a frame has let the load run; a load still under way
        // counts as not completed.
        engine.Step(FRAME_SECONDS);
        return handle.Status() == RoutineStatus::Completed;
    }

    TempFolder folder;
    AssetDatabase assets;
};

TEST_F(SceneFileTest, ATreeOfObjectsWithPlacementComponentsAndReferencesByPath) {
    Write("rooms", "room_test", R"({"objects": [
      {"name": "Room", "position": [1, 2, 0], "components": {"Room": {}}, "children": [
        {"name": "Spot", "position": [0.5, 0, 0.25], "angle": 90, "mirror": [true, false], "scale": [2, 1],
         "tag": "Walls", "layer": 13, "active": false,
         "components": {"ItemSpawnPoint": {"SpawnType": "Container_gun", "Collider": "Room/Spot"},
                        "CircleCollider": {"Radius": 0.8, "IsTrigger": true}}}]}]})");
    RegisterShipSceneFiles(folder.Path(), engine.Scenes(), engine.Templates(), assets);
    ASSERT_TRUE(Load("room_test"));
    auto* root = engine.Scenes().FindScene("room_test")->Roots().front();
    auto* spot = root->Children().front();
    EXPECT_EQ(spot->Name(), "Spot");
    // Position includes the parent: the room's x of 1 plus the spot's own 0.5 gives 1.5.
    EXPECT_FLOAT_EQ(spot->Transform().Position().X, 1.5f);
    EXPECT_FLOAT_EQ(spot->Transform().Position().Z, 0.25f);
    EXPECT_FLOAT_EQ(spot->Transform().LocalAngle, 90);
    EXPECT_TRUE(spot->Transform().MirrorX);
    EXPECT_FLOAT_EQ(spot->Transform().LocalScale.X, 2);
    EXPECT_EQ(spot->Tag(), "Walls");
    EXPECT_EQ(spot->Layer(), 13);
    EXPECT_FALSE(spot->ActiveSelf());
    auto* point = spot->GetComponent<ItemSpawnPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->SpawnType, ESpawnPointType::Container_gun);
    // The file gives only an object path, and the field's type picks the component there. Here the
    // path leads back to the spot itself, whose CircleCollider is listed after the ItemSpawnPoint,
    // so a reference may point to a component that comes later in the file.
    EXPECT_EQ(point->Collider.Get(), spot->GetComponent<CircleCollider>());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(SceneFileTest, AWiredCallRunsTheNamedOperationOfTheNamedComponent) {
    Write("templates", "prop", R"({"objects": [{"name": "prop"}]})");
    Write("rooms", "room_wired", R"({"objects": [{"name": "Room", "children": [
        {"name": "Door", "components": {"SpaceDoors": {"DoorOpeningSoundPath": ""}}},
        {"name": "Spawner", "components": {"RandomTemplateSpawner": {"Range": ["prop"],
         "Spawned": [{"object": "Room/Door", "component": "SpaceDoors", "operation": "ChangeDoorToCycle"}]}}}]}]})");
    // One entry with two faults: the object exists but carries no SpaceDoors, and SpaceDoors has
    // no such operation. Both are expected in the log, so checking must not stop at the first.
    Write("rooms", "room_miswired",
          R"({"objects": [{"name": "Spawner", "components": {"RandomTemplateSpawner": {
         "Spawned": [{"object": "Spawner", "component": "SpaceDoors", "operation": "Explode"}]}}}]})");
    RegisterShipSceneFiles(folder.Path(), engine.Scenes(), engine.Templates(), assets);
    ASSERT_TRUE(Load("room_wired"));
    auto* door = engine.Scenes()
                     .FindScene("room_wired")
                     ->Roots()
                     .front()
                     ->Children()
                     .front()
                     ->GetComponent<SpaceDoors>();
    // Gives the spawner further frames to spawn and fire its wired call before the door's state is
    // read.
    engine.Step(FRAME_SECONDS);
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(door->doorOperational, DoorOperationalState::Damaged);
    EXPECT_FALSE(Load("room_miswired"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'SpaceDoors' has no operation 'Explode'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "field 'components.RandomTemplateSpawner.Spawned[0].object': 'Spawner' "
                             "lacks the component it needs"));
}

TEST_F(SceneFileTest, BrokenFilesFailTheirLoadWithTheFileTheObjectAndTheField) {
    // Name serves as both file stem and scene name, and Report is a fragment of the expected
    // error. Object paths run from the root, as in 'A/B' for a child B of A. Layer 40 fails
    // because the accepted range ends at 31.
    const struct {
        const char* Name;
        const char* Text;
        const char* Report;
    } cases[] = {
        {"not_json", "{\"objects\": [", "not_json.json"},
        {"no_objects", R"({"things": []})", "field 'objects': must be a list of objects"},
        {"unknown_component", R"({"objects": [{"name": "A", "components": {"Teleporter": {}}}]})",
         "asset 'A' field 'components.Teleporter': there is no component type of this name"},
        {"unknown_shape", R"({"objects": [{"name": "A", "children": [{"name": "B",
             "components": {"RoomSlot": {"RoomShape": "Round"}}}]}]})",
         "asset 'A/B' field 'components.RoomSlot.RoomShape': is not one of its enumeration's names"},
        {"bad_path",
         R"({"objects": [{"name": "A", "components": {"SpaceDoorsBlock": {"doors": "A/Nowhere"}}}]})",
         "field 'components.SpaceDoorsBlock.doors': there is no object 'A/Nowhere'"},
        {"bad_layer", R"({"objects": [{"name": "A", "layer": 40}]})",
         "asset 'A' field 'layer': must lie in 0 to 31"},
    };
    for (const auto& row : cases)
        Write("rooms", row.Name, row.Text);
    RegisterShipSceneFiles(folder.Path(), engine.Scenes(), engine.Templates(), assets);
    // Text that does not parse is reported during registration, before any load, so this has to be
    // checked before the loop clears the log.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not_json.json")) << "a file that does not parse is logged";
    for (const auto& row : cases) {
        if (std::string_view(row.Name) == "not_json") continue;
        // With the log emptied, a match can only come from this row's load, not from registration
        // or an earlier row.
        log.Clear();
        EXPECT_FALSE(Load(row.Name)) << row.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, row.Report)) << row.Name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(row.Name) + ".json")) << row.Name;
    }
}

// Reads one record with three faults, without an engine or files. All three must be reported from
// a single Load, so a bad field may not end the reading of the others.
TEST(ItemDataContent, NegativeWeightsAndUnknownKindsAreReported) {
    const auto record =
        nlohmann::ordered_json::parse(R"({"itemName": "Tool", "survivalItemRef": "x", "Weight": -1,
        "templateRepresentations": [{"type": "Pocket", "template": "t"}],
        "ItemLikesToSpawn": {"PreferableRoom": [{"roomType": "Bathroom", "weight": -2}],
                             "PreferableSpawnType": [{"spawnType": "Standard", "weight": 1}]}})");
    ContentReport report;
    JsonAssetReader reader(record, "items.json", "tool", report);
    ScavangeItemData data;
    data.Load(reader);
    const auto& errors = report.Errors();
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("field 'Weight': must not be negative")));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("field 'templateRepresentations[0].type'")));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr(
                            "field 'ItemLikesToSpawn.PreferableRoom[0].weight': must not be negative")));
}

// Works on the content folder instead of written files. The fixture does not register component
// types: each test registers the game types, loads the assets, then registers the components and
// the scene files, in that order.
class ShippedShipContent : public quelvar::platform::testing::EngineTest {
protected:
    ~ShippedShipContent() override { engine.Scenes().UnloadAll(); }
    AssetDatabase assets;
};

TEST_F(ShippedShipContent, EverySceneFileLoadsWithoutAReport) {
    // Every game type: the tutorial's scene names the items and the resource store.
    RegisterGameTypes(assets);
    assets.LoadFolder(std::filesystem::path(QUELVAR_CONTENT_DIR) / "assets");
    RegisterShipSceneComponents();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(assets.Errors().empty()) << assets.Errors().front();
    const auto files = RegisterShipSceneFiles(std::filesystem::path(QUELVAR_CONTENT_DIR) / "scavenge",
                                              engine.Scenes(), engine.Templates(), assets);
    for (const auto& file : files) {
        const auto name = std::filesystem::path(file).stem().string();
        if (!engine.Scenes().IsRegistered(name)) continue; // a template
        const auto handle = engine.Scenes().LoadScene(name, LoadSceneMode::Additive);
        engine.Step(FRAME_SECONDS);
        EXPECT_EQ(handle.Status(), RoutineStatus::Completed) << name;
        // Unloading and stepping a frame before the next load keeps the scenes from piling up, so
        // each is tried by itself.
        engine.Scenes().UnloadScene(name);
        engine.Step(FRAME_SECONDS);
    }
    // Guards the loop, which would check nothing if the folder were empty.
    EXPECT_GT(files.size(), 40u);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty()) << log.Texts(LogLevel::Warning).front();
}

// Every shipped item shows its outline red while its controller is active, and the outline's own
// colour after.
TEST_F(ShippedShipContent, EveryItemsControllerTurnsItsOutlineRedAndBack) {
    RegisterGameTypes(assets);
    assets.LoadFolder(std::filesystem::path(QUELVAR_CONTENT_DIR) / "assets");
    RegisterShipSceneComponents();
    const auto files = RegisterShipSceneFiles(std::filesystem::path(QUELVAR_CONTENT_DIR) / "scavenge",
                                              engine.Scenes(), engine.Templates(), assets);
    int checked = 0;
    for (const auto& file : files) {
        const auto name = std::filesystem::path(file).stem().string();
        if (!name.starts_with("item_")) continue;
        auto& item = engine.Templates().Instantiate(name, engine.Scenes().PersistentScene());
        engine.Step(FRAME_SECONDS);
        auto* controller = item.GetComponent<ScavangeItemController>();
        ASSERT_NE(controller, nullptr) << name;
        auto* outline = controller->_outline.Get();
        ASSERT_NE(outline, nullptr) << name;
        // A copy, not a reference, so it keeps the original colour while the controller changes
        // the tint.
        const auto own = outline->Tint;
        controller->Activate(true);
        EXPECT_EQ(outline->Tint, ScavangeItemController::ACTIVE_COLOR) << name;
        controller->Activate(false);
        EXPECT_EQ(outline->Tint, own) << name;
        // Were the outline's own colour already the active one, both checks before this would hold
        // without the controller changing anything.
        EXPECT_NE(own, ScavangeItemController::ACTIVE_COLOR) << name;
        ++checked;
    }
    // Keeps the test from passing when the name prefix matches few files or none.
    EXPECT_GT(checked, 10);
}

} // namespace
