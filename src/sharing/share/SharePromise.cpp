/*
 * Runs steps that wait for one another. Require links a step to its requirements' events, and each
 * success removes one requirement until the last one triggers Process. The work then settles the
 * promise through Success or Failure, which passes the result on to the promises that require it.
 */
#include "sharing/share/SharePromise.h"

#include "platform/scene/Component.h"

#include <algorithm>

namespace quelvar {

namespace {

using Handler = GenericEvent<SharePromise&>::Handler;

} // namespace

SharePromise::Ptr SharePromise::Create() {
    return Ptr(new SharePromise());
}

SharePromise::Ptr SharePromise::Create(WorkAction work) {
    auto promise = Create();
    promise->_action = std::move(work);
    return promise;
}

SharePromise::Ptr SharePromise::Create(WorkRoutine work, platform::Component& runner) {
    auto promise = Create();
    promise->_routine = std::move(work);
    promise->_runner = &runner;
    return promise;
}

// Call this before the requirement can finish, because its events are not raised again for a late
// subscriber. The stored pointer also keeps the requirement alive for as long as it is awaited.
void SharePromise::Require(const Ptr& requirement) {
    requirement->OnSuccess.AddOneTime(Handler::Bind<&SharePromise::RequirementMet>(*this));
    requirement->OnFailure.AddOneTime(Handler::Bind<&SharePromise::RequirementFailed>(*this));
    _requirements.push_back(requirement);
}

void SharePromise::Process() {
    // The work runs at most once. Process does not look at _requirements itself, so call it
    // directly only on a promise that has none.
    if (_processing) return;
    _processing = true;
    if (_action) {
        _action(*this);
    } else if (_routine) {
        _runner->StartRoutine(_routine(shared_from_this()));
    } else {
        Success();
    }
}

void SharePromise::Success() {
    if (_finished) return;
    _finished = true;
    // A dependent's RequirementMet may erase the last outside owner while the event is still being
    // raised.
    const auto self = shared_from_this();
    OnSuccess.Invoke(*this);
}

void SharePromise::Failure() {
    if (_finished) return;
    _finished = true;
    // Cuts the links to requirements still pending, so their later results no longer reach this
    // promise.
    for (const auto& requirement : _requirements) {
        requirement->OnSuccess.Remove(Handler::Bind<&SharePromise::RequirementMet>(*this));
        requirement->OnFailure.Remove(Handler::Bind<&SharePromise::RequirementFailed>(*this));
    }
    _requirements.clear();
    // Kept alive through its own handlers, which may drop the last owner.
    const auto self = shared_from_this();
    OnFailure.Invoke(*this);
}

void SharePromise::RequirementMet(SharePromise& requirement) {
    // The requirement's other handler has nothing left to answer.
    requirement.OnFailure.Remove(Handler::Bind<&SharePromise::RequirementFailed>(*this));
    std::erase_if(_requirements, [&requirement](const Ptr& p) { return p.get() == &requirement; });
    // With an upload and a text required, the first success leaves one entry and nothing happens;
    // the second empties the list and starts the work. A promise that has already failed stays
    // idle.
    if (_requirements.empty() && !_finished) Process();
}

void SharePromise::RequirementFailed(SharePromise&) {
    Failure();
}

} // namespace quelvar
