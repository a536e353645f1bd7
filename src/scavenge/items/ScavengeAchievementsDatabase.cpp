/*
 * Passes the results of a scavenge run to the installed achievement layer, which each check
 * obtains through Open before it unlocks or reports progress.
 */
#include "scavenge/items/ScavengeAchievementsDatabase.h"

namespace quelvar {

IAchievementProgress* ScavengeAchievementsDatabase::Open(std::string_view achievement) const {
    return Progress && !Progress->IsAchieved(achievement) ? Progress : nullptr;
}

void ScavengeAchievementsDatabase::CheckDontPanic() const {
    if (auto* progress = Open(DontPanic)) progress->UnlockAchievement(DontPanic);
}

void ScavengeAchievementsDatabase::CheckAllSeatsTaken(int crew) const {
    // A crew of 4 or more passes; with 3 the layer is not asked at all.
    if (crew < ALL_SEATS_CREW) return;
    if (auto* progress = Open(AllSeats)) progress->UnlockAchievement(AllSeats);
}

// The count goes on unclamped, so 7 items are reported as 7 of 12.
void ScavengeAchievementsDatabase::CheckHandsFull(int itemsCount) const {
    if (auto* progress = Open(HandsFull))
        progress->ProgressAchievement(HandsFull, itemsCount, HANDS_FULL_GOAL);
}

void ScavengeAchievementsDatabase::CheckSoupOdyssey(int soups) const {
    if (auto* progress = Open(SoupOdyssey))
        progress->ProgressAchievement(SoupOdyssey, soups, SOUP_ODYSSEY_GOAL);
}

} // namespace quelvar
