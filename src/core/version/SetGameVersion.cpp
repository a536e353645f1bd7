#include "core/version/SetGameVersion.h"

#include "core/version/GameVersion.h"
#include "platform/app/App.h"
#include "platform/scene/SceneObject.h"

namespace quelvar {

void SetGameVersion::CustomAwake() {
    Object().SetActive(platform::App::IsDevelopmentBuild());
}

void SetGameVersion::CustomStart() {
    auto* label = _text.Get();
    if (label && _gameVersion) label->Text = _gameVersion->GetReadableVersion();
}

} // namespace quelvar
