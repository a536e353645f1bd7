#include "station/props/StationProps.h"

#include "core/content/ContentManager.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "station/cursor/CursorTapHereIndicator.h"
#include "station/endofday/DayDisplayView.h"
#include "station/endofday/EndOfDayView.h"
#include "station/endofday/RationingView.h"
#include "station/endofday/RationsView.h"
#include "station/event/EventComputerController.h"
#include "station/event/EventView.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/props/PropLampsController.h"
#include "station/starlog/StarlogComputerController.h"
#include "station/starlog/StarlogView.h"
#include "station/windows/DisplayView.h"
#include "station/windows/WindowView.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/IItem.h"
#include "survival/scheduler/SchedulerManager.h"

#include <array>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr Color WALL{40, 44, 60, 255};
constexpr Color PANEL{30, 50, 90, 255};
constexpr Color HINT{255, 255, 255, 255};
constexpr Rect WINDOW_PANEL{460, 140, 1000, 640};
constexpr Size LAMP_SIZE{36, 36};
constexpr Size HINT_SIZE{64, 64};
constexpr int PROP_LAYER = 0;
constexpr int LAMP_ORDER = 1;
constexpr int HINT_ORDER = 2;

struct PropKind {
    const char* Object;
    const char* Window;
    const char* Title;
    const char* Picture;
    Rect Area;
    Color Tint;
    int HintIndex;
};

// Each prop opens its window; the hint index is the prop's place among the tap-here hints.
constexpr std::array<PropKind, 5> PROPS{{
    {"EventComputer",
     "EventWindow",
     "Event computer",
     "survival_event_computer",
     {120, 560, 300, 360},
     {120, 130, 150, 255},
     CursorTapHereIndicator::EVENT_INDICATOR_INDEX},
    {"StarlogComputer",
     "StarlogWindow",
     "Journal",
     "survival_journal_console",
     {480, 600, 260, 320},
     {110, 140, 120, 255},
     CursorTapHereIndicator::STARLOG_INDICATOR_INDEX},
    {"DayDisplay",
     "EndOfDayWindow",
     "End of day",
     "survival_day_display",
     {820, 160, 280, 200},
     {150, 130, 110, 255},
     CursorTapHereIndicator::ENDOFDAY_INDICATOR_INDEX},
    {"Workshop",
     "WorkshopWindow",
     "Workshop",
     "survival_workshop",
     {1180, 560, 320, 360},
     {140, 120, 100, 255},
     CursorTapHereIndicator::CRAFTING_INDICATOR_INDEX},
    {"Map",
     "ExpeditionWindow",
     "Expedition",
     "survival_map",
     {1560, 520, 280, 400},
     {100, 120, 150, 255},
     CursorTapHereIndicator::EXPEDITION_INDICATOR_INDEX},
}};

SpriteRenderer& AddSprite(SceneObject& object, Rect area, Color tint, int order, const char* picture) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.Object().Transform().LocalPosition = {area.X, area.Y, 0};
    sprite.Size = {area.Width, area.Height};
    sprite.Tint = tint;
    sprite.SortingLayer = PROP_LAYER;
    sprite.OrderInLayer = order;
    // Until the survival atlas is loaded the tinted rectangle stands in.
    if (picture) sprite.Picture = ContentManager::GetSprite(picture);
    return sprite;
}

constexpr Color PAPER{245, 240, 220, 255};
constexpr Color DAY_CLOCK_DIGIT{250, 180, 60, 255};
constexpr Rect RATIONS_AREA{120, 950, 200, 110};
constexpr float RATIONS_STEP = 240;
constexpr Color RATIONS_TINT{120, 100, 80, 255};
constexpr Color RATION_VISUAL_TINT{230, 200, 90, 255};
// Over the props, under every window.
constexpr int DAY_CLOCK_SORT_ORDER = ScreenLayers::SCENE + 5;

