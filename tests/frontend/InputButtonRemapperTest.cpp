/*
 * Drives the key remapping rows with a real input mapper and scripted key presses. A remapper
 * component builds one row per action pole through a factory given by the test; a click on a row
 * opens the shared key panel, and the next accepted key is bound, shown and saved. The fixture
 * owns the mapper, labels and engine, and time moves only when a test steps the engine.
 */
#include "frontend/options/InputButtonRemapper.h"

#include "frontend/options/InputMapStore.h"
#include "frontend/settings/SettingsSO.h"
#include "platform/input/HeadlessInput.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace quelvar {
namespace {

using platform::ControllerType;
using platform::InputMapper;
using platform::Key;
using platform::Pole;

// These ids must match the actions in the configuration that the fixture loads from the content
// folder.
constexpr int HORIZONTAL = 2;
constexpr int VERTICAL = 3;
constexpr int PICK_UP = 4;

class RemapperTest : public ::testing::Test {
protected:
    // Scene() dereferences its result unchecked, so the scene is loaded and one frame stepped
    // before a test can use it.
    RemapperTest() {
        engine.Scenes().RegisterScene("Options", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Options");
        engine.Step(0.02);
    }

    platform::Scene& Scene() { return *engine.Scenes().FindScene("Options"); }

    // The writer holds both arguments by reference, so they must outlive the store's last save.
    // Each save replaces the text with the whole record.
    InputMapStore& AddStore(SettingsSO& record, std::string& written) {
        auto& store = Scene().CreateObject("Store").AddComponent<InputMapStore>(&record);
        store.SetSettingsWriter([&record, &written] { written = record.Serialize(); });
        return store;
    }

    PoolButtonPanel& AddPanel() {
        auto& object = Scene().CreateObject("PoolButtonPanel");
        auto& panel = object.AddComponent<PoolButtonPanel>();
        // The panel starts hidden, and a click on a row shows it.
        object.SetActive(false);
        return panel;
    }

    // The remapper's rows in order, after its first frame.
    std::vector<AssignableButtonTemplate*> AddRemapper(PoolButtonPanel& panel) {
        // Shared with the factory, which the component keeps and which may run after the call that
        // creates it. The rows are read once the frame below has passed.
        auto rows = std::make_shared<std::vector<AssignableButtonTemplate*>>();
        Scene()
            .CreateObject("Remapper")
            .AddComponent<InputButtonRemapper>(
                [this, rows](platform::SceneObject& parent) -> AssignableButtonTemplate& {
                    auto& row = parent.CreateChild("Row").AddComponent<AssignableButtonTemplate>();
                    // Rows hold plain pointers to labels owned by the fixture. Each label has its
                    // own allocation, so a growing vector does not move it.
                    labels.push_back(std::make_unique<platform::Label>("Name"));
                    row.actionName = labels.back().get();
                    labels.push_back(std::make_unique<platform::Label>("Key"));
                    row.actionButton = labels.back().get();
                    rows->push_back(&row);
                    return row;
                },
                &panel);
        engine.Step(0.02);
        return *rows;
    }

    const std::string& KeyShown(const AssignableButtonTemplate& row) const { return row.actionButton->Text; }

    platform::ControllerMap& Movement(InputMapper& map) {
        return *map.FindPlayer(0)->FindMap(ControllerType::Keyboard, 0, 3, 0);
    }

    // Declared before the engine and so destroyed after it: components that go down with the
    // engine still have their map and labels.
    InputMapper map{InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR)};
    std::vector<std::unique_ptr<platform::Label>> labels;
    platform::Engine engine;
};

TEST_F(RemapperTest, OneRowPerRemappableActionPoleShowingItsKey) {
    // An axis gives two rows, positive pole first, and a button gives one, which makes five rows
    // for three actions.
    auto rows = AddRemapper(AddPanel());
    const struct {
        int action;
        Pole pole;
        const char* key;
    } expected[] = {
        {HORIZONTAL, Pole::Positive, "D"}, {HORIZONTAL, Pole::Negative, "A"}, {VERTICAL, Pole::Positive, "W"},
        {VERTICAL, Pole::Negative, "S"},   {PICK_UP, Pole::Positive, "E"},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->ActionId(), expected[i].action) << i;
        EXPECT_EQ(rows[i]->RowPole(), expected[i].pole) << i;
        EXPECT_EQ(KeyShown(*rows[i]), expected[i].key) << i;
    }
}

