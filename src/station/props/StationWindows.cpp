/*
 * Builds the windows of the event computer, the journal, the day display and the rations, and puts
 * the component that opens each one on its prop. The builders follow one path: copy what the view
 * needs out of StationPropsLinks, create a window object with a UI layer, add the view, then
 * connect the prop's controller to it. BuildEventWindow has to run before BuildDayDisplay, which
 * links to the event view and listens for its accepted choice to open the day display's lever. The
 * listeners registered here hold weak handles, so they do nothing once their target is gone.
 */
#include "station/props/StationWindows.h"

#include "core/flow/ScreenWidgets.h"
#include "core/sound/OnUIClickedSoundPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiLayer.h"
#include "station/cursor/CursorTapHereIndicator.h"
#include "station/endofday/DayDisplayMotion.h"
#include "station/endofday/DayDisplayView.h"
#include "station/endofday/EndOfDayView.h"
#include "station/endofday/RationingView.h"
#include "station/endofday/RationsView.h"
#include "station/event/EventComputerController.h"
#include "station/event/EventView.h"
#include "station/helpers/SetScrollRectPosition.h"
#include "station/helpers/SetScrollbarHandleSize.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/props/StationProps.h"
#include "station/starlog/GoalsGlowController.h"
#include "station/starlog/StarlogComputerController.h"
#include "station/starlog/StarlogView.h"
#include "station/windows/GlowController.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/IItem.h"
#include "survival/scheduler/SchedulerManager.h"

#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Color PAPER{245, 240, 220, 255};
constexpr Color EXPEDITION_PAPER{200, 225, 250, 255};
constexpr Color CRAFTING_PAPER{250, 225, 190, 255};
constexpr Color DAY_CLOCK_DIGIT{250, 180, 60, 255};
constexpr Color LEVER_COLOR{170, 60, 50, 255};
// The first slot's place; later slots move right by RATIONS_STEP. Slot 0 starts at x 120, slot 1
// at 360 and slot 2 at 600, with 240 - 200 = 40 between neighbours.
constexpr Rect RATIONS_AREA{120, 950, 200, 110};
constexpr float RATIONS_STEP = 240;
constexpr Color RATIONS_TINT{120, 100, 80, 255};
constexpr Color RATION_VISUAL_TINT{230, 200, 90, 255};
// Over the props, under every window.
constexpr int DAY_CLOCK_SORT_ORDER = ScreenLayers::SCENE + 5;

// Accepting a card logs its position for the day's running survival event.
void RecordDaysChoice(int32_t choice) {
    // Either manager may be absent. Without the event manager the choice is dropped; without the
    // scheduler it is recorded under event index 0.
    auto* events = QuelvarEventManager::Instance();
    const auto* scheduler = SchedulerManager::Instance();
    if (events)
        events->SetDaysChoiceForStarlog(choice, scheduler ? scheduler->GetCurrentSurvivalEventIndex() : 0);
}

// Each digit has a label on the clock's layer and an animator on a scene object of its own. Both
// are stored at the same index, which is how a digit and its animation are matched.
DayDisplayView::Clock BuildDayClock(Scene& scene, Rect area) {
    auto& layer =
        scene.CreateObject("DayClock").AddComponent<UiLayer>("DayClock", DAY_CLOCK_SORT_ORDER).Root();
    DayDisplayView::Clock clock;
    for (size_t digit = 0; digit < clock.Digits.size(); ++digit) {
        // Placed from the day display's corner: with the area at 820, 160 the first digit is at
        // 870, 230. The step of 65 leaves 5 between digits that are 60 wide.
        auto& label =
            layer.AddChild<Label>("Digit" + std::to_string(digit),
                                  Rect{area.X + 50 + 65 * static_cast<float>(digit), area.Y + 70, 60, 100});
        label.Style.FontSize = 80;
        label.Style.Bold = true;
        label.Style.Color = DAY_CLOCK_DIGIT;
        label.Style.Horizontal = HorizontalAlignment::Center;
        label.Style.Vertical = VerticalAlignment::Middle;
        clock.Digits.at(digit) = &label;
        clock.DigitsAnimations.at(digit) = &scene.CreateObject("DayClockDigit" + std::to_string(digit))
                                                .AddComponent<Animator>(DayDisplayMotion::DigitAnimation());
        // The position in the list is the value shown: entry 7 is "7". The order must therefore
        // stay 0 to 9.
        for (int value = 0; value < 10; ++value)
            clock.DigitImages.at(digit).push_back(std::to_string(value));
    }
    clock.NullDigit = "-";
    return clock;
}