// A placeholder window titled after its screen, until the screen itself exists.
WindowView& BuildPlaceholderWindow(SceneObject& object, const PropKind& kind,
                                   const StationPropsLinks& links) {
    auto& layer = object.AddComponent<UiLayer>(kind.Window, ScreenLayers::WINDOWS).Root();
    auto& panel = layer.AddChild<Image>("Panel", WINDOW_PANEL);
    panel.Color = PANEL;
    auto& title = panel.AddChild<Label>("Title", Rect{0, 40, WINDOW_PANEL.Width, 80});
    title.Text = kind.Title;
    title.Style.FontSize = 56;
    title.Style.Bold = true;
    title.Style.Horizontal = HorizontalAlignment::Center;
    panel.Visible = false;
    auto& window = object.AddComponent<WindowView>();
    window.SetPanel(&panel);
    window.SetComputerLampsListenerList(links.Lamps);
    return window;
}

struct PropLamps {
    Lamps Light;
    Weak<SceneObject> Red;
    Weak<SceneObject> Yellow;
    Weak<SceneObject> Green;
};

PropLamps BuildLamps(SceneObject& prop) {
    const auto lamp = [&prop](const char* name, int place, Color colour) {
        auto& object = prop.CreateChild(name);
        AddSprite(object, {20.0f + 48.0f * static_cast<float>(place), 16, LAMP_SIZE.Width, LAMP_SIZE.Height},
                  colour, LAMP_ORDER, "survival_lamp");
        return Weak<SceneObject>(&object);
    };
    PropLamps lamps;
    lamps.Red = lamp("RedLamp", 0, LAMP_RED);
    lamps.Yellow = lamp("YellowLamp", 1, LAMP_YELLOW);
    lamps.Green = lamp("GreenLamp", 2, LAMP_GREEN);
    lamps.Light = Lamps({lamps.Green, {}}, {lamps.Yellow, {}}, {lamps.Red, {}});
    return lamps;
}

// Props whose systems do not exist yet show yellow.
ELampState PendingSystemLamp() {
    return ELampState::YELLOW;
}

// Accepting a card logs its position for the day's running survival event.
void RecordDaysChoice(int32_t choice) {
    auto* events = QuelvarEventManager::Instance();
    const auto* scheduler = SchedulerManager::Instance();
    if (events)
        events->SetDaysChoiceForStarlog(choice, scheduler ? scheduler->GetCurrentSurvivalEventIndex() : 0);
}

struct Prop {
    const PropKind* Kind;
    SceneObject* Object;
    PropLamps Lamps;
};

const Prop& Find(const std::vector<Prop>& props, int hintIndex) {
    for (const auto& prop : props)
        if (prop.Kind->HintIndex == hintIndex) return prop;
    return props.front();
}

EventView& BuildEventWindow(Scene& scene, const std::vector<Prop>& props, const StationPropsLinks& links,
                            Weak<CursorTapHereIndicator> hints) {
    const auto& computer = Find(props, CursorTapHereIndicator::EVENT_INDICATOR_INDEX);
    const auto& dayDisplay = Find(props, CursorTapHereIndicator::ENDOFDAY_INDICATOR_INDEX);
    auto& paper = computer.Object->CreateChild("EventPaper");
    AddSprite(paper, {computer.Kind->Area.Width - 90, 70, 70, 90}, PAPER, LAMP_ORDER, nullptr);
    paper.SetActive(false);

    EventViewLinks windowLinks;
    windowLinks.Cards.Data = links.Data;
    windowLinks.Cards.Resources = links.Resources;
    windowLinks.Cards.RecordDaysChoice = Delegate<void(int32_t)>::BindStatic<&RecordDaysChoice>();
    windowLinks.RedLightEndOfDay = dayDisplay.Lamps.Red;
    windowLinks.YellowLightOfEndDay = dayDisplay.Lamps.Yellow;
    windowLinks.YellowLightEvent = computer.Lamps.Yellow;
    windowLinks.GreenLightEvent = computer.Lamps.Green;
    windowLinks.EventPaper = Weak<SceneObject>(&paper);
    windowLinks.CursorIndicator = hints;
    auto& object = scene.CreateObject(computer.Kind->Window);
    auto& layer = object.AddComponent<UiLayer>(computer.Kind->Window, ScreenLayers::WINDOWS).Root();
    auto& window = object.AddComponent<EventView>(std::move(windowLinks), layer);
    window.SetComputerLampsListenerList(links.Lamps);

    auto& controller = computer.Object->AddComponent<EventComputerController>(
        ConsoleLinks{links.Data, computer.Lamps.Light, links.Lamps, hints});
    controller.SetWindowView(&window);
    controller.SetRunEndingQuery(links.IsRunEnding);
    return window;
}

