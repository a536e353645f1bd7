#pragma once

#include "core/base/TZAsset.h"
#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "station/shipview/CharacterBody.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class SceneObject;
}

// A node of a body template's part tree: an object with a sprite, and the part data when it
// is a body part (a node without it only groups its children).
struct BodyTemplateNode {
    std::string Name;
    std::string Sprite;
    platform::Rect Area;
    platform::Color Tint{255, 255, 255, 255};
    int Order = 0;
    std::optional<CharacterBodyPart> Data;
    std::vector<BodyTemplateNode> Children;

    void Load(platform::AssetReader& reader);
};

// A crew member's body as authored: the body's settings and its part tree. Members name
// theirs by the asset's name in `_bodyTemplate`.
class CharacterBodyTemplate : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    // Builds the body under the parent, for the member; its parts register as they awake.
    CharacterBody& Instantiate(platform::SceneObject& parent, Character* character) const;

    const CharacterBodySettings& Settings() const { return _settings; }
    const std::vector<BodyTemplateNode>& Parts() const { return _parts; }

private:
    CharacterBodySettings _settings;
    std::vector<BodyTemplateNode> _parts;
};

} // namespace quelvar
