/*
 * Keeps a transparent and an opaque material list for a wall and gives the renderer the opaque
 * one. SetupMaterials fills both from the renderer once, adds the tops from the ship's databases
 * and then tells its listeners. It replaces both lists, so a transparent face set earlier is lost;
 * code that needs one waits for OnMaterialsSetUp.
 */
#include "scavenge/walls/Wall.h"

#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/walls/RoomMaterialsDatabase.h"

#include <algorithm>

namespace quelvar {

namespace {

const Material* FirstTop(const RoomMaterialsDatabase* database) {
    return database && !database->Tops.empty() ? database->Tops.front() : nullptr;
}

} // namespace

void Wall::SetupMaterials() {
    if (_areMaterialsSetUp) return;
    if (auto* renderer = MeshRenderer.Get()) {
        _transparentMaterials = renderer->SharedMaterials();
        _opaqueMaterials = renderer->SharedMaterials();
    }
    if (auto* generator = ShipGenerator::I(); generator && _opaqueMaterials.size() >= 3) {
        const auto* transparentTop = FirstTop(generator->Settings().RoomTransparentMaterialsDatabase);
        const auto* opaqueTop = FirstTop(generator->Settings().RoomMaterialsDatabase);
        // Slots 2 and 3 both take the top material: a list of three gets one, a longer list gets
        // two. A missing or empty database puts null there.
        for (size_t slot = 2; slot < _opaqueMaterials.size() && slot < 4; ++slot) {
            _transparentMaterials[slot] = transparentTop;
            _opaqueMaterials[slot] = opaqueTop;
        }
    }
    ShowOpaque();
    // Set before the event, so a listener that sets a face finds the wall ready and its lists are
    // not read again.
    _areMaterialsSetUp = true;
    OnMaterialsSetUp.Invoke(this);
}

void Wall::SetFace(size_t slot, const Material* transparent, const Material* opaque) {
    // Before the set-up the faces are the renderer's: one face set then must keep the others.
    const auto unset = [](const Material* material) { return material == nullptr; };
    if (!_areMaterialsSetUp && std::ranges::all_of(_opaqueMaterials, unset))
        if (auto* renderer = MeshRenderer.Get()) {
            _transparentMaterials = renderer->SharedMaterials();
            _opaqueMaterials = renderer->SharedMaterials();
        }
    // Growing fills the gap with null, so a slot beyond the end can be written.
    if (_transparentMaterials.size() <= slot) _transparentMaterials.resize(slot + 1);
    if (_opaqueMaterials.size() <= slot) _opaqueMaterials.resize(slot + 1);
    _transparentMaterials[slot] = transparent;
    _opaqueMaterials[slot] = opaque;
    ShowOpaque();
}

void Wall::SetFrontMaterial(const Material* transparent, const Material* opaque) {
    // The front is slot 1, or slot 0 on a flipped wall; the back takes the other.
    SetFace(FlipFace ? 0 : 1, transparent, opaque);
}

void Wall::SetBackMaterial(const Material* transparent, const Material* opaque) {
    SetFace(FlipFace ? 1 : 0, transparent, opaque);
}

void Wall::RemoveSides() {
    if (!CanTrimSideMaterials) return;
    if (_transparentMaterials.size() > 3) _transparentMaterials.resize(3);
    if (_opaqueMaterials.size() > 3) _opaqueMaterials.resize(3);
}

void Wall::ShowOpaque() {
    if (auto* renderer = MeshRenderer.Get()) renderer->SetSharedMaterials(_opaqueMaterials);
}

void BottomCorridorWall::CustomStart() {
    if (auto* generator = ShipGenerator::I()) generator->RegisterCorridorWall(*this);
}

} // namespace quelvar
