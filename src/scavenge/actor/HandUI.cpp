/*
 * Drives one slot's image through delayed routines and sends an event at each step. Init has to
 * come first, since both delays are 0 until then. SetHands keeps the handles of its routines so
 * that ClearHands can stop those still waiting.
 */
#include "scavenge/actor/HandUI.h"

#include "platform/loop/Awaitables.h"
#include "platform/ui/Image.h"
#include "scavenge/items/ScavangeItemData.h"

namespace quelvar {

void HandUI::Init(float delayPerWeight, float pickUpDelay) {
    _delayPerWeight = delayPerWeight;
    _pickUpDelay = pickUpDelay;
}

void HandUI::Show(int index) {
    StartRoutine(DelayedShow(index));
}

platform::Routine HandUI::DelayedShow(int index) {
    co_await platform::WaitForSeconds(_delayPerWeight * static_cast<float>(index));
    SendEvent(HandUIEvents::Show);
    if (auto* image = _img.Get()) image->Visible = true;
}

void HandUI::Hide() {
    if (auto* image = _img.Get()) image->Visible = false;
}

void HandUI::SetHands(const ScavangeItemData& data, int k, platform::Color color) {
    // Handles of finished fillings go first, so the list does not grow with every item.
    std::erase_if(_fillings, [](const platform::RoutineHandle& filling) { return !filling.IsRunning(); });
    _fillings.push_back(StartRoutine(DelayedSetHands(&data, k, color)));
}

// The data is held by pointer across both waits and must outlive them. With k = 2, a per-weight
// delay of 0.1 and a pick-up delay of 0.3, the sprite changes after 0.5 seconds.
platform::Routine HandUI::DelayedSetHands(const ScavangeItemData* data, int k, platform::Color color) {
    co_await platform::WaitForSeconds(_delayPerWeight * static_cast<float>(k));
    SendEvent(HandUIEvents::AboutToSetHands);
    co_await platform::WaitForSeconds(_pickUpDelay);
    SendEvent(HandUIEvents::SetHands);
    if (auto* image = _img.Get()) {
        image->Sprite = data->handSprite.Get();
        image->Color = color;
    }
}

void HandUI::ClearHands(const AuthoredSprite& sprite) {
    // A filling left waiting would paint its item over the empty hand set below.
    for (const auto& filling : _fillings)
        StopRoutine(filling);
    _fillings.clear();
    SendEvent(HandUIEvents::ClearHands);
    if (auto* image = _img.Get()) {
        image->Sprite = sprite.Get();
        image->Color = OPAQUE_WHITE;
    }
}

} // namespace quelvar
