/*
 * Holds at most one manager for the whole process, as a raw pointer paired with a weak lifetime
 * token.
 */
#include "graph/events/EventManagerService.h"

#include "platform/errors/EngineException.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

struct Installed {
    IEventManagerService* Service = nullptr;
    std::weak_ptr<const void> Lifetime;
};

Installed& Slot() {
    static Installed installed;
    return installed;
}

} // namespace

void EventManagerService::Install(IEventManagerService& service, std::weak_ptr<const void> lifetime) {
    Slot() = {&service, std::move(lifetime)};
}

void EventManagerService::Uninstall(const IEventManagerService& service) {
    // Comparing addresses keeps the late uninstall of a replaced manager from removing its
    // successor.
    if (Slot().Service == &service) Slot() = {};
}

IEventManagerService& EventManagerService::Get(std::string_view operation) {
    const auto& installed = Slot();
    // The slot does not own the manager, so the token is tested before the pointer is
    // dereferenced.
    if (!installed.Service || installed.Lifetime.expired()) {
        throw platform::EngineException(fmt::format(
            "There is no survival event manager in the scene, so {0} is not available", operation));
    }
    return *installed.Service;
}

} // namespace quelvar