// Two papers pinned to the day display: the expedition's and the workshop's job.
// Gives the workshop's paper, which the workshop's window and manager show and hide too.
Weak<SceneObject> BuildDayDisplayPapers(SceneObject& display, Rect area, const StationPropsLinks& links,
                                        DayDisplayView& view) {
    // Both papers hang near the foot, 20 in from either side. In an area of 280 by 200 the
    // expedition's is at 20, 100 and the workshop's at 190, 100, each ending 10 above the lower
    // edge.
    DayDisplayView::SystemPapers papers;
    auto& expedition = display.CreateChild("ExpeditionDisplayPaper");
    AddPropSprite(expedition, {20, area.Height - 100, 70, 90}, EXPEDITION_PAPER, PROP_DETAIL_ORDER, nullptr);
    // Both papers start inactive and stay unseen until something switches them on.
    expedition.SetActive(false);
    papers.ExpeditionPaper = Weak<SceneObject>(&expedition);
    auto& crafting = display.CreateChild("CraftingDisplayPaper");
    AddPropSprite(crafting, {area.Width - 90, area.Height - 100, 70, 90}, CRAFTING_PAPER, PROP_DETAIL_ORDER,
                  nullptr);
    crafting.SetActive(false);
    papers.CraftingPaper = Weak<SceneObject>(&crafting);
    // A system that the scene lacks leaves its entry at the default, though its paper is created
    // all the same.
    if (links.Expedition) papers.Expedition = links.Expedition->Planner.Expedition;
    if (links.Workshop) papers.Workshop = links.Workshop->View.State.Workshop;
    view.SetSystemPapers(std::move(papers));
    // Made from the object again, because papers was moved into the view just above and can no
    // longer be read.
    return Weak<SceneObject>(&crafting);
}

} // namespace

// Returns the view because BuildDayDisplay needs it, both for its window's links and for the
// choice listener.
EventView& BuildEventWindow(Scene& scene, const StationProp& computer, const StationProp& dayDisplay,
                            const StationPropsLinks& links, Weak<CursorTapHereIndicator> hints) {
    auto& paper = computer.Object->CreateChild("EventPaper");
    // On the computer's right side: with a width of 300 the paper starts at 210 and ends 20 short
    // of the edge.
    AddPropSprite(paper, {computer.Area.Width - 90, 70, 70, 90}, PAPER, PROP_DETAIL_ORDER, nullptr);
    paper.SetActive(false);

    EventViewLinks windowLinks;
    windowLinks.Cards.Data = links.Data;
    windowLinks.Cards.Resources = links.Resources;
    // Bound to a plain function that looks its managers up at each call, so the delegate keeps no
    // pointer to either of them.
    windowLinks.Cards.RecordDaysChoice = Delegate<void(int32_t)>::BindStatic<&RecordDaysChoice>();
    // The lamps come from two props: red and yellow from the day display, yellow and green from
    // the computer. Mixing up the two sources would switch the wrong prop's lamp.
    windowLinks.RedLightEndOfDay = dayDisplay.Lamps.Red;
    windowLinks.YellowLightOfEndDay = dayDisplay.Lamps.Yellow;
    windowLinks.YellowLightEvent = computer.Lamps.Yellow;
    windowLinks.GreenLightEvent = computer.Lamps.Green;
    windowLinks.EventPaper = Weak<SceneObject>(&paper);
    windowLinks.CursorIndicator = hints;
    auto& object = scene.CreateObject(computer.Window);
    auto& layer = object.AddComponent<UiLayer>(computer.Window, ScreenLayers::WINDOWS).Root();
    auto& window = object.AddComponent<EventView>(std::move(windowLinks), layer);
    window.SetComputerLampsListenerList(links.Lamps);
    // Added after the view, since the scroll area and its scrollbar are taken from it.
    object.AddComponent<SetScrollRectPosition>(&window.ContentScroll(), &window.ContentScrollbar(), false,
                                               EScrollbarBehaviour::AUTO_HIDE);

    // The controller sits on the prop, not on the window's object, and reaches the window through
    // SetWindowView. It shares the lamps list and the hints with the other consoles.
    auto& controller = computer.Object->AddComponent<EventComputerController>(
        ConsoleLinks{links.Data, computer.Lamps.Light, links.Lamps, hints});
    controller.SetWindowView(&window);
    controller.SetRunEndingQuery(links.IsRunEnding);
    return window;
}

