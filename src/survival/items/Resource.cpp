/*
 * Reads one kind of resource from its asset and picks the text that is shown for it.
 */
#include "survival/items/Resource.h"

#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"

namespace quelvar {

void Resource::Load(platform::AssetReader& reader) {
    // The id alone is required, since Equals compares nothing else; the other fields may be
    // missing.
    _id = reader.Required<std::string>("_id");
    _name.Term = reader.Optional<std::string>("Name");
    _icon = AuthoredSprite::Read(reader, "_icon");
    _iconTerm.Term = reader.Optional<std::string>("_iconTerm");
}

std::string Resource::DisplayName() const {
    if (auto translated = platform::Localization::Instance().GetTranslation(_name.Term)) return *translated;
    return _name.Term.empty() ? Name() : _name.Term;
}

} // namespace quelvar
