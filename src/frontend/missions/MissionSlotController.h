#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace quelvar {

namespace platform {
class Image;
class Label;
class Widget;
} // namespace platform

class Mission;

// One picture of the carousel (and the description panel's picture): the mission's image,
// and over a locked mission the first requirement's medal and count.
class MissionSlotController : public platform::Component {
public:
    platform::Weak<platform::Widget> _lockedMission;
    platform::Weak<platform::Image> _missionImage;
    platform::Weak<platform::Image> _medalImage;
    platform::Weak<platform::Label> _medalCount;

    Mission* GetMission() const { return _mission; }
    // None empties the slot.
    void SetMissionData(Mission* mission);
    // The number of the mission's first requirement; 0 without one.
    static int32_t GetRequiredAmountOfMedalsToUnlockMission(const Mission& mission);

private:
    Mission* _mission = nullptr;
};

} // namespace quelvar
