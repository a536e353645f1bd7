#pragma once

#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"
#include "survival/crew/CharacterAttributeValue.h"
#include "survival/crew/CharacterNeedParameters.h"
#include "survival/crew/CharacterStatusBehaviour.h"
#include "survival/crew/PersonalityProfile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class CharacterDeckList;
class CharacterStatus;
class Deck;
class EndGameCanvas;
class Goal;
class SoundSlot;

// The captain's sex that can unlock a member's romance.
enum class ERomanticInterests : int32_t { NONE = 0, MALE = 1, FEMALE = 2, BOTH = 3 };

// A crew member's pictures.
class CharacterIcons {
public:
    void Load(platform::AssetReader& reader);

    std::optional<platform::Sprite> JournalIcon() const { return _journalIcon.Get(); }
    const std::string& JournalIconName() const { return _journalIcon.Name(); }
    std::optional<platform::Sprite> CursorIcon() const { return _cursorIcon.Get(); }
    std::optional<platform::Sprite> ButtonIcon() const { return _buttonIcon.Get(); }
    std::optional<platform::Sprite> DeadIcon() const { return _deadIcon.Get(); }
    std::optional<platform::Sprite> DisabledIcon() const { return _disabledIcon.Get(); }
    std::optional<platform::Sprite> PortraitIcon() const { return _portraitIcon.Get(); }

private:
    AuthoredSprite _journalIcon;
    AuthoredSprite _cursorIcon;
    AuthoredSprite _buttonIcon;
    AuthoredSprite _deadIcon;
    AuthoredSprite _disabledIcon;
    AuthoredSprite _portraitIcon;
};

// A crew member as authored; never changed at run time.
class StaticCharacterData {
public:
    // Reads a reference to a graph of a kind the crew only names: the goal and
    // ending graphs register how, with their asset types.
    template <typename Graph>
    using GraphReferenceReader = void (*)(platform::AssetReader& reader, std::string_view field,
                                          Graph*& target);

    static void SetGoalReferenceReader(GraphReferenceReader<Goal> reader) { _goalReader = reader; }
    static void SetEpilogueReferenceReader(GraphReferenceReader<EndGameCanvas> reader) {
        _epilogueReader = reader;
    }

    // Reads the authored fields in place; the references are bound later, so
    // the record must not move until the content has loaded.
    void Load(platform::AssetReader& reader);

    const platform::LocalizedString& Name() const { return _name; }
    const platform::LocalizedString& Surname() const { return _surname; }
    const platform::LocalizedString& Description() const { return _description; }
    // The template of the body drawn on the ship.
    const std::string& BodyTemplate() const { return _bodyTemplate; }
    const std::vector<PersonalityProfile*>& PositiveResponse() const { return _positiveResponse; }
    const std::vector<PersonalityProfile*>& NegativeResponse() const { return _negativeResponse; }
    bool Female() const { return _female; }
    ERomanticInterests RomanticInterest() const { return _romanticInterest; }
    const std::vector<Deck*>& RomanceDecks() const { return _romanceDecks; }
    const std::vector<Deck*>& FriendshipDecks() const { return _frienshipDecks; }
    const std::vector<Deck*>& AdversityDecks() const { return _adversityDecks; }
    // The member's own decks, switched by its statuses; none when it has none.
    CharacterDeckList* CharacterDecks() const { return _characterDecks; }
    const std::vector<CharacterStatusBehaviour>& StatusBehaviours() const { return _statusBehaviours; }
    const std::vector<CharacterStatus*>& StartingStatuses() const { return _startingStatuses; }
    const std::vector<CharacterAttributeValue>& Attributes() const { return _attributes; }
    const std::vector<CharacterNeedParameters>& Needs() const { return _needs; }
    const CharacterIcons& Icons() const { return _icons; }
    const platform::LocalizedString& IconTerm() const { return _iconTerm; }
    // The voice played when the member's slot is tapped.
    SoundSlot* VoiceOver() const { return _soundSlot; }
    // The goal a new game starts with when this member is the captain; none when it has none.
    Goal* PersonalGoal() const { return _personalGoal; }
    // The member's ending slide, and its slide as captain; none when not authored.
    EndGameCanvas* PersonalEpilogue() const { return _personalEpilogue; }
    EndGameCanvas* CaptainEpilogue() const { return _captainEpilogue; }

    // The first authored attribute value of that attribute Id, or none.
    const CharacterAttributeValue* GetAttributeById(std::string_view id) const;
    // The first behaviour of that status; none, with a warning, when there is none.
    const CharacterStatusBehaviour* GetBehaviourForStatus(std::string_view statusId) const;
    const CharacterStatusBehaviour* GetBehaviourForStatus(const CharacterStatus& status) const;
    AttitudeTowardsPersonalityProfile
    GetAttitudeTowardsPersonalityProfile(const PersonalityProfile& profile) const;

private:
    static inline GraphReferenceReader<Goal> _goalReader = nullptr;
    static inline GraphReferenceReader<EndGameCanvas> _epilogueReader = nullptr;

    platform::LocalizedString _name;
    platform::LocalizedString _surname;
    platform::LocalizedString _description;
    std::string _bodyTemplate;
    std::vector<PersonalityProfile*> _positiveResponse;
    std::vector<PersonalityProfile*> _negativeResponse;
    bool _female = true;
    ERomanticInterests _romanticInterest = ERomanticInterests::NONE;
    std::vector<Deck*> _romanceDecks;
    std::vector<Deck*> _frienshipDecks;
    std::vector<Deck*> _adversityDecks;
    CharacterDeckList* _characterDecks = nullptr;
    std::vector<CharacterStatusBehaviour> _statusBehaviours;
    std::vector<CharacterStatus*> _startingStatuses;
    std::vector<CharacterAttributeValue> _attributes;
    std::vector<CharacterNeedParameters> _needs;
    CharacterIcons _icons;
    platform::LocalizedString _iconTerm;
    SoundSlot* _soundSlot = nullptr;
    Goal* _personalGoal = nullptr;
    EndGameCanvas* _personalEpilogue = nullptr;
    EndGameCanvas* _captainEpilogue = nullptr;
};

} // namespace quelvar