DayDisplayView::Clock BuildDayClock(Scene& scene, const PropKind& kind) {
    auto& layer =
        scene.CreateObject("DayClock").AddComponent<UiLayer>("DayClock", DAY_CLOCK_SORT_ORDER).Root();
    DayDisplayView::Clock clock;
    for (size_t digit = 0; digit < clock.Digits.size(); ++digit) {
        auto& label = layer.AddChild<Label>(
            "Digit" + std::to_string(digit),
            Rect{kind.Area.X + 50 + 65 * static_cast<float>(digit), kind.Area.Y + 70, 60, 100});
        label.Style.FontSize = 80;
        label.Style.Bold = true;
        label.Style.Color = DAY_CLOCK_DIGIT;
        label.Style.Horizontal = HorizontalAlignment::Center;
        label.Style.Vertical = VerticalAlignment::Middle;
        clock.Digits.at(digit) = &label;
        for (int value = 0; value < 10; ++value)
            clock.DigitImages.at(digit).push_back(std::to_string(value));
    }
    clock.NullDigit = "-";
    return clock;
}

void BuildDayDisplay(Scene& scene, const std::vector<Prop>& props, const StationPropsLinks& links,
                     Weak<CursorTapHereIndicator> hints, EventView& eventView) {
    const auto& display = Find(props, CursorTapHereIndicator::ENDOFDAY_INDICATOR_INDEX);
    EndOfDayViewLinks windowLinks;
    windowLinks.Data = links.Data;
    windowLinks.Event = Weak<EventView>(&eventView);
    windowLinks.Crew = links.Crew;
    windowLinks.RationingListeners = links.RationingListeners;
    windowLinks.RationItems = links.RationItems;
    windowLinks.EndOfDayButtonOffset = links.EndOfDayButtonOffset;
    auto& object = scene.CreateObject(display.Kind->Window);
    auto& layer = object.AddComponent<UiLayer>(display.Kind->Window, ScreenLayers::WINDOWS).Root();
    auto& window = object.AddComponent<EndOfDayView>(std::move(windowLinks), layer);
    window.SetComputerLampsListenerList(links.Lamps);
    auto& controller = display.Object->AddComponent<DayDisplayView>(
        ConsoleLinks{links.Data, display.Lamps.Light, links.Lamps, hints}, links.EndOfDay,
        BuildDayClock(scene, *display.Kind));
    controller.SetWindowView(&window);
    controller.SetRunEndingQuery(links.IsRunEnding);
}

// One rations prop per crew slot along the floor, each opening its member's rationing window.
void BuildRations(Scene& scene, const StationPropsLinks& links) {
    for (int slot = 0; slot < EndOfDayView::ROW_COUNT; ++slot) {
        const auto name = std::to_string(slot);
        RationingViewLinks windowLinks;
        windowLinks.Crew = links.Crew;
        windowLinks.CharacterIndex = slot;
        windowLinks.Rations = links.Rations;
        windowLinks.RationingListeners = links.RationingListeners;
        windowLinks.EndOfDay = links.EndOfDay;
        windowLinks.RationItems = links.RationItems;
        windowLinks.Needs = links.Needs;
        auto& object = scene.CreateObject("RationingWindow" + name);
        auto& layer = object.AddComponent<UiLayer>("RationingWindow" + name, ScreenLayers::WINDOWS).Root();
        auto& window = object.AddComponent<RationingView>(std::move(windowLinks), layer);
        window.SetComputerLampsListenerList(links.Lamps);

        auto& prop = scene.CreateObject("Rations" + name);
        const Rect area{RATIONS_AREA.X + RATIONS_STEP * static_cast<float>(slot), RATIONS_AREA.Y,
                        RATIONS_AREA.Width, RATIONS_AREA.Height};
        AddSprite(prop, area, RATIONS_TINT, 0, "survival_rations");
        RationsViewLinks propLinks{links.Crew,
                                   slot,
                                   links.Rations,
                                   links.RationingListeners,
                                   links.EndOfDay,
                                   Weak<WindowView>(&window),
                                   {}};
        for (size_t item = 0; item < links.RationItems.size(); ++item) {
            auto& visual = prop.CreateChild("Ration_" + links.RationItems[item]->ItemId());
            AddSprite(visual, {16 + 56 * static_cast<float>(item), 30, 44, 44}, RATION_VISUAL_TINT,
                      LAMP_ORDER, nullptr);
            visual.SetActive(false);
            propLinks.RationVisuals.push_back({links.RationItems[item], Weak<SceneObject>(&visual)});
        }
        prop.AddComponent<RationsView>(std::move(propLinks));
    }
}

