/*
 * Makes the first resolver to awake the scene's one and gives that place up at teardown.
 */
#include "core/hubs/GlobalEventHubResolver.h"

namespace quelvar {

void GlobalEventHubResolver::CustomAwake() {
    if (_instance) {
        platform::Log::Error("GlobalEventHubResolver: a second resolver exists in the scene; {0} is ignored",
                             Describe());
        return;
    }
    _instance = this;
}

void GlobalEventHubResolver::CustomTeardown() {
    // An ignored duplicate must not unregister the resolver in use.
    if (_instance.Get() == this) _instance.Reset();
}

} // namespace quelvar
