#pragma once

#include "platform/l10n/Localization.h"
#include "platform/lifetime/Trackable.h"

#include <functional>
#include <string>

namespace quelvar::platform {

// Keeps one shown text in the current language: it shows its term's
// translation now and again whenever the library localises every text. A term
// without translation shows the term itself, so missing texts stand out.
// The library must outlive the label.
class LocalizedLabel : public Trackable {
public:
    using Show = std::function<void(const std::string&)>;

    LocalizedLabel(Localization& localization, std::string term, Show show);
    ~LocalizedLabel() override;
    LocalizedLabel(const LocalizedLabel&) = delete;
    LocalizedLabel& operator=(const LocalizedLabel&) = delete;

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);
    void Refresh();

private:
    Localization::LocalizeTarget Target();

    Localization& _localization;
    std::string _term;
    Show _show;
};

} // namespace quelvar::platform
