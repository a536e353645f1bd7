/*
 * Turns the page the journal currently shows into plain text that tests can compare and print.
 * ShownJournalPage takes the title from the window and hands each visible content list to
 * CollectLines, which walks the widgets depth first and adds one line per piece of content.
 */
#pragma once

#include "platform/scene/Find.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "station/event/ChoiceSummaryEventContent.h"
#include "station/event/EventContent.h"
#include "station/props/StationScene.h"
#include "station/starlog/StarlogView.h"

#include <ostream>
#include <string>
#include <vector>

namespace quelvar::testing {

// What a page shows, top to bottom: texts as they read, icon lines as "line <amount>", choice
// summaries as "choice <picked slot>".
inline void CollectLines(const platform::Widget& widget, std::vector<std::string>& lines) {
    // Leaving here drops the whole subtree, so visible children of a hidden widget are not listed.
    if (!widget.Visible) return;
    if (const auto* text = dynamic_cast<const TextContent*>(&widget)) {
        lines.push_back(text->CurrentText());
        return;
    }
    if (const auto* line = dynamic_cast<const TextIconContent*>(&widget)) {
        lines.push_back("line " + line->TextLabel().Text);
        return;
    }
    if (const auto* summary = dynamic_cast<const ChoiceSummaryEventContent*>(&widget)) {
        std::string picked = "choice";
        // A slot counts as picked when it is visible and fully opaque. With slot 1 alone at alpha
        // 255 the line reads "choice 1"; with none it stays "choice".
        for (size_t slot = 0; slot < ChoiceSummaryEventContent::SLOT_COUNT; ++slot)
            if (summary->Slot(slot).Visible && summary->Slot(slot).Color.A == 255)
                picked += " " + std::to_string(slot);
        lines.push_back(picked);
        return;
    }
    // The known contents have returned above, so their inner labels aren't listed a second time.
    // Other widgets count as containers and add no line of their own.
    for (const auto& child : widget.Children())
        CollectLines(*child, lines);
}

inline StarlogView& Journal() {
    // A StarlogView must exist in a scene, as the result is used without a check.
    return *platform::FindFirst<StarlogView>();
}

// The page the journal shows, and its day title.
struct ShownPage {
    std::string Title;
    std::vector<std::string> Lines;
    bool operator==(const ShownPage&) const = default;
};

// Lets a failed comparison print the page in the form "Day 2: [first line] [second line]".
inline std::ostream& operator<<(std::ostream& out, const ShownPage& page) {
    out << page.Title << ":";
    for (const auto& line : page.Lines)
        out << " [" << line << "]";
    return out;
}

inline ShownPage ShownJournalPage(const StationScene& station) {
    ShownPage page;
    page.Title = static_cast<platform::Label*>(station.WindowWidget("StarlogWindow", "DayText"))->Text;
    for (const auto& list : Journal().ReportPanel().CurrentContent())
        if (list.Holder->Visible) CollectLines(*list.Holder, page.Lines);
    return page;
}

} // namespace quelvar::testing
