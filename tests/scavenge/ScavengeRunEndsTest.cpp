/*
 * Covers scavenge runs that cannot start and fall back to the menu, and runs that are lost and
 * reach the summary, with saving working, failing or unavailable. Apart from the plain lost run, a
 * test spoils one condition and then steps frames until the expected scene or state appears.
 * Results are read from the log, the save folder, the recorded events and the summary's elements.
 */
#include "ScavengeRunFixture.h"

#include "core/save/StorageDataManager.h"
#include "platform/errors/EngineException.h"
#include "platform/ui/Label.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

constexpr int MENU_WITHIN_FRAMES = 600;

class ScavengeRunEndsTest : public quelvar::testing::ScavengeRunTest {
protected:
    // Waits for the run's scene first, because Menu can still be the active scene right after
    // StartScavenge and would pass at once. Then Menu must be active and the run's scene gone,
    // both in the same check.
    bool MenuIsBack() {
        if (!StepUntil([this] { return engine.Scenes().FindScene("Scavenge_start") != nullptr; }, 600))
            return false;
        return StepUntil(
            [this] {
                const auto* active = engine.Scenes().ActiveScene();
                return active && active->Name() == "Menu" && !engine.Scenes().FindScene("Scavenge_start");
            },
            MENU_WITHIN_FRAMES);
    }
    // StartRun would not do here: it asserts that the avatar and the pod entrance appear.
    void StartFailingRun() {
        ToMenu();
        GameManager::Instance()->StartScavenge();
    }
    bool Lost() {
        return StepUntil([this] { return Manager() && Manager()->ScavengeState() == ScavengeState::Summary; },
                         6000);
    }
};

TEST_F(ScavengeRunEndsTest, WithoutACaptainTheRunGoesBackToTheMenu) {
    // Set before the start, since ToMenu registers the scavenge scene with these assets.
    sceneAssets.AvailableCharacters = {AvatarTemplate{"Deckhand", "Deckhand", false}};
    StartFailingRun();
    EXPECT_TRUE(MenuIsBack());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Captain not found"));
    EXPECT_THAT(Errors(), Contains(HasSubstr("the run cannot start without an avatar")));
}

TEST_F(ScavengeRunEndsTest, AShipThatFailsToGenerateGoesBackToTheMenu) {
    sceneAssets.Generator.ShipModulesDatabase = nullptr;
    StartFailingRun();
    EXPECT_TRUE(MenuIsBack());
    EXPECT_THAT(Errors(), Contains(HasSubstr(
                              "the ship could not be generated: the ship's modules could not be loaded")));
}

TEST_F(ScavengeRunEndsTest, ALostRunSavesProgressThenStatisticsThenShowsTheSummary) {
    StartRun();
    ASSERT_TRUE(Lost());
    EXPECT_TRUE(std::filesystem::exists(folder / "GameProgress"));
    EXPECT_TRUE(std::filesystem::exists(folder / "ScavengeStats"));
    const auto infos = log.Texts(LogLevel::Info);
    const auto before = std::find(infos.begin(), infos.end(), "before save");
    ASSERT_NE(before, infos.end());
    // Searching from "before save" onwards checks the order as well.
    EXPECT_NE(std::find(before, infos.end(), "after save"), infos.end());
    EXPECT_EQ(events.back(), "Lost");
    // A player tells the summary's buttons apart by their labels.
    std::set<std::string> labels;
    for (const char* button : {"Summary/Replay/Text", "Summary/Menu/Text"}) {
        const auto* label = dynamic_cast<const Label*>(UiRoot::Current()->Find(button));
        // Null both for a missing element and for one that is not a Label.
        ASSERT_NE(label, nullptr) << button;
        EXPECT_FALSE(label->Text.empty()) << button;
        labels.insert(label->Text);
    }
    // A set drops equal texts, so 2 means that the labels differ.
    EXPECT_EQ(labels.size(), 2u);
}

TEST_F(ScavengeRunEndsTest, AFailedProgressSaveSkipsTheStatisticsAndStillEndsTheRun) {
    // A folder where the file should go makes the write fail.
    std::filesystem::create_directories(folder / "GameProgress" / "blocked");
    // The block is in place before the run starts. Its inner folder keeps GameProgress from being
    // empty, so a plain remove cannot clear the way.
    StartRun();
    ASSERT_TRUE(Lost());
    EXPECT_FALSE(std::filesystem::exists(folder / "ScavengeStats"));
    EXPECT_EQ(events.back(), "Lost");
    EXPECT_NE(UiRoot::Current()->Find("Summary/Replay"), nullptr);
}

TEST_F(ScavengeRunEndsTest, WithoutAReadySaveStoreTheSummaryStillComes) {
    StartRun();
    // The store goes away mid-run: neither callback would ever come.
    Destroy(StorageDataManager::TheInstance()->Object());
    ASSERT_TRUE(Lost());
    EXPECT_FALSE(std::filesystem::exists(folder / "GameProgress"));
    EXPECT_EQ(events.back(), "Lost");
    EXPECT_THAT(Errors(), Contains(HasSubstr("the save store is not ready")));
}

} // namespace
