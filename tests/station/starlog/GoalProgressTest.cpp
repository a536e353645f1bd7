/*
 * Checks how a goal's progress is shown as a row of pips: how many are visible, how many are
 * filled, which sprites they get and how the row is padded. The fixture builds four pips and two
 * variables from the case's numbers, then calls ShowGoalProgress once and reads the widgets back.
 * A last test does the same with no sprite setups at all.
 */
#include "graph/variables/GlobalVariables.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "station/starlog/GoalProgressVisualRepresentiation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quelvar {
namespace {

constexpr int PIPS = 4;
// Differs from the fill widths 1 to 3, so a border sprite can't be mistaken for a fill.
constexpr float BORDER_WIDTH = 9;

// Sprites told apart by their source width.
platform::Sprite SpriteOfWidth(float width) {
    return {platform::TextureId::None, platform::Rect{0, 0, width, 1}};
}

// One goal and the row expected for it. When RowShown is false the remaining expectations are not
// looked at.
struct PipCase {
    const char* Name;
    int Steps;
    int Progress;
    bool RowShown;
    float Padding;
    // Per pip: "-" hidden, "o" shown empty, "x" shown filled.
    std::string Pips;
    size_t Warnings;
};

// A row of four pips; the one setup has fills for three steps, named by step.
class GoalProgressTest : public ::testing::TestWithParam<PipCase> {
protected:
    GoalProgressTest() : row("Row", {}, platform::LayoutAxis::Horizontal) {
        for (int pip = 0; pip < PIPS; ++pip) {
            auto& border = row.AddChild<platform::Image>("Step" + std::to_string(pip));
            // The fill is a child of its border, so hiding the border hides the fill with it. The
            // row owns both widgets and the steps merely point to them.
            steps.push_back({&border.AddChild<platform::Image>("Fill"), &border});
        }
        progress.Value = GetParam().Progress;
        max.Value = GetParam().Steps;
    }

    std::string Pips() const {
        std::string shown;
        // The border is asked first: a pip without a visible border reads as hidden, whatever its
        // fill's own flag says.
        for (const auto& step : steps)
            shown += !step.GoalBorderImage->Visible ? '-' : step.GoalStepFinishedImage->Visible ? 'x' : 'o';
        return shown;
    }

    static GoalSpriteSetup ThreeStepSetup() {
        GoalSpriteSetup setup;
        // The setup is meant for goals of up to three steps, yet it is also the one used for four
        // when nothing larger exists, as the FourStepsBeyondTheFills case shows.
        setup.MaxGoalStepsToUseThis = 3;
        for (float width : {1.0f, 2.0f, 3.0f})
            setup.GoalFillSprites.push_back(SpriteOfWidth(width));
        setup.GoalBorderSprite = SpriteOfWidth(BORDER_WIDTH);
        return setup;
    }

    platform::LayoutGroup row;
    std::vector<GoalProgressStep> steps;
    GlobalIntVariable progress;
    GlobalIntVariable max;
};

TEST_P(GoalProgressTest, ShowsOnePipPerStepFilledUpToTheProgress) {
    platform::CapturingLogSink log;
    GoalProgressVisualRepresentiation pips(row, steps, &progress, &max, {ThreeStepSetup()});
    pips.ShowGoalProgress();
    EXPECT_EQ(row.Visible, GetParam().RowShown);
    // With five steps for four pips the row is hidden as a whole, and the state of the pips inside
    // it no longer matters.
    if (!GetParam().RowShown) return;
    EXPECT_EQ(row.Padding.Left, GetParam().Padding);
    EXPECT_EQ(row.Padding.Right, GetParam().Padding);
    EXPECT_EQ(Pips(), GetParam().Pips);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), GetParam().Warnings);
    EXPECT_EQ(steps[0].GoalBorderImage->Sprite->Source->Width, BORDER_WIDTH);
    // The sprite is set whether or not the step is done: with 1 of 3 done, the second pip is empty
    // but already has its fill of width 2.
    EXPECT_EQ(steps[1].GoalStepFinishedImage->Sprite->Source->Width, 2.0f) << "step 1 gets the second fill";
}

// "xoo-" is 1 of 3 steps done: one filled pip, two empty ones, and the fourth hidden because the
// goal has no such step. The four-step case warns once although its fourth step isn't done, since
// the missing fill is noticed when sprites are handed out and not when a pip is filled.
INSTANTIATE_TEST_SUITE_P(Goals, GoalProgressTest,
                         ::testing::Values(PipCase{"ThreeStepsOneDone", 3, 1, true, 50, "xoo-", 0},
                                           PipCase{"TwoStepsBothDone", 2, 2, true, 0, "xx--", 0},
                                           // The setup has no fill for the fourth step: left empty.
                                           PipCase{"FourStepsBeyondTheFills", 4, 3, true, 0, "xxxo", 1},
                                           PipCase{"MoreStepsThanPipsHidesTheRow", 5, 1, false, 0, "", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(GoalProgressWithoutSetups, LeavesTheFillsEmptyWithAWarning) {
    platform::LayoutGroup row("Row", {}, platform::LayoutAxis::Horizontal);
    auto& border = row.AddChild<platform::Image>("Step0");
    std::vector<GoalProgressStep> steps{{&border.AddChild<platform::Image>("Fill"), &border}};
    GlobalIntVariable progress;
    GlobalIntVariable max;
    progress.Value = 1;
    max.Value = 1;
    platform::CapturingLogSink log;
    GoalProgressVisualRepresentiation pips(row, steps, &progress, &max, {});
    pips.ShowGoalProgress();
    EXPECT_TRUE(steps[0].GoalStepFinishedImage->Visible);
    // The step still counts as done and its fill is visible, just without a sprite, so a missing
    // setup costs the picture and a warning but not the progress.
    EXPECT_FALSE(steps[0].GoalStepFinishedImage->Sprite);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
}

} // namespace
} // namespace quelvar