TEST_F(RemapperTest, ARemappedKeyIsSavedAndBoundAfterAFreshLoad) {
    SettingsSO record;
    std::string written;
    AddStore(record, written);
    auto& panel = AddPanel();
    auto rows = AddRemapper(panel);
    // Up and F5 come first and must be turned down, for the row ends with K. Four frames cover the
    // script with one to spare.
    platform::HeadlessInput input{platform::ParseInputScript("key:Up@0,key:F5@1,key:K@2").Inputs};
    rows[1]->Click();
    ASSERT_TRUE(panel.Object().ActiveSelf());
    for (int frame = 0; frame < 4; ++frame) {
        input.BeginFrame();
        engine.Step(0.02);
    }
    EXPECT_FALSE(panel.Object().ActiveSelf());
    EXPECT_EQ(KeyShown(*rows[1]), "K");
    ASSERT_FALSE(written.empty());

    SettingsSO fresh;
    fresh.Deserialize(written);
    // The store is not handed a map, so this one must exist before the store is added.
    InputMapper freshMap{InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR)};
    std::string unused;
    AddStore(fresh, unused);
    std::vector<Key> left;
    for (const auto* binding : Movement(freshMap).BindingsOf(HORIZONTAL))
        if (binding->axisContribution == Pole::Negative) left.push_back(*binding->keyCode);
    // An exact match: K has replaced A instead of joining it.
    EXPECT_EQ(left, (std::vector<Key>{Key::K}));
}

TEST_F(RemapperTest, APoleWithNoBindingShowsNoKeyAndSetAddsOne) {
    auto& movement = Movement(map);
    // The bindings go before the rows are built, so the row starts without one.
    std::erase_if(movement.bindings, [](const auto& binding) { return binding.actionId == PICK_UP; });
    auto rows = AddRemapper(AddPanel());
    auto& pickUp = *rows.back();
    ASSERT_EQ(pickUp.ActionId(), PICK_UP);
    EXPECT_EQ(KeyShown(pickUp), "");
    pickUp.Set(Key::G);
    EXPECT_EQ(KeyShown(pickUp), "G");
    ASSERT_EQ(movement.BindingsOf(PICK_UP).size(), 1u);
    EXPECT_EQ(movement.BindingsOf(PICK_UP).front()->keyCode, Key::G);
}

TEST_F(RemapperTest, TheKeyPanelClosesAfterFiveSecondsOfGameTimeAndNotWhilePaused) {
    auto& panel = AddPanel();
    auto rows = AddRemapper(panel);
    rows[0]->Click();
    engine.Clock().SetTimeScale(0);
    // 300 frames of 0.02 are 6 seconds, past the limit of 5, but at time scale 0 none of it
    // counts.
    for (int frame = 0; frame < 300; ++frame)
        engine.Step(0.02);
    EXPECT_TRUE(panel.Object().ActiveSelf());
    engine.Clock().SetTimeScale(1);
    // 245 frames make 4.9 seconds of game time, so the panel is still open. Ten more make 5.1 and
    // close it, with the old key kept.
    for (int frame = 0; frame < 245; ++frame)
        engine.Step(0.02);
    EXPECT_TRUE(panel.Object().ActiveSelf()) << panel.CurrentTime();
    for (int frame = 0; frame < 10; ++frame)
        engine.Step(0.02);
    EXPECT_FALSE(panel.Object().ActiveSelf());
    EXPECT_EQ(KeyShown(*rows[0]), "D");
}

} // namespace
} // namespace quelvar
