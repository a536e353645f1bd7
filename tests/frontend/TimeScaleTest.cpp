/*
 * Checks that the time scale the engine's clock runs at is the product of separately set factors.
 * A case is a closure of setter calls with two expected numbers; the test body runs the closure,
 * then compares the pause factor, the engine's clock and the combined getter. The factors are
 * reached through static calls and outlive a single test, so the fixture resets them before and
 * after each case.
 */
#include "frontend/time/ZdTime.h"

#include "platform/loop/Engine.h"

#include <gtest/gtest.h>

#include <functional>

namespace quelvar {
namespace {

// `pause` is the pause factor expected on its own, `engine` the expected product of all factors;
// they differ as soon as another factor is not 1.
struct TimeScaleCase {
    const char* name;
    std::function<void()> steps;
    float pause;
    float engine;
};

class TimeScaleTest : public ::testing::TestWithParam<TimeScaleCase> {
protected:
    void SetUp() override { ZdTime::ResetTimeScale(); }
    void TearDown() override { ZdTime::ResetTimeScale(); }

    // Built before SetUp and destroyed after TearDown, so both resets run while an engine exists.
    // The setters are not handed this object, yet its clock must follow them.
    platform::Engine engine;
};

TEST_P(TimeScaleTest, TheEngineScaleIsTheProductOfTheFactors) {
    GetParam().steps();
    EXPECT_FLOAT_EQ(ZdTime::PauseTimeScale(), GetParam().pause);
    // EXPECT_FLOAT_EQ compares floats within 4 ULPs, so a product such as 0.8 * 0.5 need not match
    // 0.4 to the last bit.
    EXPECT_FLOAT_EQ(static_cast<float>(engine.Clock().TimeScale()), GetParam().engine);
    EXPECT_FLOAT_EQ(ZdTime::timeScale(), GetParam().engine);
}

INSTANTIATE_TEST_SUITE_P(Factors, TimeScaleTest,
                         ::testing::Values(TimeScaleCase{"PauseOverSlowMotion",
                                                         [] {
                                                             ZdTime::SetBulletTimeScale(0.5f);
                                                             // A pause factor of 0 makes the product 0 whatever
                                                             // the others hold: 0.5 * 0 = 0.
                                                             ZdTime::SetPauseTimeScale(0);
                                                         },
                                                         0, 0},
                                           TimeScaleCase{"ResumeKeepsSlowMotion",
                                                         [] {
                                                             ZdTime::SetBulletTimeScale(0.5f);
                                                             ZdTime::SetPauseTimeScale(0);
                                                             // Slow motion was not touched by the pause, so
                                                             // resuming gives 1 * 0.5 = 0.5 and not 1.
                                                             ZdTime::SetPauseTimeScale(1);
                                                         },
                                                         1, 0.5f},
                                           TimeScaleCase{"LastValueOfOneFactorCounts",
                                                         [] {
                                                             ZdTime::SetIntroductionTimeScale(0.25f);
                                                             // Setting a factor again replaces it: 0.8 * 0.5 =
                                                             // 0.4. Had the values piled up, the result would be
                                                             // 0.25 * 0.8 * 0.5 = 0.1.
                                                             ZdTime::SetIntroductionTimeScale(0.8f);
                                                             ZdTime::SetBulletTimeScale(0.5f);
                                                         },
                                                         1, 0.4f},
                                           TimeScaleCase{"ResetAfterPause",
                                                         [] {
                                                             ZdTime::SetIntroductionTimeScale(3);
                                                             ZdTime::SetPauseTimeScale(0);
                                                             // The reset has to bring back both changed factors;
                                                             // a leftover 3 would show in the engine's scale, a
                                                             // leftover 0 in both expected numbers.
                                                             ZdTime::ResetTimeScale();
                                                         },
                                                         1, 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quelvar
