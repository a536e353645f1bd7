#include "graph/support/EventGraphTest.h"

#include <vector>

namespace quelvar::testing {
namespace {

class UtilityReportTest : public EventGraphTest {
protected:
    UtilityReportTest() : EventGraphTest({"utility_report"}) {}
};

// The report graph adds 1 to a list from Get empty list, then 2 three times
// inside a Repeat, walks the list with For Each and logs every element equal
// to 2 with the list's count.
TEST_F(UtilityReportTest, AReportGraphBuildsWalksComparesAndLogsAList) {
    ASSERT_TRUE(_database.Errors().empty()) << _database.Errors().front();
    auto& report = Asset<ReportEvent>("report-figures");
    report.Run();
    EXPECT_EQ(_log.Texts(platform::LogLevel::Info), std::vector<std::string>(3, "2 of 4"));

    // The next run builds its own list.
    _log.Clear();
    report.Run();
    EXPECT_EQ(_log.Texts(platform::LogLevel::Info), std::vector<std::string>(3, "2 of 4"));
}

} // namespace
} // namespace quelvar::testing
