/*
 * Keeps the process-wide choice of store service and gives the review error codes their names.
 */
#include "platform/store/StoreService.h"

namespace quelvar::platform {

namespace {

IStoreService* active = nullptr;

} // namespace

std::string_view ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "Unknown";
}

IStoreService& ActiveStoreService() {
    static DesktopStoreService desktop;
    return active ? *active : desktop;
}

void SetActiveStoreService(IStoreService* service) {
    // The pointer is borrowed, so the service must stay alive until it is replaced here.
    active = service;
}

} // namespace quelvar::platform
