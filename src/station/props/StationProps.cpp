/*
 * Puts the backdrop and the props of the PROPS table on the scene, then gives each prop a window
 * and the component that opens it. The work runs in two passes: the first creates sprites, lamps
 * and tap-here hints, the second builds windows, because the windows take handles to lamps and
 * hints that must exist by then. Event computer, journal and day display go to builders of their
 * own. The workshop and the map get their real window when the links carry one, and a titled
 * placeholder otherwise.
 */
#include "station/props/StationProps.h"

#include "core/flow/ScreenWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "station/cursor/CursorTapHereIndicator.h"
#include "station/expedition/ExpeditionSystemView.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/props/PropLampsController.h"
#include "station/props/PropSprites.h"
#include "station/props/StationWindows.h"
#include "station/windows/DisplayView.h"
#include "station/windows/WindowView.h"
#include "station/workshop/CraftingSystemView.h"

#include <array>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr Color WALL{40, 44, 60, 255};
constexpr Color PANEL{30, 50, 90, 255};
constexpr Color HINT{255, 255, 255, 255};
// Centred across the 1920-wide backdrop: 460 + 1000 / 2 = 960.
constexpr Rect WINDOW_PANEL{460, 140, 1000, 640};
constexpr Size HINT_SIZE{64, 64};
// Above the prop's own sprite (0) and its details and day marks (1), so a hint is not covered by
// them.
constexpr int HINT_ORDER = 2;

// Area is in scene coordinates, while the rectangles of a prop's children count from its top left
// corner. HintIndex is used as an index into a vector of PROPS.size() entries, so it has to stay
// below that size and differ for each prop.
struct PropKind {
    const char* Object;
    const char* Window;
    const char* TitleTerm;
    const char* Picture;
    Rect Area;
    Color Tint;
    int HintIndex;
};

// Places in PROPS.
constexpr size_t EVENT_PROP = 0;
constexpr size_t STARLOG_PROP = 1;
constexpr size_t ENDOFDAY_PROP = 2;
constexpr size_t WORKSHOP_PROP = 3;
constexpr size_t EXPEDITION_PROP = 4;
// The same place as the workshop: entries from here on are built by the last loop of
// BuildStationProps, the ones before it by name. These places index both PROPS and the built
// props, which share one order, so moving a table row means changing them too.
constexpr size_t FIRST_PLACEHOLDER_PROP = 3;
constexpr int DAY_MARK_ORDER = 1;

// Each prop opens its window; the hint index is the prop's place among the tap-here hints.
constexpr std::array<PropKind, 5> PROPS{{
    {"EventComputer",
     "EventWindow",
     "TT_EVENT_NAME",
     "survival_event_computer",
     {120, 560, 300, 360},
     {120, 130, 150, 255},
     CursorTapHereIndicator::EVENT_INDICATOR_INDEX},
    {"StarlogComputer",
     "StarlogWindow",
     "TT_STARLOG_NAME",
     "survival_journal_console",
     {480, 600, 260, 320},
     {110, 140, 120, 255},
     CursorTapHereIndicator::STARLOG_INDICATOR_INDEX},
    {"DayDisplay",
     "EndOfDayWindow",
     "TT_END_DAY_NAME",
     "survival_day_display",
     {820, 160, 280, 200},
     {150, 130, 110, 255},
     CursorTapHereIndicator::ENDOFDAY_INDICATOR_INDEX},
    {"Workshop",
     "WorkshopWindow",
     "SYSTEM_WORKSHOP",
     "survival_workshop",
     {1180, 560, 320, 360},
     {140, 120, 100, 255},
     CursorTapHereIndicator::CRAFTING_INDICATOR_INDEX},
    {"Map",
     "ExpeditionWindow",
     "SYSTEM_EXPEDITION",
     "survival_map",
     {1560, 520, 280, 400},
     {100, 120, 150, 255},
     CursorTapHereIndicator::EXPEDITION_INDICATOR_INDEX},
}};

