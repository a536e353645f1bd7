#pragma once

#include "core/random/SRange.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"

namespace quelvar {

namespace platform {
class AssetReader;
}

// One named span of an attribute's values.
class AttributeLevel {
public:
    AttributeLevel() = default;
    // Reads "_range" ("Min", "Max"), "_icon", "_teamIcon", "_name" and "_scavengeValue".
    static AttributeLevel Read(platform::AssetReader& reader);

    const SRange& Range() const { return _range; }
    std::optional<platform::Sprite> Icon() const { return _icon.Get(); }
    std::optional<platform::Sprite> TeamIcon() const { return _teamIcon.Get(); }
    const std::string& IconName() const { return _icon.Name(); }
    const std::string& TeamIconName() const { return _teamIcon.Name(); }
    const platform::LocalizedString& NameTerm() const { return _name; }
    // What the scavenge phase takes from a member at this level.
    float ScavengeValue() const { return _scavengeValue; }

    // Both ends belong to the level.
    bool Contains(float value) const { return _range.Contains(value, true); }

private:
    SRange _range{0, 0};
    AuthoredSprite _icon;
    AuthoredSprite _teamIcon;
    platform::LocalizedString _name;
    float _scavengeValue = 0;
};

} // namespace quelvar
