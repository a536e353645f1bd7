/*
 * Builds the pause menu's object tree in code: the component on the root, a shaded panel below it
 * and the restart button below the panel. The buttons only forward clicks to PauseMenu, which
 * afterwards shows and hides the two objects handed to it through SetPanel.
 */
#include "frontend/pause/PauseMenuPanel.h"

#include "core/flow/ScreenWidgets.h"
#include "frontend/pause/PauseMenu.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayer.h"

namespace quelvar {

using namespace platform;

namespace {

// Over the station's windows, under the loading curtain.
constexpr int PANEL_SORT_ORDER = 800;
constexpr Color PANEL_SHADE{0, 0, 0, 180};
constexpr float BUTTON_WIDTH = 420;
constexpr float BUTTON_HEIGHT = 90;
// Centres the buttons on a 1920-wide layout: (1920 - 420) / 2 = 750, so they span 750 to 1170.
constexpr float BUTTON_LEFT = (1920 - BUTTON_WIDTH) / 2;

// The tops in use, 480, 600 and 720, are 120 apart, which leaves a gap of 30 between buttons 90
// high.
Rect ButtonAt(float top) {
    return {BUTTON_LEFT, top, BUTTON_WIDTH, BUTTON_HEIGHT};
}

} // namespace

void BuildPauseMenu(SceneObject& root) {
    auto& menu = root.AddComponent<PauseMenu>();
    auto& panel = root.CreateChild("PausePanel");
    auto& layer = panel.AddComponent<UiLayer>("PauseMenu", PANEL_SORT_ORDER).Root();
    layer.AddChild<Image>("Shade", layer.Rect).Color = PANEL_SHADE;
    AddText(panel, layer, "Title", Rect{0, 240, layer.Rect.Width, 160}, "PAUSE_TITLE", 110);
    // The click handlers hold the menu weakly, so a click after the component is gone does
    // nothing.
    const Weak<PauseMenu> pauseMenu(&menu);
    AddTextButton(panel, layer, "Resume", ButtonAt(480), "PAUSE_RESUME", 44).OnClick.AddListener([pauseMenu] {
        if (pauseMenu) pauseMenu->TogglePauseGame();
    });
    AddTextButton(panel, layer, "QuitToMenu", ButtonAt(600), "PAUSE_QUIT_TO_MENU", 44)
        .OnClick.AddListener([pauseMenu] {
            if (pauseMenu) pauseMenu->QuitToMenu();
        });

    auto& restart = panel.CreateChild("RestartButton");
    // One step above the panel's own layer, so that the shade does not cover the button.
    auto& restartLayer = restart.AddComponent<UiLayer>("PauseMenuRestart", PANEL_SORT_ORDER + 1).Root();
    AddTextButton(restart, restartLayer, "Restart", ButtonAt(720), "PAUSE_RESTART", 44)
        .OnClick.AddListener([pauseMenu] {
            if (pauseMenu) pauseMenu->Restart();
        });
    menu.SetPanel(panel, restart);
    panel.SetActive(false);
}

} // namespace quelvar
