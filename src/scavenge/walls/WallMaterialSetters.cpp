/*
 * Puts authored materials on a wall's faces at start. The back face is set at once; the front
 * waits for OnMaterialsSetUp unless the wall is already set up.
 */
#include "scavenge/walls/WallMaterialSetters.h"

namespace quelvar {

namespace {

using SetUpHandler = GenericEvent<Wall*>::Handler;

} // namespace

void BackWallMaterialSetter::CustomStart() {
    if (auto* wall = Wall.Get()) wall->SetBackMaterial(TransparentMaterial, Material);
}

void FrontWallMaterialSetter::CustomStart() {
    auto* wall = Wall.Get();
    if (!wall) return;
    if (wall->AreMaterialsSetUp()) {
        Apply(wall);
    } else {
        wall->OnMaterialsSetUp.AddOneTime(SetUpHandler::Bind<&FrontWallMaterialSetter::Apply>(*this));
    }
}

void FrontWallMaterialSetter::CustomTeardown() {
    // Withdraws a handler that may still be waiting, so the wall does not call a setter that is
    // gone.
    if (auto* wall = Wall.Get())
        wall->OnMaterialsSetUp.Remove(SetUpHandler::Bind<&FrontWallMaterialSetter::Apply>(*this));
    WallMaterialSetter::CustomTeardown();
}

void FrontWallMaterialSetter::Apply(quelvar::Wall* wall) {
    if (wall) wall->SetFrontMaterial(TransparentMaterial, Material);
}

} // namespace quelvar
