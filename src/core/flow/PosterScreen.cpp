#include "core/flow/PosterScreen.h"

#include "core/flow/DisplayPoster.h"
#include "core/flow/PosterController.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"

namespace quelvar {

using namespace platform;

namespace {

Label& AddPosterText(Widget& layer, std::string name, float top) {
    auto& label = layer.AddChild<Label>(std::move(name), Rect{160, top, 1600, 90});
    label.Style.FontSize = 48;
    label.Style.Horizontal = HorizontalAlignment::Center;
    label.Style.Vertical = VerticalAlignment::Middle;
    return label;
}

} // namespace

void BuildPosterScreen(SceneObject& screen, int sortOrder) {
    auto& view = screen.CreateChild("Poster");
    // The choice activates the view it shows.
    view.SetActive(false);
    auto& layer = view.AddComponent<UiLayer>("Poster", sortOrder).Root();
    auto& topText = AddPosterText(layer, "TopText", 150);
    auto& picture = layer.AddChild<Image>("Picture", Rect{660, 280, 600, 600});
    auto& bottomText = AddPosterText(layer, "BottomText", 900);
    auto& poster = view.AddComponent<PosterController>(Weak<Label>(&topText), Weak<Label>(&bottomText),
                                                       Weak<Image>(&picture));
    screen.AddComponent<DisplayPoster>(
        ReadSceneSettings<DisplayPoster::Settings>(SceneNames::LOADING, "DisplayPoster"),
        Weak<PosterController>(&poster), nullptr);
}

} // namespace quelvar
