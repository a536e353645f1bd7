/*
 * Runs expeditions from the night they are sent to the night they return. Four callbacks on the
 * end-of-day list drive it: one sends a plan, one counts days and brings the expedition back, one
 * marks the landing on a planet, and one empties the item list after a return. They work together
 * through the bay's runtime data, where the plan is copied into the ongoing expedition. The
 * remaining methods answer questions about that state or change destinations, threats and items.
 */
#include "survival/expeditions/ExpeditionManager.h"

#include "graph/events/ExpeditionEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "survival/crew/Character.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionItems.h"
#include "survival/items/IItem.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/scheduler/SchedulerManager.h"
#include "survival/stats/StatsRecorder.h"
#include "survival/systems/SuitData.h"

#include <algorithm>
#include <string>

namespace quelvar {

namespace {

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;
using L = EndOfDayListenerList;
constexpr const char* SYSTEM_NAME = "ExpeditionManager";

struct Step {
    OnEndOfDay Callback;
    std::string_view Layer;
    int32_t Order;
};

// CustomAwake and CustomTeardown both build their list here, so what is unregistered matches in
// callback and layer what was registered. A step added here is covered by both.
std::vector<Step> Steps(ExpeditionManager& manager) {
    using M = ExpeditionManager;
    return {
        {OnEndOfDay::Bind<&M::SendExpeditionIfPlannedAndResetView>(manager), L::PRE_EVENTS_SYSTEM_LAYER,
         M::SEND_EXPEDITION_PRIORITY},
        {OnEndOfDay::Bind<&M::RevokeExpeditionAndUpdateExpeditionTime>(manager), L::UPDATE_LAYER,
         M::REVOKE_EXPEDITION_LISTENER_LIST_PRIORITY},
        {OnEndOfDay::Bind<&M::LandOnPlanet>(manager), L::SYSTEM_EVENTS_LAYER,
         M::CLAND_ON_PLANET_LISTENER_LIST_PRIORITY},
        {OnEndOfDay::Bind<&M::ResetExpeditionItems>(manager), L::RESET_LAYER,
         M::RESET_EXPEDITION_ITEMS_PRIORITY},
    };
}

template <typename T> bool Contains(const std::vector<T*>& list, const T& element) {
    return std::ranges::find(list, &element) != list.end();
}

// Matches by address, not by contents. It takes out one entry at most and leaves the list alone if
// there is none; later duplicates stay.
template <typename T> void RemoveFirst(std::vector<T*>& list, const T& element) {
    if (const auto found = std::ranges::find(list, &element); found != list.end()) list.erase(found);
}

void RecordAvailableDestinations(ExpeditionManager& manager) {
    auto* stats = StatsRecorder::Find();
    if (!stats) return;
    AvailableDestinationsChangeStatsEntry entry;
    entry.Planet.Deck = manager.GetPlanet();
    entry.AvailableDestinations = manager.AvailableDestinationsCount();
    stats->AddAvailableDestinationsChangeStatsEntry(std::move(entry));
}

} // namespace

void ExpeditionManager::CustomAwake() {
    // Bay() follows this link without a test, so a missing bay is stopped here.
    if (!_links.Expedition) throw platform::EngineException("The expedition manager has no expedition bay");
    if (!_instance.Get()) {
        _instance = this;
        ExpeditionManagerService::Install(*this, LifetimeToken());
    }
    // Without an end-of-day list no step runs by itself; the queries and direct calls still work.
    if (!_links.EndOfDay) return;
    for (const auto& step : Steps(*this))
        _links.EndOfDay->RegisterOnEndOfDay(step.Callback, step.Layer, step.Order, SYSTEM_NAME);
    _registered = true;
}

void ExpeditionManager::CustomTeardown() {
    if (_registered)
        for (const auto& step : Steps(*this))
            _links.EndOfDay->UnregisterOnEndOfDay(step.Callback, step.Layer);
    _registered = false;
    if (Instance() == this) ExpeditionManagerService::Uninstall(*this);
}

void ExpeditionManager::SetPlanningWindow(platform::Delegate<void()> resetView,
                                          platform::Delegate<void()> hidePaper) {
    _links.ResetView = resetView;
    _links.HideExpeditionPaper = hidePaper;
}

ExpeditionData& ExpeditionManager::Bay() const {
    return *_links.Expedition;
}

void ExpeditionManager::SendExpeditionIfPlannedAndResetView() {
    auto& data = Bay().RuntimeData();
    if (data.IsPlanned) {
        SendExpedition();
    } else {
        // A destination, member or items chosen without the plan being marked as planned do not
        // carry over to the next day.
        data.PlannedExpeditionData.Clear();
    }
    if (_links.ResetView.IsAlive()) _links.ResetView();
}

void ExpeditionManager::SendExpedition() {
    auto& data = Bay().RuntimeData();
    auto& plan = data.PlannedExpeditionData;
    // This check and the one for the event come before the first change, so a plan that fails them
    // leaves the bay as it was.
    if (!plan.ChosenDestination || !plan.ExpeditionCharacter)
        throw platform::EngineException("An expedition cannot be sent without a destination and a member");
    auto* event = plan.ChosenDestination->Event();
    if (!event)
        throw platform::EngineException("Expedition destination " + plan.ChosenDestination->Guid() +
                                        " has no expedition event");
    data.ElapsedExpeditionTime = 0;
    data.IsOngoing = true;
    if (_links.Suit) _links.Suit->SetIsAvailable(false);
    // Two to four days away is asked for as Range(2, 5). The length is kept on the event, where
    // the nightly update reads it.
    const int32_t length = platform::Random::Range(event->MinimumDaysAway(), event->MaximumDaysAway() + 1);
    event->SetExpeditionLength(length);
    // A copy, so clearing or redoing the plan later does not touch the expedition that is out.
    data.OngoingExpeditionData = plan;
    auto& expedition = data.OngoingExpeditionData;
    SendItems(expedition.ExpeditionItems);
    expedition.ExpeditionCharacter->RuntimeData().AddStatus(Bay().StaticData().AwayOnExpeditionStatus);
    if (auto* scheduler = SchedulerManager::Instance()) {
        // The event is scheduled with 0 and again with the drawn length, for example 0 and 3. A
        // length of 0 is scheduled once, as both entries would be the same.
        scheduler->Schedule(*event, 0, false);
        if (length != 0) scheduler->Schedule(*event, length, false);
    } else {
        throw platform::EngineException("No SchedulerManager in scene to schedule the expedition's event");
    }
    // The plan's contents stay behind and are dropped by the next night that has nothing planned.
    data.IsPlanned = false;
}

void ExpeditionManager::RevokeExpeditionAndUpdateExpeditionTime() {
    auto& data = Bay().RuntimeData();
    if (!data.IsOngoing) return;
    const auto* destination = data.OngoingExpeditionData.ChosenDestination;
    const auto* event = destination ? destination->Event() : nullptr;
    // The test comes before the count. With a length of 2, successive calls find 0, 1 and 2 days
    // elapsed: the first two add a day and the third brings the expedition back. A length of 0
    // ends it at the first call, and so does a missing event, which leaves no length to wait for.
    if (!event || data.ElapsedExpeditionTime >= event->ExpeditionLength()) RevokeExpedition();
    if (data.IsOngoing) ++data.ElapsedExpeditionTime;
}

// Ends the expedition in one of two ways, decided by the member's statuses: a member who cannot
// return goes missing and the items are lost, otherwise the items still flagged come back. Callers
// check IsOngoing first. The destination, member and item list stay readable in the bay
// afterwards.
void ExpeditionManager::RevokeExpedition() {
    auto& data = Bay().RuntimeData();
    auto& expedition = data.OngoingExpeditionData;
    data.IsOngoing = false;
    data.ElapsedExpeditionTime = 0;
    if (_links.Suit) _links.Suit->SetIsAvailable(true);
    if (expedition.ChosenDestination) expedition.ChosenDestination->SetVisited(true);

    ExpeditionStatsEntry entry;
    if (expedition.ChosenDestination) entry.DestinationId = expedition.ChosenDestination->StaticId();
    if (expedition.ExpeditionCharacter) entry.CharacterId = expedition.ExpeditionCharacter->ID();
    // Lists everything that was taken along, including items removed with RemoveExpeditionItem, as
    // that only clears their flag.
    for (const auto* item : expedition.ExpeditionItems)
        entry.IdsOfItemsTaken.push_back(item->ItemId());

    auto* member = expedition.ExpeditionCharacter;
    auto* stats = StatsRecorder::Find();
    if (member && member->RuntimeData().HasStatusPreventingReturnFromExpedition()) {
        member->RuntimeData().AddStatus(Bay().StaticData().MissingOnExpeditionStatus);
        LoseItems(expedition.ExpeditionItems);
        entry.IsSuccessful = false;
    } else {
        BringBackFlaggedItems(expedition.ExpeditionItems);
        entry.IsSuccessful = true;
        if (auto* planet = GetPlanet(); planet && stats && expedition.ChosenDestination) {
            const auto key = planet->Name() + std::string(DESTINATIONS_LIST_SUFFIX);
            try {
                stats->AddGlobalDataToList(key, expedition.ChosenDestination->Name());
            } catch (const platform::EngineException& error) {
                // A planet the lifetime figures do not know keeps no list; the return goes on.
                platform::Log::Warning("Expedition to {0}: {1}", expedition.ChosenDestination->Name(),
                                       error.what());
            }
        }
    }
    if (stats) stats->AddExpeditionStatsEntry(std::move(entry));
    if (member) member->RuntimeData().RemoveStatus(Bay().StaticData().AwayOnExpeditionStatus);
    if (_links.HideExpeditionPaper.IsAlive()) _links.HideExpeditionPaper();
}

void ExpeditionManager::LandOnPlanet() {
    auto* survival = _links.Survival;
    // LandedOnPlanet makes this happen once: later nights stop here for as long as it is set.
    if (!IsOnPlanet() || !survival || survival->LandedOnPlanet) return;
    survival->ShouldLandOnPlanet = true;
    survival->LandedOnPlanet = true;
    RecordAvailableDestinations(*this);
}

void ExpeditionManager::ResetExpeditionItems() {
    auto& data = Bay().RuntimeData();
    // The item list outlives the return so that it can still be read; it is emptied here once
    // nothing is out.
    if (!data.IsOngoing) data.OngoingExpeditionData.ExpeditionItems.clear();
}

int32_t ExpeditionManager::GetElapsedExpeditionTime() const {
    return Bay().RuntimeData().ElapsedExpeditionTime;
}

int32_t ExpeditionManager::DestinationsCount() {
    if (!IsOnPlanet()) return 0;
    return static_cast<int32_t>(Bay().RuntimeData().ExpeditionDestinations().size());
}

Character* ExpeditionManager::GetExpeditionCharacter() {
    return Bay().RuntimeData().OngoingExpeditionData.ExpeditionCharacter;
}

ExpeditionDestination* ExpeditionManager::GetCurrentDestination() {
    return Bay().RuntimeData().OngoingExpeditionData.ChosenDestination;
}

// Returns a copy of the list, so a caller's changes to it do not alter the expedition.
std::vector<IItem*> ExpeditionManager::GetExpeditionItems() {
    return Bay().RuntimeData().OngoingExpeditionData.ExpeditionItems;
}

bool ExpeditionManager::IsExpeditionOngoing() {
    return Bay().RuntimeData().IsOngoing;
}

bool ExpeditionManager::IsExpeditionPlanned() {
    return Bay().RuntimeData().IsPlanned;
}

PlanetDeck* ExpeditionManager::GetPlanet() {
    return Bay().RuntimeData().CurrentPlanetDeck;
}

int32_t ExpeditionManager::AvailableDestinationsCount() {
    if (!IsOnPlanet()) return 0;
    const int level = Bay().SystemLevel();
    const auto& destinations = Bay().RuntimeData().ExpeditionDestinations();
    // With bay level 2 and enabled destinations that need levels 1, 2 and 3, the count is 2. Null
    // entries are skipped.
    return static_cast<int32_t>(std::ranges::count_if(destinations, [level](const auto* destination) {
        return destination && destination->Enabled() && destination->RequiredSystemLevel() <= level;
    }));
}

void ExpeditionManager::ForceRevokeExpedition() {
    if (Bay().RuntimeData().IsOngoing) RevokeExpedition();
}

// Moves the count only; the return waits for the next update. With 1 day elapsed of 5, skipping 4
// gives 5, which ends the expedition there.
void ExpeditionManager::SkipExpeditionDays(int32_t days) {
    Bay().RuntimeData().ElapsedExpeditionTime += days;
}

// The item stays in the expedition's list, but without the flag BringBackFlaggedItems passes it
// over, so it is not given back on return.
void ExpeditionManager::RemoveExpeditionItem(IItem& item) {
    item.BaseRuntimeData().SetIsOnExpedition(false);
}

void ExpeditionManager::LockExpeditionDestination(ExpeditionDestination& destination) {
    destination.SetEnabled(false);
}

void ExpeditionManager::UnlockExpeditionDestination(ExpeditionDestination& destination) {
    destination.SetEnabled(true);
}

bool ExpeditionManager::IsExpeditionDestinationLocked(const ExpeditionDestination& destination) {
    return !destination.Enabled();
}

// The list is shared with graphs that hold it, so they see the change at once. A threat already
// listed is not added again.
void ExpeditionManager::AddExpeditionThreat(ExpeditionDestination& destination, ExpeditionThreat& threat) {
    auto& threats = destination.Threats()->Elements;
    if (!Contains(threats, threat)) threats.push_back(&threat);
}

void ExpeditionManager::AddExpeditionItemToFind(ExpeditionDestination& destination, IItem& item) {
    if (!Contains(destination.Items(), item)) destination.Items().push_back(&item);
}

void ExpeditionManager::RemoveExpeditionThreat(ExpeditionDestination& destination,
                                               const ExpeditionThreat& threat) {
    RemoveFirst(destination.Threats()->Elements, threat);
}

void ExpeditionManager::RemoveExpeditionItemToFind(ExpeditionDestination& destination, const IItem& item) {
    RemoveFirst(destination.Items(), item);
}

bool ExpeditionManager::HasExpeditionThreat(const ExpeditionDestination& destination,
                                            const ExpeditionThreat& threat) {
    return Contains(destination.Threats()->Elements, threat);
}

// Blocks the threat itself, wherever it is listed; the destinations' lists do not change.
void ExpeditionManager::BlockThreat(ExpeditionThreat& threat) {
    threat.SetEnabled(false);
}

void ExpeditionManager::UnblockThreat(ExpeditionThreat& threat) {
    threat.SetEnabled(true);
}

bool ExpeditionManager::IsThreatBlocked(const ExpeditionThreat& threat) {
    return !threat.Enabled();
}

} // namespace quelvar
