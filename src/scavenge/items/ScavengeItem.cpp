/*
 * Takes an item from highlight to pick-up. The outline sprite shows two things at once: being
 * enabled means collectable, and its tint is the highlight. Collect starts a routine that raises
 * its events around the delay.
 */
#include "scavenge/items/ScavengeItem.h"

#include "platform/audio/AudioSystem.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/items/GlobalScavengeItemEventsHub.h"
#include "scavenge/items/ScavangeItemData.h"

namespace quelvar {

void ScavengeItem::CustomAwake() {
    if (auto* hub = GlobalScavengeItemEventsHub::I()) hub->Subscribe(*this);
}

void ScavengeItem::SetCanBeCollected(bool value) {
    _canBeCollected = value;
    if (auto* sprite = outline.Get()) sprite->SetEnabled(value);
    // Clears the tint too, so enabling the outline later does not bring back an old red or green.
    if (!value) DeHighLight();
}

void ScavengeItem::Highlight(int freeHands) {
    // With 2 free hands a weight of 2 is green and 3 is red; without item data it is green.
    if (auto* sprite = outline.Get())
        sprite->Tint = _scavangeItemData && freeHands < _scavangeItemData->Weight ? RED : GREEN;
}

void ScavengeItem::DeHighLight() {
    if (auto* sprite = outline.Get()) sprite->Tint = WHITE;
}

void ScavengeItem::Collect(float pickUpDelay) {
    StartRoutine(DelayedCollect(pickUpDelay));
}

platform::Routine ScavengeItem::DelayedCollect(float pickUpDelay) {
    SendEvent(ScavengeItemEvents::AboutToPickUp);
    if (!PickUpSoundPath.empty()) platform::AudioSystem::Main().PlayOneShot(PickUpSoundPath, {});
    co_await platform::WaitForSeconds(pickUpDelay);
    SendEvent(ScavengeItemEvents::PickUpSuccess);
    Object().SetActive(false);
}

void ScavengeItem::Restore() {
    Object().SetActive(true);
}

} // namespace quelvar
