#include "core/version/SetGameVersion.h"

#include "core/version/GameVersion.h"
#include "platform/app/App.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void SetGameVersion::CustomAwake() {
    const bool shown = platform::App::IsDevelopmentBuild();
    Object().SetActive(shown);
    // The label is a widget of the interface, not part of the object: hide it too.
    if (auto* label = _text.Get(); label && !shown) label->Visible = false;
}

void SetGameVersion::CustomStart() {
    auto* label = _text.Get();
    if (label && _gameVersion) label->Text = _gameVersion->GetReadableVersion();
}

} // namespace quelvar