// A placeholder window titled after its screen, until the screen itself exists.
WindowView& BuildPlaceholderWindow(SceneObject& object, const PropKind& kind,
                                   const StationPropsLinks& links) {
    auto& layer = object.AddComponent<UiLayer>(kind.Window, ScreenLayers::WINDOWS).Root();
    auto& panel = layer.AddChild<Image>("Panel", WINDOW_PANEL);
    panel.Color = PANEL;
    auto& title = panel.AddChild<Label>("Title", Rect{0, 40, WINDOW_PANEL.Width, 80});
    title.Text = Localization::Instance().TranslationOrTerm(kind.TitleTerm);
    title.Style.FontSize = 56;
    title.Style.Bold = true;
    title.Style.Horizontal = HorizontalAlignment::Center;
    // Hidden before the window view takes the panel, so a placeholder does not cover the station
    // from the start.
    panel.Visible = false;
    auto& window = object.AddComponent<WindowView>();
    window.SetPanel(&panel);
    window.SetComputerLampsListenerList(links.Lamps);
    return window;
}

// Props whose systems do not exist yet show yellow.
ELampState PendingSystemLamp() {
    return ELampState::YELLOW;
}

// The workshop prop: five day marks along the bench's foot and the four-day sign above them.
// A system prop's idle and working states, their clips named after the system.
Animator& AddWorkAnimator(const StationProp& prop, const std::string& system) {
    // The state names come from SystemView and are the same for both systems; only the clips
    // differ, such as Workshop_Idle and Workshop_Working for "Workshop".
    AnimatorLayer layer;
    layer.States = {{SystemView::IDLE_ANIMATION, 1, system + "_Idle", true, {}},
                    {SystemView::WORKING_ANIMATION, 1, system + "_Working", true, {}}};
    return prop.Object->AddComponent<Animator>(AnimatorController{{}, {layer}});
}

// The part of the links both system views need: the pipeline and the lamps list are shared, the
// lamps are the prop's own.
SystemView::Links SystemLinks(const StationProp& prop, const StationPropsLinks& links) {
    SystemView::Links system;
    system.Pipeline = links.EndOfDay;
    system.LampsList = links.Lamps;
    system.SystemLamps = prop.Lamps.Light;
    return system;
}

// Reads links.Workshop without checking it, so the caller must have made sure that it holds a
// value.
void AddWorkshopProp(const StationProp& prop, CraftingView& window, const StationPropsLinks& links) {
    CraftingSystemView::Parts parts;
    parts.Workshop = links.Workshop->View.State.Workshop;
    parts.IsRunEnding = links.IsRunEnding;
    for (int i = 0; i < 5; ++i) {
        auto& mark = prop.Object->CreateChild("DayIndicator" + std::to_string(i));
        // The marks start at x 24, 64, 104, 144 and 184, and the last one ends at 184 + 28 = 212.
        // The four-day sign below in the code covers the same span, 24 + 188 = 212.
        AddPropSprite(mark, {24.0f + 40.0f * static_cast<float>(i), 300, 28, 28}, LAMP_YELLOW, DAY_MARK_ORDER,
                      nullptr);
        parts.DaysIndicators.emplace_back(&mark);
    }
    auto& four = prop.Object->CreateChild("FourDaysIndicator");
    AddPropSprite(four, {24, 260, 188, 28}, LAMP_GREEN, DAY_MARK_ORDER, nullptr);
    parts.FourDaysIndicator = &four;
    // The animator goes on the prop before the system view, whose parts need its address.
    parts.Animators.emplace_back(&AddWorkAnimator(prop, "Workshop"));
    auto& view = prop.Object->AddComponent<CraftingSystemView>(SystemLinks(prop, links), std::move(parts));
    view.SetWindowView(&window);
    view.SetRunEndingQuery(links.IsRunEnding);
}

// The map prop: the lander beside the map, shown while it works on the planet.
void AddExpeditionProp(const StationProp& prop, ExpeditionView& window, const StationPropsLinks& links) {
    // As with the workshop, links.Expedition is read unchecked and must hold a value here.
    ExpeditionSystemView::Parts parts;
    parts.Expedition = links.Expedition->Planner.Expedition;
    parts.IsRunEnding = links.IsRunEnding;
    auto& lander = prop.Object->CreateChild("Level1OnPlanetAnimation");
    AddPropSprite(lander, {40, 300, 200, 60}, LAMP_GREEN, DAY_MARK_ORDER, nullptr);
    parts.Level1OnPlanetAnimation = &lander;
    parts.Animators.emplace_back(&AddWorkAnimator(prop, "Expedition"));
    auto& view = prop.Object->AddComponent<ExpeditionSystemView>(SystemLinks(prop, links), std::move(parts));
    view.SetWindowView(&window);
    view.SetRunEndingQuery(links.IsRunEnding);
}

} // namespace

