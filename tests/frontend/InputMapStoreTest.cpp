/*
 * Checks how a player's key maps and joystick assignments are written to the settings record and
 * read back. A store created in the scene joins the current input mapper and loads from the
 * record; a test then compares the mapper's bindings or the stored texts. A second mapper stands
 * for a new start of the game, so it has to be built before the store that should fill it. Such a
 * local mapper dies before the scene does, which is why its store is switched off first.
 */
#include "frontend/options/InputMapStore.h"

#include "frontend/settings/SettingsSO.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

using platform::ControllerType;
using platform::InputConfiguration;
using platform::InputMapper;
using platform::Joystick;
using platform::Key;

// Two players, a remappable movement category, and action 13 that came after the first saves.
constexpr const char* CONFIGURATION = R"({
  "players": [{"id": 0, "name": "Player0"}, {"id": 1, "name": "Player1"}],
  "actions": [{"id": 2, "name": "Horizontal", "type": "Axis", "categoryId": 1},
              {"id": 4, "name": "PickUp", "categoryId": 1},
              {"id": 13, "name": "Later", "categoryId": 1}],
  "actionCategories": [{"id": 1, "name": "Remappable"}],
  "mapCategories": [{"id": 0, "name": "Default", "userAssignable": false}, {"id": 3, "name": "movement"}],
  "layouts": [{"id": 0, "name": "Default", "controllerType": "Keyboard"},
              {"id": 0, "name": "Default", "controllerType": "Joystick"}],
  "defaultMaps": [{"id": 1, "categoryId": 3, "layoutId": 0, "controllerType": 0, "bindings": [
      {"elementMapId": 1, "controllerType": 0, "elementType": 1, "key": "A", "actionId": 2, "axisContribution": 1},
      {"elementMapId": 2, "controllerType": 0, "elementType": 1, "key": "D", "actionId": 2, "axisContribution": 0},
      {"elementMapId": 3, "controllerType": 0, "elementType": 1, "key": "E", "actionId": 4, "axisContribution": 0},
      {"elementMapId": 4, "controllerType": 0, "elementType": 1, "key": "G", "actionId": 13, "axisContribution": 0},
      {"elementMapId": 5, "controllerType": 0, "elementType": 1, "key": "R", "actionId": 13, "axisContribution": 0}]}],
  "autoAssignJoysticks": false})";

// The player's movement map as saved before action 13: right moved to K, the pick-up to G.
constexpr const char* SAVED_MAP =
    R"({"id":1,"categoryId":3,"layoutId":0,"controllerType":0,"enabled":true,"bindings":[)"
    R"({"elementMapId":1,"controllerType":0,"elementType":1,"key":"A","actionId":2,"axisContribution":1},)"
    R"({"elementMapId":2,"controllerType":0,"elementType":1,"key":"K","actionId":2,"axisContribution":0},)"
    R"({"elementMapId":3,"controllerType":0,"elementType":1,"key":"G","actionId":4,"axisContribution":0}]})";

// The keys are written out here instead of being built with InputMapKeys, so a change in their
// format, which would cut players off from their saved maps, makes the tests fail.
constexpr const char* KEYBOARD_MAP_KEY =
    "Input|playerName=Player0|dataType=ControllerMap|controllerMapType=KeyboardMap"
    "|categoryId=3|layoutId=0|hardwareIdentifier=Keyboard";
// Differs from the map's key in the data type alone. It holds the action ids that existed when the
// map was saved.
constexpr const char* KEYBOARD_KNOWN_KEY =
    "Input|playerName=Player0|dataType=ControllerMap_KnownActionIds|controllerMapType=KeyboardMap"
    "|categoryId=3|layoutId=0|hardwareIdentifier=Keyboard";

// Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. On a bad
// text the test fails with the parser's message and goes on with an empty configuration.
InputConfiguration Configuration() {
    std::string error;
    auto configuration = InputConfiguration::FromText(CONFIGURATION, error);
    EXPECT_TRUE(configuration) << error;
    return configuration.value_or(InputConfiguration{});
}

