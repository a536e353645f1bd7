#pragma once

#include "platform/lifetime/Trackable.h"

namespace quelvar {

// What a tooltip trigger has to say; its panel's handler turns it into text.
class TooltipContent : public platform::Trackable {
public:
    virtual ~TooltipContent() = default;
    virtual bool IsValid() const = 0;
};

} // namespace quelvar