void BuildStarlogWindow(Scene& scene, const std::vector<Prop>& props, const StationPropsLinks& links,
                        Weak<CursorTapHereIndicator> hints) {
    const auto& console = Find(props, CursorTapHereIndicator::STARLOG_INDICATOR_INDEX);
    auto& object = scene.CreateObject(console.Kind->Window);
    auto& layer = object.AddComponent<UiLayer>(console.Kind->Window, ScreenLayers::WINDOWS).Root();
    auto& window = object.AddComponent<StarlogView>(
        StarlogViewLinks{links.Data, links.EndOfDay, links.IsRunEnding, links.Crew, {}, {}, nullptr, nullptr}, layer);
    window.SetComputerLampsListenerList(links.Lamps);
    auto& controller = console.Object->AddComponent<StarlogComputerController>(
        ConsoleLinks{links.Data, console.Lamps.Light, links.Lamps, hints});
    controller.SetWindowView(&window);
    controller.SetRunEndingQuery(links.IsRunEnding);
}

} // namespace

void BuildStationProps(Scene& scene, const StationPropsLinks& links) {
    AddSprite(scene.CreateObject("StationWall"), {0, 0, 1920, 1080}, WALL, -1, nullptr);
    CursorTapHereIndicator::Links hintLinks;
    hintLinks.SystemsIndicatorImages.resize(PROPS.size());
    std::vector<Prop> props;
    for (const auto& kind : PROPS) {
        auto& prop = scene.CreateObject(kind.Object);
        AddSprite(prop, kind.Area, kind.Tint, 0, kind.Picture);
        auto& hint = prop.CreateChild("TapHere");
        hintLinks.SystemsIndicatorImages[static_cast<size_t>(kind.HintIndex)] = &AddSprite(
            hint,
            {kind.Area.Width / 2 - HINT_SIZE.Width / 2, -HINT_SIZE.Height, HINT_SIZE.Width, HINT_SIZE.Height},
            HINT, HINT_ORDER, nullptr);
        props.push_back({&kind, &prop, BuildLamps(prop)});
    }
    hintLinks.Data = links.Data;
    hintLinks.AllCharacters = links.AllCharacters;
    hintLinks.PreviousCaptain = links.PreviousCaptain;
    hintLinks.Lamps = links.Lamps;
    hintLinks.IsRunEnding = links.IsRunEnding;
    auto& hints = scene.CreateObject("CursorTapHereIndicator")
                      .AddComponent<CursorTapHereIndicator>(std::move(hintLinks));
    // After the hints: on day 2 they leave the lamps list while it runs, ahead of every lamp.
    auto& eventView = BuildEventWindow(scene, props, links, Weak<CursorTapHereIndicator>(&hints));
    BuildStarlogWindow(scene, props, links, Weak<CursorTapHereIndicator>(&hints));
    BuildDayDisplay(scene, props, links, Weak<CursorTapHereIndicator>(&hints), eventView);
    BuildRations(scene, links);
    // The workshop and the map until their screens exist.
    for (const auto& prop : props) {
        const int index = prop.Kind->HintIndex;
        if (index == CursorTapHereIndicator::EVENT_INDICATOR_INDEX ||
            index == CursorTapHereIndicator::STARLOG_INDICATOR_INDEX ||
            index == CursorTapHereIndicator::ENDOFDAY_INDICATOR_INDEX)
            continue;
        auto& window = BuildPlaceholderWindow(scene.CreateObject(prop.Kind->Window), *prop.Kind, links);
        auto& display = prop.Object->AddComponent<DisplayView>();
        display.SetWindowView(&window);
        display.SetRunEndingQuery(links.IsRunEnding);
        prop.Object->AddComponent<PropLampsController>(
            prop.Lamps.Light, PropLampsController::LampRule(PendingSystemLamp), links.Lamps);
    }
}

} // namespace quelvar
