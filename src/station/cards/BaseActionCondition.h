#pragma once

#include "platform/render/Sprite.h"

#include <optional>

namespace quelvar {

// An option of a picture choice: it decides whether its card can be tapped and
// holds its own selection while its card is the picked one.
class BaseActionCondition {
public:
    virtual ~BaseActionCondition() = default;

    virtual std::optional<platform::Sprite> GetSprite() const = 0;
    virtual bool CanSelect() const = 0;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

} // namespace quelvar
