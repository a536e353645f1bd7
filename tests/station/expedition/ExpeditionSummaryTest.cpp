/*
 * Fills an expedition paper and unfolds it through an animator, checking what a player would see.
 * The fixture builds the paper in a plain window and puts the animator and its controller on an
 * object of the survival scene. Some tests fill the paper directly from the bay's planned
 * expedition, the others ask the controller for a state and step the game. In both cases the plan
 * is shared state that has to be written before the call that reads it. The unfolding tests then
 * watch the window's Interactable flag, the controller's queue and the animator together.
 */
#include "station/expedition/ExpeditionPaper.h"
#include "station/expedition/ExpeditionSummaryAnimationController.h"

#include "platform/animation/Animator.h"
#include "platform/errors/EngineException.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/expeditions/ExpeditionFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

using S = ESummaryState;

// A window paper over the fixture bay, with its animator, the window's controls and the window.
class ExpeditionSummaryTest : public ExpeditionCampaignTest {
protected:
    // The order counts: the scene is looked up after the planet start, and the paper and the
    // animator exist before the controller, since its links take both. Made earlier, the
    // controller would get a null animator.
    ExpeditionSummaryTest() {
        StartOnPlanet();
        paper = BuildExpeditionPaper(window, {0, 0, 520, 640});
        auto& object = Run().engine.Scenes().FindScene("Survival")->CreateObject("Summary");
        animator = &object.AddComponent<Animator>(ExpeditionSummaryAnimationController::Animation());
        summary = &object.AddComponent<ExpeditionSummaryAnimationController>(
            ExpeditionSummaryAnimationController::Links{paper, &Bay(), &Lengths(), &window, &window, animator,
                                                        640});
    }

    LengthsRanges& Lengths() { return Run().Get<LengthsRanges>("lengths_ranges"); }
    // Visible is a bool added as 0 or 1, so a row with three images of which one is hidden gives
    // 2.
    static int Shown(const Weak<Widget>& row) {
        int shown = 0;
        for (const auto& icon : row.Get()->Children())
            shown += icon->Visible;
        return shown;
    }
    // Counts hidden images too, so Made minus Shown is what the row keeps in reserve.
    static int Made(const Weak<Widget>& row) { return static_cast<int>(row.Get()->Children().size()); }
    // A reference into the bay's own data: writes here reach the bay that the controller is linked
    // to.
    OngoingExpData& Plan() { return Bay().RuntimeData().PlannedExpeditionData; }

    // Declared before the paper that is built onto it, so it is constructed first and outlives it.
    Widget window;
    ExpeditionPaper paper;
    Animator* animator = nullptr;
    ExpeditionSummaryAnimationController* summary = nullptr;
};

// One paper through a sequence of destinations: rows reuse their images and hide the extra ones.
TEST_F(ExpeditionSummaryTest, IconRowsReuseTheirImagesAndHideWhatALaterDestinationLacks) {
    // The order of the cases matters: the first makes three images and the later ones need no
    // more, so the images made stay at 3 while those shown go 3, 0, 2, 0.
    const struct {
        const char* Destination;
        int ItemsFound;       // current items put on the destination
        int Chances, Hazards; // shown
        int ChanceImages;     // made so far
    } cases[] = {
        {"dest_cave", 1, 3, 1, 3}, // two resources and the knife
        {"dest_lake", 0, 0, 2, 3}, // nothing to find, two threats
        {"dest_cave", 0, 2, 1, 3},
        {"dest_dune", 0, 0, 1, 3},
    };
    for (const auto& c : cases) {
        auto& destination = Destination(c.Destination);
        // assign replaces the whole list, so a count of 0 takes away the knife that the first case
        // put on dest_cave. Without that the third case would show 3 chances instead of 2.
        destination.Items().assign(static_cast<size_t>(c.ItemsFound), &Knife());
        Plan().ChosenDestination = &destination;
        paper.SetDestination(Plan(), &Lengths());
        EXPECT_EQ(Shown(paper.ChanceFor), c.Chances) << c.Destination;
        EXPECT_EQ(Shown(paper.Hazards), c.Hazards) << c.Destination;
        EXPECT_EQ(Made(paper.ChanceFor), c.ChanceImages) << c.Destination << ": images are kept";
        EXPECT_GE(Shown(paper.Lengths), 1) << c.Destination;
    }
    EXPECT_EQ(dynamic_cast<Label&>(*paper.Destination.Get()).Text, "DEST_DUNE");
}

