/*
 * Registers the loading scene, whose builder puts a background, a caption and the poster screen on
 * one new object.
 */
#include "core/flow/PosterScreen.h"
#include "core/flow/SceneNames.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"
#include "scenes/flow/FlowScenes.h"

namespace quelvar {

using namespace platform;

void RegisterLoadingScene(SceneManager& scenes, DisplayPoster::Links posters) {
    scenes.RegisterScene(SceneNames::LOADING, [posters](Scene& scene) {
        auto& screen = scene.CreateObject("LoadingScreen");
        auto& layer = screen.AddComponent<UiLayer>("Loading", ScreenLayers::SCENE).Root();
        auto& background = AddBackground(layer);
        AddText(screen, layer, "Caption", Rect{0, 990, layer.Rect.Width, 70}, "LOADING", 40);
        // Comes after AddBackground because it takes that widget by reference; the poster has a
        // layer constant of its own, apart from the caption's.
        BuildPosterScreen(screen, ScreenLayers::POSTER, background, posters);
    });
}

} // namespace quelvar
