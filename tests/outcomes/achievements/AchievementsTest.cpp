/*
 * Tests how achievements are unlocked, reported to the platform service, reconciled with it at
 * startup, shown in a scene and saved. The fixture writes five achievement assets to a temporary
 * folder, loads them and opens an empty scene into which tests put managers and other components.
 * A manager asks the service for its list in one frame and gets the answer in a later one, so
 * tests advance the engine with Step between checks. Whether reconciliation has happened is static
 * state shared by managers, and the fixture clears it before and after each test.
 */
#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementManager.h"
#include "outcomes/achievements/AchievementRegistration.h"
#include "outcomes/achievements/AchievementsSystem.h"
#include "outcomes/achievements/EnableIfAchievementUnlocked.h"
#include "outcomes/goals/Goal.h"
#include "platform/achievements/AchievementService.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/lifetime/Weak.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneObject.h"
#include "support/TempFolder.h"
#include "support/TestGraph.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quelvar::testing {

namespace {

using Json = TestGraph::Json;
using platform::ServiceAchievement;

// Destroys its target in the frame it first updates, before any later frame's answers.
class DestroyOnFirstUpdate : public platform::Component {
public:
    // The target is held weakly, so once it has been destroyed the later updates find null and do
    // nothing.
    explicit DestroyOnFirstUpdate(platform::Component& target) : _target(&target) {}

protected:
    void Update() override {
        if (auto* target = _target.Get()) platform::Destroy(*target);
    }

private:
    platform::Weak<platform::Component> _target;
};

class AchievementsTest : public ::testing::Test {
protected:
    AchievementsTest() {
        AchievementManager::ResetCheckedAchievements();
        // The types have to be registered before LoadFolder, which creates the assets by the type
        // name in their records.
        RegisterAchievementTypes(_database);
        Json assets = Json::array();
        // The id "a" yields the guid "achievement_a", the name "a" and the service id "ACH_a"; the
        // tests rely on this pattern when they build service lists and expected reports.
        for (const char* id : {"a", "b", "c", "d", "p"}) {
            assets.push_back({{"type", "Achievement"},
                              {"guid", std::string("achievement_") + id},
                              {"name", id},
                              {"_androidID", std::string("ACH_") + id}});
        }
        TestGraph::Write(_folder / "achievements.json", assets);
        _database.LoadFolder(_folder.Path());
        _engine.Scenes().RegisterScene("Menu", [](platform::Scene&) {});
        _engine.Scenes().LoadScene("Menu");
        // One frame is run so that the scene is in place before AddManager, which uses the result
        // of FindScene without a null check.
        Step();
    }
    ~AchievementsTest() override { AchievementManager::ResetCheckedAchievements(); }

    Achievement& Local(const std::string& id) { return *_database.Find<Achievement>("achievement_" + id); }
    std::vector<Achievement*> All() {
        return {&Local("a"), &Local("b"), &Local("c"), &Local("d"), &Local("p")};
    }
    platform::LocalAchievementService& Service() { return _service.Service(); }
    void Step() { _engine.Step(platform::Time::FIXED_STEP_SECONDS); }

    // Each call creates another object with its own manager over the same five achievements, so
    // calling it twice imitates coming back to the scene.
    AchievementManager& AddManager(std::vector<GoalAchievementConnection> connections = {}) {
        return _engine.Scenes()
            .FindScene("Menu")
            ->CreateObject("Achievements")
            .AddComponent<AchievementManager>(All(), std::move(connections));
    }

    // Reads the fixture's own service; a test that opens a nested scoped service has to look at
    // that one's calls instead.
    std::vector<std::string> Reported() const {
        std::vector<std::string> reports;
        for (const auto& call : _service.Service().Calls())
            if (call.CallKind == platform::AchievementServiceCall::Kind::ReportProgress)
                reports.push_back(call.Id + " " + std::to_string(static_cast<int>(call.Progress)));
        return reports;
    }
    size_t Loads() const {
        return static_cast<size_t>(std::ranges::count_if(_service.Service().Calls(), [](const auto& call) {
            return call.CallKind == platform::AchievementServiceCall::Kind::LoadAchievements;
        }));
    }

