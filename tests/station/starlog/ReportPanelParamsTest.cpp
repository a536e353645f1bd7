/*
 * Checks how report texts get parameters that depend on the crew of a past day. A controller
 * answers between HandleDayParams and StopHandlingDayParams and gives no value outside that span.
 * The table covers counts, yes/no questions, days without figures and names the controller doesn't
 * know.
 */
#include "platform/log/Log.h"
#include "station/starlog/ReportPanelParamsController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quelvar {
namespace {

// An empty Day and a Day with default values are different cases: the first means there are no
// figures at all and logs an error, the second leaves a count unanswered without one.
struct ParamCase {
    const char* Name;
    const char* Parameter;
    std::optional<DayParametersValues> Day;
    std::optional<std::string> Answer;
    size_t Errors;
};

// Three alive, two aboard: the counts tell the options apart.
constexpr DayParametersValues THREE_ALIVE_TWO_ABOARD{3, 2, false};
// The figures are the number alive, the number aboard and whether the crew is all female.
constexpr DayParametersValues ONE_ALIVE_ALL_FEMALE{1, 1, true};
constexpr DayParametersValues NOT_RECORDED{};

class ReportPanelParamsTest : public ::testing::TestWithParam<ParamCase> {};

TEST_P(ReportPanelParamsTest, AnswersWithTheFiguresOfTheDayBeingRebuilt) {
    const auto& param = GetParam();
    // Created before the first question, so an error logged by asking too early would be counted
    // too.
    platform::CapturingLogSink log;
    ReportPanelParamsController controller;
    EXPECT_EQ(controller.GetParameterValue(param.Parameter), std::nullopt) << "silent until a day is handled";
    controller.HandleDayParams(param.Day);
    // Asked of the class and not of this controller, so the answer is shared by whoever wants to
    // know whether a day is being rebuilt.
    EXPECT_TRUE(ReportPanelParamsController::IsHandlingParamsNow());
    EXPECT_EQ(controller.GetParameterValue(param.Parameter), param.Answer);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), param.Errors);
    controller.StopHandlingDayParams();
    // The same question that was answered a moment ago must fall silent again, or figures of a
    // past day would slip into later texts.
    EXPECT_EQ(controller.GetParameterValue(param.Parameter), std::nullopt);
}

// A parameter is a name, a bar and the options, separated by slashes. A count picks by position
// starting at one, so 3 alive gives "three" of one/two/three/four. A yes/no question takes the
// first option for yes and the second for no. Figures that were not recorded leave a count
// unanswered but still make the captain "together".
INSTANTIATE_TEST_SUITE_P(
    Parameters, ReportPanelParamsTest,
    ::testing::Values(
        ParamCase{"CountLiveAllPicksItsOption", "CREW_COUNT_LIVE_ALL|one/two/three/four",
                  THREE_ALIVE_TWO_ABOARD, "three", 0},
        ParamCase{"CountAboardPicksItsOption", "CREW_COUNT_LIVE_ABOARD|one/two/three/four",
                  THREE_ALIVE_TWO_ABOARD, "two", 0},
        ParamCase{"NotRecordedCountIsNotAnswered", "CREW_COUNT_LIVE_ALL|one/two/three/four", NOT_RECORDED,
                  std::nullopt, 0},
        ParamCase{"CaptainAloneWithOneAlive", "CAPTAIN_IS_ALONE|alone/together", ONE_ALIVE_ALL_FEMALE,
                  "alone", 0},
        ParamCase{"CaptainNotAloneWithThree", "CAPTAIN_IS_ALONE|alone/together", THREE_ALIVE_TWO_ABOARD,
                  "together", 0},
        ParamCase{"CaptainNotAloneWhenNotRecorded", "CAPTAIN_IS_ALONE|alone/together", NOT_RECORDED,
                  "together", 0},
        ParamCase{"AllFemale", "CREW_IS_ALL_FEMALE|women/crew", ONE_ALIVE_ALL_FEMALE, "women", 0},
        ParamCase{"NotAllFemale", "CREW_IS_ALL_FEMALE|women/crew", THREE_ALIVE_TWO_ABOARD, "crew", 0},
        // A count beyond the options: the two errors, then no answer.
        ParamCase{"CountBeyondTheOptions", "CREW_COUNT_LIVE_ALL|one/two", THREE_ALIVE_TWO_ABOARD,
                  std::nullopt, 2},
        ParamCase{"NoCount", "CREW_COUNT_LIVE_ALL|one/two", DayParametersValues{0, 0, false}, std::nullopt,
                  0},
        ParamCase{"DayWithoutFigures", "CREW_COUNT_LIVE_ALL|one/two", std::nullopt, std::nullopt, 1},
        ParamCase{"OtherParametersAreLeftToOthers", "CAPTAIN_NAME", THREE_ALIVE_TWO_ABOARD, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace quelvar
