/*
 * Ties a term to a display callback and keeps it registered with the library from construction to
 * destruction.
 */
#include "platform/l10n/LocalizedLabel.h"

namespace quelvar::platform {

LocalizedLabel::LocalizedLabel(Localization& localization, std::string term, Show show)
    : _localization(localization), _term(std::move(term)), _show(std::move(show)) {
    _localization.AddLocalizeTarget(Target());
    // Registering doesn't call the target, so the first text is shown here.
    Refresh();
}

LocalizedLabel::~LocalizedLabel() {
    _localization.RemoveLocalizeTarget(Target());
}

void LocalizedLabel::SetTerm(std::string term) {
    _term = std::move(term);
    Refresh();
}

void LocalizedLabel::Refresh() {
    _show(_localization.GetTranslation(_term).value_or(_term));
}

// Removal compares delegates, so the destructor must bind the same method and object as the
// constructor did.
Localization::LocalizeTarget LocalizedLabel::Target() {
    return Localization::LocalizeTarget::Bind<&LocalizedLabel::Refresh>(*this);
}

} // namespace quelvar::platform
