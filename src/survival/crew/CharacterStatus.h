/*
 * Describes a crew status as plain data that other code asks about; nothing here applies a rule.
 * Load fills the fields, and the getters hand them out unchanged. Apart from UI visibility, no
 * field has a setter.
 */
#pragma once

#include "survival/crew/CharacterProperty.h"

#include <cstdint>
#include <vector>

namespace quelvar {

class CharacterNeed;
class IItem;

// A condition a crew member holds (dead, missing, away on an expedition...)
// and what it allows or forbids while held.
class CharacterStatus : public CharacterProperty {
public:
    void Load(platform::AssetReader& reader) override;

    // The number is only stored here; the class itself does no ordering by it.
    int32_t Priority() const { return _priority; }
    bool AllowsDrawingInShip() const { return _allowsDrawingInShip; }
    bool EndsGameIfCaptainHasIt() const { return _endsGameIfCaptainHasIt; }
    bool AllowsGoingOnExpedition() const { return _allowsGoingOnExpedition; }
    bool PreventsReturnFromExpedition() const { return _preventsReturnFromExpedition; }
    bool AllowsSelectionInEventChoice() const { return _allowsSelectionInEventChoice; }
    bool AllowsRationing() const { return _allowsRationing; }
    // Returned by reference, so it is valid only while the status lives, and a later Load may
    // change what it shows.
    const std::vector<IItem*>& DisallowedRemedies() const { return _disallowedRemedies; }
    const std::vector<IItem*>& RemediesRequiringStatus() const { return _remediesRequiringStatus; }
    // Kept apart from the list of needs below: the flag being false does not mean the list is
    // empty, so a caller has to look at both.
    bool IgnoresDailyNeedChanges() const { return _ignoresDailyNeedChanges; }
    const std::vector<CharacterNeed*>& NeedsIgnoringDailyChanges() const {
        return _needsIgnoringDailyChanges;
    }
    bool IgnoresAllNeedChanges() const { return _ignoresAllNeedChanges; }
    const std::vector<CharacterNeed*>& NeedsIgnoringAllChanges() const { return _needsIgnoringAllChanges; }
    bool IsVisibleInUI() const { return _isVisibleInUI; }
    // Changes this status object itself, so everyone holding a pointer to it sees the new
    // visibility.
    void SetIsVisibleInUI(bool visible) { _isVisibleInUI = visible; }
    bool IsPositive() const { return _isPositive; }
    bool IsNegative() const { return _isNegative; }
    bool IsDead() const { return _isDead; }

private:
    // These initial values equal the defaults in Load; change both together, or a fresh object and
    // one loaded from a bare record would differ.
    int32_t _priority = 0;
    bool _allowsDrawingInShip = true;
    bool _endsGameIfCaptainHasIt = false;
    bool _allowsGoingOnExpedition = true;
    bool _preventsReturnFromExpedition = false;
    bool _allowsSelectionInEventChoice = true;
    bool _allowsRationing = true;
    // Plain pointers: the status does not own the items or needs in its lists and never deletes
    // them.
    std::vector<IItem*> _disallowedRemedies;
    std::vector<IItem*> _remediesRequiringStatus;
    bool _ignoresDailyNeedChanges = false;
    std::vector<CharacterNeed*> _needsIgnoringDailyChanges;
    bool _ignoresAllNeedChanges = false;
    std::vector<CharacterNeed*> _needsIgnoringAllChanges;
    bool _isVisibleInUI = false;
    bool _isPositive = false;
    bool _isNegative = false;
    bool _isDead = false;
};

} // namespace quelvar
