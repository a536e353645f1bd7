#pragma once

#include "graph/events/QuelvarEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "survival/decks/Deck.h"

#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class CharacterStatus;

// A crew member's own deck: on while the member holds all its needed
// statuses and none of its preventing ones, and not on hold. The drawn event
// gets the member as its "StatusCharacter".
class CharacterDeck : public Deck {
public:
    void Load(platform::AssetReader& reader) override;

    Character* GetCharacter() const { return _character; }

    // Switches the deck off when it should be off, or back on from DEACTIVATED
    // when the member's role may use it; a deck never switched stays as it is.
    void RefreshDeckState();
    bool HasAllNeededStatuses() const;
    bool HasAnyPreventingStatus() const;
    CharacterParameter GetCharacterParameter() const {
        return {std::string(SystemStatusEvent::CHARACTER_STATUS_EVENT_PARAMETER_NAME), _character};
    }
    void SetDeckOnHold(bool isOnHold) { _isOnHold = isOnHold; }
    bool IsDeckOnHold() const { return _isOnHold; }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    // A new run also takes the authored on-hold flag back.
    void ResetData() override;

private:
    bool MayUseInRole() const;

    Character* _character = nullptr;
    bool _useForCaptain = true;
    bool _useForCrewmate = true;
    std::vector<CharacterStatus*> _activateStatuses;
    std::vector<CharacterStatus*> _deactivateStatuses;
    bool _authoredIsOnHold = false;
    bool _isOnHold = false;
};

} // namespace quelvar