// The type GUID is the same for each pad made here, so two pads with the same name differ in their
// instance GUID alone, like two controllers of one kind.
Joystick Pad(std::string serial, std::string name) {
    Joystick pad;
    pad.hardwareIdentifier = std::move(name);
    pad.hardwareTypeGuid = "03000000-5e04-0000-8e02-000010010000";
    pad.instanceGuid = std::move(serial);
    return pad;
}

// Keys come in the order of the map's bindings. A binding without a key makes value() throw, which
// fails the test.
std::vector<Key> KeysOf(const platform::ControllerMap& map, int actionId) {
    std::vector<Key> keys;
    for (const auto* binding : map.BindingsOf(actionId))
        keys.push_back(binding->keyCode.value());
    return keys;
}

class InputMapStoreTest : public ::testing::Test {
protected:
    InputMapStoreTest() {
        engine.Scenes().RegisterScene("Store", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Store");
        engine.Step(0.02);
    }

    // The store joins the map (and so loads) when it is created.
    InputMapStore& AddStore(bool loadDataOnStart = true, bool imprecise = true) {
        auto& object = engine.Scenes().FindScene("Store")->CreateObject("InputMapStore");
        // The object stays inactive until the options and the writer are set. Otherwise the store
        // could start, and load, with its default options.
        object.SetActive(false);
        auto& store = object.AddComponent<InputMapStore>(&settings);
        store.LoadDataOnStart = loadDataOnStart;
        store.allowImpreciseJoystickAssignmentMatching = imprecise;
        // Counts writes and stores nothing, so tests can tell a change of the record from a write
        // to disk.
        store.SetSettingsWriter([this] { ++writes; });
        object.SetActive(true);
        return store;
    }

    GameSettings& Record() { return settings.RuntimeData(); }

    platform::Engine engine;
    SettingsSO settings;
    InputMapper mapper{Configuration()};
    int writes = 0;
};

// A part with an empty hardware GUID is left out of the key, as for keyboard and mouse, while a
// pad carries it at the end. The base name given to InputMapKeys takes the place of "Input".
TEST(InputMapKeysTest, KeysFollowTheGrammar) {
    const InputMapKeys keys;
    const ControllerMapKeyParts keyboard{"Player0", "KeyboardMap", 3, 1, "Keyboard", ""};
    const ControllerMapKeyParts mouse{"Player0", "MouseMap", 0, 0, "Mouse", ""};
    const ControllerMapKeyParts pad{"Player1", "JoystickMap", 2,
                                    0,         "Pad X",       "03000000-5e04-0000-8e02-000010010000"};
    const struct {
        std::string key;
        std::string expected;
    } cases[] = {
        {keys.ControllerMap(keyboard),
         "Input|playerName=Player0|dataType=ControllerMap|controllerMapType=KeyboardMap"
         "|categoryId=3|layoutId=1|hardwareIdentifier=Keyboard"},
        {keys.KnownActionIds(mouse),
         "Input|playerName=Player0|dataType=ControllerMap_KnownActionIds"
         "|controllerMapType=MouseMap|categoryId=0|layoutId=0|hardwareIdentifier=Mouse"},
        {keys.ControllerMap(pad),
         "Input|playerName=Player1|dataType=ControllerMap|controllerMapType=JoystickMap"
         "|categoryId=2|layoutId=0|hardwareIdentifier=Pad X"
         "|hardwareGuid=03000000-5e04-0000-8e02-000010010000"},
        {keys.Calibration("Joystick", "Pad X", "03000000-5e04-0000-8e02-000010010000"),
         "Input|dataType=CalibrationMap|controllerType=Joystick|hardwareIdentifier=Pad X"
         "|hardwareGuid=03000000-5e04-0000-8e02-000010010000"},
        {keys.InputBehavior("Player0", 7), "Input|playerName=Player0|dataType=InputBehavior|id=7"},
        {keys.ControllerAssignments(), "Input_ControllerAssignments"},
        {InputMapKeys("Pads").ControllerAssignments(), "Pads_ControllerAssignments"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key, c.expected);
}

TEST(InputMapKeysTest, KnownActionListsKeepOnlyWholeNumbers) {
    // Empty and non-numeric parts are dropped without losing the ones after them.
    EXPECT_EQ(ParseActionIds("1,,x,3"), (std::vector<int>{1, 3}));
    // "4x" is refused as a whole and not read as 4; a negative number is kept.
    EXPECT_EQ(ParseActionIds("12,4x,-2"), (std::vector<int>{12, -2}));
    EXPECT_TRUE(ParseActionIds("").empty());
    // The order is kept as given, not sorted.
    EXPECT_EQ(JoinActionIds({4, 12, 2}), "4,12,2");
    EXPECT_EQ(JoinActionIds({}), "");
}

TEST_F(InputMapStoreTest, SaveWritesTheUserMapsOnceAndAFreshMapLoadsThem) {
    auto& store = AddStore();
    auto* map = mapper.FindPlayer(0)->FindMap(ControllerType::Keyboard, 0, 3, 0);
    ASSERT_TRUE(map);
    // Element map 2 is the default D binding of action 2, so the keys of that action go from A and
    // D to A and L.
    map->Replace(2, {0, ControllerType::Keyboard, platform::ElementType::Button, 0, 0, Key::L, 0, 2});
    store.Save();

    // One save stores several records but calls the writer once.
    EXPECT_EQ(writes, 1);
    // The ids of all configured actions, not just of the changed one. A later load compares this
    // list with the configuration to find actions that are new since the save.
    EXPECT_EQ(Record().GetString(KEYBOARD_KNOWN_KEY), "2,4,13");
    ASSERT_TRUE(Record().HasKey(KEYBOARD_MAP_KEY));
    // The category the player cannot change is not kept.
    EXPECT_FALSE(
        Record().HasKey("Input|playerName=Player0|dataType=ControllerMap|controllerMapType=KeyboardMap"
                        "|categoryId=0|layoutId=0|hardwareIdentifier=Keyboard"));
    EXPECT_TRUE(Record().HasKey("Input|playerName=Player1|dataType=InputBehavior|id=0"));
    EXPECT_TRUE(Record().HasKey("Input_ControllerAssignments"));

    InputMapper fresh{Configuration()};
    auto& freshStore = AddStore();
    EXPECT_EQ(KeysOf(*fresh.FindPlayer(0)->FindMap(ControllerType::Keyboard, 0, 3, 0), 2),
              (std::vector<Key>{Key::A, Key::L}));
    // Loading must not write, so the count is still that of the first save.
    EXPECT_EQ(writes, 1);
    // The fresh mapper is a local and ends with this test, while the store's object stays in the
    // scene.
    freshStore.Object().SetActive(false);
}

// With "2,4" known, action 13 counts as new and its defaults G and R are considered; G is taken by
// the pick-up, so R alone is added. With 13 in the list, its absence from the map is the player's
// choice and nothing is added, and the broken parts of that list do not matter.
TEST_F(InputMapStoreTest, AMapSavedBeforeAnActionExistedGetsItsDefaultsThatDoNotConflict) {
    const struct {
        const char* known;
        std::vector<Key> expected;
    } cases[] = {
        // G is the player's pick-up now, so only R comes.
        {"2,4", {Key::R}},
        // An empty list: the map as it was saved.
        {"", {}},
        {"2,,x,4,13", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.known);
        Record().SetString(KEYBOARD_MAP_KEY, SAVED_MAP);
        Record().SetString(KEYBOARD_KNOWN_KEY, c.known);
        InputMapper fresh{Configuration()};
        auto& store = AddStore();
        const auto* map = fresh.FindPlayer(0)->FindMap(ControllerType::Keyboard, 0, 3, 0);
        EXPECT_EQ(KeysOf(*map, 13), c.expected);
        // The player's own keys must survive the merge in each case.
        EXPECT_EQ(KeysOf(*map, 4), (std::vector<Key>{Key::G}));
        EXPECT_EQ(KeysOf(*map, 2), (std::vector<Key>{Key::A, Key::K}));
        store.Object().SetActive(false);
    }
}

TEST_F(InputMapStoreTest, UnreadableStoredTextsAreSkippedAndTheDefaultsStay) {
    // The second map's action number fits no int: it must be refused, not converted.
    for (const char* stored :
         {"{not json", R"({"id":0,"categoryId":3,"layoutId":0,"controllerType":0,"bindings":[)"
                       R"({"elementMapId":1,"controllerType":0,"elementType":1,"key":"G",)"
                       R"("actionId":2e40,"axisContribution":0}]})"}) {
        SCOPED_TRACE(stored);
        Record().SetString(KEYBOARD_MAP_KEY, stored);
        // The assignments are cut short as well, and the behavior record below holds nothing but
        // its id. Each unreadable or thin record has to leave its own defaults in place.
        Record().SetString("Input_ControllerAssignments", "[1,2");
        Record().SetString("Input|playerName=Player0|dataType=InputBehavior|id=0", "{\"id\":0}");
        InputMapper fresh{Configuration()};
        auto& store = AddStore();
        const auto* map = fresh.FindPlayer(0)->FindMap(ControllerType::Keyboard, 0, 3, 0);
        // The second map would bind G to an action whose number is out of range. With either text
        // the map must be the default one, not an empty or half-filled one.
        EXPECT_EQ(KeysOf(*map, 2), (std::vector<Key>{Key::A, Key::D}));
        EXPECT_FLOAT_EQ(fresh.FindPlayer(0)->FindBehavior(0)->joystickAxisSensitivity, 1);
        store.Object().SetActive(false);
    }
}

TEST_F(InputMapStoreTest, SavedJoystickAssignmentsAreMatchedByInstanceThenByIdentifier) {
    // The pads connect as 0 (serial-a) and 1 (serial-b). An instance match comes first, so
    // "serial-b" finds pad 1 although pad 0 has the same name. Otherwise the name decides,
    // ignoring case, and each record takes the next free pad: "PAD X" gets 0, then "pad x" gets 1.
    // In the third case both records carry saved id 5, so the second player follows the first to
    // pad 1 though the name "Other" fits nothing.
    const struct {
        const char* name;
        const char* record;
        // Whether matching by name is allowed once the instance has failed. With it off, the last
        // record finds no pad.
        bool imprecise;
        std::vector<int> player0;
        std::vector<int> player1;
    } cases[] = {
        {"by instance, though another pad of the kind came first",
         R"({"players":[{"id":0,"hasKeyboard":true,"hasMouse":true,"joysticks":[)"
         R"({"instanceGuid":"serial-b","hardwareIdentifier":"Pad X","id":7}]}]})",
         true,
         {1},
         {}},
        {"new instances: identifier in record order",
         R"({"players":[{"id":0,"hasKeyboard":true,"hasMouse":true,"joysticks":[)"
         R"({"instanceGuid":"old-1","hardwareIdentifier":"PAD X","id":3}]},)"
         R"({"id":1,"hasKeyboard":false,"hasMouse":false,"joysticks":[)"
         R"({"instanceGuid":"old-2","hardwareIdentifier":"pad x","id":4}]}]})",
         true,
         {0},
         {1}},
        {"the same saved id twice follows its pad",
         R"({"players":[{"id":0,"hasKeyboard":true,"hasMouse":true,"joysticks":[)"
         R"({"instanceGuid":"serial-b","hardwareIdentifier":"Pad X","id":5}]},)"
         R"({"id":1,"hasKeyboard":false,"hasMouse":false,"joysticks":[)"
         R"({"instanceGuid":"","hardwareIdentifier":"Other","id":5}]}]})",
         true,
         {1},
         {1}},
        {"imprecise pass off",
         R"({"players":[{"id":0,"hasKeyboard":true,"hasMouse":true,"joysticks":[)"
         R"({"instanceGuid":"","hardwareIdentifier":"Pad X","id":3}]}]})",
         false,
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputMapper fresh{Configuration()};
        fresh.ConnectJoystick(Pad("serial-a", "Pad X"));
        fresh.ConnectJoystick(Pad("serial-b", "Pad X"));
        // A pad that player 1 holds beforehand. Where the case expects an empty list, the load has
        // to take it away.
        fresh.FindPlayer(1)->joystickIds = {0};
        Record().SetString("Input_ControllerAssignments", c.record);
        // Loading at the start is off, so the explicit call below is the one that assigns the
        // pads.
        auto& store = AddStore(false, c.imprecise);
        // The result is true even in the case where no pad matches: a readable record counts as
        // loaded.
        EXPECT_TRUE(store.LoadJoystickAssignmentsNow());
        EXPECT_EQ(fresh.FindPlayer(0)->joystickIds, c.player0);
        EXPECT_EQ(fresh.FindPlayer(1)->joystickIds, c.player1);
        store.Object().SetActive(false);
    }
}

TEST_F(InputMapStoreTest, TheFirstPadDefersItsAssignmentToTheEndOfTheFrameALaterOneSavesAtOnce) {
    auto& store = AddStore();
    const std::string saved = R"({"players":[{"id":0,"hasKeyboard":true,"hasMouse":true,"joysticks":[)"
                              R"({"instanceGuid":"","hardwareIdentifier":"Pad X","id":3}]}]})";
    // Stored before the pad connects, so there is something to lose if the store saved at once.
    Record().SetString("Input_ControllerAssignments", saved);
    mapper.ConnectJoystick(Pad("serial-a", "Pad X"));
    EXPECT_TRUE(store.DeferredJoystickAssignmentLoadPending());
    EXPECT_TRUE(store.WasJoystickEverDetected());
    // An immediate save would replace the stored assignment with the present one, in which no
    // player has a pad yet.
    EXPECT_EQ(Record().GetString("Input_ControllerAssignments"), saved);
    // CONFIGURATION turns automatic assignment off, so a pad reaches a player only through the
    // store.
    EXPECT_TRUE(mapper.FindPlayer(0)->joystickIds.empty());

    // The end of this frame runs the deferred load: the pad matches by name and goes to player 0,
    // and the record is then saved with the pad's current instance GUID in place of the empty one.
    engine.Step(0.02);
    EXPECT_FALSE(store.DeferredJoystickAssignmentLoadPending());
    EXPECT_EQ(mapper.FindPlayer(0)->joystickIds, (std::vector<int>{0}));
    EXPECT_NE(Record().GetString("Input_ControllerAssignments").value().find(R"("instanceGuid":"serial-a")"),
              std::string::npos);

    // Emptied by hand, so that serial-a can return only through a new save caused by the second
    // pad.
    Record().SetString("Input_ControllerAssignments", "{}");
    mapper.ConnectJoystick(Pad("serial-b", "Pad Y"));
    EXPECT_FALSE(store.DeferredJoystickAssignmentLoadPending());
    EXPECT_NE(Record().GetString("Input_ControllerAssignments").value().find(R"("instanceGuid":"serial-a")"),
              std::string::npos);
    // Assignment saves reach the disk only with the next write.
    EXPECT_EQ(writes, 0);
}

TEST_F(InputMapStoreTest, ADisabledStoreNeitherSavesNorLoads) {
    auto& store = AddStore();
    // Switched off after the store has started, when its first load found nothing in the record.
    store.IsEnabled = false;
    store.Save();
    store.SavePlayerData(0);
    // Would move D to K if Load still ran, so the default keys below show that it did not.
    Record().SetString(KEYBOARD_MAP_KEY, SAVED_MAP);
    store.Load();
    EXPECT_EQ(writes, 0);
    // Neither Save nor SavePlayerData may touch the record, not even in memory.
    EXPECT_FALSE(Record().HasKey(KEYBOARD_KNOWN_KEY));
    EXPECT_EQ(KeysOf(*mapper.FindPlayer(0)->FindMap(ControllerType::Keyboard, 0, 3, 0), 2),
              (std::vector<Key>{Key::A, Key::D}));
}

} // namespace
} // namespace quelvar