void BuildStationProps(Scene& scene, const StationPropsLinks& links) {
    // Order -1 keeps the backdrop behind the props, which are drawn at 0.
    auto& wall =
        AddPropSprite(scene.CreateObject("StationWall"), {0, 0, 1920, 1080}, WALL, -1, "station_backdrop");
    // The drawn backdrop carries its own colours; the flat wall stays while no atlas is loaded.
    if (wall.Picture) wall.Tint = {255, 255, 255, 255};
    CursorTapHereIndicator::Links hintLinks;
    // Sized up front because the loop stores each hint at its HintIndex, not in table order.
    hintLinks.SystemsIndicatorImages.resize(PROPS.size());
    std::vector<StationProp> props;
    for (const auto& kind : PROPS) {
        auto& prop = scene.CreateObject(kind.Object);
        AddPropSprite(prop, kind.Area, kind.Tint, 0, kind.Picture);
        auto& hint = prop.CreateChild("TapHere");
        // Centred over the prop and resting on its top edge. For the event computer, 300 wide, x
        // is 150 - 32 = 118 and y is -64, the hint's full height above the prop.
        hintLinks.SystemsIndicatorImages[static_cast<size_t>(kind.HintIndex)] = &AddPropSprite(
            hint,
            {kind.Area.Width / 2 - HINT_SIZE.Width / 2, -HINT_SIZE.Height, HINT_SIZE.Width, HINT_SIZE.Height},
            HINT, HINT_ORDER, nullptr);
        props.push_back({kind.Window, kind.Area, &prop, BuildPropLamps(prop)});
    }
    hintLinks.Data = links.Data;
    hintLinks.AllCharacters = links.AllCharacters;
    hintLinks.PreviousCaptain = links.PreviousCaptain;
    hintLinks.Lamps = links.Lamps;
    hintLinks.IsRunEnding = links.IsRunEnding;
    auto& hints = scene.CreateObject("CursorTapHereIndicator")
                      .AddComponent<CursorTapHereIndicator>(std::move(hintLinks));
    // After the hints: on day 2 they leave the lamps list while it runs, ahead of every lamp.
    const Weak<CursorTapHereIndicator> hintsHandle(&hints);
    // A reference into the vector, which holds because nothing is added to props after the loop
    // above.
    const auto& dayDisplay = props[ENDOFDAY_PROP];
    // The order matters: the day display links to the event view, and the workshop further down
    // needs the crafting paper that the day display returns.
    auto& eventView = BuildEventWindow(scene, props[EVENT_PROP], dayDisplay, links, hintsHandle);
    BuildStarlogWindow(scene, props[STARLOG_PROP], links, hintsHandle);
    const auto craftingPaper = BuildDayDisplay(scene, dayDisplay, links, hintsHandle, eventView);
    BuildRations(scene, links);
    // The workshop and the map when the scene has their systems.
    for (size_t index = FIRST_PLACEHOLDER_PROP; index < PROPS.size(); ++index) {
        const auto& prop = props[index];
        if (index == WORKSHOP_PROP && links.Workshop) {
            // The links are const, so a copy takes the crafting paper, which did not exist when
            // the caller filled them in.
            auto workshopLinks = *links.Workshop;
            workshopLinks.View.EndOfDayPaper = craftingPaper;
            auto& workshop = BuildWorkshopWindow(scene, workshopLinks);
            workshop.SetIndicators(hintsHandle);
            AddWorkshopProp(prop, workshop, links);
            // Called last, when the window has its hints and the prop its system view, so the
            // receiver gets a fully connected window.
            if (links.OnWorkshopWindowBuilt) links.OnWorkshopWindowBuilt(workshop);
            continue;
        }
        if (index == EXPEDITION_PROP && links.Expedition) {
            auto& expedition = BuildExpeditionWindow(scene, *links.Expedition);
            AddExpeditionProp(prop, expedition, links);
            if (links.OnExpeditionWindowBuilt) links.OnExpeditionWindowBuilt(expedition);
            continue;
        }
        // Reached by the workshop or the map when its links are absent. The prop still opens a
        // window, and its lamps follow the fixed yellow rule instead of a system's state.
        auto& window = BuildPlaceholderWindow(scene.CreateObject(prop.Window), PROPS[index], links);
        auto& display = prop.Object->AddComponent<DisplayView>();
        display.SetWindowView(&window);
        display.SetRunEndingQuery(links.IsRunEnding);
        prop.Object->AddComponent<PropLampsController>(
            prop.Lamps.Light, PropLampsController::LampRule(PendingSystemLamp), links.Lamps);
    }
}

} // namespace quelvar
