#include "station/props/StationProps.h"

#include "core/content/ContentManager.h"
#include "core/flow/ScreenWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "station/cursor/CursorTapHereIndicator.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/props/PropLampsController.h"
#include "station/windows/DisplayView.h"
#include "station/windows/WindowView.h"
#include "station/workshop/CraftingSystemView.h"
#include "survival/daycycle/SurvivalData.h"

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

WindowView& BuildWindow(Scene& scene, const PropKind& kind, const StationPropsLinks& links) {
    auto& object = scene.CreateObject(kind.Window);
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

Lamps BuildLamps(SceneObject& prop) {
    const auto lamp = [&prop](const char* name, int place, Color colour) {
        auto& object = prop.CreateChild(name);
        AddSprite(object, {20.0f + 48.0f * static_cast<float>(place), 16, LAMP_SIZE.Width, LAMP_SIZE.Height},
                  colour, LAMP_ORDER, "survival_lamp");
        return Lamps::Lamp{Weak<SceneObject>(&object), {}};
    };
    const auto red = lamp("RedLamp", 0, LAMP_RED);
    const auto yellow = lamp("YellowLamp", 1, LAMP_YELLOW);
    const auto green = lamp("GreenLamp", 2, LAMP_GREEN);
    return {green, yellow, red};
}

bool Ending(const StationPropsLinks& links) {
    return links.IsRunEnding && links.IsRunEnding();
}

// The lamp rules of the real props' controllers; the workshop and the map have no system yet.
PropLampsController::LampRule LampRuleOf(int hintIndex, const StationPropsLinks& links) {
    auto* data = links.Data;
    switch (hintIndex) {
    case CursorTapHereIndicator::EVENT_INDICATOR_INDEX:
        return [data, links] {
            if (!data || Ending(links)) return ELampState::RED;
            if (data->DailyEventResolved) return ELampState::GREEN;
            return data->StarlogOpenedOnFirstDay() ? ELampState::YELLOW_BLINKING : ELampState::RED;
        };
    case CursorTapHereIndicator::STARLOG_INDICATOR_INDEX:
        return [data] {
            return data && data->StarlogOpened() ? ELampState::GREEN : ELampState::YELLOW_BLINKING;
        };
    case CursorTapHereIndicator::ENDOFDAY_INDICATOR_INDEX:
        return [data, links] {
            return !data || !data->DailyEventResolved || Ending(links) ? ELampState::RED
                                                                       : ELampState::YELLOW_BLINKING;
        };
    default:
        return [] { return ELampState::YELLOW; };
    }
}

// Five day marks along the bench's foot and the four-day sign above them.
void AddWorkshopProp(SceneObject& prop, CraftingView& window, const StationPropsLinks& links) {
    CraftingSystemView::Parts parts;
    parts.Workshop = links.Workshop->View.State.Workshop;
    parts.IsRunEnding = links.IsRunEnding;
    for (int i = 0; i < 5; ++i) {
        auto& mark = prop.CreateChild("DayIndicator" + std::to_string(i));
        AddSprite(mark, {24.0f + 40.0f * static_cast<float>(i), 300, 28, 28}, LAMP_YELLOW, LAMP_ORDER,
                  nullptr);
        parts.DaysIndicators.emplace_back(&mark);
    }
    auto& four = prop.CreateChild("FourDaysIndicator");
    AddSprite(four, {24, 260, 188, 28}, LAMP_GREEN, LAMP_ORDER, nullptr);
    parts.FourDaysIndicator = &four;
    AnimatorLayer layer;
    layer.States = {{CraftingSystemView::IDLE_ANIMATION, 1, std::string("Workshop_Idle"), true, {}},
                    {CraftingSystemView::WORKING_ANIMATION, 1, std::string("Workshop_Working"), true, {}}};
    parts.Animators.emplace_back(&prop.AddComponent<Animator>(AnimatorController{{}, {layer}}));
    SystemView::Links system;
    system.Pipeline = links.Pipeline;
    system.LampsList = links.Lamps;
    system.SystemLamps = BuildLamps(prop);
    auto& view = prop.AddComponent<CraftingSystemView>(std::move(system), std::move(parts));
    view.SetWindowView(&window);
    view.SetRunEndingQuery(links.IsRunEnding);
}

} // namespace

void BuildStationProps(Scene& scene, const StationPropsLinks& links) {
    AddSprite(scene.CreateObject("StationWall"), {0, 0, 1920, 1080}, WALL, -1, nullptr);
    CursorTapHereIndicator::Links hints;
    hints.SystemsIndicatorImages.resize(PROPS.size());
    std::vector<SceneObject*> props;
    CraftingView* workshopWindow = nullptr;
    for (const auto& kind : PROPS) {
        const bool workshop =
            kind.HintIndex == CursorTapHereIndicator::CRAFTING_INDICATOR_INDEX && links.Workshop;
        if (workshop) workshopWindow = &BuildWorkshopWindow(scene, *links.Workshop);
        WindowView& window = workshop ? *workshopWindow : BuildWindow(scene, kind, links);
        auto& prop = scene.CreateObject(kind.Object);
        props.push_back(&prop);
        AddSprite(prop, kind.Area, kind.Tint, 0, kind.Picture);
        auto& hint = prop.CreateChild("TapHere");
        hints.SystemsIndicatorImages[static_cast<size_t>(kind.HintIndex)] = &AddSprite(
            hint,
            {kind.Area.Width / 2 - HINT_SIZE.Width / 2, -HINT_SIZE.Height, HINT_SIZE.Width, HINT_SIZE.Height},
            HINT, HINT_ORDER, nullptr);
        if (workshop) continue;
        auto& display = prop.AddComponent<DisplayView>();
        display.SetWindowView(&window);
        display.SetRunEndingQuery(links.IsRunEnding);
    }
    hints.Data = links.Data;
    hints.AllCharacters = links.AllCharacters;
    hints.PreviousCaptain = links.PreviousCaptain;
    hints.Lamps = links.Lamps;
    hints.IsRunEnding = links.IsRunEnding;
    auto& indicators =
        scene.CreateObject("CursorTapHereIndicator").AddComponent<CursorTapHereIndicator>(std::move(hints));
    if (workshopWindow) {
        workshopWindow->SetIndicators(&indicators);
        if (links.OnWorkshopWindowBuilt) links.OnWorkshopWindowBuilt(*workshopWindow);
    }
    // After the hints: on day 2 they leave the lamps list while it runs, ahead of every lamp.
    for (size_t i = 0; i < PROPS.size(); ++i) {
        if (workshopWindow && PROPS[i].HintIndex == CursorTapHereIndicator::CRAFTING_INDICATOR_INDEX) {
            AddWorkshopProp(*props[i], *workshopWindow, links);
            continue;
        }
        props[i]->AddComponent<PropLampsController>(BuildLamps(*props[i]),
                                                    LampRuleOf(PROPS[i].HintIndex, links), links.Lamps);
    }
}

} // namespace quelvar
