/*
 * Plays nights on a crew with planned rations and checks what they leave behind: stock, needs,
 * statuses, event runs and the plan itself. Tests plan through the manager, run the night and read
 * the content objects again, so values carry over from one night to the next within a test. Needs
 * are compared with a small tolerance, because they are sums of floats.
 */
#include "survival/rationing/RationingFixture.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quelvar;
using namespace quelvar::testing;
using platform::LogLevel;

namespace {

class RationingNightTest : public RationingTest {
protected:
    // How often the status events of Eve's wound have run: enter, persist, exit.
    std::vector<int32_t> WoundEventRuns() const {
        // The counters only add up over the nights, so the checks compare totals and not the runs
        // of a single night.
        return {Get<GlobalIntVariable>("runs_enter").Value, Get<GlobalIntVariable>("runs_persist").Value,
                Get<GlobalIntVariable>("runs_exit").Value};
    }
};

TEST_F(RationingNightTest, SoupIsEatenOnceByEachMemberBeforeTheDailyChanges) {
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();
    auto& manager = StartManager({&Ada(), &Bo()});
    Soup().RuntimeData().SetAmount(3);
    manager.CharacterRationed(0, Soup());
    manager.CharacterRationed(1, Soup());

    RunNight();
    // Two members eat one portion each: 3 - 2 = 1. The planned 2 must fall back to 0, or the eaten
    // portions would stay reserved.
    EXPECT_FLOAT_EQ(Soup().RuntimeData().Amount(), 1.0f);
    EXPECT_FLOAT_EQ(Soup().RuntimeData().PlannedConsumption(), 0.0f);
    // Ada ends at 0.7 and Bo at 0.8: both get 0.3 from the soup, but only Ada has a daily food
    // change.
    EXPECT_NEAR(Need(Ada(), "need_food"), 0.5f + 0.3f - 0.1f, 1e-5f);
    EXPECT_NEAR(Need(Bo(), "need_food"), 0.5f + 0.3f, 1e-5f);
    EXPECT_NEAR(Need(Bo(), "need_health"), 0.55f, 1e-5f);
    EXPECT_TRUE(rationingData.Rations().empty());

    RunNight();
    EXPECT_FLOAT_EQ(Soup().RuntimeData().Amount(), 1.0f) << "no ration, nothing eaten";
    EXPECT_NEAR(Need(Bo(), "need_food"), 0.8f, 1e-5f);
}

// Near the top of the band the order shows: eaten first the soup's 0.3 is cut
// at 1 and the day's -0.1 follows; the other way round the night would end full.
TEST_F(RationingNightTest, RationsActBeforeTheDailyChanges) {
    auto& manager = StartManager({&Ada()});
    Ada().RuntimeData().GetNeedById("need_food")->SetValue(0.95f);
    manager.CharacterRationed(0, Soup());

    RunNight();
    // 0.95 + 0.3 is cut to 1, and 1 - 0.1 gives 0.9. In the other sequence 0.85 + 0.3 would be cut
    // to 1 and stay there.
    EXPECT_NEAR(Need(Ada(), "need_food"), 0.9f, 1e-5f);
}

TEST_F(RationingNightTest, AMedkitIsUsedAndUnlockedAtNight) {
    auto& manager = StartManager({&Ada()});
    Medkit().RuntimeData().SetIsAvailable(true);
    manager.CharacterRationed(0, Medkit());

    RunNight();
    EXPECT_NEAR(Need(Ada(), "need_health"), 0.6f, 1e-5f);
    EXPECT_FALSE(Medkit().RuntimeData().IsAvailable());
    // Rationing the medkit made it not lockable. Using it has to lift that as well as end its
    // availability, otherwise the mark would outlive the ration.
    EXPECT_TRUE(Medkit().IsLockable());
}

TEST_F(RationingNightTest, AConsumableAddsAndRemovesItsStatuses) {
    auto& manager = StartManager({&Ada()});
    Ada().RuntimeData().AddStatus(&Status("status_hungry"));
    manager.CharacterRationed(0, Water());

    RunNight();
    EXPECT_TRUE(Ada().RuntimeData().HasStatus("status_rested"));
    EXPECT_FALSE(Ada().RuntimeData().HasStatus("status_hungry"));
    // This test sets no amount, so the 2 is what one portion leaves of the stock in the content.
    EXPECT_FLOAT_EQ(Water().RuntimeData().Amount(), 2.0f);
}

// A member who leaves the crew after being rationed must not have someone
// else eat the share, nor have it vanish; the one who stays gets only its own.
TEST_F(RationingNightTest, ARationWhoseMemberLeftGivesItsStockBack) {
    struct Case {
        const char* Leaver;
        const char* Stayer;
        float StayerFood;
    };
    // Both positions are needed. When Bo leaves, Ada keeps index 0; when Ada leaves, Bo moves from
    // index 1 to 0, where a plan kept by index would give him her share. The expected food differs
    // by Ada's daily -0.1.
    const Case cases[] = {
        {"char_bo", "char_ada", 0.5f + 0.3f - 0.1f},
        {"char_ada", "char_bo", 0.5f + 0.3f},
    };
    for (const Case& leaving : cases) {
        SCOPED_TRACE(leaving.Leaver);
        Character& leaver = Get<Character>(leaving.Leaver);
        Character& stayer = Get<Character>(leaving.Stayer);
        // The content objects are shared by both rounds, so the crew list and the members are put
        // back before each one.
        Crew().ResetCharFromList();
        for (Character* member : {&Ada(), &Bo()}) {
            member->Reset();
            Crew().AddCharToList(member);
        }
        auto& manager = StartManager({});
        Medkit().RuntimeData().SetIsAvailable(true);
        Soup().RuntimeData().SetAmount(3);
        const int leaverIndex = &leaver == &Ada() ? 0 : 1;
        manager.CharacterRationed(leaverIndex, Soup());
        manager.CharacterRationed(leaverIndex, Medkit());
        manager.CharacterRationed(1 - leaverIndex, Soup());
        // Comes after the rationing, because the indexes above refer to the full crew.
        Crew().RemoveCharFromList(&leaver);

        RunNight();
        // Two of the three portions were reserved, but only the stayer's is eaten: 3 - 1 = 2.
        EXPECT_FLOAT_EQ(Soup().RuntimeData().Amount(), 2.0f);
        EXPECT_TRUE(Medkit().RuntimeData().IsAvailable()) << "nobody used the leaver's medkit";
        EXPECT_TRUE(Medkit().IsLockable());
        EXPECT_NEAR(Need(stayer, "need_food"), leaving.StayerFood, 1e-5f);
        EXPECT_NEAR(Need(stayer, "need_health"), 0.55f, 1e-5f) << "the soup only, not the medkit";
        EXPECT_NEAR(Need(leaver, "need_food"), 0.5f, 1e-5f);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ration of item_soup for " + std::string(leaving.Leaver) +
                                                        ", who is no longer in the crew"));
        // The next round starts its own manager on the same pipeline, and this one would otherwise
        // act in that night too. The step after it lets the destruction take effect.
        platform::Destroy(manager.Object());
        world.Step();
    }
}

