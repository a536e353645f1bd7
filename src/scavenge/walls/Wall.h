#pragma once

#include "core/base/TZBehaviour.h"
#include "core/events/GenericEvent.h"
#include "platform/lifetime/Weak.h"
#include "scavenge/walls/MaterialRenderer.h"

namespace quelvar {

class CameraTransparencyWall;

// A wall piece with an opaque and a see-through material set. Slots 0 and 1
// are its faces (1 the front unless FlipFace), 2 its top, 3 its sides.
class Wall : public TZBehaviour {
public:
    GenericEvent<Wall*> OnTransparent;
    GenericEvent<Wall*> OnMaterialsSetUp;
    bool FlipFace = false;
    platform::Weak<MaterialRenderer> MeshRenderer;
    platform::Weak<CameraTransparencyWall> Transparency;
    bool CanTrimSideMaterials = true;

    bool AreMaterialsSetUp() const { return _areMaterialsSetUp; }
    virtual bool CanBeTransparent() const { return _canBeTransparent; }
    virtual void SetCanBeTransparent(bool value) { _canBeTransparent = value; }
    const MaterialSet& TransparentMaterials() const { return _transparentMaterials; }
    const MaterialSet& OpaqueMaterials() const { return _opaqueMaterials; }

    // Once only; the tops come from the open ship's databases.
    void SetupMaterials();
    void SetFrontMaterial(const Material* transparent, const Material* opaque);
    void SetBackMaterial(const Material* transparent, const Material* opaque);
    void SetFrontMaterial(const Material* material) { SetFrontMaterial(material, material); }
    void SetBackMaterial(const Material* material) { SetBackMaterial(material, material); }
    // Leaves the renderer as it is.
    void RemoveSides();

protected:
    void CustomTeardown() override { OnTransparent.Clear(); }

private:
    void SetFace(size_t slot, const Material* transparent, const Material* opaque);
    void ShowOpaque();

    bool _areMaterialsSetUp = false;
    bool _canBeTransparent = false;
    MaterialSet _transparentMaterials{nullptr, nullptr, nullptr};
    MaterialSet _opaqueMaterials{nullptr, nullptr, nullptr};
};

// The corridor's bottom walls always turn see-through.
class BottomCorridorWall : public Wall {
public:
    bool CanBeTransparent() const override { return true; }
    void SetCanBeTransparent(bool) override {}

protected:
    void CustomStart() override;
};

} // namespace quelvar
