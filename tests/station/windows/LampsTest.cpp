/*
 * Switches three lamp objects through a lamp state and checks which one stays on, whether the
 * yellow one blinks and in what order the others go off. A watcher on each lamp writes its changes
 * into the shared hooks list, so that list is cleared after the setup and before the call whose
 * order is checked. The last test is separate: it sends pointer events to two images and looks at
 * whether their glow shows.
 */
#include "station/windows/Lamps.h"
#include "platform/animation/Animator.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRoot.h"
#include "station/windows/GlowController.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::ElementsAre;

namespace {

// Tells when its lamp's object goes on or off, into the engine test's hook list (which
// outlives the engine's teardown).
class LampWatcher : public Component {
public:
    explicit LampWatcher(std::vector<std::string>& heard) : _heard(heard) {}

protected:
    void OnEnable() override { _heard.push_back(Object().Name() + " on"); }
    void OnDisable() override { _heard.push_back(Object().Name() + " off"); }

private:
    std::vector<std::string>& _heard;
};

class LampsTest : public quelvar::platform::testing::EngineTest {
protected:
    void SetUp() override {
        LoadNow("Survival", [this](Scene& scene) {
            auto& prop = scene.CreateObject("Workshop");
            // Creation order fixes the indices used below: 0 is green, 1 yellow, 2 red. Shown
            // turns them round to red, yellow, green.
            for (const char* name : {"Green", "Yellow", "Red"}) {
                auto& lamp = prop.CreateChild(name);
                lamp.AddComponent<LampWatcher>(hooks);
                objects.push_back(&lamp);
            }
            // One parameter and no layers are enough here, as the tests just read the Blink value
            // back.
            yellowAnimator = &objects[1]->AddComponent<Animator>(
                AnimatorController{{{"Blink", AnimatorParameterKind::Bool}}, {}});
        });
        lamps = Lamps({objects[0], {}}, {objects[1], yellowAnimator}, {objects[2], {}});
        hooks.clear();
    }

    std::vector<bool> Shown() const {
        return {objects[2]->ActiveSelf(), objects[1]->ActiveSelf(), objects[0]->ActiveSelf()};
    }

    std::vector<SceneObject*> objects;
    Animator* yellowAnimator = nullptr;
    Lamps lamps;
};

} // namespace

TEST_F(LampsTest, EachStateLightsItsLampInTheAuthoredOrder) {
    // NONE changes nothing. In the other cases the lamps go off in the order green, yellow, red,
    // and the lamp that stays on reports nothing: GREEN gives just "Yellow off" and "Red off".
    // Plain YELLOW alone turns Blink off; RED hides the yellow lamp but leaves Blink true.
    const struct {
        ELampState State;
        std::vector<bool> RedYellowGreen;
        bool Blink;
        std::vector<std::string> Changes;
    } cases[] = {
        // Every case starts with all three lamps on and the yellow one blinking.
        {ELampState::NONE, {true, true, true}, true, {}},
        {ELampState::RED, {true, false, false}, true, {"Green off", "Yellow off"}},
        {ELampState::YELLOW, {false, true, false}, false, {"Green off", "Red off"}},
        {ELampState::YELLOW_BLINKING, {false, true, false}, true, {"Green off", "Red off"}},
        {ELampState::GREEN, {false, false, true}, true, {"Yellow off", "Red off"}},
    };
    for (const auto& each : cases) {
        for (auto* object : objects)
            object->SetActive(true);
        yellowAnimator->SetBool(Lamps::BLINK_PARAMETER, true);
        // The step comes before the clear, so that reports from lamps relit for this case are not
        // counted as its changes.
        engine.Step(FRAME_SECONDS);
        hooks.clear();
        lamps.SetLampBasedOnState(each.State);
        engine.Step(FRAME_SECONDS);
        EXPECT_EQ(Shown(), each.RedYellowGreen) << static_cast<int>(each.State);
        EXPECT_EQ(yellowAnimator->GetBool(Lamps::BLINK_PARAMETER), each.Blink)
            << static_cast<int>(each.State);
        EXPECT_EQ(hooks, each.Changes) << static_cast<int>(each.State);
    }
}

TEST_F(LampsTest, BlinkingYellowThenGreenLeavesOnlyGreenAndABadStateThrows) {
    lamps.SetLampBasedOnState(ELampState::YELLOW_BLINKING);
    lamps.SetLampBasedOnState(ELampState::GREEN);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
    // The throw must come before a lamp is switched: 7 matches no state, and green is still the
    // one lamp lit afterwards.
    EXPECT_THROW(lamps.SetLampBasedOnState(static_cast<ELampState>(7)), std::out_of_range);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

TEST_F(LampsTest, AGlowHeldOnStaysWhileOneNotHeldFollowsThePointer) {
    UiRoot screen;
    Widget& layer = screen.AddLayer("Hud", 0);
    auto& held = layer.AddChild<Image>("Held");
    auto& heldGlow = held.AddChild<Image>("Glow");
    auto& free = layer.AddChild<Image>("Free");
    auto& freeGlow = free.AddChild<Image>("Glow");
    // The widgets exist before the scene because each controller is given their addresses. The
    // last argument says whether the glow is held on.
    LoadNow("Glows", [&](Scene& scene) {
        scene.CreateObject("Held").AddComponent<GlowController>(&held, &heldGlow, true);
        scene.CreateObject("Free").AddComponent<GlowController>(&free, &freeGlow, false);
    });
    EXPECT_TRUE(heldGlow.Visible);
    EXPECT_FALSE(freeGlow.Visible);
    for (Image* element : {&held, &free})
        element->OnPointerEnter.Invoke();
    EXPECT_TRUE(freeGlow.Visible);
    for (Image* element : {&held, &free})
        element->OnPointerExit.Invoke();
    EXPECT_TRUE(heldGlow.Visible);
    EXPECT_FALSE(freeGlow.Visible);
}
