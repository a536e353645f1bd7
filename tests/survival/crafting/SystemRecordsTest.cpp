/*
 * Checks the JSON records of the scanner, the suit and the workshop by writing state, comparing
 * the exact text and reading it back. The first test works on the systems directly, the second
 * carries a workshop job through a restart, and the third feeds in a record whose ids cannot be
 * resolved. A game must be started first, since the systems are taken from the run.
 */
#include "survival/crafting/CraftingFixture.h"

#include "survival/systems/SimpleSystem.h"
#include "survival/systems/SuitData.h"

using namespace quelvar;
using namespace quelvar::testing;

namespace {

using A = EPlannedCraftingAction;

class SystemRecordsTest : public CraftingCampaignTest {};

TEST_F(SystemRecordsTest, ThePlainKindsWriteTheirStateAndReadItAsTheirKindSays) {
    Run().StartNewGame();
    auto& scanner = Scanner();
    auto& suit = Run().Get<SuitData>("system_suit");
    EXPECT_EQ(scanner.SystemLevel(), 1);
    EXPECT_FALSE(scanner.IsAvailable());
    EXPECT_EQ(suit.SuitLevel(), 1);
    EXPECT_TRUE(suit.IsAvailable());
    scanner.Upgrade();
    scanner.SetIsAvailable(true);
    EXPECT_EQ(scanner.Serialize(), R"({"_systemLevel":2,"_isActive":true})");
    suit.SetIsAvailable(false);
    EXPECT_EQ(suit.Serialize(), R"({"_suitLevel":1,"_isActive":false})");

    // A plain system's record replaces its state; the suit's only overwrites.
    scanner.Deserialize(R"({"_systemLevel":3})");
    EXPECT_EQ(scanner.SystemLevel(), 3);
    EXPECT_FALSE(scanner.IsAvailable());
    // The suit starts available and was switched off above. Staying off after a record without
    // _isActive shows that the absent field was left alone, because a reset would have given true.
    suit.Deserialize(R"({"_suitLevel":2})");
    EXPECT_EQ(suit.SuitLevel(), 2);
    EXPECT_FALSE(suit.IsAvailable());
}

TEST_F(SystemRecordsTest, AJobInProgressOutlivesASaveAndFinishesOnItsNight) {
    Run().StartNewGame();
    AddManager();
    Plan(A::UPGRADE, &Drill()); // 3..3
    // Only the title is given. The empty second term does not reach the record, which still has
    // WORKSHOP_BLOCKED_WHY as its description.
    Workshop().SetDisabledReason({"BLOCKED_TITLE"}, {});
    Run().EndDay();
    EXPECT_EQ(
        Workshop().Serialize(),
        R"({"IsActive":true,"IsRepaired":true,"IsPlanned":false,"IsOngoing":true,"ShouldReactive":false,)"
        R"("IsFocusedByDesign":false,"CraftingLevel":1,"CraftingTotalTime":3,"CraftingCurrentTime":1,)"
        R"("BlockedPanelTitleTerm":{"mTerm":"BLOCKED_TITLE","mRTL_IgnoreArabicFix":false,)"
        R"("mRTL_MaxLineLength":0,"mRTL_ConvertNumbers":false,"m_DontLocalizeParameters":false},)"
        R"("BlockedPanelDescriptionTerm":{"mTerm":"WORKSHOP_BLOCKED_WHY","mRTL_IgnoreArabicFix":false,)"
        R"("mRTL_MaxLineLength":0,"mRTL_ConvertNumbers":false,"m_DontLocalizeParameters":false},)"
        R"("PlannedAction":{"CraftingAction":0,"ItemID":"","SystemID":""},)"
        R"("OngoingAction":{"CraftingAction":4,"ItemID":"item_drill","SystemID":""}})");

    Restart();
    Run().Continue();
    AddManager();
    // This reference is read again after the two nights below, so the last check sees the finished
    // state.
    const auto& data = Workshop().RuntimeData();
    ASSERT_TRUE(data.IsOngoing);
    EXPECT_EQ(data.OngoingCraftingActionData.Item, &Drill());
    EXPECT_EQ(data.CraftingCurrentTime, 1);
    EXPECT_EQ(data.BlockedPanel.Title.Term, "BLOCKED_TITLE");
    EXPECT_FALSE(data.AreResourcesLocked());
    // The record was saved at 1 of 3 nights. This night makes it 2, with nothing finished, and the
    // next makes it 3 and completes the upgrade once.
    Run().EndDay();
    EXPECT_EQ(Counter("upgraded_runs"), 0);
    Run().EndDay();
    EXPECT_EQ(Counter("upgraded_runs"), 1);
    EXPECT_FALSE(data.IsOngoing);
}

TEST_F(SystemRecordsTest, AJobNamingWhatTheGameNoLongerKnowsLoadsIdleAndTheRestIsRead) {
    Run().StartNewGame();
    // One job names an unknown item and the other an unknown system, so both lookups fail. Each
    // job is dropped with a warning naming its id, and the total time of 3 goes back to 0, while
    // the level of 2 is kept.
    Workshop().Deserialize(R"({"IsActive":true,"IsPlanned":true,"IsOngoing":true,"CraftingLevel":2,)"
                           R"("CraftingTotalTime":3,"CraftingCurrentTime":1,)"
                           R"("PlannedAction":{"CraftingAction":1,"ItemID":"item_gone","SystemID":""},)"
                           R"("OngoingAction":{"CraftingAction":4,"ItemID":"","SystemID":"system_gone"}})");
    const auto& data = Workshop().RuntimeData();
    EXPECT_FALSE(data.IsPlanned);
    EXPECT_FALSE(data.IsOngoing);
    EXPECT_EQ(data.CraftingTotalTime, 0);
    EXPECT_FALSE(data.PlannedCraftingActionData.NamesTarget());
    EXPECT_FALSE(data.OngoingCraftingActionData.NamesTarget());
    EXPECT_EQ(Workshop().SystemLevel(), 2);
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Warning, "item_gone"));
    EXPECT_TRUE(Run().log.Contains(platform::LogLevel::Warning, "system_gone"));
}

} // namespace
