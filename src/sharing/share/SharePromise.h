#pragma once

#include "core/events/GenericEvent.h"
#include "platform/lifetime/Trackable.h"
#include "platform/loop/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace quelvar::platform {
class Component;
}

namespace quelvar {

// One step of a sharing flow. It runs its work once every promise it requires
// has succeeded; a requirement's failure fails it, but its own failure never
// travels down to its requirements. A finished promise ignores further results.
// Main thread only.
class SharePromise : public platform::Trackable, public std::enable_shared_from_this<SharePromise> {
public:
    using Ptr = std::shared_ptr<SharePromise>;
    using WorkAction = std::function<void(SharePromise&)>;
    using WorkRoutine = std::function<platform::Routine(Ptr)>;

    // Without work it succeeds as soon as it is processed.
    static Ptr Create();
    static Ptr Create(WorkAction work);
    // The routine runs on the component, and ends with it.
    static Ptr Create(WorkRoutine work, platform::Component& runner);

    void Require(const Ptr& requirement);
    void Process();
    void Success();
    void Failure();
    void Resolve(bool ok) { ok ? Success() : Failure(); }

    bool IsFinished() const { return _finished; }
    bool IsProcessing() const { return _processing; }
    size_t RequirementCount() const { return _requirements.size(); }

    float Progress = 0;
    GenericEvent<SharePromise&> OnSuccess;
    GenericEvent<SharePromise&> OnFailure;

private:
    SharePromise() = default;

    void RequirementMet(SharePromise& requirement);
    void RequirementFailed(SharePromise& requirement);

    std::vector<Ptr> _requirements;
    WorkAction _action;
    WorkRoutine _routine;
    platform::Component* _runner = nullptr;
    bool _processing = false;
    bool _finished = false;
};

} // namespace quelvar
