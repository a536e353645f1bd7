#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"
#include "platform/render/Color.h"

#include <vector>

namespace quelvar {

class AuthoredSprite;
class ScavangeItemData;
namespace platform {
class Image;
}

// One slot of the hand bar: shows an empty hand or what it carries.
class HandUI : public EventSource<HandUI, EventHubArgument<HandUIEvents>, HandUIEvents> {
public:
    static constexpr platform::Color OPAQUE_WHITE{255, 255, 255, 255};

    platform::Weak<platform::Image> _img;

    void Init(float delayPerWeight, float pickUpDelay);
    // Appears after index times the per-weight delay.
    void Show(int index);
    void Hide();
    // After k per-weight delays it is about to show the item, and shows it a pick-up delay later.
    void SetHands(const ScavangeItemData& data, int k, platform::Color color);
    // Drops any filling still under way: the drop ends what was picked during it.
    void ClearHands(const AuthoredSprite& sprite);
    void AboutToClearHands() { SendEvent(HandUIEvents::AboutToClearHands); }
    void NotEnoughHands() { SendEvent(HandUIEvents::PickUpFail_NotEnoughHands); }
    void NoItemAvailable() { SendEvent(HandUIEvents::PickUpFail_NoItemAvailable); }

private:
    platform::Routine DelayedShow(int index);
    platform::Routine DelayedSetHands(const ScavangeItemData* data, int k, platform::Color color);

    float _delayPerWeight = 0;
    float _pickUpDelay = 0;
    std::vector<platform::RoutineHandle> _fillings;
};

} // namespace quelvar
