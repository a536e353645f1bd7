/*
 * Checks what one press of the action does in many situations, and then how its results play out
 * over time. A table of cases runs through a single parameterised test that prepares hands, reach,
 * pod and clock, presses once and compares the events, sounds and taken slots. The separate tests
 * cover what a single frame cannot show: which of two points is targeted, when slots fill, a
 * pick-up during a drop, the jump, too many hands, and furniture contact. They share the fixture's
 * records, so a test calls ForgetHeard where its setup would otherwise show up in the lists.
 */
#include "scavenge/PickUpFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

using namespace quelvar;
using namespace quelvar::platform;
using quelvar::testing::PickUpFixture;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// NOPE goes with a refusal, for lack of hands or of crew space. Finding nothing in reach is not a
// refusal in this sense and plays no sound.
constexpr const char* NOPE = "event:/Scavenge/SFX/Voiceover/BraskNope";
constexpr const char* FULL = "event:/Scavenge/SFX/Action/FullInventory";
constexpr const char* DROP = "event:/Scavenge/SFX/Action/DropToShuttle";

using A = ActorEvents;
using I = ScavengeItemEvents;
using P = RescurePodEntranceEvents;

// One press of the pick-up action, with what it must raise and play.
struct PressCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // letters, digits and underscores, as GoogleTest requires.
    const char* Name;
    // At most SLOTS; a larger count would be cut to the slots and the row would test something
    // else.
    int Hands;
    // Weight of the item in reach; 0 for none in reach.
    int Weight;
    // Characters already in the crew list for a crew member in reach; -1 for a plain item.
    int CrewListed;
    // Slots already holding something before the press.
    int Held;
    // Set by telling the controller directly that it entered, so the avatar does not have to move
    // there.
    bool InPod;
    ScavengeState State;
    // Must be above 0 for the clock to start. The rows with 6 and 5 sit on either side of the
    // limit at which empty hands in the pod end the hunt.
    int SecondsLeft;
    // This list and the four after it are complete and in order. An empty list demands that
    // nothing was raised or played, not that the check is skipped.
    std::vector<ActorEvents> Brain;
    std::vector<ScavengeItemEvents> Item;
    std::vector<std::string> Slots;
    std::vector<RescurePodEntranceEvents> Pod;
    std::vector<std::string> Sounds;
    // The reach outline before the press.
    std::optional<Color> Outline;
    // The number of slots taken right after the press. A drop does not lower it yet: the row that
    // drops two items still expects 2, because the slots are emptied later.
    int LastPosAfter;
};

// Joins the fixture's scene with the table's rows; each row gets a newly built fixture, so crew,
// hands and clock do not carry over between rows.
class PickUpPressTest : public PickUpFixture, public ::testing::WithParamInterface<PressCase> {};

// The press is judged after a single frame. A successful pick-up therefore lists no slot events:
// the slots begin to fill in a later frame, as the test of the weight-two item shows. A failed one
// does list them, since those reach the slots within the press itself.
TEST_P(PickUpPressTest, FirstMatchingActionWins) {
    const auto& row = GetParam();
    // Sets how many hands there are, while hands->SetHands below puts an item into them. The count
    // has to come first, because it initialises the bar again.
    SetHands(row.Hands);
    // Weight 1 makes each call in the loop take exactly one slot, so Held equals the number of
    // slots taken.
    auto& held = Item("held", 1);
    for (int index = 0; index < row.Held; ++index)
        hands->SetHands(held);
    ItemSpawnPoint* point = nullptr;
    // Weight decides whether there is a point at all, and CrewListed which kind of item it holds.
    // A crew member has weight 1 whatever the row says, so crew rows should give 1 as well.
    if (row.Weight > 0)
        point = &InReach(row.CrewListed >= 0 ? CrewMember(row.CrewListed) : Item("tool", row.Weight));
    if (row.InPod) controller->RescuePodEnter();
    // Comes after the reach and the pod are set, so the frame it steps already runs with the row's
    // full situation.
    SetRun(row.State, row.SecondsLeft);
    // Rows with nothing in reach leave this empty, as there is no outline to read. The assertion
    // stops a row that names a colour but has no item before the null point is used.
    if (row.Outline) {
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(Outline(*point), *row.Outline);
    }
    // Filling the hands and stepping the clock may have raised events already; dropping them here
    // leaves only what the press causes.
    ForgetHeard();
    Press();
    EXPECT_THAT(heard.Brain, ElementsAreArray(row.Brain));
    EXPECT_THAT(heard.Item, ElementsAreArray(row.Item));
    EXPECT_THAT(heard.Slots, ElementsAreArray(row.Slots));
    EXPECT_THAT(heard.Pod, ElementsAreArray(row.Pod));
    EXPECT_THAT(Played(), ElementsAreArray(row.Sounds));
    EXPECT_EQ(hands->LastPos(), row.LastPosAfter);
}

