#pragma once

#include "core/base/TZAsset.h"
#include "platform/lifetime/Weak.h"
#include "platform/render/FontMaterial.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

#include <utility>
#include <vector>

namespace quelvar {

// Which material each font face is drawn with, paired by index.
class FontMaterialsForLocalization : public TZAsset {
public:
    const std::vector<const platform::FontAsset*>& OriginalFont() const { return _originalFont; }
    const std::vector<const platform::FontMaterial*>& FontMaterial() const { return _fontMaterial; }

    void Load(platform::AssetReader& reader) override;

    std::vector<const platform::FontAsset*> _originalFont;
    std::vector<const platform::FontMaterial*> _fontMaterial;
};

// The label's material follows its face: whenever the face changes, the material paired with
// it is put on the label (the last pair of that face counts); a face without a pair changes
// nothing.
class SetFontMaterial : public platform::Component {
public:
    SetFontMaterial(const FontMaterialsForLocalization* fontData, platform::Weak<platform::Label> textLabel)
        : _fontData(fontData), _textLabel(std::move(textLabel)) {}

    // The face the label draws with now: the entry of the list that stands for it.
    static bool IsFaceOf(const platform::FontAsset& font, const platform::Label& label) {
        return font.Bold == label.Style.Bold;
    }

    const platform::FontAsset* LastFont() const { return _lastFont; }

protected:
    void OnEnable() override { Apply(); }
    void Update() override;

private:
    void Apply();

    const FontMaterialsForLocalization* _fontData;
    platform::Weak<platform::Label> _textLabel;
    const platform::FontAsset* _lastFont = nullptr;
};

} // namespace quelvar
