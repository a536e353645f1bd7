/*
 * Declares the component that takes an expedition through its night steps and answers graph calls
 * through IExpeditionManagerService. Collaborators arrive together in the constructor, while the
 * planning window's two callbacks can be supplied later through SetPlanningWindow. The class
 * itself declares just those links, a flag and a static weak handle, so the state of the
 * expedition has to come from the linked data objects.
 */
#pragma once

#include "core/base/TZBehaviour.h"
#include "graph/events/ExpeditionManagerService.h"
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"

#include <cstdint>
#include <vector>

namespace quelvar {

class EndOfDayListenerList;
class ExpeditionData;
class SuitData;
class SurvivalData;

// Non-owning pointers: nothing here frees them, so the objects must outlive the manager that
// receives this struct.
struct ExpeditionManagerLinks {
    ExpeditionData* Expedition = nullptr;
    SurvivalData* Survival = nullptr;
    SuitData* Suit = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    // The planning window's night operations; unbound without a window.
    platform::Delegate<void()> ResetView;
    platform::Delegate<void()> HideExpeditionPaper;
};

// Sends the planned expedition, counts its nights, brings the member back
// or loses them, lands the station on a planet, and answers the graphs'
// questions and changes about expeditions.
class ExpeditionManager : public TZBehaviour, public IExpeditionManagerService {
public:
    // The four values differ, so no two steps tie. By number, resetting the items (20) sits before
    // landing (25), unlike the order of these lines.
    static constexpr int32_t SEND_EXPEDITION_PRIORITY = 4;
    static constexpr int32_t REVOKE_EXPEDITION_LISTENER_LIST_PRIORITY = 10;
    static constexpr int32_t CLAND_ON_PLANET_LISTENER_LIST_PRIORITY = 25;
    static constexpr int32_t RESET_EXPEDITION_ITEMS_PRIORITY = 20;
    static constexpr std::string_view DESTINATIONS_LIST_SUFFIX = "_dst";

    // Takes the links by value and moves them in. Construction alone does not set _instance.
    explicit ExpeditionManager(ExpeditionManagerLinks links) : _links(std::move(links)) {}

    // The static handle starts empty, so callers must be ready for null.
    static ExpeditionManager* Instance() { return _instance.Get(); }

    void SetPlanningWindow(platform::Delegate<void()> resetView, platform::Delegate<void()> hidePaper);

    // Night steps.
    void SendExpeditionIfPlannedAndResetView();
    void RevokeExpeditionAndUpdateExpeditionTime();
    void LandOnPlanet();
    void ResetExpeditionItems();

    bool IsOnPlanet() { return GetPlanet() != nullptr; }
    int32_t GetElapsedExpeditionTime() const;
    int32_t DestinationsCount();

    Character* GetExpeditionCharacter() override;
    ExpeditionDestination* GetCurrentDestination() override;
    std::vector<IItem*> GetExpeditionItems() override;
    bool IsExpeditionOngoing() override;
    bool IsExpeditionPlanned() override;
    PlanetDeck* GetPlanet() override;
    int32_t AvailableDestinationsCount() override;

    void ForceRevokeExpedition() override;
    void SkipExpeditionDays(int32_t days) override;
    void RemoveExpeditionItem(IItem& item) override;
    void LockExpeditionDestination(ExpeditionDestination& destination) override;
    void UnlockExpeditionDestination(ExpeditionDestination& destination) override;
    bool IsExpeditionDestinationLocked(const ExpeditionDestination& destination) override;
    void AddExpeditionThreat(ExpeditionDestination& destination, ExpeditionThreat& threat) override;
    void AddExpeditionItemToFind(ExpeditionDestination& destination, IItem& item) override;
    void RemoveExpeditionThreat(ExpeditionDestination& destination, const ExpeditionThreat& threat) override;
    void RemoveExpeditionItemToFind(ExpeditionDestination& destination, const IItem& item) override;
    bool HasExpeditionThreat(const ExpeditionDestination& destination,
                             const ExpeditionThreat& threat) override;
    void BlockThreat(ExpeditionThreat& threat) override;
    void UnblockThreat(ExpeditionThreat& threat) override;
    bool IsThreatBlocked(const ExpeditionThreat& threat) override;

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    // Weak, so this static does not keep the manager alive; inline gives every source file that
    // includes the header the same handle.
    static inline platform::Weak<ExpeditionManager> _instance;

    // Const, yet it hands out a mutable reference: a const method of the manager can still change
    // expedition data through it.
    ExpeditionData& Bay() const;
    void SendExpedition();
    void RevokeExpedition();

    ExpeditionManagerLinks _links;
    bool _registered = false;
};

} // namespace quelvar