// Builds the window first, then the clock, the controller, the papers and the lever on the prop,
// and last the motion that ties these together. Returns the workshop's paper for the workshop
// window's links.
Weak<SceneObject> BuildDayDisplay(Scene& scene, const StationProp& display, const StationPropsLinks& links,
                                  Weak<CursorTapHereIndicator> hints, EventView& eventView) {
    EndOfDayViewLinks windowLinks;
    windowLinks.Data = links.Data;
    windowLinks.Event = Weak<EventView>(&eventView);
    windowLinks.Crew = links.Crew;
    windowLinks.RationingListeners = links.RationingListeners;
    windowLinks.RationItems = links.RationItems;
    windowLinks.EndOfDayButtonOffset = links.EndOfDayButtonOffset;
    auto& object = scene.CreateObject(display.Window);
    // Has to come before the view, because the handle travels in the links that are moved into it.
    // Without a sound slot no player is added and the handle stays empty.
    if (links.EndOfDayClickSound) {
        auto& sound = object.AddComponent<OnUIClickedSoundPlayer>();
        sound.SetSoundSlot(links.EndOfDayClickSound);
        windowLinks.EndOfDayClickSound = Weak<OnUIClickedSoundPlayer>(&sound);
    }
    auto& layer = object.AddComponent<UiLayer>(display.Window, ScreenLayers::WINDOWS).Root();
    auto& window = object.AddComponent<EndOfDayView>(std::move(windowLinks), layer);
    window.SetComputerLampsListenerList(links.Lamps);
    // Runs as soon as the window exists, before the prop has its controller, so a receiver can
    // rely on the window and its layer but not on the clock, papers or lever.
    if (links.OnEndOfDayWindowBuilt) links.OnEndOfDayWindowBuilt(window, layer);
    // One clock serves both the controller and the motion below, so the two work on the same
    // labels and animators.
    const auto clock = BuildDayClock(scene, display.Area);
    auto& controller = display.Object->AddComponent<DayDisplayView>(
        ConsoleLinks{links.Data, display.Lamps.Light, links.Lamps, hints}, links.EndOfDay, clock);
    controller.SetWindowView(&window);
    controller.SetRunEndingQuery(links.IsRunEnding);
    // Must come before the search through the children further down, which would otherwise find no
    // papers.
    auto craftingPaper = BuildDayDisplayPapers(*display.Object, display.Area, links, controller);
    auto& leverPanel = display.Object->CreateChild("LeverPanel");
    AddPropSprite(leverPanel, {display.Area.Width - 50, 50, 30, 80}, LEVER_COLOR, PROP_DETAIL_ORDER, nullptr);
    auto& lever = leverPanel.AddComponent<Animator>(DayDisplayMotion::LeverAnimation());
    controller.SetLeverPanelAnimator(&lever);
    // Papers start empty here and are filled by the loop that follows.
    DayDisplayMotion::Links motion{&lever, &leverPanel, clock.DigitsAnimations, clock.Digits, {}};
    // The papers are found by the names BuildDayDisplayPapers gives them. Renaming one there
    // without changing it here would leave it out of the motion with no error.
    for (auto* child : display.Object->Children())
        if (child->Name() == "ExpeditionDisplayPaper" || child->Name() == "CraftingDisplayPaper")
            motion.Papers.emplace_back(child);
    display.Object->AddComponent<DayDisplayMotion>(std::move(motion));
    // Connects the two windows: accepting a choice in the event window opens the lever on the day
    // display.
    eventView.SetChoiceAcceptedListener([handle = Weak<DayDisplayView>(&controller)] {
        if (auto* found = handle.Get()) found->SetLeverOpen(true);
    });
    return craftingPaper;
}

