#pragma once

#include "platform/scene/Component.h"

namespace quelvar::framework {

// Marks a connection of the development tools.
class IDTConnection {
protected:
    ~IDTConnection() = default;
};

// How often the development tools hear of manager commands, in seconds.
class DTManagerCommandUpdateNotifier : public platform::Component {
public:
    float _DTManagerNotificationPeriod = 2;
};

} // namespace quelvar::framework
