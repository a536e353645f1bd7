#pragma once

#include "core/base/TZAsset.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"

#include <string>

namespace quelvar {

// One kind of raw resource (chemicals, minerals, power), compared by its id.
class Resource : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::string& ID() const { return _id; }
    // The display name; DataAsset::Name() stays the asset's own name.
    const platform::LocalizedString& NameTerm() const { return _name; }
    std::optional<platform::Sprite> Icon() const { return _icon.Get(); }
    const std::string& IconName() const { return _icon.Name(); }
    const platform::LocalizedString& IconTerm() const { return _iconTerm; }
    // The translated name; the term without a translation; the asset's name without a term.
    std::string DisplayName() const;

    bool Equals(const Resource* other) const { return other && other->_id == _id; }

private:
    std::string _id;
    platform::LocalizedString _name;
    AuthoredSprite _icon;
    platform::LocalizedString _iconTerm;
};

} // namespace quelvar