// Makes a window and a prop for each of the ROW_COUNT slots, whatever the size of the crew. The
// slot number is also the member's index in the crew, for the window and the prop alike.
void BuildRations(Scene& scene, const StationPropsLinks& links) {
    for (int slot = 0; slot < EndOfDayView::ROW_COUNT; ++slot) {
        const auto name = std::to_string(slot);
        // Filled afresh for each slot, because the view takes the links by move.
        RationingViewLinks windowLinks;
        windowLinks.Crew = links.Crew;
        windowLinks.CharacterIndex = slot;
        windowLinks.Rations = links.Rations;
        windowLinks.RationingListeners = links.RationingListeners;
        windowLinks.EndOfDay = links.EndOfDay;
        windowLinks.RationItems = links.RationItems;
        windowLinks.Needs = links.Needs;
        windowLinks.NeedStatusDefaultText = links.NeedStatusDefaultText;
        auto& object = scene.CreateObject("RationingWindow" + name);
        auto& layer = object.AddComponent<UiLayer>("RationingWindow" + name, ScreenLayers::WINDOWS).Root();
        auto& window = object.AddComponent<RationingView>(std::move(windowLinks), layer);
        window.SetComputerLampsListenerList(links.Lamps);

        auto& prop = scene.CreateObject("Rations" + name);
        const Rect area{RATIONS_AREA.X + RATIONS_STEP * static_cast<float>(slot), RATIONS_AREA.Y,
                        RATIONS_AREA.Width, RATIONS_AREA.Height};
        AddPropSprite(prop, area, RATIONS_TINT, 0, "survival_rations");
        // The window is built first so that its prop can hold a weak handle to it.
        RationsViewLinks propLinks{links.Crew,
                                   slot,
                                   links.Rations,
                                   links.RationingListeners,
                                   links.EndOfDay,
                                   Weak<WindowView>(&window),
                                   {}};
        // Items sit at x 16, 72 and 128, with 12 between them. Three fit in the prop's width of
        // 200 (128 + 44 = 172); a fourth would reach 228. The entries are dereferenced, so none
        // may be null.
        for (size_t item = 0; item < links.RationItems.size(); ++item) {
            auto& visual = prop.CreateChild("Ration_" + links.RationItems[item]->ItemId());
            AddPropSprite(visual, {16 + 56 * static_cast<float>(item), 30, 44, 44}, RATION_VISUAL_TINT,
                          PROP_DETAIL_ORDER, nullptr);
            visual.SetActive(false);
            // Keeps each item beside its picture, so the prop can find the one to show. The
            // pictures start inactive, and each slot has a set of its own.
            propLinks.RationVisuals.push_back({links.RationItems[item], Weak<SceneObject>(&visual)});
        }
        prop.AddComponent<RationsView>(std::move(propLinks));
    }
}

