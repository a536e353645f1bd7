#pragma once

#include "platform/lifetime/Delegate.h"
#include "platform/render/Color.h"
#include "station/expedition/ExpeditionWindow.h"
#include "station/starlog/GoalProgressVisualRepresentiation.h"
#include "station/workshop/WorkshopWindow.h"

#include <functional>
#include <optional>
#include <string>

#include <vector>

namespace quelvar {

namespace platform {
class Scene;
class Widget;
} // namespace platform

class CharacterList;
class CharacterNeed;
class RationingData;
class CharacterSet;
class IItem;
class RationingListenerList;
class ComputerLampsListenerList;
class EndOfDayListenerList;
class PlayerResources;
class GlobalIntVariable;
class GoalsGlowController;
class GlobalStringVariable;
class SoundSlot;
class SurvivalData;
class WindowView;

struct StationPropsLinks {
    SurvivalData* Data = nullptr;
    ComputerLampsListenerList* Lamps = nullptr;
    CharacterSet* AllCharacters = nullptr;
    GlobalIntVariable* PreviousCaptain = nullptr;
    // The journal's custom title of the current day.
    GlobalStringVariable* CustomStarlogDayTitle = nullptr;
    // The captain's personal goal progress and steps, and the pictures of its pips.
    GlobalIntVariable* PersonalGoalProgress = nullptr;
    GlobalIntVariable* PersonalGoalSteps = nullptr;
    std::vector<GoalSpriteSetup> GoalSpriteSetups;
    // Hands the journal's goals-tab glow on (the goal manager lights it).
    std::function<void(GoalsGlowController&)> OnGoalsGlowBuilt;
    PlayerResources* Resources = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    CharacterList* Crew = nullptr;
    RationingListenerList* RationingListeners = nullptr;
    // What the end-of-day window's crew rows can ration.
    std::vector<IItem*> RationItems;
    // What the rationing windows show of each member, and the status line of a need band
    // without a status.
    std::vector<CharacterNeed*> Needs;
    std::string NeedStatusDefaultText;
    RationingData* Rations = nullptr;
    float EndOfDayButtonOffset = 2;
    // The click sounds of the journal's knob and of the end-day button; optional.
    SoundSlot* KnobClickSound = nullptr;
    SoundSlot* EndOfDayClickSound = nullptr;
    // The end-game data's should-end flag; none counts as not ending.
    platform::Delegate<bool()> IsRunEnding;
    // Brings the end-of-game scene in once the last day's journal closes; none loads nothing.
    platform::Delegate<void()> LoadEndGameScene;
    // The workshop's window and prop; without them it keeps the placeholder.
    std::optional<WorkshopWindowLinks> Workshop;
    // Hands the built workshop window on (the crafting manager runs its night steps).
    std::function<void(CraftingView&)> OnWorkshopWindowBuilt;
    // The expedition bay's window, when the scene has the bay.
    std::optional<ExpeditionWindowLinks> Expedition;
    std::function<void(ExpeditionView&)> OnExpeditionWindowBuilt;
    // Lets the workshop put its paper on the end-of-day desk.
    std::function<void(WindowView&, platform::Widget&)> OnEndOfDayWindowBuilt;
};

// Lamp colours, told apart at a glance.
inline constexpr platform::Color LAMP_RED{230, 40, 40, 255};
inline constexpr platform::Color LAMP_YELLOW{240, 210, 40, 255};
inline constexpr platform::Color LAMP_GREEN{40, 210, 70, 255};

// The station's props on the scene layer (the event computer, the journal console, the day
// display, the workshop and the map), each with its three lamps and its window, and the
// first-day tap-here hints over them. The event window attaches to the scene's event
// manager, which must exist already. The screens not built yet have placeholder windows.
void BuildStationProps(platform::Scene& scene, const StationPropsLinks& links);

} // namespace quelvar