const ScavengeState HUNT = ScavengeState::Hunt;
const ScavengeState EXPLORATION = ScavengeState::Exploration;

// Slots taken plus weight must not exceed the hands: 0 + 3 against 2 is refused, while 2 + 1 and 1
// + 2 against 3 both fit and fill the bar, which adds HandFull and its sound. A crew member fits
// with 3 listed and is refused with 4. In the pod, a fitting item goes before dropping, and
// dropping needs the hunt. Empty hands there end the hunt at 5 seconds but not at 6. Failure
// events reach as many slots as there are hands, whereas a drop reaches all four.
INSTANTIATE_TEST_SUITE_P(
    Presses, PickUpPressTest,
    ::testing::Values(PressCase{"TwoHandsAgainstWeightThree",
                                2,
                                3,
                                -1,
                                0,
                                false,
                                HUNT,
                                30,
                                {A::PickUpTry, A::PickUpFail_NotEnoughHands},
                                {I::PickUpFail_NotEnoughHands},
                                {"0:PickUpFail_NotEnoughHands", "1:PickUpFail_NotEnoughHands"},
                                {},
                                {NOPE},
                                ScavengeItem::RED,
                                0},
                      PressCase{"FullCrewIsRefusedWithoutTheHandBar",
                                3,
                                1,
                                4,
                                0,
                                false,
                                HUNT,
                                30,
                                {A::PickUpTry, A::Crew_NoSpaceLeft},
                                {},
                                {},
                                {},
                                {NOPE},
                                ScavengeItem::RED,
                                0},
                      PressCase{"CrewWithRoomIsPickedUp",
                                3,
                                1,
                                3,
                                0,
                                false,
                                HUNT,
                                30,
                                {A::PickUpTry, A::PickUpSuccess},
                                {I::AboutToPickUp},
                                {},
                                {},
                                {},
                                ScavengeItem::GREEN,
                                1},
                      PressCase{"LastFreeHandFillsTheBar",
                                3,
                                1,
                                -1,
                                2,
                                false,
                                HUNT,
                                30,
                                {A::PickUpTry, A::PickUpSuccess, A::HandFull},
                                {I::AboutToPickUp},
                                {},
                                {},
                                {FULL},
                                ScavengeItem::GREEN,
                                3},
                      PressCase{"FreeHandAndItemInReachInsideThePodPicksUp",
                                3,
                                2,
                                -1,
                                1,
                                true,
                                HUNT,
                                30,
                                {A::PickUpTry, A::PickUpSuccess, A::HandFull},
                                {I::AboutToPickUp},
                                {},
                                {},
                                {FULL},
                                ScavengeItem::GREEN,
                                3},
                      PressCase{"HoldingInThePodDuringTheHuntDrops",
                                3,
                                0,
                                -1,
                                2,
                                true,
                                HUNT,
                                30,
                                {A::AboutToDropItemsToPod},
                                {},
                                {"0:AboutToClearHands", "1:AboutToClearHands", "2:AboutToClearHands",
                                 "3:AboutToClearHands"},
                                {P::AboutToClearHands},
                                {DROP},
                                std::nullopt,
                                2},
                      PressCase{"EmptyHandsInThePodWithSixSecondsLeftFindNothing",
                                3,
                                0,
                                -1,
                                0,
                                true,
                                HUNT,
                                6,
                                {A::PickUpFail_NoItemAvailable},
                                {},
                                {"0:PickUpFail_NoItemAvailable", "1:PickUpFail_NoItemAvailable",
                                 "2:PickUpFail_NoItemAvailable"},
                                {},
                                {},
                                std::nullopt,
                                0},
                      PressCase{"EmptyHandsInThePodWithFiveSecondsLeftEndTheHunt",
                                3,
                                0,
                                -1,
                                0,
                                true,
                                HUNT,
                                5,
                                {},
                                {},
                                {},
                                {P::TimeOut},
                                {},
                                std::nullopt,
                                0},
                      PressCase{"FullHandsInThePodDuringExplorationDoNotDrop",
                                2,
                                0,
                                -1,
                                2,
                                true,
                                EXPLORATION,
                                30,
                                {A::PickUpFail_NoItemAvailable},
                                {},
                                {"0:PickUpFail_NoItemAvailable", "1:PickUpFail_NoItemAvailable"},
                                {},
                                {},
                                std::nullopt,
                                2},
                      PressCase{"FullHandsInThePodDuringExplorationRefuseTheItemInReach",
                                2,
                                1,
                                -1,
                                2,
                                true,
                                EXPLORATION,
                                30,
                                {A::PickUpTry, A::PickUpFail_NotEnoughHands},
                                {I::PickUpFail_NotEnoughHands},
                                {"0:PickUpFail_NotEnoughHands", "1:PickUpFail_NotEnoughHands"},
                                {},
                                {NOPE},
                                ScavengeItem::RED,
                                2},
                      PressCase{"NothingInReachOutsideThePod",
                                3,
                                0,
                                -1,
                                1,
                                false,
                                HUNT,
                                3,
                                {A::PickUpFail_NoItemAvailable},
                                {},
                                {"0:PickUpFail_NoItemAvailable", "1:PickUpFail_NoItemAvailable",
                                 "2:PickUpFail_NoItemAvailable"},
                                {},
                                {},
                                std::nullopt,
                                1}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.Name); });

