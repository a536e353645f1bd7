#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace quelvar::platform {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

std::string_view ReviewErrorName(ReviewErrorCode code);

// What a finished review request hands to the launch.
struct ReviewInfo {};

// One step of the store's review flow; it completes on the main thread.
struct ReviewOperation {
    bool IsDone = false;
    ReviewErrorCode Error = ReviewErrorCode::NoError;
    ReviewInfo Result;
};

// The store's games service and in-app review, as the game reaches them.
class IStoreService {
public:
    virtual ~IStoreService() = default;

    virtual bool HasLocalUser() const = 0;
    virtual bool IsLocalUserAuthenticated() const = 0;
    // The callback gets the outcome, possibly from another thread.
    virtual void AuthenticateLocalUser(std::function<void(bool)> callback) = 0;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// Desktop and headless runs have no store: the player is never signed in and a review cannot start.
class DesktopStoreService : public IStoreService {
public:
    bool HasLocalUser() const override { return true; }
    bool IsLocalUserAuthenticated() const override { return false; }
    void AuthenticateLocalUser(std::function<void(bool)> callback) override {
        if (callback) callback(false);
    }
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        return std::make_shared<ReviewOperation>(
            ReviewOperation{true, ReviewErrorCode::PlayStoreNotFound, {}});
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
        return std::make_shared<ReviewOperation>(
            ReviewOperation{true, ReviewErrorCode::ErrorLaunchingFlow, {}});
    }
};

// The active social platform: the desktop one unless another was made active (tests).
IStoreService& ActiveStoreService();
// None goes back to the desktop service.
void SetActiveStoreService(IStoreService* service);

} // namespace quelvar::platform
