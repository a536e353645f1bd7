/*
 * Fills in a missing state machine on awake by wrapping the BasicFSM found on the same object; one
 * already set is kept.
 */
#include "core/framework/BasicFSMController.h"

#include "platform/scene/SceneObject.h"

namespace quelvar::framework {

void BasicFSMController::CustomAwake() {
    if (StateMachine()) return;
    auto stateMachine = std::make_shared<BasicStateMachine>();
    stateMachine->AssignMachine(Object().GetComponent<BasicFSM>());
    SetStateMachine(std::move(stateMachine));
}

} // namespace quelvar::framework
