#pragma once

#include "core/framework/BaseController.h"
#include "core/framework/BasicStateMachine.h"

namespace quelvar::framework {

// Drives the BasicFSM of its own object; a controller created without a
// machine makes one for it.
class BasicFSMController : public BaseController<BasicStateMachine> {
protected:
    void CustomAwake() override;
};

} // namespace quelvar::framework
