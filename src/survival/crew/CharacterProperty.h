#pragma once

#include "core/base/TZAsset.h"
#include "graph/values/GraphIdentity.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"

#include <string>
#include <string_view>

namespace quelvar {

// Base of the identifier assets that describe crew members: statuses, needs,
// attributes and personality profiles. Two properties are one when their Ids
// match, whatever their kind or asset.
class CharacterProperty : public TZAsset, public IListIdentity {
public:
    void Load(platform::AssetReader& reader) override;

    // The display name; DataAsset::Name() stays the asset's own name.
    const platform::LocalizedString& NameTerm() const { return _name; }
    const platform::LocalizedString& Description() const { return _description; }
    std::optional<platform::Sprite> Icon() const { return _icon.Get(); }

    const std::string& Id() const { return Guid(); }
    bool Is(std::string_view id) const { return Id() == id; }
    bool Equals(const CharacterProperty* other) const { return other && other->Id() == Id(); }
    const std::string& ListIdentity() const override { return Id(); }

private:
    platform::LocalizedString _name;
    platform::LocalizedString _description;
    AuthoredSprite _icon;
};

} // namespace quelvar