TEST_F(ExpeditionSummaryTest, AnItemImageWithoutAnItemIsTransparentAndTheMemberIsNamed) {
    Plan().ExpeditionCharacter = &Bo();
    Plan().ExpeditionItems = {&Knife(), &Soup()};
    paper.SetCharacter(Plan());
    paper.SetEquipment(Plan());
    // An ASSERT, because the lines below index up to the third image. Two items are planned, which
    // leaves that one without an item.
    ASSERT_EQ(paper.ItemImages.size(), 3u);
    EXPECT_EQ(paper.ItemImages[0].Get()->Color.A, 255);
    EXPECT_EQ(paper.ItemImages[1].Get()->Color.A, 255);
    EXPECT_EQ(paper.ItemImages[2].Get()->Color.A, 0);
    EXPECT_EQ(paper.Character.Get()->Text, Bo().FullName());
}

TEST_F(ExpeditionSummaryTest, NothingPlannedOrAwayHasNoRecordToShow) {
    EXPECT_THROW(ShownExpeditionRecord(Bay(), false), EngineException);
    // Compared by address: the result has to be the bay's plan itself, and an equal copy would
    // fail.
    EXPECT_EQ(&ShownExpeditionRecord(Bay(), true), &Plan());
}

// A change asked for while one moves waits, then plays the latest state; the controls stay
// blocked until the last one has ended.
TEST_F(ExpeditionSummaryTest, AChangeDuringAnUnfoldingWaitsAndPlaysTheLatestState) {
    Plan().ChosenDestination = &Destination("dest_cave");
    Plan().ExpeditionCharacter = &Bo();
    Plan().ExpeditionItems = {&Knife()};
    summary->SetSummaryState(S::DESTINATION);
    // No step lies between the two calls, so this one finds the first still moving and is queued,
    // which is why the checkpoint at 0.0 has a queue and the state number 1.
    summary->SetSummaryState(S::EQUIPMENT);
    const struct {
        double At; // seconds after the two changes
        bool Blocked, Queued;
        int Visible; // the animator's state number
    } checkpoints[] = {
        {0.0, true, true, 1},
        {0.2, true, true, 1},
        {0.5, true, false, 3},
        {1.0, false, false, 3},
    };
    double now = 0;
    for (const auto& c : checkpoints) {
        // At counts from the two changes while StepSeconds takes a duration, so the steps are 0,
        // 0.2, 0.3 and 0.5 seconds.
        Run().StepSeconds(c.At - now);
        now = c.At;
        EXPECT_EQ(!window.Interactable, c.Blocked) << "at " << c.At;
        EXPECT_EQ(summary->HasQueuedAnimation(), c.Queued) << "at " << c.At;
        EXPECT_EQ(animator->GetInteger(ExpeditionSummaryAnimationController::VAR_VISIBLE), c.Visible)
            << "at " << c.At;
    }
    EXPECT_EQ(animator->CurrentStateName(), ExpeditionSummaryAnimationController::STATE_THREE);
    EXPECT_EQ(paper.ItemImages[0].Get()->Color.A, 255) << "the equipment was filled";
    EXPECT_EQ(paper.Paper.Get()->Rect.Height, 640) << "unfolded whole";
}

TEST_F(ExpeditionSummaryTest, AHiddenWindowJumpsToTheStateAtOnce) {
    Plan().ChosenDestination = &Destination("dest_cave");
    window.Visible = false;
    summary->SetSummaryState(S::DESTINATION);
    // Nothing is stepped after the call, so these checks pass only if the call itself filled the
    // paper and finished the change.
    EXPECT_TRUE(window.Interactable);
    EXPECT_FALSE(summary->IsInTransition());
    EXPECT_EQ(paper.Destination.Get()->Text, "DEST_CAVE");
    summary->ResetSummary();
    // Gives the animator a frame to act on the reset before its state is read.
    Run().Step();
    EXPECT_EQ(animator->CurrentStateName(), ExpeditionSummaryAnimationController::STATE_HIDDEN);
    EXPECT_FALSE(paper.Paper.Get()->Visible);
}

} // namespace