TEST_F(RationingNightTest, AStatusEntersThenPersistsThenExits) {
    ASSERT_TRUE(database.Errors().empty()) << database.Errors().front();
    StartManager({&Eve()});
    // A night without the wound gives the baseline, so the later counts come from the status
    // alone.
    RunNight();
    EXPECT_EQ(WoundEventRuns(), (std::vector<int32_t>{0, 0, 0}));

    Eve().RuntimeData().AddStatus(&Status("status_wounded"));
    RunNight();
    EXPECT_EQ(WoundEventRuns(), (std::vector<int32_t>{1, 0, 0})) << "a new status has no persist event yet";
    RunNight();
    EXPECT_EQ(WoundEventRuns(), (std::vector<int32_t>{1, 1, 0}));

    Eve().RuntimeData().RemoveStatus(&Status("status_wounded"));
    RunNight();
    EXPECT_EQ(WoundEventRuns(), (std::vector<int32_t>{1, 1, 1}));
    // The exit event must know whom it is about, even though the status has already left the
    // member.
    EXPECT_EQ(Get<QuelvarEvent>("event_exit").GetCharacterParameterByName("StatusCharacter"), &Eve());
}

// Fay's enter event brings Bo aboard in the middle of the status check: he is
// checked the same night, so the hunger he came with is in his snapshot.
TEST_F(RationingNightTest, AMemberWhoJoinsDuringTheStatusCheckIsCheckedThatNight) {
    Character& fay = Get<Character>("char_fay");
    StartManager({&fay});
    fay.RuntimeData().AddStatus(&Status("status_wounded"));
    Bo().RuntimeData().AddStatus(&Status("status_hungry"));
    // A reference to the live list and not a copy, so the count after the night sees what the
    // night wrote.
    const auto& snapshot = Bo().RuntimeData().PreviousStatuses();
    // Adding a status leaves the snapshot alone. Without this check, the count at the end could be
    // true before the night began.
    ASSERT_EQ(std::ranges::count(snapshot, &Status("status_hungry")), 0);

    RunNight();
    EXPECT_EQ(Crew().CharactersInGame(), (std::vector<Character*>{&fay, &Bo()}));
    EXPECT_EQ(std::ranges::count(snapshot, &Status("status_hungry")), 1);
}

TEST_F(RationingNightTest, TheResetLayerEmptiesTheRationsAndAGoneManagerLeavesTheNightAlone) {
    auto& manager = StartManager({&Ada()});
    manager.CharacterRationed(0, Soup());
    manager.OnEndOfDayReset();
    EXPECT_TRUE(rationingData.Rations().empty());

    manager.CharacterRationed(0, Soup());
    platform::Destroy(manager.Object());
    world.Step();
    RunNight();
    // The stock was never set here, so 2.5 is the untouched amount: the ration planned before the
    // manager went is not eaten.
    EXPECT_FLOAT_EQ(Soup().RuntimeData().Amount(), 2.5f);
    EXPECT_NEAR(Need(Ada(), "need_food"), 0.5f, 1e-5f) << "no daily changes either";
}

} // namespace
