#include "platform/input/IInput.h"
#include "platform/input/InputMapper.h"
#include "platform/input/InputPlayer.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/CustomMouseController.h"
#include "scavenge/actor/PlayerController.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// The pointer moved and pressed by the test between frames.
class DragInput : public IInput {
public:
    using IInput::MovePointer;
    using IInput::PressPointer;
    using IInput::ReleasePointer;

protected:
    void CollectEvents() override {}
};

class MouseStickTest : public quelvar::platform::testing::EngineTest {
protected:
    MouseStickTest() : scene(LoadNow("Scavenge")) {
        stick = &map.AddCustomController(CustomMouseController::CONTROLLER_NAME, 2);
        mouse = &scene.CreateObject("Hud").AddComponent<CustomMouseController>();
    }
    // The pointer's events come in at the start of the frame.
    template <typename Change> void Frame(Change change) {
        input.BeginFrame();
        change();
        engine.Step(FRAME_SECONDS);
    }
    float Horizontal() const { return InputPlayer::Player0().GetAxis(PlayerController::HORIZONTAL); }
    float Vertical() const { return InputPlayer::Player0().GetAxis(PlayerController::VERTICAL); }

    InputMapper map{InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR)};
    DragInput input;
    Scene& scene;
    CustomController* stick = nullptr;
    CustomMouseController* mouse = nullptr;
};

TEST_F(MouseStickTest, ADragWithThePressHeldDeflectsTheStickByDistanceOverTheEase) {
    Frame([this] { input.MovePointer({400, 300}); });
    Frame([this] { input.PressPointer({400, 300}); });
    EXPECT_FLOAT_EQ(stick->axes[0], 0);
    Frame([this] { input.MovePointer({450, 330}); });
    EXPECT_FLOAT_EQ(stick->axes[0], 0.5f);
    // Down the screen is down for the captain.
    EXPECT_FLOAT_EQ(stick->axes[1], -0.3f);
    // The stick feeds the movement actions in the frame after it is set.
    Frame([] {});
    EXPECT_FLOAT_EQ(Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(Vertical(), -0.3f);
    // Not limited: 250 units give 2.5.
    Frame([this] { input.MovePointer({650, 330}); });
    EXPECT_FLOAT_EQ(stick->axes[0], 2.5f);
}

TEST_F(MouseStickTest, ReleasingCentresTheStickAndANewPressStartsFromZero) {
    Frame([this] { input.PressPointer({400, 300}); });
    Frame([this] { input.MovePointer({480, 300}); });
    ASSERT_FLOAT_EQ(stick->axes[0], 0.8f);
    Frame([this] { input.ReleasePointer({480, 300}); });
    EXPECT_FLOAT_EQ(stick->axes[0], 0);
    // Moving without the press still counts, and the press zeroes it.
    Frame([this] { input.MovePointer({500, 300}); });
    EXPECT_FLOAT_EQ(mouse->MouseDelta().X, 100);
    Frame([this] { input.PressPointer({500, 300}); });
    EXPECT_FLOAT_EQ(mouse->MouseDelta().X, 0);
    EXPECT_FLOAT_EQ(stick->axes[0], 0);
}

} // namespace
