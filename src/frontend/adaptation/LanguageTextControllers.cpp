/*
 * Keeps a label's style in step with the current language. The base class registers OnLocalize
 * with the localisation in Awake and withdraws it in OnDestroy. OnLocalize hands the label and the
 * language to the subclass's Apply, which picks a value and writes it into the style.
 */
#include "frontend/adaptation/LanguageTextControllers.h"

#include "platform/l10n/Localization.h"

#include <algorithm>
#include <stdexcept>

namespace quelvar {

void LanguageTextController::Awake() {
    platform::Localization::Instance().AddLocalizeTarget(
        platform::Localization::LocalizeTarget::Bind<&LanguageTextController::OnLocalize>(*this));
}

void LanguageTextController::OnEnable() {
    // Catches up with the current language at once, without waiting for the next change.
    OnLocalize();
}

void LanguageTextController::OnDestroy() {
    // The target points at this object, so it must not outlive it. Bind names the same method and
    // object as in Awake so that the two match.
    platform::Localization::Instance().RemoveLocalizeTarget(
        platform::Localization::LocalizeTarget::Bind<&LanguageTextController::OnLocalize>(*this));
}

void LanguageTextController::OnLocalize() {
    if (auto* label = _textField.Get()) Apply(*label, platform::Localization::Instance().CurrentLanguage());
}

void from_json(const platform::json::Json& value, FontStyleFlag& flag) {
    const auto name = value.get<std::string>();
    static constexpr std::pair<const char*, FontStyleFlag> NAMES[] = {
        {"Bold", FontStyleFlag::Bold},
        {"Italic", FontStyleFlag::Italic},
        {"Underline", FontStyleFlag::Underline},
        {"Strikethrough", FontStyleFlag::Strikethrough}};
    const auto* found =
        std::ranges::find(NAMES, name, [](const auto& entry) { return std::string(entry.first); });
    // Names match exactly, case included, so "bold" throws.
    if (found == std::end(NAMES)) throw std::invalid_argument("no font style \"" + name + "\"");
    flag = found->second;
}

void LanguageTextStyleController::Set(platform::Label& label, const std::vector<FontStyleFlag>& flags) {
    auto& style = label.Style;
    // Clearing all four first keeps the previous language's flags from lingering: going from
    // {Bold} to {Italic} leaves italic only, and an empty list gives the normal style.
    style.Bold = style.Italic = style.Underline = style.Strikethrough = false;
    for (const auto flag : flags) {
        switch (flag) {
        case FontStyleFlag::Bold:
            style.Bold = true;
            break;
        case FontStyleFlag::Italic:
            style.Italic = true;
            break;
        case FontStyleFlag::Underline:
            style.Underline = true;
            break;
        case FontStyleFlag::Strikethrough:
            style.Strikethrough = true;
            break;
        }
    }
}

void MultiLanguageTextSizeController::Apply(platform::Label& label, const std::string& language) {
    const auto found =
        std::ranges::find(_languageFontSizeCorrections, language, &LanguageFontSizeCorrection::Language);
    // Writing the original back undoes an earlier correction: with an entry of 24 and an original
    // of 30, leaving that language returns the label from 24 to 30.
    label.Style.FontSize =
        found != _languageFontSizeCorrections.end() ? found->CorrectFontSize : _originalFontSize;
}

} // namespace quelvar
