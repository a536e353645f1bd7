#include "FirstScene.h"

#include "platform/app/App.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"

namespace quelvar {

using namespace platform;

void RegisterFirstScene(SceneManager& scenes) {
    scenes.RegisterScene(FIRST_SCENE, [](Scene& scene) {
        auto& screen = scene.CreateObject("Screen").AddComponent<UiLayer>("Title", 0).Root();
        auto& background = screen.AddChild<Image>("Background", screen.Rect);
        background.Color = {12, 16, 32, 255};
        auto& title = screen.AddChild<Label>("Caption", Rect{0, 380, 1920, 200});
        title.Text = "Quelvar!";
        title.Style.FontSize = 120;
        title.Style.Horizontal = HorizontalAlignment::Center;
        auto& quit = screen.AddChild<Button>("Quit", Rect{810, 700, 300, 90});
        quit.Color = {60, 70, 110, 255};
        auto& caption = quit.AddChild<Label>("Text", Rect{0, 0, 300, 90});
        caption.Text = "Quit";
        caption.Style.FontSize = 48;
        caption.Style.Horizontal = HorizontalAlignment::Center;
        caption.Style.Vertical = VerticalAlignment::Middle;
        quit.OnClick.AddListener([] { App::Quit(); });
    });
}

} // namespace quelvar
