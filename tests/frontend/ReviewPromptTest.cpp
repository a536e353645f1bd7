/*
 * Follows the offer to rate the game from the count of won runs to the store. The prompt checks
 * its conditions after a wait and shows the panel, which clears the can-ask flag, saves, and
 * reaches the store through the social manager if there is one. The flags and counters are
 * variables owned by the fixture and shared by prompt and panel, so what one prompt changes holds
 * for the next. Time passes only when a test steps the run.
 */
#include "core/save/StorageDataManager.h"
#include "frontend/store/AskForRatingManager.h"
#include "frontend/store/RateGamePanel.h"
#include "frontend/store/SocialPlatformManager.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/app/App.h"
#include "platform/files/Files.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/StoreService.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace quelvar {
namespace {

using platform::LogLevel;
using testing::CampaignRun;

// A store whose review request succeeds, so that the launch is reached.
class ReviewingStore : public platform::DesktopStoreService {
public:
    // Requests and launches are counted apart, so a request that is not followed by a launch would
    // show.
    int Requests = 0;
    int Launches = 0;

    std::shared_ptr<platform::ReviewOperation> RequestReviewFlow() override {
        ++Requests;
        return std::make_shared<platform::ReviewOperation>(platform::ReviewOperation{true, {}, {}});
    }
    std::shared_ptr<platform::ReviewOperation> LaunchReviewFlow(const platform::ReviewInfo&) override {
        ++Launches;
        return std::make_shared<platform::ReviewOperation>(platform::ReviewOperation{true, {}, {}});
    }
};

class ReviewPromptTest : public ::testing::Test {
protected:
    ReviewPromptTest() {
        canAsk.Value = true;
        shouldCheck.Value = true;
        platform::SetActiveStoreService(&store);
    }
    // Runs before the members are destroyed, so the active store never points to a store that is
    // gone.
    ~ReviewPromptTest() override { platform::SetActiveStoreService(nullptr); }

    platform::Scene& Menu() { return *run.engine.Scenes().FindScene("Menu"); }
    RateGamePanel& AddPanel() {
        auto& panel = Menu().CreateObject("RateGamePanel").AddComponent<RateGamePanel>();
        // The same variable the prompt reads: once the panel clears it, later prompts stay quiet.
        panel._canAskForRating = &canAsk;
        return panel;
    }
    // The prompt as a scene holds it: settings first, then its first frame.
    AskForRatingManager& AddPrompt(RateGamePanel& panel) {
        auto& object = Menu().CreateObject("AskForRating");
        // Kept inactive until every pointer is set, because the prompt reads its flags in its
        // first frame.
        object.SetActive(false);
        auto& prompt = object.AddComponent<AskForRatingManager>();
        prompt._canAskForRating = &canAsk;
        prompt._shouldCheckAskConditions = &shouldCheck;
        prompt._totalSurvivalsWon = &won;
        prompt._questionsCount = &questions;
        prompt._askForRatingPanel = &panel;
        object.SetActive(true);
        return prompt;
    }
    bool GlobalDataWritten() const {
        return platform::files::Exists(StorageDataManager::PathOf(StorageDataManager::STATS_FILENAME));
    }

