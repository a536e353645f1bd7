/*
 * Connects the game to the active store service for sign-in and in-app reviews. Start makes the
 * object persistent and requests a sign-in, whose result comes back to ProcessAuthentication and
 * is only logged. ShowInAppReview starts a routine that first requests a review flow and then
 * launches it, waiting for each to finish. Failures end in the log and are not reported to the
 * caller.
 */
#include "frontend/store/SocialPlatformManager.h"

#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/SceneObject.h"
#include "platform/store/StoreService.h"
#include "platform/threading/MainThread.h"

#include <exception>
#include <memory>

namespace quelvar {

using namespace platform;

void SocialPlatformManager::Start() {
    Object().MarkPersistent();
    // The sign-in may answer after this component is destroyed; the weak handle then turns the
    // answer into nothing.
    const Weak<SocialPlatformManager> self(this);
    Authenticate([self](bool success) {
        if (self) self->ProcessAuthentication(success);
    });
}

void SocialPlatformManager::Authenticate(std::function<void(bool)> callback) {
    auto& service = ActiveStoreService();
    // Returning here also means that the callback is not called, so a caller must not wait for it.
    if (!service.HasLocalUser() || service.IsLocalUserAuthenticated()) return;
    try {
        // The sign-in call is handed to the main thread, and the service is looked up again when
        // it runs instead of being captured.
        main_thread::Dispatch(
            [callback = std::move(callback)] { ActiveStoreService().AuthenticateLocalUser(callback); });
    } catch (const std::exception& error) {
        Log::Info("{0}", error.what());
    }
}

bool SocialPlatformManager::IsAuthenticated() {
    try {
        auto& service = ActiveStoreService();
        return service.HasLocalUser() && service.IsLocalUserAuthenticated();
    } catch (const std::exception& error) {
        Log::Info("{0}", error.what());
        // A service that throws counts as not signed in, so callers need no handling of their own.
        return false;
    }
}

void SocialPlatformManager::ProcessAuthentication(bool success) {
    Log::Info(success ? "Authenticated" : "Failed to authenticate");
}

void SocialPlatformManager::ShowInAppReview() {
    try {
        StartRoutine(ReviewRoutine());
    } catch (const std::exception& error) {
        Log::Error("Something went wrong when trying to show new in app review ");
        Log::Error("{0}", error.what());
    }
}

Routine SocialPlatformManager::ReviewRoutine() {
    auto request = ActiveStoreService().RequestReviewFlow();
    // The condition holds its own copy of the request handle and is polled until the store marks
    // it done.
    WaitUntil requested([request] { return request->IsDone; });
    co_await requested;
    if (request->Error != ReviewErrorCode::NoError) {
        Log::Error("{0}", ReviewErrorName(request->Error));
        // Launching needs the request's result, so a failed request ends the routine here.
        co_return;
    }
    auto launch = ActiveStoreService().LaunchReviewFlow(request->Result);
    WaitUntil launched([launch] { return launch->IsDone; });
    co_await launched;
    if (launch->Error != ReviewErrorCode::NoError) Log::Error("{0}", ReviewErrorName(launch->Error));
}

} // namespace quelvar
