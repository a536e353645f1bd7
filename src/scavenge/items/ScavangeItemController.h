#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar {

// Shows an item's outline red while active. Every hunt item carries one; nothing in
// the run activates it.
class ScavangeItemController : public TZBehaviour {
public:
    static constexpr platform::Color ACTIVE_COLOR{255, 0, 0, 255};

    void Activate(bool active);

    platform::Weak<platform::SpriteRenderer> _outline;

protected:
    // The outline's own colour, to go back to.
    void CustomAwake() override;

private:
    platform::Color _color{};
};

} // namespace quelvar
