/*
 * Turns the avatar's contact with the trigger into a call on its controller and then an event.
 * Other bodies cause neither.
 */
#include "scavenge/items/RescurePodEntrance.h"

#include "platform/scene/SceneObject.h"
#include "scavenge/actor/PlayerController.h"

namespace quelvar {

namespace {

// The controller on the body the collider belongs to; none for other bodies.
PlayerController* AvatarOf(platform::Collider& collider) {
    // The controller may sit above the collider's object, so the walk goes up until one is found.
    for (auto* object = &collider.Object(); object; object = object->Parent())
        if (auto* controller = object->GetComponent<PlayerController>()) return controller;
    return nullptr;
}

} // namespace

void RescurePodEntrance::OnTriggerEnter(platform::Collider& other) {
    auto* avatar = AvatarOf(other);
    if (!avatar) return;
    // The avatar is told before the event goes out, and the exit keeps the same order.
    avatar->RescuePodEnter();
    SendEvent(RescurePodEntranceEvents::Actor_Entered);
}

void RescurePodEntrance::OnTriggerExit(platform::Collider& other) {
    auto* avatar = AvatarOf(other);
    if (!avatar) return;
    avatar->RescuePodExit();
    SendEvent(RescurePodEntranceEvents::Actor_Exited);
}

} // namespace quelvar