// Both items weigh 2 and there are 3 hands, so either would fit and only the order of coming into
// reach decides the target. Green marks the target and white the other one that still fits.
TEST_F(PickUpFixture, OfTwoPointsTheNewerIsTheTargetAndTheOtherIsOutlinedWithTheHandsLeft) {
    SetHands(3);
    SetRun(ScavengeState::Hunt, 30);
    auto& older = InReach(Item("crate", 2));
    auto& newer = InReach(Item("wrench", 2));
    EXPECT_EQ(Outline(older), ScavengeItem::WHITE);
    EXPECT_EQ(Outline(newer), ScavengeItem::GREEN);
    Press();
    // The point itself remains after the pick-up and merely holds no item.
    EXPECT_EQ(newer.Item(), nullptr);
    ASSERT_NE(older.Item(), nullptr);
    EXPECT_EQ(hands->LastPos(), 2);
    // One hand left against a weight of 2.
    EXPECT_EQ(Outline(older), ScavengeItem::RED);
    // The emptied point has left the reach list, so the next press would aim at the older one.
    ASSERT_EQ(controller->SpawnPointsInRange().size(), 1u);
    EXPECT_EQ(controller->SpawnPointsInRange().front().Get(), &older);
}

// Each slot runs through two events half a second apart, and the second slot starts 0.2 seconds
// after the first: 0.0 and 0.5 for slot 0, 0.2 and 0.7 for slot 1. The position, by contrast,
// jumps to 2 within the press.
TEST_F(PickUpFixture, AWeightTwoItemFillsTwoSlotsAtOnceAndShowsThemHalfASecondAndPointSevenLater) {
    SetHands(3);
    SetRun(ScavengeState::Hunt, 30);
    images[0]->Sprite.reset();
    auto& crate = Item("crate", 2);
    InReach(crate);
    ForgetHeard();
    Press();
    EXPECT_EQ(hands->LastPos(), 2);
    // One entry per frame in which slots raised something, holding the time and the new events of
    // that frame.
    std::vector<std::pair<double, std::vector<std::string>>> timeline;
    double time = 0;
    size_t seen = 0;
    while (time < 1.0) {
        // Looks before stepping, so the entry at time 0 would hold events from the press itself,
        // and later ones carry the time at which their frame ended. seen marks how much of the
        // record has already been copied.
        if (heard.Slots.size() > seen) {
            timeline.emplace_back(
                time,
                std::vector<std::string>(heard.Slots.begin() + static_cast<long>(seen), heard.Slots.end()));
            seen = heard.Slots.size();
        }
        Frame();
        time += FRAME_SECONDS;
    }
    // Stops here on a different count, since the loop below indexes timeline by the expected
    // entries. Four entries also mean that no two slot events fell into the same frame.
    ASSERT_EQ(timeline.size(), 4u);
    const std::vector<std::pair<double, std::string>> expected{
        {0.0, "0:AboutToSetHands"}, {0.2, "1:AboutToSetHands"}, {0.5, "0:SetHands"}, {0.7, "1:SetHands"}};
    for (size_t index = 0; index < expected.size(); ++index) {
        // Two frames of tolerance cover the delay before the first event and the rounding of the
        // delays to whole frames.
        EXPECT_NEAR(timeline[index].first, expected[index].first, 2 * FRAME_SECONDS) << index;
        EXPECT_THAT(timeline[index].second, ElementsAre(expected[index].second)) << index;
    }
    // The item shows solid in its first slot and translucent in the second, with alpha 120 out of
    // 255.
    EXPECT_EQ(images[0]->Color, HandUI::OPAQUE_WHITE);
    EXPECT_EQ(images[1]->Color, (Color{255, 255, 255, 120}));
}

