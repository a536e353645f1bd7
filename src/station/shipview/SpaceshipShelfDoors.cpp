/*
 * Shows and hides shelf doors to match the items behind them. A left shelf item sets its
 * compartment directly from its own state, while a right shelf item asks its shelf to work out the
 * door again from all contained items. In both, the base SetState runs first, so the state is
 * checked and stored before a door moves.
 */
#include "station/shipview/SpaceshipShelfDoors.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quelvar {

namespace {

// An enum class can hold a number outside its named values after a cast, so the number itself is
// tested.
template <typename State> void CheckState(State state) {
    const auto value = static_cast<int>(state);
    if (value != 0 && value != 1)
        throw std::out_of_range("state: " + std::to_string(value) + " is not one of the two states");
}

} // namespace

// Hides all closed looks at the start, so every board begins open until SetShelf closes it.
void SpaceshipLeftShelfController::CustomAwake() {
    for (int board = 0; board <= ITEM_COMPARTMENT_INDEX; ++board)
        SetShelf(board, false);
}

void SpaceshipLeftShelfController::SetShelf(int id, bool closed) const {
    if (id < 0 || static_cast<size_t>(id) >= _statesSprites.size()) return;
    if (auto* look = _statesSprites[static_cast<size_t>(id)].Get()) look->SetActive(closed);
}

void SpaceshipItemController::SetState(SpaceshipItemState state) {
    CheckState(state);
    _currentState = state;
    if (auto* sprite = _sprite.Get()) sprite->SetActive(state != SpaceshipItemState::HIDDEN);
}

// An invalid state throws in the base call, which leaves the compartment as it was.
void SpaceshipLeftShelfItemController::SetState(SpaceshipItemState state) {
    SpaceshipItemController::SetState(state);
    if (auto* shelf = _spaceshipLeftShelfController.Get())
        shelf->SetShelf(SpaceshipLeftShelfController::ITEM_COMPARTMENT_INDEX,
                        state == SpaceshipItemState::HIDDEN);
}

void SpaceshipRightShelfController::SetState(SpaceshipRightShelfStates state) {
    CheckState(state);
    if (auto* door = _door.Get()) door->SetActive(state != SpaceshipRightShelfStates::OPENED);
    _currentState = state;
}

// Looks at all items because hiding one must not close the door on another that still shows.
// Destroyed items are skipped, and a shelf with no items closes.
void SpaceshipRightShelfController::UpdateState() {
    const bool anyVisible = std::ranges::any_of(_containedItems, [](const auto& item) {
        return item.Get() && item.Get()->CurrentState() == SpaceshipItemState::VISIBLE;
    });
    SetState(anyVisible ? SpaceshipRightShelfStates::OPENED : SpaceshipRightShelfStates::CLOSED);
}

// The shelf reads CurrentState, so the new state must be stored first. The item counts only if it
// was also given to AddContainedItem.
void SpaceshipRightShelfItemController::SetState(SpaceshipItemState state) {
    SpaceshipItemController::SetState(state);
    if (auto* shelf = _rightShelfController.Get()) shelf->UpdateState();
}

} // namespace quelvar
