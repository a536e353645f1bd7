#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"

namespace quelvar {

namespace platform {
class Image;
class Label;
} // namespace platform

class Medal;

// The player's count of one medal kind out of all there are.
class MedalCounterController : public platform::Component {
public:
    Medal* _medal = nullptr;
    platform::Weak<platform::Label> _currentAmount;
    platform::Weak<platform::Label> _maxAmount;
    platform::Weak<platform::Image> _medalImage;

protected:
    void Start() override;
};

} // namespace quelvar
