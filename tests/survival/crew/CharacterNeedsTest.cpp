/*
 * Follows Ada's needs through the runtime data, where a change of value can move the band, swap
 * the status tied to that band and add an entry to the scene's statistics. Changes, settings,
 * nightly changes and limited changes are separate entry points with different rules on which
 * statuses hold them back. Food and health both start at 0.5, and the numbers in each test build
 * on one another, so the order of the calls matters. The last test covers the forecast of a death.
 */
#include "survival/crew/SurvivalContent.h"

#include "survival/crew/CharacterStatus.h"
#include "survival/items/IItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Band = CharacterNeedParameters::ECharacterNeedStatus;

namespace {

class CharacterNeedsTest : public SurvivalContentTest {
protected:
    CharacterStatus* Status(std::string_view id) const { return &Get<CharacterStatus>(id); }
    RuntimeCharacterData& Runtime() const { return Ada().RuntimeData(); }
    // The id must name a need Ada has, because the result of the lookup is dereferenced unchecked.
    CharacterNeedParameters& Need(std::string_view id) const { return *Runtime().GetNeedById(id); }
    // Keeps the order of the current statuses, so the tests can also see which one was added
    // later.
    std::vector<std::string> StatusIds() const {
        std::vector<std::string> ids;
        for (const auto* status : Runtime().CurrentStatuses())
            ids.push_back(status->Id());
        return ids;
    }
};

TEST_F(CharacterNeedsTest, ChangesSwapTheStatusOfTheBandAndRecordTheNewValue) {
    // The entries checked below are collected by this scene's statistics, so it has to exist
    // before the first change.
    SurvivalScene scene;
    Runtime().ChangeNeedValue("need_food", -0.3f);
    EXPECT_THAT(StatusIds(), ElementsAre("status_hungry")) << "NORMAL has no status to remove";
    // 0.2 + 0.35 = 0.55 passes the 0.5 at which LOW is left, so the hungry status goes and NORMAL
    // adds none.
    Runtime().ChangeNeedValue("need_food", 0.35f);
    EXPECT_THAT(StatusIds(), IsEmpty());

    const auto& entries = scene.stats->NeedStatsEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].CharacterId, "char_ada");
    EXPECT_EQ(entries[0].NeedId, "need_food");
    EXPECT_FLOAT_EQ(entries[0].Value, 0.2f);
    EXPECT_FLOAT_EQ(entries[1].Value, 0.55f);

    // An unknown need is ignored and leaves no entry. The reference to the entries is still live,
    // so the size would show one.
    Runtime().ChangeNeedValue("need_unknown", -1.0f);
    EXPECT_EQ(entries.size(), 2u);
}

TEST_F(CharacterNeedsTest, EnteringMinWithTheKeepFlagHoldsBothStatusesUntilTheNeedLeavesMin) {
    Runtime().ChangeNeedValue("need_food", -0.3f);
    // 0.2 - 0.5 is clamped to 0, which is MIN. The status of LOW is kept beside the new one and
    // remembered as the cached status.
    Runtime().ChangeNeedValue("need_food", -0.5f);
    EXPECT_EQ(Need("need_food").GetNeedStatus(), Band::MIN);
    EXPECT_THAT(StatusIds(), ElementsAre("status_hungry", "status_starving"));
    EXPECT_EQ(Need("need_food").CachedStatus(), Status("status_hungry"));

    // From 0 to 0.3 the need reaches the 0.25 that leaves MIN but not the 0.5 for NORMAL, so it
    // lands in LOW and the cache is cleared.
    Runtime().ChangeNeedValue("need_food", 0.3f);
    EXPECT_EQ(Need("need_food").GetNeedStatus(), Band::LOW);
    EXPECT_THAT(StatusIds(), ElementsAre("status_hungry")) << "both went, then LOW's came back";
    EXPECT_EQ(Need("need_food").CachedStatus(), nullptr);

    // Health has no keep flag: MIN replaces LOW.
    Runtime().ChangeNeedValue("need_health", -0.3f);
    Runtime().ChangeNeedValue("need_health", -0.3f);
    EXPECT_THAT(StatusIds(), ElementsAre("status_hungry", "status_critical"));
}

TEST_F(CharacterNeedsTest, StatusesThatStopAllChangesStopChangesButNotSettings) {
    SurvivalScene scene;
    Runtime().AddStatus(Status("status_coma"));
    // The change is dropped whole: the value stays at 0.5 and nothing is recorded.
    Runtime().ChangeNeedValue("need_health", -0.4f);
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.5f);
    EXPECT_THAT(scene.stats->NeedStatsEntries(), IsEmpty());

    // Setting a value ignores the coma. The need moves to LOW, gains the wounded status and is
    // recorded.
    Runtime().SetNeedValue("need_health", 0.1f);
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.1f);
    EXPECT_EQ(scene.stats->NeedStatsEntries().size(), 1u);
    EXPECT_THAT(StatusIds(), ElementsAre("status_coma", "status_wounded"));

    Runtime().RemoveStatus(Status("status_coma"));
    Runtime().AddStatus(Status("status_fasting"));
    Runtime().ChangeNeedValue("need_food", -0.4f);
    Runtime().ChangeNeedValue("need_health", 0.2f);
    EXPECT_FLOAT_EQ(Need("need_food").Value(), 0.5f) << "fasting exempts food only";
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.3f);
}