    platform::CapturingLogSink _log;
    TempFolder _folder;
    platform::AssetDatabase _database;
    // Members are destroyed in reverse order, so the engine and its scenes go before the database
    // that owns the achievements their components point to.
    platform::Engine _engine;
    platform::ScopedAchievementService _service;
};

TEST_F(AchievementsTest, UnlockAndProgressReportOnlyCompletionAndOnlySignedInButAlwaysSetTheFlag) {
    struct Case {
        bool SignedIn;
        const char* Call;
        std::function<void(Achievement&)> Run;
        std::vector<std::string> Reports;
        bool Achieved;
    };
    const auto unlock = [](Achievement& a) { AchievementsSystem::UnlockAchievement(a); };
    const auto sevenOfTwelve = [](Achievement& a) { AchievementsSystem::ProgressAchievement(a, 7, 12); };
    const auto twelveOfTwelve = [](Achievement& a) { AchievementsSystem::ProgressAchievement(a, 12, 12); };
    // Signed in, unlock reports 100 and 12 of 12 reports 12, the value passed in, while 7 of 12
    // reports nothing. Signed out, the reports are empty in the three cases but the flag comes out
    // the same.
    for (const Case& c :
         {Case{true, "unlock", unlock, {"ACH_a 100"}, true}, Case{true, "7 of 12", sevenOfTwelve, {}, false},
          Case{true, "12 of 12", twelveOfTwelve, {"ACH_a 12"}, true}, Case{false, "unlock", unlock, {}, true},
          Case{false, "7 of 12", sevenOfTwelve, {}, false},
          Case{false, "12 of 12", twelveOfTwelve, {}, true}}) {
        SCOPED_TRACE(std::string(c.Call) + (c.SignedIn ? " signed in" : " signed out"));
        // A nested service gives each case an empty call list. The calls are not filtered by kind
        // here, so any extra request to the service would also break the comparison.
        platform::ScopedAchievementService fresh;
        fresh.Service().SetSignedIn(c.SignedIn);
        auto& achievement = Local("a");
        // The cases share one achievement, and without the reset a flag set by "unlock" would
        // still be set in "7 of 12".
        achievement.ResetData();
        c.Run(achievement);
        std::vector<std::string> reports;
        for (const auto& call : fresh.Service().Calls())
            reports.push_back(call.Id + " " + std::to_string(static_cast<int>(call.Progress)));
        EXPECT_EQ(reports, c.Reports);
        EXPECT_EQ(achievement.IsAchieved(), c.Achieved);
    }
}

TEST_F(AchievementsTest, TheFirstManagerReconcilesWithTheServiceOnceAndLaterOnesDoNothing) {
    Local("b").SetAsAchieved();
    Local("d").SetAsAchieved();
    Goal earlier;
    earlier.SetIsAchieved(true);
    Goal open;
    // Each entry covers one outcome. ACH_a is complete on the service but not locally, so it gets
    // marked; ACH_x has no local asset; ACH_b is complete only locally, so it gets reported; ACH_c
    // is complete on neither side and stays open.
    Service().SetList({{"ACH_a", true}, {"ACH_x", true}, {"ACH_b", false}, {"ACH_c", false}});

    AddManager({{&earlier, &Local("p")}, {&open, &Local("c")}});
    // The first frame marks p from its goal and sends the request; the answer is handled in the
    // second one.
    Step();
    EXPECT_TRUE(Local("p").IsAchieved()) << "a goal achieved earlier marks its achievement at once";
    EXPECT_FALSE(AchievementManager::CheckedAchievements()) << "the answer comes in a later frame";
    Step();

    EXPECT_TRUE(AchievementManager::CheckedAchievements());
    EXPECT_TRUE(Local("a").IsAchieved()) << "completed on the service";
    EXPECT_FALSE(Local("c").IsAchieved());
    EXPECT_THAT(Reported(), ::testing::ElementsAre("ACH_b 100")) << "neither d, missing from the list, nor p";
    // The count is that of the service's list, so it includes ACH_x, which matches no local
    // achievement.
    EXPECT_TRUE(_log.Contains(platform::LogLevel::Info, "Got 4 achievements"));

    // The static state is already set, so this manager neither asks for the list again nor repeats
    // the report for b.
    AddManager();
    Step();
    Step();
    EXPECT_EQ(Loads(), 1u);
    EXPECT_EQ(Reported().size(), 1u);
}

TEST_F(AchievementsTest, AnEmptyAnswerStillEndsTheReconciliation) {
    // No list is set on the service, so the answer has no entries. It still counts as an answer,
    // and a later manager would not ask again.
    AddManager();
    Step();
    Step();
    EXPECT_TRUE(_log.Contains(platform::LogLevel::Info, "Error: no achievements found"));
    EXPECT_TRUE(AchievementManager::CheckedAchievements());
}

TEST_F(AchievementsTest, NoReconciliationSignedOutOrForAManagerGoneBeforeTheAnswer) {
    // While signed out no request is sent and the checked state stays unset, which leaves the work
    // to a later manager.
    Service().SetSignedIn(false);
    AddManager();
    Step();
    Step();
    EXPECT_EQ(Loads(), 0u);
    EXPECT_FALSE(AchievementManager::CheckedAchievements());

    Service().SetSignedIn(true);
    Service().SetList({{"ACH_a", true}});
    auto& gone = AddManager();
    // The helper sits on the manager's own object and destroys only the manager component. The
    // request has already gone out by then, as the single load shows, but its answer has no
    // receiver.
    gone.Object().AddComponent<DestroyOnFirstUpdate>(gone);
    Step();
    Step();
    EXPECT_EQ(Loads(), 1u);
    EXPECT_FALSE(AchievementManager::CheckedAchievements()) << "the answer was dropped";
    EXPECT_FALSE(Local("a").IsAchieved());

    // The dropped answer left the state unset, so a new manager asks again and this time marks a.
    AddManager();
    Step();
    Step();
    EXPECT_TRUE(AchievementManager::CheckedAchievements());
    EXPECT_TRUE(Local("a").IsAchieved());
}

TEST_F(AchievementsTest, EnableIfAchievementUnlockedHidesItsObjectUnlessAchieved) {
    auto& scene = *_engine.Scenes().FindScene("Menu");
    auto& locked = scene.CreateObject("Locked");
    locked.AddComponent<EnableIfAchievementUnlocked>(&Local("a"));
    Local("b").SetAsAchieved();
    auto& unlocked = scene.CreateObject("Unlocked");
    unlocked.AddComponent<EnableIfAchievementUnlocked>(&Local("b"));
    Step();
    EXPECT_FALSE(locked.ActiveSelf());
    EXPECT_TRUE(unlocked.ActiveSelf());

    // No frame is stepped after SetActive, so this checks that activating the object does not hide
    // it again at once now that its achievement is reached.
    Local("a").SetAsAchieved();
    locked.SetActive(true);
    EXPECT_TRUE(locked.ActiveSelf());
}

TEST_F(AchievementsTest, TheFlagIsSavedAsAValueRecordAndAMissingSaveEventIsReported) {
    auto& achievement = Local("a");
    achievement.SetAsAchieved();
    EXPECT_EQ(achievement.Serialize(), R"({"Value":true})");
    achievement.Deserialize(R"({"Value":false})");
    EXPECT_FALSE(achievement.IsAchieved());
    // The asset records written by the fixture name no save event, and the message carries the
    // asset's name "a", not its guid.
    EXPECT_TRUE(_log.Contains(platform::LogLevel::Info, "Achievement a has not set Save Event"));
}

} // namespace

} // namespace quelvar::testing
