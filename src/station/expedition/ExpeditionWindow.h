#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/loop/RoutineHandle.h"
#include "station/expedition/DamagedExpeditionPanel.h"
#include "station/expedition/ExpeditionPaper.h"
#include "station/expedition/ExpeditionPlanner.h"
#include "station/expedition/ExpeditionSummaryAnimationController.h"
#include "station/windows/WindowView.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quelvar {

namespace platform {
class Button;
class Image;
class Label;
class Scene;
class Toggle;
class Widget;
} // namespace platform

class ExpeditionDestination;
class LampsUpdateNotifier;
class LengthsRanges;
class PlayerResources;

struct ExpeditionWindowLinks {
    ExpeditionPlannerLinks Planner;
    LengthsRanges* Lengths = nullptr;
    LampsUpdateNotifier* Lamps = nullptr;
    // What the damaged bay's reactivation takes from.
    PlayerResources* Resources = nullptr;
    std::string SufficientSupplies = "EXPEDITION_SUFFICIENT_SUPPLIES";
    std::string InsufficientSupplies = "EXPEDITION_INSUFFICIENT_SUPPLIES";
    // The map's unvisited marks show and hide for this long each.
    float MarkBlinkSeconds = 0.5f;
};

// The expedition bay's window: the planet's map, the member slots, the item
// slots and the summary paper that grows with each step.
class ExpeditionView final : public WindowView {
public:
    // The window closes this long after the last step is accepted.
    static constexpr double CLOSE_WINDOW_DELAY = 0.8;

    struct Widgets {
        platform::Weak<platform::Label> Title;
        platform::Weak<platform::Widget> DestinationPage, CharacterPage, EquipmentPage, LockedPage;
        platform::Weak<platform::Widget> Map;
        platform::Weak<platform::Label> UnlockedText;
        std::vector<platform::Weak<platform::Toggle>> CharacterSlots;
        std::vector<platform::Weak<platform::Label>> CharacterNames;
        // The planned member's name, need statuses and attribute level icons.
        platform::Weak<platform::Label> CharacterName, CharacterNeedStatuses;
        platform::Weak<platform::Widget> CharacterAttributes, CharacterAttributesHolder;
        std::vector<platform::Weak<platform::Image>> ItemImages;
        std::vector<platform::Weak<platform::Label>> ItemNames;
        platform::Weak<platform::Label> LockedTitle, LockedDescription, DaysRemaining;
        ExpeditionPaper Paper;
        platform::Weak<platform::Button> Accept, Back;
        // The window's own lamps.
        platform::Weak<platform::Widget> RedLight, YellowLight, GreenLight;
        // The bay that is not repaired: a panel over the wizard.
        platform::Weak<platform::Widget> Damaged, RequiredSupplies, AvailableResources;
        platform::Weak<platform::Toggle> ReActivate;
        platform::Weak<platform::Button> DamagedAccept;
        platform::Weak<platform::Label> HasEnoughSupplies;
    };

    ExpeditionView(ExpeditionWindowLinks links, platform::Widget& panel, Widgets widgets);

    // Called with the map's points each time the map is built for a planet.
    using MapPointsBuilt =
        std::function<void(const std::vector<std::pair<platform::Widget*, const ExpeditionDestination*>>&)>;

    ExpeditionPlanner& Planner() { return _planner; }
    void SetSummaryAnimation(platform::Weak<ExpeditionSummaryAnimationController> summary) {
        _summary = std::move(summary);
    }
    void SetMapPointsBuilt(MapPointsBuilt built) { _mapPointsBuilt = std::move(built); }
    // The expedition's paper on the end-of-day desk, shown while one is planned or away.
    void SetExpeditionPaper(platform::Weak<platform::Widget> deskPaper) {
        _expeditionPaper = std::move(deskPaper);
    }
    void OnAcceptButtonPressed();
    void OnBackButtonPressed();
    void OnCloseWindowButtonPressed();
    void SetExpeditionReactivated(bool reactivate);
    void CloseWindow();
    // The night's operations, called by the expedition manager.
    void ResetView();
    void HideExpeditionPaper();
    // Shows the wizard's state.
    void Refresh();

protected:
    void OnShow() override;
    void OnClickAway() override { OnCloseWindowButtonPressed(); }

private:
    enum class Light { Red, Yellow, Green };

    void BuildMap();
    void RefreshPaper();
    void RefreshCharacterInfo();
    void ShowDamaged();
    void SetButtonState();
    void ShowLight(Light light);
    void SetDeskPaperVisible(bool visible);
    platform::Routine CloseAfterDelay();
    platform::Routine BlinkUnvisitedMarks();

    ExpeditionWindowLinks _links;
    ExpeditionPlanner _planner;
    DamagedExpeditionPanel _damaged;
    platform::Weak<platform::Widget> _expeditionPaper;
    platform::Weak<ExpeditionSummaryAnimationController> _summary;
    MapPointsBuilt _mapPointsBuilt;
    // What the paper was last asked to show, so a refresh that changes nothing leaves it still.
    struct ShownPlan {
        ESummaryState State = ESummaryState::HIDDEN;
        const void* Destination = nullptr;
        const void* Character = nullptr;
        bool operator==(const ShownPlan&) const = default;
    } _shownPlan;
    platform::RoutineHandle _blinking;
    platform::Widget& _panel;
    Widgets _widgets;
    // The map shows the planet it was built for; another planet rebuilds it.
    const void* _mapPlanet = nullptr;
    bool _accepted = false;
};

ExpeditionView& BuildExpeditionWindow(platform::Scene& scene, ExpeditionWindowLinks links);

} // namespace quelvar
