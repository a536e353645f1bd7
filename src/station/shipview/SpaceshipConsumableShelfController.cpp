/*
 * Shows a consumable's amount as sprites on a shelf. A refresh splits the amount into whole units
 * and a remainder: the remainder drives the open unit, the whole part the overflow sprite and the
 * number of visible unit objects. Each unit index sits in exactly one of two lists, enabled or
 * disabled, and changing the count moves random indexes between them, so units already shown are
 * not reshuffled. The board doors are then derived from the enabled list. CustomAwake has to fill
 * the disabled list before the first refresh, or there would be no unit to show.
 */
#include "station/shipview/SpaceshipConsumableShelfController.h"

#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "station/shipview/SpaceshipShelfDoors.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <algorithm>
#include <cmath>

namespace quelvar {

namespace {

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

constexpr float OPEN_UNIT_THRESHOLD = 0.001f;
// The boards from the top of the shelf down, each with the first of its three unit objects.
constexpr struct {
    // Index into Links::Units, so the order of units in the scene record decides which board each
    // one stands on.
    size_t FirstUnit;
    int Board;
} BOARDS[] = {{0, SpaceshipConsumableShelfController::SHELF_THREE_INDEX},
              {3, SpaceshipConsumableShelfController::SHELF_TWO_INDEX},
              {6, SpaceshipConsumableShelfController::SHELF_ONE_INDEX}};
constexpr size_t UNITS_PER_BOARD = 3;

void SetObjectActive(const platform::Weak<platform::SceneObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

} // namespace

void SpaceshipConsumableShelfController::CustomAwake() {
    if (_links.EndOfDay)
        _links.EndOfDay->RegisterOnEndOfDay(
            OnEndOfDay::Bind<&SpaceshipConsumableShelfController::OnEndOfDay>(*this),
            EndOfDayListenerList::VISUALS_LAYER, VISUALS_ORDER, "SpaceshipConsumableShelfController", true);
    DisableAllRepresentations();
}

// Unregistering repeats the same method, object and layer that CustomAwake registered; a change to
// one call has to be made in the other.
void SpaceshipConsumableShelfController::CustomTeardown() {
    if (_links.EndOfDay)
        _links.EndOfDay->UnregisterOnEndOfDay(
            OnEndOfDay::Bind<&SpaceshipConsumableShelfController::OnEndOfDay>(*this),
            EndOfDayListenerList::VISUALS_LAYER);
}

void SpaceshipConsumableShelfController::SetUnitActive(size_t unit, bool active) const {
    SetObjectActive(_links.Units[unit], active);
}

// Hides every unit and returns its index to the disabled list. The search before push_back keeps
// an index from being listed twice when this runs again, as it does on every refresh at amount 0.
void SpaceshipConsumableShelfController::DisableAllRepresentations() {
    for (size_t unit = 0; unit < _links.Units.size(); ++unit) {
        SetUnitActive(unit, false);
        if (std::ranges::find(_disabledConsumables, unit) == _disabledConsumables.end())
            _disabledConsumables.push_back(unit);
    }
    _enabledConsumables.clear();
    _currentAmount = 0;
}

void SpaceshipConsumableShelfController::RefreshOpenConsumableRepresentation(bool visible) const {
    SetObjectActive(_links.Open, visible);
}

void SpaceshipConsumableShelfController::RefreshConsumablesRepresentations() {
    if (!_links.Consumable) return;
    // Without a consumable the shelf keeps its present look. Otherwise 4.5 splits into whole 4 and
    // remainder 0.5.
    const float amount = _links.Consumable->RuntimeData().Amount();
    const int whole = static_cast<int>(std::trunc(amount));
    RefreshOpenConsumableRepresentation(std::abs(amount - static_cast<float>(whole)) > OPEN_UNIT_THRESHOLD);
    RefreshConsumablesRepresentations(whole);
}

void SpaceshipConsumableShelfController::RefreshConsumablesRepresentations(int amount) {
    // Zero is handled here because _currentAmount becomes 0 and the equality test below then
    // returns before the doors are refreshed.
    if (amount == 0) {
        DisableAllRepresentations();
        RefreshShelves();
    }
    // With 9 unit objects, an amount of 12 and an OverflowWorth of 3, the overflow sprite shows
    // and 9 units remain to be shown.
    const bool overflows = static_cast<int>(_links.Units.size()) < amount;
    SetObjectActive(_links.Overflow, overflows);
    // An overflow worth more than the units past the last object leaves a negative count: the
    // unit objects then stay as they are.
    if (overflows) amount -= _links.OverflowWorth;
    if (amount < 0 || amount == _currentAmount) return;
    _currentAmount = amount;
    const auto wanted = static_cast<size_t>(amount);
    // Stops early when no hidden unit is left, so _currentAmount can exceed the number of units
    // shown.
    while (_enabledConsumables.size() < wanted && !_disabledConsumables.empty())
        MoveRandomUnit(_disabledConsumables, _enabledConsumables, true);
    while (_enabledConsumables.size() > wanted)
        MoveRandomUnit(_enabledConsumables, _disabledConsumables, false);
    RefreshShelves();
}

// The source list must not be empty, since an index is drawn from it. Both loops that call this
// ensure it.
void SpaceshipConsumableShelfController::MoveRandomUnit(std::vector<size_t>& from, std::vector<size_t>& to,
                                                        bool active) const {
    const auto pick = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(from.size())));
    const size_t unit = from[pick];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(pick));
    to.push_back(unit);
    SetUnitActive(unit, active);
}

// Closes all three boards, then opens each one that holds at least one enabled unit. With only
// units 1 and 7 enabled, SHELF_THREE and SHELF_ONE open and SHELF_TWO stays closed.
void SpaceshipConsumableShelfController::RefreshShelves() const {
    auto* shelf = _links.LeftShelf.Get();
    if (!shelf) return;
    for (const auto& board : BOARDS)
        shelf->SetShelf(board.Board, true);
    for (const auto& board : BOARDS) {
        for (size_t unit = board.FirstUnit; unit < board.FirstUnit + UNITS_PER_BOARD; ++unit) {
            if (std::ranges::find(_enabledConsumables, unit) != _enabledConsumables.end()) {
                shelf->SetShelf(board.Board, false);
                break;
            }
        }
    }
}

} // namespace quelvar
