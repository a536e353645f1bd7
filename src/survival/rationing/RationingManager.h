#pragma once

#include "core/base/TZBehaviour.h"

#include <cstdint>
#include <vector>

namespace quelvar {

class Character;
class CharacterList;
class EndOfDayListenerList;
class IItem;
class RationingData;
class RationingListenerList;
struct Ration;

// The rules of the day's rationing and the crew's steps of the night: rations
// and daily needs, the persist events, then the exit and enter events of the
// statuses lost and gained. Crew indexes count from 0 in the crew list; a
// ration keeps the member the index designated when it was made.
class RationingManager : public TZBehaviour {
public:
    static constexpr int32_t PERSIST_EVENTS_LISTENER_LIST_PRIORITY = 15;
    static constexpr int32_t CHARACTER_NEEDS_LISTENER_LIST_PRIORITY = 5;
    static constexpr int32_t CHARACTER_STATUS_UPDATE_LISTENER_LIST_PRIORITY = 10;
    static constexpr int32_t RESET_LISTENER_LIST_PRIORITY = 5;

    RationingManager(CharacterList& characterList, quelvar::RationingData& rationingData,
                     RationingListenerList& rationingListenerList, EndOfDayListenerList& endOfDayListenerList)
        : _characterList(&characterList), _rationingData(&rationingData),
          _rationingListenerList(&rationingListenerList), _endOfDayListenerList(&endOfDayListenerList) {}

    quelvar::RationingData& RationingData() const { return *_rationingData; }

    bool CanItemBeRationedToCharacter(const IItem& item, int characterIndex) const;
    bool IsStatusNeededToRationItemToCharacter(const IItem& item, int characterIndex) const;
    bool IsItemAvailableForRationing(const IItem* item) const;
    // Toggles the member's ration of the item. It does not test whether a new
    // ration may be given: callers ask CanItemBeRationedToCharacter and
    // IsItemAvailableForRationing first. No member at the index: a warning.
    void CharacterRationed(int characterIndex, IItem& item);
    // While stock lasts, in crew order.
    void RationAllCharacters(IItem& item);
    void UnrationAllCharacters(IItem& item);
    int GetEligibleCharacterCountForRation(const IItem& item) const;
    int GetEligibleCharacterRationedCount(const IItem& item) const;
    bool AreAllEligibleCharactersRationed(const IItem& item) const;
    // Whether the free stock of a consumable covers every eligible member still without a ration.
    bool IsThereEnoughRations(const IItem& item) const;
    std::vector<Ration> GetRationListForCharacter(const Character& character) const;
    bool IsItemRationedForCharacter(const IItem& item, const Character& character) const;

    // The night's steps, run by the end-of-day pipeline.
    void OnEndOfDaySystems();
    void OnEndOfDayEvents();
    void CheckCharactersStatuses();
    void OnEndOfDayReset();

protected:
    void CustomStart() override;
    void CustomTeardown() override;
    // Called once after the night's consumption, before the rations are emptied.
    virtual void ConsumeRation(quelvar::RationingData&) {}

private:
    // None when the index no longer designates a member.
    Character* CharacterAt(int characterIndex) const;
    bool IsRationed(int characterIndex, const IItem& item) const;
    bool IsInCrew(const Character* character) const;
    template <typename Step> void ForEachMember(Step step);
    void ConsumeRations();
    void ApplyRation(const Ration& ration, Character& character);
    // Undoes what a ration reserved.
    void ReleaseReservation(IItem& item);
    void RunOnPersistStatusEvents();
    void CheckStatus(Character& character);

    CharacterList* _characterList;
    quelvar::RationingData* _rationingData;
    RationingListenerList* _rationingListenerList;
    EndOfDayListenerList* _endOfDayListenerList;
};

} // namespace quelvar