    TempFolder folder;
    CampaignRun run{folder.Path()};
    ReviewingStore store;
    GlobalBoolVariable canAsk;
    GlobalBoolVariable shouldCheck;
    GlobalIntVariable won;
    GlobalIntVariable questions;
};

TEST_F(ReviewPromptTest, TheThirdWonRunStartsTheReviewTwoSecondsInAndOnlyOnce) {
    // Without this manager the panel still hides and saves, but no request reaches the store.
    Menu().CreateObject("Social").AddComponent<SocialPlatformManager>();
    auto& panel = AddPanel();
    won.Value = 2;
    AddPrompt(panel);
    run.StepSeconds(3);
    EXPECT_EQ(store.Requests, 0) << "two wins are not enough";
    EXPECT_EQ(won.Value, 2);

    won.Value = 3;
    questions.Value = 4;
    AddPrompt(panel);
    // 1.9 s and then 0.2 s more put the 2 s wait between the two checks.
    run.StepSeconds(1.9);
    EXPECT_EQ(store.Requests, 0) << "not before 2 s";
    run.StepSeconds(0.2);
    EXPECT_EQ(store.Requests, 1);
    EXPECT_EQ(store.Launches, 1);
    // Asking uses up the wins and counts one more question, here from 4 to 5.
    EXPECT_EQ(won.Value, 0);
    EXPECT_EQ(questions.Value, 5);
    EXPECT_FALSE(shouldCheck.Value);
    EXPECT_FALSE(canAsk.Value) << "never offered again";

    // Enough wins and a renewed check leave the cleared can-ask flag as the only thing that stops
    // this prompt. The wins stay at 7 because the counter is reset only when the question is
    // asked.
    won.Value = 7;
    shouldCheck.Value = true;
    AddPrompt(panel);
    run.StepSeconds(3);
    EXPECT_EQ(store.Requests, 1) << "can-ask is off for good";
    EXPECT_EQ(won.Value, 7);
}

TEST_F(ReviewPromptTest, ALostRunSkipsTheWaitAndACheckWithoutAFlagDoesNothing) {
    auto& panel = AddPanel();
    won.Value = 5;
    shouldCheck.Value = false;
    auto& prompt = AddPrompt(panel);
    run.Step();
    // Raised only after the first frame, which has already decided against waiting, so the three
    // seconds bring no check.
    shouldCheck.Value = true;
    run.StepSeconds(3);
    EXPECT_EQ(won.Value, 5) << "the first frame saw a lost run";
    // Both flags are on and five wins are enough, so the missing counter alone must stop the
    // direct call, before it resets the wins.
    prompt._questionsCount = nullptr;
    prompt.CheckConditionsToAskForRating();
    EXPECT_EQ(won.Value, 5) << "no questions counter";
}

TEST_F(ReviewPromptTest, ShowWithoutTheSocialManagerStillClearsTheFlagSavesAndHides) {
    auto& panel = AddPanel();
    panel.Show();
    // The flag and the hiding take effect within Show itself; the save is looked for only after
    // half a second of frames.
    EXPECT_FALSE(canAsk.Value);
    EXPECT_FALSE(panel.Object().ActiveSelf());
    run.StepSeconds(0.5);
    EXPECT_TRUE(GlobalDataWritten());
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Saved GlobalGameData."));
    EXPECT_EQ(store.Requests, 0);
}

TEST_F(ReviewPromptTest, RateOpensTheStorePageOnlyWhenOneIsSet) {
    platform::ScopedAppState app;
    auto& panel = AddPanel();
    panel.ClickedRate();
    EXPECT_TRUE(platform::App::OpenedUrls().empty()) << "an empty link opens nothing";
    panel.ANDROID_STORE_URL = "https://example.invalid/store/quelvar";
    panel.IOS_STORE_URL = "https://example.invalid/ios/quelvar";
    // Raised again so that the last expectation shows the effect of this second click and not of
    // the first.
    canAsk.Value = true;
    panel.ClickedRate();
    // Both links are set, yet exactly one page opens, the Android one.
    EXPECT_EQ(platform::App::OpenedUrls(), std::vector<std::string>{"https://example.invalid/store/quelvar"});
    EXPECT_FALSE(canAsk.Value);
}

// Stands outside the fixture so that the counting store is not active and the desktop store
// answers.
TEST(SocialPlatformTest, TheDesktopStoreIsNotSignedInAndItsReviewReportsItsErrorCode) {
    TempFolder folder;
    CampaignRun run(folder.Path());
    auto& social =
        run.engine.Scenes().FindScene("Menu")->CreateObject("Social").AddComponent<SocialPlatformManager>();
    // The outcome of signing in and that of the review are both logged over the following frames,
    // so each needs some time before its check.
    run.StepSeconds(0.2);
    EXPECT_TRUE(run.log.Contains(LogLevel::Info, "Failed to authenticate"));
    EXPECT_FALSE(SocialPlatformManager::IsAuthenticated());
    EXPECT_EQ(SocialPlatformManager::Instance(), &social);
    EXPECT_TRUE(social.Object().OwningScene().IsPersistent()) << "kept across scene loads";
    social.ShowInAppReview();
    run.StepSeconds(0.2);
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "PlayStoreNotFound"));
}

} // namespace
} // namespace quelvar