TEST_F(CharacterNeedsTest, TheNightAppliesDailyChangesAboveTheSmallestStepUnlessExempt) {
    // A daily change has to be larger than 0.001 to count, so this one is skipped and 0.0011
    // further down is applied.
    Need("need_health").SetDailyValueChange(0.001f);
    Runtime().UpdateNeedsWithDailyChanges();
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.5f) << "0.001 is too small to apply";
    EXPECT_FLOAT_EQ(Need("need_food").Value(), 0.4f);

    Need("need_health").SetDailyValueChange(0.0011f);
    Runtime().UpdateNeedsWithDailyChanges();
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.5011f);

    Runtime().AddStatus(Status("status_numb"));
    Runtime().UpdateNeedsWithDailyChanges();
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.5011f) << "numb exempts health from daily changes";
    // Food loses 0.1 on each of the three nights so far, 0.5 to 0.2, while numb holds back health
    // alone. The sleeping status added next stops food as well.
    EXPECT_FLOAT_EQ(Need("need_food").Value(), 0.2f);

    Runtime().AddStatus(Status("status_sleeping"));
    Runtime().UpdateNeedsWithDailyChanges();
    EXPECT_FLOAT_EQ(Need("need_food").Value(), 0.2f);
}

TEST_F(CharacterNeedsTest, LimitedChangesStopShortOfBandsThatForbidTheWayBack) {
    // Ada's MIN health status forbids coming back; Bo's health has no band statuses.
    Runtime().SetNeedValue("need_health", 0.05f);
    // 0.05 - 0.2 would end at 0, in a band with no way back. The change stops at 0.001 instead,
    // just inside LOW, so the wounded status stays.
    Runtime().ChangeNeedValueWithLimit("need_health", -0.2f);
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.001f);
    EXPECT_EQ(Need("need_health").GetNeedStatus(), Band::LOW);
    EXPECT_THAT(StatusIds(), ElementsAre("status_wounded"));

    auto& bo = Bo().RuntimeData();
    bo.SetNeedValue("need_health", 0.05f);
    bo.ChangeNeedValueWithLimit("need_health", -0.2f);
    // With no status forbidding the return, the same change goes all the way to 0.
    EXPECT_FLOAT_EQ(bo.GetNeedById("need_health")->Value(), 0.0f);

    // Puts the status that forbids the way back on MAX. 0.9 + 0.5 is then held at 0.999, just
    // below the exact 1 that MAX needs.
    Need("need_health").SetMaxValueStatus(Status("status_critical"));
    Runtime().SetNeedValue("need_health", 0.9f);
    Runtime().ChangeNeedValueWithLimit("need_health", 0.5f);
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.999f);
}

TEST_F(CharacterNeedsTest, LimitedChangesNeverPushANeedBackAcrossAThresholdItHasPassed) {
    // With LOW forbidding the way back, a need already above the LOW ceiling rises freely.
    Need("need_health").SetLowValueStatus(Status("status_critical"));
    Runtime().SetNeedValue("need_health", 0.6f);
    Runtime().ChangeNeedValueWithLimit("need_health", 0.1f);
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.7f);
    EXPECT_EQ(Need("need_health").GetNeedStatus(), Band::NORMAL);

    // The same need rising from MIN stops under the LOW ceiling.
    Runtime().SetNeedValue("need_health", 0.0f);
    // An unlimited change would reach 0.5. LOW begins at 0.25 when rising from MIN, so the need is
    // stopped 0.001 below it, at 0.249.
    Runtime().ChangeNeedValueWithLimit("need_health", 0.5f);
    EXPECT_FLOAT_EQ(Need("need_health").Value(), 0.249f);
}

TEST_F(CharacterNeedsTest, DeathForecastAddsTheHealthInfluencesOfRationedRemedies) {
    Runtime().SetNeedValue("need_health", 0.1f);
    // The night alone would take health from 0.1 to -0.05, so without help the forecast is death.
    Need("need_health").SetDailyValueChange(-0.15f);
    auto* medkit = &Get<IItem>("asset_medkit");
    auto* knife = &Get<IItem>("asset_knife");

    const std::vector<IItem*> withMedkit{medkit};
    // The medkit's influence on health is added to the nightly loss and keeps the result above the
    // point of death.
    EXPECT_FALSE(Runtime().WillCharacterDie(withMedkit));
    // This has to be checked before the knife case, which writes that message to the same log.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Will be dead"));

    const std::vector<IItem*> withKnife{knife};
    EXPECT_TRUE(Runtime().WillCharacterDie(withKnife)) << "a durable item heals nothing";
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Will be dead by a need change lol! probably xd"));

    Runtime().AddStatus(Status("status_numb"));
    // No items are passed, so the exemption alone is what prevents the death.
    EXPECT_FALSE(Runtime().WillCharacterDie({})) << "health is exempt from the night's change";
}

} // namespace
