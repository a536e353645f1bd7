/*
 * Copies materials and a shared alpha onto the sprite parts; either setter reapplies both to all
 * parts that still exist.
 */
#include "scavenge/walls/MaterialRenderer.h"

#include "scavenge/walls/Material.h"

namespace quelvar {

void MaterialRenderer::SetSharedMaterials(MaterialSet materials) {
    _materials = std::move(materials);
    Apply();
}

void MaterialRenderer::SetAlpha(float alpha) {
    _alpha = alpha;
    Apply();
}

void MaterialRenderer::Apply() {
    for (size_t i = 0; i < Parts.size(); ++i) {
        auto* part = Parts[i].Get();
        if (!part) continue;
        // Slots past the end count as empty: three materials for four parts disable the last part.
        const Material* material = i < _materials.size() ? _materials[i] : nullptr;
        // A part without a material is not drawn (a trimmed side).
        part->SetEnabled(material != nullptr);
        if (!material) continue;
        part->Tint = material->Tint;
        // Without a sprite name, the picture of an earlier material is cleared.
        part->Picture = material->Sprite.Name().empty() ? std::nullopt : material->Sprite.Get();
        part->Alpha = _alpha;
    }
}

} // namespace quelvar
