/*
 * Loads fonts and materials paired by index, and searches those pairs for a label's material when
 * it is enabled and when its face no longer matches the remembered font.
 */
#include "frontend/adaptation/FontMaterials.h"

#include "platform/assets/AssetReader.h"

namespace quelvar {

using namespace platform;

void FontMaterialsForLocalization::Load(AssetReader& reader) {
    reader.ReferenceList("_originalFont", _originalFont);
    reader.ReferenceList("_fontMaterial", _fontMaterial);
}

void SetFontMaterial::Update() {
    const auto* label = _textLabel.Get();
    if (label && !(_lastFont && IsFaceOf(*_lastFont, *label))) Apply();
}

void SetFontMaterial::Apply() {
    auto* label = _textLabel.Get();
    if (!label || !_fontData) return;
    const auto& fonts = _fontData->OriginalFont();
    const auto& materials = _fontData->FontMaterial();
    for (size_t i = 0; i < fonts.size(); ++i) {
        if (!fonts[i] || !IsFaceOf(*fonts[i], *label)) continue;
        // A font beyond the end of the material list clears the label's material: with 3 fonts and
        // 2 materials, index 2 gives null.
        label->Material = i < materials.size() ? materials[i] : nullptr;
        _lastFont = fonts[i];
    }
}

} // namespace quelvar
