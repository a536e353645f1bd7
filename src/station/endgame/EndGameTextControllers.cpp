/*
 * Writes text and colour to labels held by weak reference, so each method does nothing to a label
 * that is gone.
 */
#include "station/endgame/EndGameTextControllers.h"

#include "outcomes/endgame/EndGameTexts.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace quelvar {

void EndGameTextController::SetText(const std::string& text) {
    if (auto* label = _textLabel.Get()) label->Text = text;
}

void DynamicEndGameTextController::RefreshText() {
    auto* label = _textLabel.Get();
    // A term with no translation shows an empty label and logs nothing; only a missing text or an
    // empty term reaches the warning below.
    if (_text && !_text->RuntimeValue().Term.empty()) {
        if (label)
            label->Text =
                platform::Localization::Instance().GetTranslation(_text->RuntimeValue().Term).value_or("");
        return;
    }
    platform::Log::Warning("Runtime term is null/empty in dynamic text {0}", Object().Name());
    if (label) label->Text.clear();
}

void DynamicEndGameTextController::HideText() {
    if (auto* label = _textLabel.Get()) label->Text.clear();
}

void FontColorSetter::Awake() {
    if (auto* label = _text.Get()) label->Style.Color = _colorToSet;
}

} // namespace quelvar