// The drop clears the bar when it ends, not when it starts, so a press in between still finds free
// hands. The item taken then is lost with the rest, and its pending display must not fire on a
// slot that has been cleared.
TEST_F(PickUpFixture, APickUpDuringADropIsClearedByTheDropsEndAndNeverShows) {
    SetHands(3);
    controller->RescuePodEnter();
    SetRun(ScavengeState::Hunt, 30);
    InReach(Item("first", 1));
    Press();
    // Longer than the half second a slot needs to show its item, so the first one is fully in hand
    // before the drop.
    Seconds(0.6);
    Press(); // nothing in reach, holding one: the drop starts
    ASSERT_TRUE(controller->IsDropping());
    // The drop's catch ends on the next frame without a catch animation.
    Frames(2);
    InReach(Item("second", 1));
    Press(); // a free hand and an item: picks up, inside the pod, into slot 1
    // Slot 0 still counts as taken during the drop, so the second item lands in slot 1 and the
    // position becomes 2.
    ASSERT_EQ(hands->LastPos(), 2);
    // Long enough for the drop to end and for slot 1 to have shown its item at half a second, had
    // the clearing not cancelled it.
    Seconds(1.0);
    EXPECT_FALSE(controller->IsDropping());
    EXPECT_EQ(hands->LastPos(), 0);
    // The records were not cleared in this test, so the absence checked below holds from its very
    // beginning.
    EXPECT_THAT(heard.Slots, ::testing::Contains("1:ClearHands"));
    EXPECT_THAT(heard.Slots, ::testing::Not(::testing::Contains("1:SetHands")));
}

