/*
 * Assembles the components that fit the menu and the station to the window and the language, with
 * values from the Menu and Survival scene settings. The menu gets a camera, an interface scaler
 * with its corrector, and controllers for its title and version labels. The station gets a camera
 * sized to its wall and, if the settings name a picture, a second one fitted to that. Labels,
 * sprites and the pause button are handed over as weak references.
 */
#include "frontend/adaptation/SceneAdaptation.h"

#include "core/flow/SceneSettings.h"
#include "frontend/CameraCrop.h"
#include "frontend/adaptation/CameraAspect.h"
#include "frontend/adaptation/FontMaterials.h"
#include "frontend/adaptation/LanguageTextControllers.h"
#include "frontend/adaptation/RatioCorrectors.h"
#include "frontend/adaptation/SetTextAlignment.h"
#include "frontend/adaptation/WideScenery.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/InterfaceScaler.h"

namespace quelvar {

using namespace platform;

void AddLanguageTextSize(SceneObject& owner, Label& label, const char* settings) {
    const SceneSettings file("Menu", settings);
    // Both sizes begin as the label's own before the settings are read over them.
    int originalFontSize = label.Style.FontSize;
    int correctFontSize = originalFontSize;
    file.Read("_originalFontSize", originalFontSize);
    file.Read("_correctFontSize", correctFontSize);
    auto& size = owner.AddComponent<LanguageTextSizeController>(Weak<Label>(&label), originalFontSize,
                                                                correctFontSize);
    // The names go straight into the component's own list, which its Apply searches whenever the
    // label is localised.
    file.Read("_affectedLanguages", size._affectedLanguages);
}

void AddMenuAdaptation(Scene& scene, SceneObject& menu, Label& title, Label& version,
                       const AssetDatabase& assets) {
    auto& camera = scene.CreateObject("MenuCamera");
    camera.AddComponent<Camera>();
    camera.AddComponent<CameraCrop>();

    // The corrector looks for the scaler on its own object and does nothing without one, so both
    // go on the menu, the scaler first.
    menu.AddComponent<InterfaceScaler>();
    menu.AddComponent<InterfaceScalerWidthMatchingCorrector>();

    AddLanguageTextSize(menu.CreateChild("TitleSize"), title, "LanguageTextSizeController");
    menu.CreateChild("TitleMaterial")
        .AddComponent<SetFontMaterial>(
            SceneSettings("Menu", "SetFontMaterial").Asset<FontMaterialsForLocalization>(assets, "_fontData"),
            Weak<Label>(&title));

    auto& alignment =
        menu.CreateChild("VersionAlignment").AddComponent<SetTextAlignment>(Weak<Label>(&version));
    // Start reads these options, so setting them after the component is added is early enough.
    alignment._verticalAlignmentOptions = VerticalAlignment::Bottom;
    alignment._horizontalAlignmentOptions = HorizontalAlignment::Right;
}

namespace {

// Searches root objects only and stops at the first with that name. Null means either no such root
// or one without a sprite renderer.
SpriteRenderer* RootSprite(Scene& scene, std::string_view name) {
    for (auto* root : scene.Roots())
        if (root->Name() == name) return root->GetComponent<SpriteRenderer>();
    return nullptr;
}

// The view that sizes the scene layer's units, fitted to the picture the settings name.
void AddStationView(Scene& scene) {
    const SceneSettings file("Survival", "CameraAspect");
    std::string background;
    file.Read("_backgroundSprite", background);
    // No name means no view at all. A name that isn't found is logged, and the view is still
    // created with a null sprite.
    if (background.empty()) return;
    auto* sprite = RootSprite(scene, background);
    if (!sprite)
        platform::Log::Error("{0}: CameraAspect._backgroundSprite: no sprite '{1}'", file.Path(), background);
    auto& object = scene.CreateObject("StationView");
    auto& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraAspect>(Weak<SpriteRenderer>(sprite), Weak<Camera>(&camera));
}

} // namespace

void AddStationAdaptation(Scene& scene) {
    // The wall is looked up once, among the roots present now, so one built later would be missed.
    auto* wall = RootSprite(scene, "StationWall");
    auto& object = scene.CreateObject("StationCamera");
    auto& camera = object.AddComponent<Camera>();
    object.AddComponent<CameraCrop>();
    auto& aspect = object.AddComponent<NewCameraAspect>(Weak<SpriteRenderer>(wall), Weak<Camera>(&camera));
    const SceneSettings file("Survival", "NewCameraAspect");
    file.Read("_maxAspectRatio", aspect._maxAspectRatio);
    file.Read("_aspectRatioMultiplier", aspect._aspectRatioMultiplier);
    AddStationView(scene);
}

void AddPauseButtonPositioner(SceneObject& object, Widget& button) {
    object.AddComponent<PauseButtonPositioner>(Weak<Widget>(&button));
}

} // namespace quelvar
