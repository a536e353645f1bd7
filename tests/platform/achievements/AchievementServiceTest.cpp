/*
 * Checks the local achievement service with file and with memory storage. Calls to it change the
 * list at once but queue their answers on the main thread, so a test must run the pending queue
 * before it looks at a callback's result. The queue and the writable data folder are shared by the
 * whole process, which is why the fixture resets both before and after each test.
 */
#include "platform/achievements/AchievementService.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"
#include "platform/threading/MainThread.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace quelvar::platform {

namespace {

class AchievementServiceTest : public ::testing::Test {
protected:
    AchievementServiceTest() {
        main_thread::DropPending();
        files::SetWritableDataFolder(_folder.Path());
    }
    ~AchievementServiceTest() override {
        // Queued callbacks hold references to a test's local variables, so those still waiting are
        // dropped, never run. The data folder is reset before _folder is destroyed.
        main_thread::DropPending();
        files::SetWritableDataFolder({});
    }

    std::filesystem::path File() const { return _folder / std::string(LocalAchievementService::FILE_NAME); }

    CapturingLogSink _log;
    TempFolder _folder;
};

TEST_F(AchievementServiceTest, AReportCompletesItsIdentifierOnceWhateverTheProgressAndAnswersInTheNextFrame) {
    LocalAchievementService service(LocalAchievementService::Storage::DataFolderFile);
    // An optional tells "not answered yet" from an answer of false.
    std::optional<bool> answer;
    service.ReportProgress("ACH_A", 12, [&answer](bool reported) { answer = reported; });
    EXPECT_FALSE(answer) << "never inside the call";
    main_thread::RunPending();
    EXPECT_EQ(answer, true);

    // A second report for ACH_A, with a lower progress, neither adds an entry nor undoes the
    // completion.
    service.ReportProgress("ACH_A", 1, [](bool) {});
    service.ReportProgress("ACH_B", 100, [](bool) {});
    EXPECT_THAT(service.List(),
                ::testing::ElementsAre(ServiceAchievement{"ACH_A", true}, ServiceAchievement{"ACH_B", true}));
    EXPECT_THAT(*files::ReadFile(File()),
                ::testing::StrEq(
                    R"({"Achievements":[{"Id":"ACH_A","Completed":true},{"Id":"ACH_B","Completed":true}]})"));

    std::vector<ServiceAchievement> loaded;
    // A second service on the same file sees both achievements, so they were stored when they were
    // reported.
    LocalAchievementService later(LocalAchievementService::Storage::DataFolderFile);
    later.LoadAchievements([&loaded](std::vector<ServiceAchievement> list) { loaded = std::move(list); });
    EXPECT_TRUE(loaded.empty());
    main_thread::RunPending();
    EXPECT_EQ(loaded.size(), 2u) << "the list outlives the process's service";
    EXPECT_TRUE(later.Calls().empty()) << "only the headless service records";
}

TEST_F(AchievementServiceTest, SignedOutReportsFailAndLoadsAnswerEmpty) {
    LocalAchievementService service(LocalAchievementService::Storage::Memory);
    service.SetList({{"ACH_A", false}});
    service.SetSignedIn(false);
    std::optional<bool> answer;
    std::optional<size_t> loaded;
    // Full progress does not complete the achievement while signed out. The callback still runs,
    // with false, so a caller is not left waiting.
    service.ReportProgress("ACH_A", 100, [&answer](bool reported) { answer = reported; });
    service.LoadAchievements([&loaded](std::vector<ServiceAchievement> list) { loaded = list.size(); });
    main_thread::RunPending();

    EXPECT_EQ(answer, false);
    EXPECT_EQ(loaded, 0u);
    EXPECT_THAT(service.List(), ::testing::ElementsAre(ServiceAchievement{"ACH_A", false}));
    // The memory service records calls even when they fail.
    ASSERT_EQ(service.Calls().size(), 2u);
    EXPECT_EQ(service.Calls()[0].CallKind, AchievementServiceCall::Kind::ReportProgress);
    EXPECT_EQ(service.Calls()[0].Id, "ACH_A");
    EXPECT_EQ(service.Calls()[1].CallKind, AchievementServiceCall::Kind::LoadAchievements);
    EXPECT_FALSE(files::Exists(File())) << "memory storage writes nothing";
}

TEST_F(AchievementServiceTest, ADamagedFileIsLoggedAndReadAsEmpty) {
    // The three texts fail in different ways: JSON cut off before its last brace, text that is not
    // JSON, and valid JSON with a number where the list belongs.
    for (const char* damaged : {"{\"Achievements\": [{\"Id\": 5}]", "not json", "{\"Achievements\": 3}"}) {
        SCOPED_TRACE(damaged);
        files::WriteFileReplacing(File(), damaged);
        // Without this, the error logged for the first text would satisfy the check for the
        // others.
        _log.Clear();
        LocalAchievementService service(LocalAchievementService::Storage::DataFolderFile);
        EXPECT_TRUE(service.List().empty());
        EXPECT_TRUE(_log.Contains(LogLevel::Error, "The achievements file"));
    }
}

} // namespace

} // namespace quelvar::platform
