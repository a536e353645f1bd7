/*
 * Maps the captain's hands onto the authored slots and passes each order on to them. _lastPos is
 * both the number of hands in use and the index of the next free slot: SetHands moves it forward
 * and ClearHands puts it back to 0. Init has to run before items are counted, as it sets the
 * number of hands.
 */
#include "scavenge/actor/HandsController.h"

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/actor/HandUI.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/run/ScavengeManager.h"
#include "survival/crew/Character.h"

#include <algorithm>

namespace quelvar {

// A slot that is gone is skipped but keeps its index, so the delays of the others do not shift.
template <typename Order> void HandsController::ForEachSlot(int count, Order order) const {
    const int last = std::min(count, static_cast<int>(_hands.size()));
    for (int index = 0; index < last; ++index)
        if (auto* slot = _hands[static_cast<size_t>(index)].Get()) order(*slot, index);
}

void HandsController::CustomAwake() {
    Hide();
}

void HandsController::Init(const ScavengeManager& manager, const ActorBrain& brain) {
    Init(manager.GetPerWeightDelay(), manager.GetPickUpDelay(), brain);
}

void HandsController::Init(float perWeightDelay, float pickUpDelay, const ActorBrain& brain) {
    const int slots = static_cast<int>(_hands.size());
    _str = brain.HandsCount();
    if (_str > slots) {
        platform::Log::Error("The captain {0} has {1} hands but the hand bar only {2} slots",
                             brain.Character ? brain.Character->Name() : brain.Name(), _str, slots);
        _str = slots;
    }
    // A negative count becomes 0, and the loop below then switches every slot off.
    _str = std::max(_str, 0);
    // Set before ClearHands at the end, which paints this sprite on the slots.
    _hand = brain.handSprite;
    ForEachSlot(_str,
                [perWeightDelay, pickUpDelay](HandUI& slot, int) { slot.Init(perWeightDelay, pickUpDelay); });
    for (int index = _str; index < slots; ++index)
        if (auto* slot = _hands[static_cast<size_t>(index)].Get()) slot->Object().SetActive(false);
    ClearHands();
}

void HandsController::Show() {
    Object().SetActive(true);
    ForEachSlot(_str, [](HandUI& slot, int index) { slot.Show(index); });
}

void HandsController::Hide() {
    ForEachSlot(static_cast<int>(_hands.size()), [](HandUI& slot, int) { slot.Hide(); });
}

// With _lastPos at 1, an item of weight 2 fills slots 1 and 2, the second in the fainter colour,
// and leaves _lastPos at 3. An item that would run past the last slot is ignored as a whole.
void HandsController::SetHands(const ScavangeItemData& data) {
    if (_lastPos + data.Weight > static_cast<int>(_hands.size())) return;
    for (int k = 0; k < data.Weight; ++k) {
        if (auto* slot = _hands[static_cast<size_t>(_lastPos)].Get())
            slot->SetHands(data, k, k == 0 ? HandUI::OPAQUE_WHITE : _secondIconColor);
        ++_lastPos;
    }
}

void HandsController::ClearHands() {
    _lastPos = 0;
    ForEachSlot(static_cast<int>(_hands.size()), [this](HandUI& slot, int) { slot.ClearHands(_hand); });
}

void HandsController::AbouToClearHands() {
    ForEachSlot(static_cast<int>(_hands.size()), [](HandUI& slot, int) { slot.AboutToClearHands(); });
}

void HandsController::NotEnoughHands() {
    ForEachSlot(_str, [](HandUI& slot, int) { slot.NotEnoughHands(); });
}

void HandsController::NoItemAvailable() {
    ForEachSlot(_str, [](HandUI& slot, int) { slot.NoItemAvailable(); });
}

} // namespace quelvar
