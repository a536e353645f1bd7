#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/lifetime/Delegate.h"
#include "station/windows/LampsUpdateNotifier.h"

#include <vector>

namespace quelvar {

// The console lamps' refresh callbacks, run by the night's "Visuals" layer
// and whenever a station window closes.
class ComputerLampsListenerList : public platform::DataAsset, public LampsUpdateNotifier {
public:
    using OnLampsChanged = platform::Delegate<void()>;

    void Load(platform::AssetReader&) override {}

    void Register(OnLampsChanged callback) { _listeners.push_back(std::move(callback)); }
    // Removes one equal callback.
    void Unregister(const OnLampsChanged& callback);
    void UpdateLampsOnEndOfDay() const;
    void NotifyOnLampsUpdate() override { UpdateLampsOnEndOfDay(); }

private:
    std::vector<OnLampsChanged> _listeners;
};

} // namespace quelvar
