#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/lifetime/Delegate.h"
#include "station/windows/LampsUpdateNotifier.h"

#include <cstddef>
#include <vector>

namespace quelvar {

// The lamp-update callbacks of the station (console lamps, system props, first-day hints), in
// registration order, duplicates allowed; run whenever a station window closes and by the
// night's "Visuals" layer.
class ComputerLampsListenerList : public platform::DataAsset, public LampsUpdateNotifier {
public:
    using OnLampsUpdate = platform::Delegate<void()>;

    void Load(platform::AssetReader&) override {}

    void RegisterOnLampsUpdate(OnLampsUpdate callback) { _lampsUpdates.push_back(std::move(callback)); }
    // Removes the first equal callback.
    void UnregisterOnLampsUpdate(const OnLampsUpdate& callback);
    int Count() const { return static_cast<int>(_lampsUpdates.size()); }

    // Calls every callback in list order, also those added meanwhile. A callback that removes
    // itself or one already called skips no one (the day-2 hints leave during the walk).
    void NotifyOnLampsUpdate() override;
    void UpdateLampsOnEndOfDay() { NotifyOnLampsUpdate(); }

private:
    std::vector<OnLampsUpdate> _lampsUpdates;
    // The next index of every walk in progress; a callback may close a window, which walks again.
    std::vector<std::size_t*> _walks;
};

} // namespace quelvar
