/*
 * Measures the caption fade in engine frames until its routine ends. Each frame covers a fixed
 * share of the way left, so alpha alone would only creep towards its goal; the tests pin the frame
 * where it snaps to the end value and the alpha just before that.
 */
#include "station/caption/AlphaFadeController.h"

#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"
#include "platform/ui/UiRoot.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// A lerp speed of 5 at the fixed 0.02 s frame covers a tenth of the remaining way per frame.
constexpr float LERP_SPEED = 5;
// The share left after one frame: 1 - 5 * 0.02.
constexpr float SHARE_LEFT = 0.9f;

class AlphaFadeControllerTest : public quelvar::platform::testing::EngineTest {
protected:
    void SetUp() override {
        LoadNow("Caption", [this](Scene& scene) {
            auto& object = scene.CreateObject("Caption");
            auto& layer = object.AddComponent<UiLayer>("Caption", 900).Root();
            group = &layer.AddChild<FadedGroup>("Fade", layer.Rect);
            fader = &object.AddComponent<AlphaFadeController>(LERP_SPEED);
        });
    }

    // Steps until the routine ends; answers the frames it took.
    int FramesUntilDone(Routine fade) {
        const auto handle = fader->StartRoutine(std::move(fade));
        int frames = 0;
        // The cap makes a routine that never ends fail the count instead of hanging the test.
        while (handle.IsRunning() && frames < 1000) {
            engine.Step(FRAME_SECONDS);
            ++frames;
            // The frame that ends the routine is left out, so this keeps the value before the
            // snap.
            if (handle.IsRunning()) lastAlpha = group->Alpha;
        }
        return frames;
    }

    UiRoot screen;
    FadedGroup* group = nullptr;
    AlphaFadeController* fader = nullptr;
    float lastAlpha = -1;
};

} // namespace

TEST_F(AlphaFadeControllerTest, FindsTheFadedGroupOfItsOwnLayer) {
    EXPECT_EQ(fader->CanvasGroup(), group);
}

TEST_F(AlphaFadeControllerTest, FadeInEasesFromNothingAndSnapsToFullAtNinetyNinePercent) {
    // The fade must ignore this value: starting from 0.5 it would take only 38 frames.
    group->Alpha = 0.5f;
    // 1 - 0.9^n reaches 0.99 at n = 44.
    EXPECT_EQ(FramesUntilDone(fader->FadeIn()), 44);
    EXPECT_NEAR(lastAlpha, 1 - std::pow(SHARE_LEFT, 43.0f), 1e-4);
    EXPECT_EQ(group->Alpha, 1.0f);
}

TEST_F(AlphaFadeControllerTest, FadeOutEasesFromFullAndSnapsToNothingBelowATenth) {
    // Ignored as well; from 0.3 the fade would end after 11 frames.
    group->Alpha = 0.3f;
    // 0.9^n falls below 0.1 at n = 22.
    EXPECT_EQ(FramesUntilDone(fader->FadeOut()), 22);
    EXPECT_NEAR(lastAlpha, std::pow(SHARE_LEFT, 21.0f), 1e-4);
    EXPECT_EQ(group->Alpha, 0.0f);
}
