#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/render/Color.h"

#include <string>

namespace quelvar::platform {
class SpriteRenderer;
}

namespace quelvar {

class ScavangeItemData;

// An item lying on the ship as an event source; it joins the global item hub
// when created.
class ScavengeItem
    : public EventSource<ScavengeItem, EventHubArgument<ScavengeItemEvents>, ScavengeItemEvents> {
public:
    static constexpr platform::Color RED{255, 0, 0, 255};
    static constexpr platform::Color GREEN{0, 255, 0, 255};
    static constexpr platform::Color WHITE{255, 255, 255, 255};

    platform::Weak<platform::SpriteRenderer> outline;
    std::string PickUpSoundPath;

    const ScavangeItemData* ScavengeItemData() const { return _scavangeItemData; }
    void SetScavengeItemData(const ScavangeItemData* data) { _scavangeItemData = data; }
    bool CanBeCollected() const { return _canBeCollected; }
    // The outline shows while it can be collected.
    void SetCanBeCollected(bool value);
    // Red when the free hands cannot carry it, else green.
    void Highlight(int freeHands);
    void DeHighLight();
    // Raises AboutToPickUp now and PickUpSuccess after the delay, then leaves the floor.
    void Collect(float pickUpDelay);
    void Restore();

protected:
    void CustomAwake() override;

private:
    platform::Routine DelayedCollect(float pickUpDelay);

    const ScavangeItemData* _scavangeItemData = nullptr;
    bool _canBeCollected = true;
};

} // namespace quelvar
