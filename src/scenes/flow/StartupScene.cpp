/*
 * Builds the startup scene from two objects: one carries the spawner of the persistent services,
 * the console manager and the logo manager, the other shows the brand on a black background.
 * Control moves on by an animation event, which calls StartLoadingGame on the logo manager when
 * the logo's single state ends.
 */
#include "core/flow/ManagerSpawners.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/flow/StartupConsoleManager.h"
#include "core/flow/StartupLogoManager.h"
#include "frontend/pause/PauseMenu.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"
#include "scenes/flow/FlowScenes.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr float LOGO_SECONDS = 2.5f;
constexpr const char* LOGO_STATE = "Logo";

// The logo shows for its state's length; the state's last moment ends start-up.
void BuildLogo(SceneObject& object, StartupLogoManager& logoManager) {
    auto& layer = object.AddComponent<UiLayer>(object.Name(), ScreenLayers::SCENE).Root();
    layer.AddChild<Image>("Background", layer.Rect).Color = {0, 0, 0, 255};
    auto& logo = layer.AddChild<Label>("Logo", Rect{0, 390, layer.Rect.Width, 300});
    // The brand stays as it is in every language.
    logo.Text = "Quelvar!";
    logo.Style.FontSize = 160;
    logo.Style.Horizontal = HorizontalAlignment::Center;
    logo.Style.Vertical = VerticalAlignment::Middle;

    AnimatorState state;
    state.Name = LOGO_STATE;
    state.Duration = LOGO_SECONDS;
    state.Clip = LOGO_STATE;
    // The event time and the state's duration both come from LOGO_SECONDS, here 2.5 seconds, so
    // changing the constant moves them together. An event set later than the duration would fall
    // outside the state.
    state.Events = {
        AnimationEvent::Calling<&StartupLogoManager::StartLoadingGame>(logoManager, LOGO_SECONDS)};
    AnimatorLayer sequence;
    sequence.States = {state};
    object.AddComponent<Animator>(AnimatorController{{}, {sequence}});
}

} // namespace

void RegisterStartupScene(SceneManager& scenes, const AssetDatabase& assets) {
    scenes.RegisterScene(SceneNames::STARTUP, [&assets](Scene& scene) {
        auto& managers = scene.CreateObject("StartupManagers");
        // The spawner gets a question instead of a ready answer, so whether a pause menu exists is
        // decided when it asks, not while the scene is built.
        managers.AddComponent<ManagerSpawners>(
            ReadSceneSettings<ManagerSpawners::Settings>(SceneNames::STARTUP, "ManagerSpawners"),
            [] { return PauseMenu::Instance() != nullptr; });
        managers.AddComponent<StartupConsoleManager>();
        const SceneSettings logoSettings(SceneNames::STARTUP, "StartupLogoManager");
        // The logo manager has to exist before BuildLogo can bind the event to it. It sits on the
        // other object, which must therefore stay alive while the logo plays.
        BuildLogo(scene.CreateObject("Logo"),
                  managers.AddComponent<StartupLogoManager>(
                      logoSettings.Asset<GlobalBoolVariable>(assets, "_fromStartup")));
    });
}

} // namespace quelvar
