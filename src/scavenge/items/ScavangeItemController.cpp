/*
 * Switches the outline between red and the colour saved in CustomAwake, which must therefore run
 * before the first Activate.
 */
#include "scavenge/items/ScavangeItemController.h"

namespace quelvar {

void ScavangeItemController::CustomAwake() {
    if (auto* outline = _outline.Get()) _color = outline->Tint;
}

void ScavangeItemController::Activate(bool active) {
    if (auto* outline = _outline.Get()) outline->Tint = active ? ACTIVE_COLOR : _color;
}

} // namespace quelvar
