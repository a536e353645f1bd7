#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar {

// Shows an item's outline red while active; no run uses it.
class ScavangeItemController : public TZBehaviour {
public:
    static constexpr platform::Color ACTIVE_COLOR{255, 0, 0, 255};

    explicit ScavangeItemController(platform::Weak<platform::SpriteRenderer> outline) : _outline(outline) {}

    void Activate(bool active);

protected:
    // The outline's own colour, to go back to.
    void CustomAwake() override;

private:
    platform::Weak<platform::SpriteRenderer> _outline;
    platform::Color _color{};
};

} // namespace quelvar
