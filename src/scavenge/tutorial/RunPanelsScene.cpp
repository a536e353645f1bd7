/*
 * Builds the hint display, the crew icons and the blinking alarm frame as children of the hud
 * object. Each builder creates a layer and its pictures, then hands their addresses to the
 * component that drives them; the pictures start hidden or fully transparent. From there events
 * take over: a successful pick-up refreshes the crew icons, and the start of a hunt plays the
 * alarm state on the four corners. The caller gets plain pointers to the three driving components.
 */
#include "scavenge/tutorial/RunPanelsScene.h"

#include "core/flow/ScreenWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "scavenge/actions/AnimationActions.h"
#include "scavenge/bridges/ScavengeBridges.h"
#include "scavenge/tutorial/HintAnnouncer.h"
#include "scavenge/tutorial/RunPanels.h"

#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr int CREW_SLOTS = 4;
constexpr float CREW_ICON = 72;
constexpr float CORNER = 160;
// Alpha 0 keeps a corner unseen until its blink raises the alpha.
constexpr Color ALARM_RED{220, 30, 30, 0};
constexpr const char* ALARM_STATE = "Alarm";
constexpr float ALARM_BLINK_SECONDS = 1;
constexpr float ALARM_ALPHA = 0.7f;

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

class RefreshCrewListAction : public EventAction {
public:
    Weak<CrewList> List;

protected:
    void Act(const EventActionArgs*) override {
        // The list is held weakly, so a pick-up after the list is gone does nothing.
        if (auto* list = List.Get()) list->RefreshCrewList();
    }
};

CrewList& BuildCrewList(SceneObject& hud, CharacterList* crew) {
    auto& object = hud.CreateChild("CrewList");
    auto& layer = object.AddComponent<UiLayer>("CrewList", ScreenLayers::SCENE + 1).Root();
    auto& list = object.AddComponent<CrewList>();
    list.crew = crew;
    for (int i = 0; i < CREW_SLOTS; ++i) {
        // Slots are 84 apart, so slot 0 starts at x 40 and slot 3 at x 292; the order in imageList
        // is the order on screen.
        auto& icon = layer.AddChild<Image>("CrewIcon" + std::to_string(i),
                                           Rect{40 + i * (CREW_ICON + 12), 960, CREW_ICON, CREW_ICON});
        icon.Visible = false;
        list.imageList.emplace_back(&icon);
    }
    // A rescued member's icon shows as soon as the pick-up lands.
    auto& refresh = object.AddComponent<RefreshCrewListAction>();
    refresh.List = &list;
    auto& onPickUp = object.AddComponent<ActionOnScavengeItemEvent>();
    onPickUp.Event = ScavengeItemEvents::PickUpSuccess;
    onPickUp.ListenToAllActors = true;
    onPickUp.Actions.emplace_back(&refresh);
    return list;
}

// Each corner blinks on its own animator; the hunt's start plays them all through one bridge.
AlertPanel& BuildAlertPanel(SceneObject& hud) {
    auto& object = hud.CreateChild("AlertPanel");
    // One layer number below the crew list, whose first icons share the bottom left corner with
    // this frame.
    auto& layer = object.AddComponent<UiLayer>("AlertPanel", ScreenLayers::SCENE).Root();
    auto& panel = object.AddComponent<AlertPanel>();
    auto& bridge = object.AddComponent<ActionOnScavengeManagerEvent>();
    bridge.Event = ScavengeManagerEvents::StartedvHunt;
    bridge.ListenToAllActors = true;
    AnimatorLayer blinking;
    blinking.States = {{"Off", 0, std::nullopt, false, {}},
                       {ALARM_STATE, ALARM_BLINK_SECONDS, std::nullopt, true, {}}};
    // The corners rest in Off until the bridge plays the alarm state. A pass then lasts one
    // second: the alpha climbs from 0 to 0.7 by the half second and is back at 0 at the end.
    blinking.DefaultState = "Off";
    const Rect corners[] = {{0, 0, CORNER, CORNER},
                            {1920 - CORNER, 0, CORNER, CORNER},
                            {0, 1080 - CORNER, CORNER, CORNER},
                            {1920 - CORNER, 1080 - CORNER, CORNER, CORNER}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        const std::string name = "AlarmCorner" + std::to_string(i);
        auto& image = layer.AddChild<Image>(name, corners[i]);
        image.Color = ALARM_RED;
        auto& corner = object.CreateChild(name);
        auto& start = AddAlphaBlink(corner, image, blinking, ALARM_STATE, ALARM_ALPHA);
        bridge.Actions.emplace_back(&start);
        panel.Corners.push_back({&image, start.Animation});
    }
    return panel;
}

} // namespace

// Gives the object an animator of its own and ties the blink and the returned action to it. Both
// get the same state name, which must be one of those in states: if the action played another
// state than the blink watches, the image would stay at its low alpha, left here at the default 0.
AnimationAction& AddAlphaBlink(SceneObject& object, Image& image, const AnimatorLayer& states,
                               const std::string& state, float high) {
    auto& animator = object.AddComponent<Animator>(AnimatorController{{}, {states}});
    auto& blink = object.AddComponent<AnimatedAlpha>();
    blink.Animation = &animator;
    blink.Image = &image;
    blink.State = state;
    blink.High = high;
    auto& play = object.AddComponent<AnimationAction>();
    play.Animation = &animator;
    play.AnimatonName = state;
    return play;
}

RunPanels BuildRunPanels(SceneObject& hud, CharacterList* crew) {
    return {&BuildHints(hud), &BuildCrewList(hud, crew), &BuildAlertPanel(hud)};
}

} // namespace quelvar
