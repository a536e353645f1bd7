/*
 * Checks how a station system shows its levels and lamps when the night or the lamps list tells it
 * to refresh. The test sets the values that TestSystemView returns, triggers one of the two lists
 * and reads which objects are active. Both lists belong to the fixture and are handed over in the
 * links when the prop is built, so the scene is unloaded before they go.
 */
#include "station/windows/SystemView.h"

#include "platform/scene/EngineTest.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

constexpr int MAX_LEVEL = 3;

// A system whose state the test sets.
class TestSystemView : public SystemView {
public:
    using SystemView::SystemView;

    bool Visible() const override { return Shown; }
    int SystemLevel() const override { return Level; }
    int MaxSystemLevel() const override { return MAX_LEVEL; }
    ELampState GetLampState() const override { return Lamp; }
    void CustomSystemRefresh() override { ++CustomRefreshes; }

    bool Shown = true;
    int Level = 1;
    ELampState Lamp = ELampState::RED;
    // Building the system may already have raised this, so the tests compare with a count taken
    // just before the trigger.
    int CustomRefreshes = 0;
};

struct LevelCase {
    const char* Name;
    bool Shown;
    int Level;
    bool OnlyCurrent;
    std::vector<bool> Active;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const LevelCase& tableCase, std::ostream* out) {
    *out << tableCase.Name;
}

class SystemViewTest : public quelvar::platform::testing::EngineTest,
                       public ::testing::WithParamInterface<LevelCase> {
protected:
    // The props leave the pipeline and the lamps list, which go before the engine.
    void TearDown() override { engine.Scenes().UnloadAll(); }

    // The building code has to have run by the time LoadNow returns, since the component is
    // dereferenced right after. The level and lamp vectors fill up in creation order, so index 0
    // is level 1 in one and green in the other.
    TestSystemView& Build(bool onlyCurrent) {
        TestSystemView* built = nullptr;
        LoadNow("Survival", [&](Scene& scene) {
            auto& prop = scene.CreateObject("Workshop");
            SystemView::Links links;
            for (int i = 0; i < MAX_LEVEL; ++i) {
                auto& level = prop.CreateChild("Level" + std::to_string(i + 1));
                levels.push_back(&level);
                links.Levels.emplace_back(&level);
            }
            for (const char* name : {"Green", "Yellow", "Red"})
                lampObjects.push_back(&prop.CreateChild(name));
            links.SystemLamps = Lamps({lampObjects[0], {}}, {lampObjects[1], {}}, {lampObjects[2], {}});
            links.DisableOtherLevelsObjects = onlyCurrent;
            links.Pipeline = &pipeline;
            links.LampsList = &lamps;
            built = &prop.AddComponent<TestSystemView>(std::move(links));
        });
        return *built;
    }

    std::vector<bool> ActiveLevels() const {
        std::vector<bool> active;
        for (const auto* level : levels)
            active.push_back(level->ActiveSelf());
        return active;
    }

    // Red, yellow, green.
    std::vector<bool> LampsOn() const {
        return {lampObjects[2]->ActiveSelf(), lampObjects[1]->ActiveSelf(), lampObjects[0]->ActiveSelf()};
    }

    EndOfDayListenerList pipeline;
    ComputerLampsListenerList lamps;
    std::vector<SceneObject*> levels;
    std::vector<SceneObject*> lampObjects;
};

} // namespace

TEST_P(SystemViewTest, TheNightRefreshShowsTheLevelsReached) {
    const auto& levelCase = GetParam();
    auto& system = Build(levelCase.OnlyCurrent);
    system.Shown = levelCase.Shown;
    system.Level = levelCase.Level;
    const int before = system.CustomRefreshes;
    pipeline.UpdateVisualLayer();
    EXPECT_EQ(ActiveLevels(), levelCase.Active);
    EXPECT_EQ(system.CustomRefreshes, before + 1) << "the custom refresh runs also for a hidden system";
}

// Level 2 of 3 shows levels 1 and 2, or level 2 alone if the other levels are disabled. A hidden
// system shows none, even at level 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, SystemViewTest,
    ::testing::Values(LevelCase{"EveryLevelUpToTheCurrent", true, 2, false, {true, true, false}},
                      LevelCase{"OnlyTheCurrentLevel", true, 2, true, {false, true, false}},
                      LevelCase{"TopLevel", true, 3, false, {true, true, true}},
                      LevelCase{"HiddenSystem", false, 3, false, {false, false, false}}),
    [](const auto& info) { return std::string(info.param.Name); });

using SystemViewLampsTest = SystemViewTest;

// Runs without a parameter, so GetParam must not be used here. The one system has two callbacks in
// the lamps list, yet a notify runs its custom refresh once, and both callbacks are gone after the
// prop is destroyed.
TEST_F(SystemViewLampsTest, LampsFollowTheStateOnEveryNotifyAndTheCallbacksLeaveWithTheProp) {
    auto& system = Build(false);
    EXPECT_EQ(LampsOn(), (std::vector<bool>{true, false, false})) << "set when created";
    EXPECT_EQ(lamps.Count(), 2);
    system.Lamp = ELampState::GREEN;
    const int before = system.CustomRefreshes;
    lamps.NotifyOnLampsUpdate();
    EXPECT_EQ(LampsOn(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(system.CustomRefreshes, before + 1);

    Destroy(system.Object());
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(lamps.Count(), 0);
    // This would call into the destroyed system if it were still registered with the pipeline.
    pipeline.UpdateVisualLayer();
}
