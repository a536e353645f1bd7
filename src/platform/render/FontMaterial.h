#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/render/Color.h"

namespace quelvar::platform {

// One face of the game's font family, as content names it: the regular face, or the bold one
// that labels with a bold style draw with.
class FontAsset : public DataAsset {
public:
    bool Bold = false;

    void Load(AssetReader& reader) override;
};

// How a label draws its text: the face colour tints the label's own, under an outline.
class FontMaterial : public DataAsset {
public:
    Color FaceColor{255, 255, 255, 255};
    Color OutlineColor{0, 0, 0, 255};
    // In reference pixels; 0 draws no outline.
    float OutlineWidth = 0;

    void Load(AssetReader& reader) override;
};

} // namespace quelvar::platform
