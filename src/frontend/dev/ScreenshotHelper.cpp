/*
 * Polls two keys each frame: one steps the language, the other writes the picture to a numbered
 * PNG file. Create attaches the component in development builds only, and Awake marks its object
 * persistent so that it outlasts a scene change. Update takes the file name from
 * NextScreenshotPath and then raises the index it was built from.
 */
#include "frontend/dev/ScreenshotHelper.h"

#include "platform/app/App.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/input/IInput.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/render/IRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace quelvar {

using namespace platform;

ScreenshotHelper* ScreenshotHelper::Create(Scene& scene) {
    if (!App::IsDevelopmentBuild()) return nullptr;
    return &scene.CreateObject("ScreenshotHelper").AddComponent<ScreenshotHelper>();
}

void ScreenshotHelper::Awake() {
    Object().MarkPersistent();
}

// With the prefix on, a 1920 by 1080 screen and index 3 give "1920x1080Screenshot3.png"; without
// the prefix or a renderer the name is "Screenshot3.png".
std::filesystem::path ScreenshotHelper::NextScreenshotPath() const {
    std::string name;
    if (const auto* renderer = ActiveRenderer(); renderer && _addResolutionPrefix) {
        const auto size = renderer->ScreenSize();
        name = std::to_string(static_cast<int>(size.Width)) + "x" +
               std::to_string(static_cast<int>(size.Height));
    }
    // Our renderer writes PNG files, and Linux has no drive letters: the data folder takes the pictures.
    return files::WritableDataFolder() / FOLDER / (name + "Screenshot" + std::to_string(index) + ".png");
}

void ScreenshotHelper::Update() {
    const auto* input = IInput::Current();
    if (!input) return;
    if (input->KeyPressed(Key::Digit1)) Localization::Instance().SelectNextLanguage();
    if (input->KeyPressed(Key::S)) {
        auto* renderer = ActiveRenderer();
        if (!renderer) return;
        const auto path = NextScreenshotPath();
        std::error_code error;
        // The error code form keeps a failure here from throwing.
        std::filesystem::create_directories(path.parent_path(), error);
        if (renderer->SaveScreenshot(path)) Log::Info("Screenshot saved to {0}", path.string());
        // Counts failed saves too.
        ++index;
    }
}

} // namespace quelvar
