#pragma once

#include "platform/l10n/LocalizedLabel.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

#include <string>

namespace quelvar {

// Keeps a label of the scene in the current language for as long as the component lives.
class LocalizedText : public platform::Component {
public:
    LocalizedText(platform::Weak<platform::Label> label, std::string term);

    const std::string& Term() const { return _localized.Term(); }
    // Shows the new term's text now and at every later localisation.
    void SetTerm(std::string term) { _localized.SetTerm(std::move(term)); }

private:
    platform::LocalizedLabel _localized;
};

} // namespace quelvar
