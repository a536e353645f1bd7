#pragma once

#include "core/base/TZBehaviour.h"
#include "core/hubs/IOnEventHandler.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

// A test that the first handler on the same object applies to every event
// before handling it, from this component's start on.
template <typename T1, typename T2, typename T3> class EventFilters : public TZBehaviour {
public:
    virtual bool IsMatch(T1* sender, const T2& record) = 0;

protected:
    void CustomStart() override {
        if (auto* handler = this->Object().template GetComponent<IOnEventHandler<T1, T2, T3>>())
            handler->SetFilter(this);
        else
            platform::Log::Warning("EventFilters has no handler to filter: {0}", Describe());
    }
};

} // namespace quelvar