// Returns nothing, unlike the event window's builder: no other builder here links to the journal,
// and outside code gets only the goals glow, through its callback.
void BuildStarlogWindow(Scene& scene, const StationProp& console, const StationPropsLinks& links,
                        Weak<CursorTapHereIndicator> hints) {
    auto& object = scene.CreateObject(console.Window);
    auto& layer = object.AddComponent<UiLayer>(console.Window, ScreenLayers::WINDOWS).Root();
    StarlogViewLinks windowLinks;
    windowLinks.Data = links.Data;
    windowLinks.EndOfDay = links.EndOfDay;
    windowLinks.IsRunEnding = links.IsRunEnding;
    windowLinks.Crew = links.Crew;
    windowLinks.LoadEndGameScene = links.LoadEndGameScene;
    windowLinks.PersonalGoalProgress = links.PersonalGoalProgress;
    windowLinks.PersonalGoalSteps = links.PersonalGoalSteps;
    windowLinks.GoalSpriteSetups = links.GoalSpriteSetups;
    windowLinks.CustomStarlogDayTitle = links.CustomStarlogDayTitle;
    auto& window = object.AddComponent<StarlogView>(std::move(windowLinks), layer);
    window.SetComputerLampsListenerList(links.Lamps);
    // Kept by reference because the scroll listener below needs a handle to it.
    auto& scrolling = object.AddComponent<SetScrollRectPosition>(&window.Pages(), &window.PagesScrollbar(),
                                                                 false, EScrollbarBehaviour::AUTO_HIDE);
    object.AddComponent<SetScrollbarHandleSize>(&window.PagesScrollbar(), StarlogView::SCROLLBAR_HANDLE_SIZE);
    const auto& glowImages = window.TabGlowImages();
    std::vector<GlowController*> glows;
    // Pairs each toggle with the glow at the same index, so ToggleGlows must be at least as long
    // as Toggles. Only the first tab's controller is given true.
    for (size_t index = 0; index < glowImages.Toggles.size(); ++index)
        glows.push_back(&object.AddComponent<GlowController>(glowImages.Toggles[index],
                                                             glowImages.ToggleGlows[index], index == 0));
    auto& goalsGlow =
        object.AddComponent<GoalsGlowController>(glowImages.GoalsMark, glowImages.GoalsHighlight);
    // The glows keep the order of the toggles. The goals glow is passed separately, since it has a
    // controller type of its own.
    window.Knob().SetGlows(std::move(glows), &goalsGlow);
    // Optional: without a slot the knob gets no player and its button no listener.
    if (links.KnobClickSound) {
        auto& sound = object.AddComponent<OnUIClickedSoundPlayer>();
        sound.SetSoundSlot(links.KnobClickSound);
        window.Knob().SetClickSound(&sound);
        window.KnobButton().OnClick.AddListener([handle = Weak<OnUIClickedSoundPlayer>(&sound)] {
            if (auto* found = handle.Get()) found->PlaySound();
        });
    }
    if (links.OnGoalsGlowBuilt) links.OnGoalsGlowBuilt(goalsGlow);
    // A wheel or a drag moves the scrollbar along.
    window.Pages().OnValueChanged.AddListener(
        [handle = Weak<SetScrollRectPosition>(&scrolling)](Point position) {
            // The scroll area has already moved when this runs, so only the slider has to follow.
            // Moving the area again from here could raise the same event once more.
            if (auto* found = handle.Get())
                found->SetSliderValueWithoutUpdatingScrollRect(position.X, position.Y);
        });
    // Added last, when the window it opens is complete.
    auto& controller = console.Object->AddComponent<StarlogComputerController>(
        ConsoleLinks{links.Data, console.Lamps.Light, links.Lamps, hints});
    controller.SetWindowView(&window);
    controller.SetRunEndingQuery(links.IsRunEnding);
}

} // namespace quelvar
