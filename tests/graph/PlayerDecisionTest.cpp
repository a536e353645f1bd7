/*
 * Checks the state that PlayerDecision records share: choosing one record unchooses the one chosen
 * before, and a set call with true or false makes its record the current one.
 */
#include "graph/events/PlayerDecision.h"

#include <gtest/gtest.h>

#include <memory>

namespace quelvar {
namespace {

TEST(PlayerDecisionTest, OnlyOneRecordIsChosenAndTheLastOneSetIsCurrent) {
    PlayerDecision first;
    PlayerDecision second;

    first.SetWasChosen(true);
    second.SetWasChosen(true);
    EXPECT_FALSE(first.WasChosen());
    EXPECT_TRUE(second.WasChosen());
    EXPECT_EQ(PlayerDecision::CurrentlyUsedPlayerDecision(), &second);

    // Unchoosing still makes the record current.
    first.SetWasChosen(false);
    EXPECT_EQ(PlayerDecision::CurrentlyUsedPlayerDecision(), &first);
    EXPECT_TRUE(second.WasChosen());
}

TEST(PlayerDecisionTest, CurrentDecisionReadsAsNoneOnceItsRecordIsGone) {
    auto record = std::make_unique<PlayerDecision>();
    record->SetWasChosen(true);
    record.reset();
    // The record was destroyed while still current, so the shared pointer has to read as null and
    // not dangle.
    EXPECT_EQ(PlayerDecision::CurrentlyUsedPlayerDecision(), nullptr);
}

} // namespace
} // namespace quelvar
