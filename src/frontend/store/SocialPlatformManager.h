#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

#include <functional>

namespace quelvar {

// Signs the player in to the store's games service and runs the store's in-app review. Lives for the
// whole process; the newest one is the instance.
class SocialPlatformManager : public platform::Component {
public:
    SocialPlatformManager() { _instance = this; }

    static SocialPlatformManager* Instance() { return _instance.Get(); }

    void ShowInAppReview();
    // Nothing without a local user or when already signed in.
    static void Authenticate(std::function<void(bool)> callback);
    static bool IsAuthenticated();
    void ProcessAuthentication(bool success);

protected:
    void Start() override;

private:
    platform::Routine ReviewRoutine();

    inline static platform::Weak<SocialPlatformManager> _instance;
};

} // namespace quelvar
