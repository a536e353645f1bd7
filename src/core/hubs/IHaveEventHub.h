#pragma once

#include "core/hubs/EventHub.h"
#include "core/hubs/IActorBrain.h"

namespace quelvar {

// An event source: the hub it raises its events on. A source gives its own
// keyed hub; a global hub gives its plain relay hub.
template <typename T1, typename T2, typename T3> class IHaveEventHub : public IActorBrain {
public:
    virtual quelvar::EventHub<T1, T2, T3>& EventHub() = 0;
};

} // namespace quelvar
