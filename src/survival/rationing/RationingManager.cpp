/*
 * Keeps the day's rations and carries them out at night. By day, CharacterRationed toggles a
 * ration in the shared RationingData and reserves its item at the same time: planned consumption
 * for a consumable, a lock for the rest. By night, four callbacks in the end-of-day list apply and
 * clear the rations, update needs and run the events of persisting, lost and gained statuses. The
 * persist events must run before CheckStatus, which turns the current statuses into the previous
 * ones. Cancelling a ration has to give back exactly what was reserved, so both sides of that pair
 * must change together.
 */
#include "survival/rationing/RationingManager.h"

#include "graph/events/QuelvarEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/crew/CharacterStatusBehaviour.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingData.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/stats/LifetimeStatKeys.h"
#include "survival/stats/StatsRecorder.h"

#include <algorithm>
#include <string_view>

namespace quelvar {

namespace {

constexpr std::string_view SYSTEM_NAME = "RationingManager";

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

struct NightStep {
    OnEndOfDay (*Callback)(RationingManager&);
    std::string_view Layer;
    int32_t Order;
};

// Turns a method known at compile time into a plain function pointer, so the table below can be a
// constant that needs no manager until a callback is wanted.
template <auto Method> OnEndOfDay Bound(RationingManager& manager) {
    return OnEndOfDay::Bind<Method>(manager);
}

// Start and teardown both walk this table, so a step added here is registered and unregistered
// without further code.
const NightStep NIGHT_STEPS[] = {
    {&Bound<&RationingManager::OnEndOfDaySystems>, EndOfDayListenerList::UPDATE_LAYER,
     RationingManager::CHARACTER_NEEDS_LISTENER_LIST_PRIORITY},
    {&Bound<&RationingManager::OnEndOfDayEvents>, EndOfDayListenerList::UPDATE_LAYER,
     RationingManager::PERSIST_EVENTS_LISTENER_LIST_PRIORITY},
    {&Bound<&RationingManager::CheckCharactersStatuses>, EndOfDayListenerList::SYSTEM_EVENTS_LAYER,
     RationingManager::CHARACTER_STATUS_UPDATE_LISTENER_LIST_PRIORITY},
    {&Bound<&RationingManager::OnEndOfDayReset>, EndOfDayListenerList::RESET_LAYER,
     RationingManager::RESET_LISTENER_LIST_PRIORITY},
};

// Compares addresses, not ids: a second object with the same item id is not found.
bool Contains(const std::vector<IItem*>& items, const IItem& item) {
    return std::ranges::find(items, &item) != items.end();
}

bool Contains(const std::vector<CharacterStatus*>& statuses, const CharacterStatus* status) {
    return std::ranges::find(statuses, status) != statuses.end();
}

// A behaviour may have no event for a transition, so null is simply skipped. The character is set
// before Run because the event object itself holds the parameter.
void RunStatusEvent(QuelvarEvent* statusEvent, Character& character) {
    if (!statusEvent) return;
    statusEvent->SetCharacterParameterByName(SystemStatusEvent::CHARACTER_STATUS_EVENT_PARAMETER_NAME,
                                             &character);
    statusEvent->Run();
}

// The influences at the item's level, then its added and removed statuses.
template <typename Item> void ApplyEffects(const Item& item, RuntimeCharacterData& member) {
    // An influence without a need has nothing to change and is passed over.
    for (const Influence& influence : item.GetInfluencesForCurrentLevel().Influences())
        if (influence.Need()) member.ChangeNeedValue(influence.Need()->Id(), influence.Value());
    for (CharacterStatus* status : item.StaticData().AddStatuses())
        member.AddStatus(status);
    // Removal comes last, so a status named in both lists gets its RemoveStatus call after its
    // AddStatus call.
    for (const CharacterStatus* status : item.StaticData().RemoveStatuses())
        member.RemoveStatus(status);
}

} // namespace

void RationingManager::CustomStart() {
    for (const NightStep& step : NIGHT_STEPS)
        _endOfDayListenerList->RegisterOnEndOfDay(step.Callback(*this), step.Layer, step.Order,
                                                  std::string(SYSTEM_NAME));
    _rationingData->Reset();
}

void RationingManager::CustomTeardown() {
    // The callback is rebuilt from the same method and manager, and the layer must be the one used
    // to register; the order is not needed here.
    for (const NightStep& step : NIGHT_STEPS)
        _endOfDayListenerList->UnregisterOnEndOfDay(step.Callback(*this), step.Layer);
}

Character* RationingManager::CharacterAt(int characterIndex) const {
    const auto& crew = _characterList->CharactersInGame();
    // The negative test and the signed cast keep -1 from turning into a huge unsigned index. With
    // a crew of 4, indexes 0 to 3 pass while -1 and 4 give null.
    if (characterIndex < 0 || characterIndex >= static_cast<int>(crew.size())) return nullptr;
    return crew[static_cast<size_t>(characterIndex)];
}

// Asks by item id, as CharacterRationed does, whereas the public IsItemRationedForCharacter
// compares item addresses.
bool RationingManager::IsRationed(int characterIndex, const IItem& item) const {
    const Character* character = CharacterAt(characterIndex);
    return character && _rationingData->IsItemRationedForCharacter(*character, item.ItemId());
}

// Looks for the pointer without following it.
bool RationingManager::IsInCrew(const Character* character) const {
    return std::ranges::find(_characterList->CharactersInGame(), character) !=
           _characterList->CharactersInGame().end();
}

template <typename Step> void RationingManager::ForEachMember(Step step) {
    // By index, the length read again each time: the graphs a step runs may
    // add or remove members, which would invalidate an iterator.
    const auto& crew = _characterList->CharactersInGame();
    for (size_t position = 0; position < crew.size(); ++position)
        step(*crew[position]);
}

// Covers the member's side only: statuses that prevent rationing and remedies disallowed to this
// member. Stock and locks are the concern of IsItemAvailableForRationing.
bool RationingManager::CanItemBeRationedToCharacter(const IItem& item, int characterIndex) const {
    const Character* character = CharacterAt(characterIndex);
    if (!character) return false;
    const RuntimeCharacterData& member = character->RuntimeData();
    return !member.HasStatusPreventingRationing() && !Contains(member.GetDisallowedRemedies(), item);
}

bool RationingManager::IsStatusNeededToRationItemToCharacter(const IItem& item, int characterIndex) const {
    const Character* character = CharacterAt(characterIndex);
    return character && Contains(character->RuntimeData().GetStatusesRequiredByRemedy(), item);
}

// Null is accepted: both casts then fail and the answer is false, as for an item of neither kind.
bool RationingManager::IsItemAvailableForRationing(const IItem* item) const {
    if (const auto* consumable = dynamic_cast<const ConsumableRemedium*>(item)) {
        const ConsumableRuntimeData& stock = consumable->RuntimeData();
        // What is already planned counts as gone. With an amount of 1, a ratio of 0.25 and 0.75
        // planned, 0.25 <= 0.25 allows one more ration; at 1.0 planned, 0.25 <= 0 refuses it.
        return consumable->StaticData().ConsumeRatio() <= stock.Amount() - stock.PlannedConsumption();
    }
    if (const auto* remedy = dynamic_cast<const Remedium*>(item))
        return remedy->RuntimeData().IsAvailable() && remedy->IsLockable();
    return false;
}

void RationingManager::CharacterRationed(int characterIndex, IItem& item) {
    Character* character = CharacterAt(characterIndex);
    if (!character) {
        platform::Log::Warning("No crew member at index {0} to ration {1} to", characterIndex, item.ItemId());
        return;
    }
    // The same pair given twice cancels itself. At a ratio of 0.25 the first call raises the
    // planned consumption from 0 to 0.25 and the second brings it back to 0.
    if (_rationingData->IsItemRationedForCharacter(*character, item.ItemId())) {
        _rationingData->UnrationItemFromCharacter(*character, item.ItemId());
        ReleaseReservation(item);
    } else {
        // Throws for an item of neither kind before anything is reserved.
        _rationingData->RationItemForCharacter(*character, item);
        if (auto* consumable = dynamic_cast<ConsumableRemedium*>(&item)) {
            ConsumableRuntimeData& stock = consumable->RuntimeData();
            stock.SetPlannedConsumption(stock.PlannedConsumption() + consumable->StaticData().ConsumeRatio());
        } else {
            // The data accepted the item and it is not a consumable, so it is held by a lock
            // instead of a planned amount.
            item.Lock();
        }
    }
    _rationingListenerList->RationingChanged();
}

void RationingManager::RationAllCharacters(IItem& item) {
    // Availability is asked again for each member because every new ration raises the plan. With
    // an amount of 0.5, a ratio of 0.25 and four eligible members, the first two are served and
    // the third finds 0.25 <= 0 false. The IsRationed test matters too: without it the toggle
    // would take away rations already given.
    for (int index = 0; index < _characterList->GetCharacterCount(); ++index)
        if (CanItemBeRationedToCharacter(item, index) && !IsRationed(index, item) &&
            IsItemAvailableForRationing(&item))
            CharacterRationed(index, item);
    // Sent even when nobody was served; each ration made above has already sent its own notice.
    _rationingListenerList->RationingChanged();
}

void RationingManager::UnrationAllCharacters(IItem& item) {
    // Eligibility is not tested, so a member who can no longer receive the item still loses the
    // ration.
    for (int index = 0; index < _characterList->GetCharacterCount(); ++index)
        if (IsRationed(index, item)) CharacterRationed(index, item);
    _rationingListenerList->RationingChanged();
}

int RationingManager::GetEligibleCharacterCountForRation(const IItem& item) const {
    int count = 0;
    for (int index = 0; index < _characterList->GetCharacterCount(); ++index)
        if (CanItemBeRationedToCharacter(item, index)) ++count;
    return count;
}

// A ration held by a member who is no longer eligible is left out, which keeps this count from
// exceeding the eligible count.
int RationingManager::GetEligibleCharacterRationedCount(const IItem& item) const {
    int count = 0;
    for (int index = 0; index < _characterList->GetCharacterCount(); ++index)
        if (CanItemBeRationedToCharacter(item, index) && IsRationed(index, item)) ++count;
    return count;
}

// Also true when nobody is eligible, since both counts are then 0.
bool RationingManager::AreAllEligibleCharactersRationed(const IItem& item) const {
    return GetEligibleCharacterRationedCount(item) == GetEligibleCharacterCountForRation(item);
}

bool RationingManager::IsThereEnoughRations(const IItem& item) const {
    const auto* consumable = dynamic_cast<const ConsumableRemedium*>(&item);
    // A remedy has no amount to share out, so the answer is false for it.
    if (!consumable) return false;
    const ConsumableRuntimeData& stock = consumable->RuntimeData();
    const int withoutRation =
        GetEligibleCharacterCountForRation(item) - GetEligibleCharacterRationedCount(item);
    // With an amount of 1, a ratio of 0.25, four eligible members and one of them served, 0.75 is
    // free and three more need 0.25 * 3 = 0.75: enough.
    return stock.Amount() - stock.PlannedConsumption() >=
           consumable->StaticData().ConsumeRatio() * static_cast<float>(withoutRation);
}

std::vector<Ration> RationingManager::GetRationListForCharacter(const Character& character) const {
    std::vector<Ration> rations;
    // The result holds copies, so it outlives a Reset of the rationing data.
    for (const Ration& ration : _rationingData->Rations())
        if (ration.RationedCharacter == &character) rations.push_back(ration);
    return rations;
}

bool RationingManager::IsItemRationedForCharacter(const IItem& item, const Character& character) const {
    return std::ranges::any_of(_rationingData->Rations(), [&](const Ration& ration) {
        return ration.RationedItem == &item && ration.RationedCharacter == &character;
    });
}

// Rations take effect before the daily change of needs, which then reaches every crew member, fed
// or not.
void RationingManager::OnEndOfDaySystems() {
    ConsumeRations();
    ForEachMember([](Character& member) { member.RuntimeData().UpdateNeedsWithDailyChanges(); });
}

// The mirror of the reservation in CharacterRationed: the same ratio is subtracted, or the lock
// opened. It leaves the ration entry itself alone.
void RationingManager::ReleaseReservation(IItem& item) {
    if (auto* consumable = dynamic_cast<ConsumableRemedium*>(&item)) {
        ConsumableRuntimeData& stock = consumable->RuntimeData();
        stock.SetPlannedConsumption(stock.PlannedConsumption() - consumable->StaticData().ConsumeRatio());
    } else {
        item.Unlock();
    }
}

void RationingManager::ConsumeRations() {
    // A member may have left the crew since its ration was made: the stock goes
    // back rather than being eaten by nobody. Done first, because the first
    // ration of a consumable consumes the whole plan.
    for (const Ration& ration : _rationingData->Rations()) {
        if (IsInCrew(ration.RationedCharacter) || !ration.RationedItem) continue;
        platform::Log::Warning("Ration of {0} for {1}, who is no longer in the crew",
                               ration.RationedItem->ItemId(), ration.RationedCharacter->ID());
        // With three rations of 0.25 and one member gone, the plan drops from 0.75 to 0.5 before
        // the two others are applied.
        ReleaseReservation(*ration.RationedItem);
    }
    for (const Ration& ration : _rationingData->Rations())
        if (IsInCrew(ration.RationedCharacter)) ApplyRation(ration, *ration.RationedCharacter);
    // The hook runs while the rations are still listed, so an override can read them.
    ConsumeRation(*_rationingData);
    _rationingData->Reset();
}

void RationingManager::ApplyRation(const Ration& ration, Character& character) {
    auto* stats = StatsRecorder::Find();
    // The recorder is optional: without one the ration still takes full effect and just goes
    // uncounted.
    if (stats && ration.RationedItem)
        stats->AddRationingStatsEntry(RationingStatsEntry{{}, ration.RationedItem->ItemId(), character.ID()});
    if (auto* consumable = dynamic_cast<ConsumableRemedium*>(ration.RationedItem)) {
        if (stats) stats->AddGlobalData(LifetimeStatKeys::EATEN_SOUP, 1);
        // Effects come before the stock changes because they depend on the item's current level.
        ApplyEffects(*consumable, character.RuntimeData());
        consumable->SetAmountBasedOnPlannedConsumption();
    } else if (auto* remedy = dynamic_cast<Remedium*>(ration.RationedItem)) {
        // These ids are matched literally; an item renamed in the data would no longer be counted.
        if (stats && remedy->ItemId() == "item_medkit")
            stats->AddGlobalData(LifetimeStatKeys::USED_MEDKIT, 1);
        else if (stats && remedy->ItemId() == "item_sock")
            stats->AddGlobalData(LifetimeStatKeys::USED_SOCK_PUPPETS, 1);
        ApplyEffects(*remedy, character.RuntimeData());
        remedy->Use();
        // Opens the lock CharacterRationed put on the remedy; without this it would stay held
        // after its ration is gone.
        remedy->Unlock();
    }
}

void RationingManager::OnEndOfDayEvents() {
    RunOnPersistStatusEvents();
}

void RationingManager::RunOnPersistStatusEvents() {
    ForEachMember([](Character& member) {
        const RuntimeCharacterData& data = member.RuntimeData();
        // A status counts as persisting when it is in both lists. One gained today is in the
        // current list alone and gets its enter event from CheckStatus instead. Both lists are
        // asked again for each behaviour, as an event just run may have changed them.
        for (const CharacterStatusBehaviour& behaviour : member.StaticData().StatusBehaviours())
            if (Contains(data.PreviousStatuses(), behaviour.Status()) &&
                Contains(data.CurrentStatuses(), behaviour.Status()))
                RunStatusEvent(behaviour.OnStatusPersistEvent(), member);
    });
}

void RationingManager::CheckCharactersStatuses() {
    ForEachMember([this](Character& member) { CheckStatus(member); });
}

// Exit events run before enter events, and both are recorded before their event runs, so the
// record does not depend on what the event does.
void RationingManager::CheckStatus(Character& character) {
    // Copies: the events may change the statuses, and the queries refill shared lists.
    const auto record = [&character](const CharacterStatus& status, bool gained) {
        if (auto* stats = StatsRecorder::Find())
            stats->AddCharacterStatusChangeStatsEntry(CharacterStatusChangeStatsEntry{
                {}, character.ID(), character.RuntimeData().IsCaptain(), gained, status.Id()});
    };
    const auto lost = character.RuntimeData().GetStatusesLost();
    for (const CharacterStatus* status : lost) {
        record(*status, false);
        if (const auto* behaviour = character.StaticData().GetBehaviourForStatus(*status))
            RunStatusEvent(behaviour->OnStatusExitEvent(), character);
    }

    // Asked for after the exit events, so that statuses they added or removed are taken into
    // account.
    const auto gained = character.RuntimeData().GetStatusesGained();
    for (const CharacterStatus* status : gained) {
        auto* stats = StatsRecorder::Find();
        if (stats && status->Id() == "status_soulmate")
            stats->AddGlobalData(LifetimeStatKeys::SOULMATES_FOUNDED, 1);
        record(*status, true);
        if (const auto* behaviour = character.StaticData().GetBehaviourForStatus(*status))
            RunStatusEvent(behaviour->OnStatusEnterEvent(), character);
    }

    // Must come last: it sets the baseline for the next night. Without it the same losses and
    // gains would be found and their events run again.
    character.MarkCurrentStatusesAsPrevious();
}

// ConsumeRations has already emptied the rations; this clears any made between that step and this
// one.
void RationingManager::OnEndOfDayReset() {
    _rationingData->Reset();
}

} // namespace quelvar
