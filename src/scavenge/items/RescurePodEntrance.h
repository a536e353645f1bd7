#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"
#include "platform/physics/Colliders.h"

namespace quelvar {

// The rescue pod's trigger volume: tells the avatar that enters or leaves it,
// then raises its own event.
class RescurePodEntrance : public EventSource<RescurePodEntrance, EventHubArgument<RescurePodEntranceEvents>,
                                              RescurePodEntranceEvents>,
                           public platform::IPhysicsListener {
public:
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
};

} // namespace quelvar
