#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "scavenge/walls/Wall.h"

namespace quelvar {

class Material;

// The wall and the pair of materials an authored face override puts on it.
class WallMaterialSetter : public TZBehaviour {
public:
    platform::Weak<quelvar::Wall> Wall;
    const quelvar::Material* TransparentMaterial = nullptr;
    const quelvar::Material* Material = nullptr;
};

// An authored override of one wall's back face, applied on the first frame.
class BackWallMaterialSetter : public WallMaterialSetter {
protected:
    void CustomStart() override;
};

// An authored override of one wall's front face. Setting up the wall's materials would
// overwrite it, so it waits for that when it has not happened yet.
class FrontWallMaterialSetter : public WallMaterialSetter {
protected:
    // References resolve once the scene file is read, so the first frame is the earliest.
    void CustomStart() override;
    void CustomTeardown() override;

private:
    void Apply(quelvar::Wall* wall);
};

} // namespace quelvar
