#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "station/expedition/ExpeditionPlanner.h"
#include "station/windows/WindowView.h"

#include <optional>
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

class LampsUpdateNotifier;
class LengthsRanges;

struct ExpeditionWindowLinks {
    ExpeditionPlannerLinks Planner;
    LengthsRanges* Lengths = nullptr;
    LampsUpdateNotifier* Lamps = nullptr;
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
        std::vector<platform::Weak<platform::Image>> ItemImages;
        std::vector<platform::Weak<platform::Label>> ItemNames;
        platform::Weak<platform::Label> LockedTitle, LockedDescription, DaysRemaining;
        platform::Weak<platform::Widget> Paper;
        platform::Weak<platform::Label> PaperDestination, PaperHazards, PaperCharacter, PaperItems;
        platform::Weak<platform::Widget> PaperLengths;
        platform::Weak<platform::Button> Accept, Back;
    };

    ExpeditionView(ExpeditionWindowLinks links, platform::Widget& panel, Widgets widgets);

    ExpeditionPlanner& Planner() { return _planner; }
    void OnAcceptButtonPressed();
    void OnBackButtonPressed();
    void OnCloseWindowButtonPressed();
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
    void BuildMap();
    void RefreshPaper();
    platform::Routine CloseAfterDelay();

    ExpeditionWindowLinks _links;
    ExpeditionPlanner _planner;
    platform::Widget& _panel;
    Widgets _widgets;
    // The map shows the planet it was built for; another planet rebuilds it.
    const void* _mapPlanet = nullptr;
    bool _accepted = false;
};

ExpeditionView& BuildExpeditionWindow(platform::Scene& scene, ExpeditionWindowLinks links);

} // namespace quelvar
