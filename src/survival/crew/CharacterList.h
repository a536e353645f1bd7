#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "platform/lifetime/Delegate.h"
#include "platform/loop/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class CharacterSet;
class CharacterStatus;
class EndOfDayListenerList;
class SaveEvent;

// The crew list's save record.
struct CharacterListWrapper {
    std::vector<std::string> CharactersList;
    int StartCrewMember = 0;

    QUELVAR_JSON_RECORD(CharacterListWrapper, CharactersList, StartCrewMember)
};

// Who is in the run: the crew in play with the captain first and the dead kept,
// the number the survival phase started with, and every playable character.
// It answers the "CREW..." and "CAPTAIN..." parameters of texts. Its callers
// keep it to at most MAX_CHARACTER_COUNT members, none twice.
class CharacterList : public TZAsset, public ISaveable {
public:
    using OnCharacterListChanged = platform::Delegate<void()>;

    static constexpr int MAX_CHARACTER_COUNT = 4;
    static constexpr std::string_view CREW_PREFIX = "CREW";
    static constexpr std::string_view CREW_COUNT_STARTING = "CREW_COUNT_STARTING";
    static constexpr std::string_view CREW_COUNT_LIVE_ABOARD = "CREW_COUNT_LIVE_ABOARD";
    static constexpr std::string_view CREW_COUNT_LIVE_ALL = "CREW_COUNT_LIVE_ALL";
    static constexpr std::string_view CREW_IS_ALL_FEMALE = "CREW_IS_ALL_FEMALE";
    static constexpr std::string_view CAPTAIN_PREFIX = "CAPTAIN";
    static constexpr std::string_view CAPTAIN_NAME = "CAPTAIN_NAME";
    static constexpr std::string_view CAPTAIN_SURNAME = "CAPTAIN_SURNAME";
    static constexpr std::string_view CAPTAIN_FULL_NAME = "CAPTAIN_FULL_NAME";
    static constexpr std::string_view CAPTAIN_SEX = "CAPTAIN_SEX";
    static constexpr std::string_view CAPTAIN_IS_ALONE = "CAPTAIN_IS_ALONE";
    static constexpr int32_t REFRESH_CHARACTER_DECKS_LISTENER_LIST_PRIORITY = 15;

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    const std::vector<Character*>& CharactersInGame() const { return _characters; }
    int StartingCrew() const { return _startingCrew; }
    CharacterSet* GetCharacterSet() const { return _allCharacters; }

    // No limit or duplicate test (none is ignored); each change notifies the listeners.
    void AddCharToList(Character* character);
    void RemoveCharFromList(const Character* character);
    void ResetCharFromList();

    int GetCharacterCount() const { return static_cast<int>(_characters.size()); }
    std::vector<Character*> GetLiveCharacters() const;
    int GetLiveCharactersCount() const { return static_cast<int>(GetLiveCharacters().size()); }
    // Alive and not on an expedition.
    int GetLiveCharactersAboard() const;
    // 1 when there is a live member and every live member is female; 2 otherwise.
    int IsCrewAllFemale() const;
    // The first member flagged captain; none, with a warning, when there is none.
    Character* GetCaptain() const;
    // None, with an error, when no member has the Id.
    Character* GetCharacter(std::string_view id) const;
    Character* GetAvailableCharacterOfId(std::string_view id) const;
    std::vector<Character*> GetCharactersWithStatus(std::string_view statusId) const;
    std::vector<Character*> GetCharactersWithStatus(const CharacterStatus* status) const;
    std::vector<Character*> GetCharactersWithoutStatus(std::string_view statusId) const;
    std::vector<Character*> GetCharactersWithoutStatus(const CharacterStatus* status) const;
    // Every character of the set.
    std::vector<Character*> AllCharacters() const;

    void SetStartingData() { _startingCrew = GetCharacterCount(); }
    void ResetInGameCharacters();
    // Strips the captain's forbidden needs, when the first member is the one captain.
    void RemoveForbiddenNeedsFromCaptain();
    // Every member's own decks, in list order; run every night.
    void RefreshCharacterDecks();

    void RegisterCharacterListChangedListener(OnCharacterListChanged callback);
    void UnregisterCharacterListChangedListener(const OnCharacterListChanged& callback);
    void NotifyListenersCharacterListChanged() const;
    // Notifies in its first step and ends in the next frame.
    platform::Routine NotifyListenersCharacterListChangedRoutine() const;

    void RegisterInLocalization();
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override {
        _characters.clear();
        _startingCrew = 0;
    }

private:
    std::vector<Character*> FilterByStatus(std::string_view statusId, bool held) const;
    std::optional<std::string> CaptainParameter(std::string_view parameter) const;
    std::optional<std::string> CrewParameter(std::string_view parameter) const;
    bool IsValidForCaptainNeeds() const;

    SaveEvent* _saveEvent = nullptr;
    std::vector<OnCharacterListChanged> _onCharacterListChanged;
    CharacterSet* _allCharacters = nullptr;
    EndOfDayListenerList* _endOfDayListenerList = nullptr;
    std::vector<Character*> _characters;
    int _startingCrew = 0;
};

} // namespace quelvar
