/*
 * Adds an expedition paper to the end-of-day window and decides at each showing whether to fill it
 * or hide it.
 */
#include "station/expedition/EndOfDayExpeditionPaper.h"

#include "platform/ui/Widget.h"
#include "station/expedition/ExpeditionPaper.h"
#include "station/windows/WindowView.h"
#include "survival/expeditions/ExpeditionData.h"

namespace quelvar {

using namespace platform;

namespace {

// Under the crew's rows, beside the workshop's paper.
constexpr Rect DESK_PAPER{320, 740, 480, 200};

} // namespace

Weak<Widget> AddExpeditionPaperToEndOfDayWindow(WindowView& window, Widget& layerRoot, ExpeditionData* bay,
                                                const LengthsRanges* lengths) {
    auto* panel = layerRoot.Find("Panel");
    if (!panel || !bay) return {};
    const auto paper = BuildExpeditionPaper(*panel, DESK_PAPER);
    // The listener holds the paper's widgets weakly but bay and lengths as plain pointers, so both
    // must live as long as it can be called.
    window.onWindowViewShown.Add(Delegate<void()>::FromFunction([paper, bay, lengths] {
        const auto& data = bay->RuntimeData();
        // Tested first because ShownExpeditionRecord throws when nothing is planned or ongoing.
        if (!data.IsPlanned && !data.IsOngoing) {
            if (auto* shown = paper.Paper.Get()) shown->Visible = false;
            return;
        }
        paper.FillAll(ShownExpeditionRecord(*bay, false), lengths);
    }));
    return paper.Paper;
}

} // namespace quelvar
