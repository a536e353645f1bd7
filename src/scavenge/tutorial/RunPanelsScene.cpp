#include "scavenge/tutorial/RunPanelsScene.h"

#include "core/flow/ScreenWidgets.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "scavenge/tutorial/HintAnnouncer.h"
#include "scavenge/tutorial/RunPanels.h"

#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr int CREW_SLOTS = 4;
constexpr float CREW_ICON = 72;
constexpr float CORNER = 160;
constexpr Color ALARM_RED{220, 30, 30, 0};

HintAnnouncer& BuildHints(SceneObject& hud) {
    auto& object = hud.CreateChild("HintAnnouncer");
    auto& layer = object.AddComponent<UiLayer>("Hints", ScreenLayers::SCENE + 1).Root();
    auto& announcer = object.AddComponent<HintAnnouncer>();
    auto& onScreen = layer.AddChild<Image>("HintImageOnScreen", Rect{760, 300, 400, 300});
    onScreen.Visible = false;
    auto& image = layer.AddChild<Image>("HintImage", Rect{470, 680, 120, 120});
    image.Visible = false;
    auto& text = layer.AddChild<Label>("HintText", Rect{600, 680, 720, 120});
    text.Style.FontSize = 34;
    text.Wrap = true;
    text.Visible = false;
    announcer._hintText = &text;
    announcer._hintImage = &image;
    announcer._hintImageOnScreen = &onScreen;
    return announcer;
}

CrewList& BuildCrewList(SceneObject& hud, CharacterList* crew) {
    auto& object = hud.CreateChild("CrewList");
    auto& layer = object.AddComponent<UiLayer>("CrewList", ScreenLayers::SCENE + 1).Root();
    auto& list = object.AddComponent<CrewList>();
    list.crew = crew;
    for (int i = 0; i < CREW_SLOTS; ++i) {
        auto& icon = layer.AddChild<Image>("CrewIcon" + std::to_string(i),
                                           Rect{40 + i * (CREW_ICON + 12), 960, CREW_ICON, CREW_ICON});
        icon.Visible = false;
        list.imageList.emplace_back(&icon);
    }
    return list;
}

AlertPanel& BuildAlertPanel(SceneObject& hud) {
    auto& object = hud.CreateChild("AlertPanel");
    auto& layer = object.AddComponent<UiLayer>("AlertPanel", ScreenLayers::SCENE).Root();
    auto& panel = object.AddComponent<AlertPanel>();
    const Rect corners[] = {{0, 0, CORNER, CORNER},
                            {1920 - CORNER, 0, CORNER, CORNER},
                            {0, 1080 - CORNER, CORNER, CORNER},
                            {1920 - CORNER, 1080 - CORNER, CORNER, CORNER}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        auto& corner = layer.AddChild<Image>("AlarmCorner" + std::to_string(i), corners[i]);
        corner.Color = ALARM_RED;
        panel.Corners.push_back({&corner, {}});
    }
    return panel;
}

} // namespace

RunPanels BuildRunPanels(SceneObject& hud, CharacterList* crew) {
    return {&BuildHints(hud), &BuildCrewList(hud, crew), &BuildAlertPanel(hud)};
}

} // namespace quelvar
