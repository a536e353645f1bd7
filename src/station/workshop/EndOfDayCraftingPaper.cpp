/*
 * Adds the crafting summary paper to the desk's panel once, then refreshes it through a handler on
 * the window's shown event. The workshop's state is read afresh at each showing, so the paper
 * follows jobs planned or finished in between. Without a panel or a workshop nothing is added.
 */
#include "station/workshop/EndOfDayCraftingPaper.h"

#include "platform/scene/SceneObject.h"
#include "station/windows/WindowView.h"
#include "survival/crafting/CraftingData.h"

namespace quelvar {

using namespace platform;

namespace {

constexpr Rect DESK_PAPER{40, 440, 260, 300};

} // namespace

void AddCraftingPaperToEndOfDayWindow(WindowView& window, Widget& layerRoot,
                                      CraftingSummaryController::Links links) {
    auto* panel = layerRoot.Find("Panel");
    auto* workshop = links.Workshop;
    if (!panel || !workshop) return;
    auto& summary = BuildCraftingSummaryPaper(window.Object().CreateChild("CraftingSummaryPaper"), *panel,
                                              DESK_PAPER, links);
    const Weak<Widget> paper(panel->Find("CraftingSummaryPaper"));
    // The paper and its filler are held weakly, so the handler does nothing once either is gone.
    // The workshop is a raw pointer and must outlive the handler. A planned or ongoing job takes
    // precedence over a reactivation.
    window.onWindowViewShown.Add(platform::Delegate<void()>::FromFunction(
        [paper, summary = Weak<CraftingSummaryController>(&summary), workshop] {
            auto* shown = paper.Get();
            auto* filler = summary.Get();
            if (!shown || !filler) return;
            const auto& data = workshop->RuntimeData();
            shown->Visible = data.IsPlanned || data.IsOngoing || data.ShouldReactivate;
            if (data.IsPlanned || data.IsOngoing) {
                filler->SetContent(false);
            } else if (data.ShouldReactivate) {
                filler->SetActivationContent();
            }
        }));
}

} // namespace quelvar
