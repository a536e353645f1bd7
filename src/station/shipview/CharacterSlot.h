#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class CharacterBody;
class CharacterBodyTemplate;
class CharacterList;
class EndOfDayListenerList;
class WindowView;

// A member's offset of the body inside a slot.
struct CharacterPosition {
    Character* Member = nullptr;
    platform::Vector3 Position;
};

// A place on the ship where one crew member stands: builds that member's body, rebuilds it
// at the first night after the crew changes, refreshes it every night, and opens the
// member's rationing window on a tap.
class CharacterSlot : public TZBehaviour {
public:
    static constexpr int VISUALS_ORDER = 1;

    struct Links {
        int CharacterIndex = 0;
        CharacterList* Crew = nullptr;
        // The body's parts draw on this sorting layer when set.
        std::optional<int> SortingLayerForBody;
        // When set, the slot shows this character, if it is in the crew, instead of the indexed one.
        Character* ForcedCharacter = nullptr;
        EndOfDayListenerList* EndOfDay = nullptr;
        std::vector<CharacterPosition> PosForCharacters;
        platform::Weak<WindowView> RationingWindowView;
        // The body template of that name; none when there is no such template.
        std::function<const CharacterBodyTemplate*(std::string_view name)> FindBodyTemplate;
        // The end-game flag; none counts as not ending.
        platform::Delegate<bool()> IsRunEnding;
    };

    explicit CharacterSlot(Links links) : _links(std::move(links)) {}

    void SetupCharacterBody();
    void OnEndOfDay();
    void OnCharacterListChanged() { _isSetupRequired = true; }
    void OnSlotTapped();

    CharacterBody* Body() const { return _characterBody.Get(); }
    // The member the slot shows now; none for an empty slot.
    Character* ShownCharacter() const { return _shownCharacter; }
    bool IsSetupRequired() const { return _isSetupRequired; }

protected:
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    Character* ChooseMember() const;
    platform::Vector3 PositionFor(const Character& member) const;

    Links _links;
    platform::Weak<CharacterBody> _characterBody;
    Character* _shownCharacter = nullptr;
    bool _isSetupRequired = true;
};

} // namespace quelvar
