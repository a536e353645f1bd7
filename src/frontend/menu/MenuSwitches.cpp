/*
 * Small menu components that set objects, a label or a toggle from their own fields in a lifecycle
 * callback, not every frame.
 */
#include "frontend/menu/MenuSwitches.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void DisableOnMobiles::Awake() {
    for (const auto& object : ObjectsToEnable)
        if (object) object->SetActive(true);
    // Runs second, so an object in both lists ends switched off.
    for (const auto& object : ObjectsToDisable)
        if (object) object->SetActive(false);
}

void LocalizeMultiTexts::SetTexts() {
    if (!label) return;
    std::string text;
    // A term without a translation still adds an empty line, so the lines after it keep their
    // place.
    for (const auto& line : content)
        text += platform::Localization::Instance().GetTranslation(line.Term).value_or(std::string()) + "\n";
    label->Text = text;
}

void IsCaptainAvailable::Start() {
    if (_toggle) _toggle->Interactable = _variable && _variable->Value;
}

} // namespace quelvar
