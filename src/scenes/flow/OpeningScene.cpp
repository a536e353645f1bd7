/*
 * Builds the opening scene from a splash screen, a loading screen that starts hidden, a
 * SplashManager and an object that holds the reference assets. The two screens are built first
 * because the manager receives weak handles to them and to the prompt, whose term it can change.
 * From then on the manager, with the input, is what links the screens.
 */
#include "core/flow/LocalizedText.h"
#include "core/flow/PosterScreen.h"
#include "core/flow/ReferenceAssetManager.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/flow/SplashManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"
#include "scenes/flow/FlowScenes.h"

namespace quelvar {

using namespace platform;

namespace {

// Only carries references out of BuildSplashScreen; the scene's objects own what they point to, so
// it must not be kept past the build.
struct SplashScreen {
    SceneObject& Object;
    LocalizedText& Prompt;
};

SplashScreen BuildSplashScreen(Scene& scene) {
    auto& splash = scene.CreateObject("SplashScreen");
    auto& layer = splash.AddComponent<UiLayer>("Splash", ScreenLayers::SCENE).Root();
    AddBackground(layer);
    AddText(splash, layer, "Title", Rect{0, 330, layer.Rect.Width, 250}, "GAME_TITLE", 160);
    // Its own object, so the splash can change its term; it starts as loading.
    auto& prompt = splash.CreateChild("Prompt");
    AddText(prompt, layer, "Prompt", Rect{0, 800, layer.Rect.Width, 80}, SplashManager::LOADING_TERM, 48);
    // AddText puts the LocalizedText on the object it is given, so this lookup is valid only after
    // the call above.
    return {splash, *prompt.GetComponent<LocalizedText>()};
}

// Drawn over the curtain: it stands while the first transition brings the menu in.
SceneObject& BuildLoadingScreen(Scene& scene, const DisplayPoster::Links& posters) {
    auto& screen = scene.CreateObject("OpeningLoadingScreen");
    screen.SetActive(false);
    auto& layer = screen.AddComponent<UiLayer>("OpeningLoading", ScreenLayers::OPENING_LOADING_SCREEN).Root();
    auto& background = AddBackground(layer);
    AddText(screen, layer, "Caption", Rect{0, 990, layer.Rect.Width, 70}, "LOADING", 40);
    // One layer above the background and caption, so that the poster is not covered by them.
    BuildPosterScreen(screen, ScreenLayers::OPENING_LOADING_SCREEN + 1, background, posters);
    return screen;
}

} // namespace

void RegisterOpeningScene(SceneManager& scenes, const IInput& input, DisplayPoster::Links posters,
                          std::vector<TZAsset*> references) {
    // The input is held by reference and must outlive the registration; the links and the asset
    // list are copied, so the builder can run after this function has returned.
    scenes.RegisterScene(SceneNames::OPENING, [&input, posters, references](Scene& scene) {
        const auto splash = BuildSplashScreen(scene);
        auto& loadingScreen = BuildLoadingScreen(scene, posters);
        scene.CreateObject("Splash").AddComponent<SplashManager>(
            ReadSceneSettings<SplashManager::Settings>(SceneNames::OPENING, "SplashManager"),
            Weak<SceneObject>(&splash.Object), Weak<SceneObject>(&loadingScreen), input,
            Weak<LocalizedText>(&splash.Prompt));
        scene.CreateObject("References").AddComponent<ReferenceAssetManager>(references);
    });
}

} // namespace quelvar