// The landing is due at 0.25 + 0.5 = 0.75 seconds. The second call aims far away in the opposite
// direction, so had it taken effect, the position checks would fail.
TEST_F(PickUpFixture, TheJumpEndsExactlyAtTheEntranceLoweredOnTheDepthAndASecondJumpDoesNothing) {
    controller->JumpDelay = 0.25f;
    controller->JumpTweenDuration = 0.5f;
    controller->Object().Transform().SetPosition({1, 1, 0});
    controller->Jump({3, 4, 0});
    controller->Jump({-10, -10, 0});
    // At 0.7 seconds the avatar is just short of landing, so it must be strictly between start and
    // target; the further 0.2 brings it to 0.9, past the end.
    Seconds(0.7);
    const auto during = controller->Object().Transform().Position();
    EXPECT_GT(during.X, 1.0f);
    EXPECT_LT(during.X, 3.0f);
    Seconds(0.2);
    const auto landed = controller->Object().Transform().Position();
    EXPECT_FLOAT_EQ(landed.X, 3.0f);
    // The target's Y of 4 lowered by 0.6.
    EXPECT_FLOAT_EQ(landed.Y, 3.4f);
    // A single entry also proves that the ignored second jump made no sound.
    EXPECT_THAT(Played(), ElementsAre("event:/Scavenge/SFX/Action/JumpToShuttle"));
}

// Asks for 6 hands on a bar of 4 slots; the count used afterwards is 4, and the error names both
// numbers.
TEST_F(PickUpFixture, TooManyHandsForTheSlotsAreCutToTheSlotsAndLogged) {
    SetHands(SLOTS + 2);
    EXPECT_EQ(hands->HandsCount(), SLOTS);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has 6 hands but the hand bar only 4 slots"));
    auto& crate = Item("crate", 1);
    // Offers five items of weight 1 to four slots; the fifth finds no room and must leave the
    // position at 4.
    for (int index = 0; index < SLOTS + 1; ++index)
        hands->SetHands(crate);
    EXPECT_EQ(hands->LastPos(), SLOTS);
}

// Runs the same table twice, first on layer 3 and then on the furniture layer, so the layer is the
// one thing that can explain the difference.
TEST_F(PickUpFixture, BumpingFurnitureSoundsAndIsRaisedButOtherSolidsAreNot) {
    for (const auto& [layer, expected] :
         std::vector<std::pair<int, bool>>{{3, false}, {ActorBrain::FURNITURE_LAYER, true}}) {
        ForgetHeard();
        auto& table = scene.CreateObject("Table" + std::to_string(layer));
        // Kept inactive until layer, body, collider and position are set, so physics first meets
        // the table complete and in place.
        table.SetActive(false);
        table.SetLayer(layer);
        table.AddComponent<Rigidbody>().Type = BodyType::Static;
        table.AddComponent<BoxCollider>().Size = {0.5f, 0.5f};
        // Placed right on the avatar, read anew in each pass because the earlier contact may have
        // pushed it away. The overlap makes them touch without any steering.
        table.Transform().SetPosition(controller->Object().Transform().Position());
        table.SetActive(true);
        Frames(3);
        // Searches for the one event instead of comparing the whole list, so other brain events in
        // these frames do not matter.
        const bool raised =
            std::find(heard.Brain.begin(), heard.Brain.end(), A::FurnitureCollision) != heard.Brain.end();
        EXPECT_EQ(raised, expected) << layer;
        const auto played = Played();
        EXPECT_EQ(std::find(played.begin(), played.end(), "event:/Scavenge/SFX/Action/Collision") !=
                      played.end(),
                  expected)
            << layer;
        // The first table has to be gone, and a frame stepped without it, before the second is
        // placed, or its contact could mix into the next pass.
        table.SetActive(false);
        Frames(1);
    }
}

} // namespace
