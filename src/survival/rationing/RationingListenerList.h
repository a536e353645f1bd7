#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/lifetime/Delegate.h"

#include <vector>

namespace quelvar {

// The screens' callbacks for a change of the day's rations.
class RationingListenerList : public platform::DataAsset {
public:
    using OnRationingChanged = platform::Delegate<void()>;

    void Load(platform::AssetReader&) override {}

    // No test for repeats.
    void Register(OnRationingChanged callback) { _listeners.push_back(std::move(callback)); }
    // Removes one equal callback.
    void Unregister(const OnRationingChanged& callback);
    // Calls every live callback in list order.
    void RationingChanged() const;
    // The same, as a step of the night, so that the screens refresh after it.
    void UpdateRationingOnEndOfDay() { RationingChanged(); }

private:
    std::vector<OnRationingChanged> _listeners;
};

} // namespace quelvar
