/*
 * Builds the poster part of a loading screen: two views to be filled from posters, a tutorial view
 * with fixed terms, and the DisplayPoster that receives all three. Each view is a child object
 * that starts inactive, with its own layer and a PosterController over its widgets. The builders
 * pass controllers on as weak references, since the view objects hold the components themselves.
 */
#include "core/flow/PosterScreen.h"

#include "core/flow/DisplayPoster.h"
#include "core/flow/PosterController.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiLayer.h"

namespace quelvar {

using namespace platform;

namespace {

// A tip longer than the screen is wide wraps onto the lines below it.
Label& AddPosterText(Widget& layer, std::string name, float top, float height) {
    auto& label = layer.AddChild<Label>(std::move(name), Rect{160, top, 1600, height});
    label.Style.FontSize = 48;
    label.Wrap = true;
    label.Style.Horizontal = HorizontalAlignment::Center;
    label.Style.Vertical = VerticalAlignment::Middle;
    return label;
}

// The choice activates the view it shows.
SceneObject& AddView(SceneObject& screen, const char* name, int sortOrder, Widget*& layer) {
    auto& view = screen.CreateChild(name);
    view.SetActive(false);
    // The root widget goes out through the parameter because callers need both: widgets hang on
    // the layer, components on the returned object.
    layer = &view.AddComponent<UiLayer>(name, sortOrder).Root();
    return view;
}

Weak<PosterController> AddPosterView(SceneObject& screen, const char* name, int sortOrder) {
    Widget* layer = nullptr;
    auto& view = AddView(screen, name, sortOrder, layer);
    auto& topText = AddPosterText(*layer, "TopText", 150, 120);
    // The picture shares the texts' vertical axis: 660 + 600 / 2 = 960 = 160 + 1600 / 2. The three
    // stack without overlap: the top text ends at 150 + 120 = 270, the picture spans 280 to 880,
    // and the bottom text starts at 890.
    auto& picture = layer->AddChild<Image>("Picture", Rect{660, 280, 600, 600});
    auto& bottomText = AddPosterText(*layer, "BottomText", 890, 170);
    return Weak<PosterController>(&view.AddComponent<PosterController>(
        Weak<Label>(&topText), Weak<Label>(&bottomText), Weak<Image>(&picture)));
}

// The tutorial view is authored here, not filled from a poster.
Weak<PosterController> AddTutorialView(SceneObject& screen, int sortOrder) {
    Widget* layer = nullptr;
    auto& view = AddView(screen, "TutorialPoster", sortOrder, layer);
    auto& topText = AddText(view, *layer, "TopText", Rect{160, 380, 1600, 120}, "POSTER_TUTORIAL_TOP", 64);
    auto& bottomText =
        AddText(view, *layer, "BottomText", Rect{160, 540, 1600, 200}, "POSTER_TUTORIAL_BOTTOM", 44);
    // The hint is longer than the screen is wide.
    bottomText.Wrap = true;
    // There is no picture here. LocalizedText components on the view keep these labels, while
    // SetPoster writes label text directly, so calling it on this view would replace the authored
    // texts.
    return Weak<PosterController>(
        &view.AddComponent<PosterController>(Weak<Label>(&topText), Weak<Label>(&bottomText), nullptr));
}

} // namespace

void BuildPosterScreen(SceneObject& screen, int sortOrder, Image& background, DisplayPoster::Links links) {
    DisplayPoster::Views views;
    views.Poster = AddPosterView(screen, "Poster", sortOrder);
    views.MissionPoster = AddPosterView(screen, "MissionPoster", sortOrder);
    views.TutorialPoster = AddTutorialView(screen, sortOrder);
    views.Transform = Weak<Image>(&background);
    // Added last, since the finished views and the links are moved into the component.
    screen.AddComponent<DisplayPoster>(
        ReadSceneSettings<DisplayPoster::Settings>(SceneNames::LOADING, "DisplayPoster"), std::move(views),
        std::move(links));
}

} // namespace quelvar
