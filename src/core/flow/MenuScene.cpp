/*
 * Registers the builder of the menu scene: one object whose layer holds a background, a title and
 * a quit button.
 */
#include "core/flow/FlowScenes.h"
#include "core/flow/GameManager.h"
#include "core/flow/SceneNames.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayer.h"

namespace quelvar {

using namespace platform;

void RegisterMenuScene(SceneManager& scenes) {
    scenes.RegisterScene(SceneNames::MENU, [](Scene& scene) {
        auto& menu = scene.CreateObject("Menu");
        auto& layer = menu.AddComponent<UiLayer>("Menu", ScreenLayers::SCENE).Root();
        AddBackground(layer);
        AddText(menu, layer, "Title", Rect{0, 300, layer.Rect.Width, 250}, "GAME_TITLE", 140);
        auto& quit = layer.AddChild<Button>("Quit", Rect{810, 700, 300, 90});
        quit.Color = BUTTON_COLOR;
        AddText(menu, quit, "Text", Rect{0, 0, 300, 90}, "MENU_QUIT", 48);
        quit.OnClick.AddListener([] {
            // The manager is looked up at the click, not captured when the scene is built.
            // Start-up can open this scene without a game manager, and then the click does
            // nothing.
            if (auto* gameManager = GameManager::Instance()) gameManager->CloseGame();
        });
    });
}

} // namespace quelvar
