#include "station/expedition/ExpeditionPaper.h"

#include "graph/events/ExpeditionEvent.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/crew/Character.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/items/IItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Color PAPER_COLOR{236, 226, 196, 255};
constexpr Color INK{40, 34, 28, 255};

std::string Translated(const std::string& term) {
    return Localization::Instance().GetTranslation(term).value_or(term);
}

constexpr float FULL_HEIGHT = 640;
constexpr float MARK_SIZE = 44;
constexpr int SMALLEST_FONT = 18;

// A line of the font is about this many times its size tall.
constexpr float LINE_PER_FONT_SIZE = 1.2f;

Label& AddInk(Widget& parent, const char* name, Rect area, int size, float scale) {
    const int fontSize = std::max(SMALLEST_FONT, static_cast<int>(static_cast<float>(size) * scale));
    // On the desk's small paper the smallest font is still a whole line tall.
    area.Height = std::max(area.Height, static_cast<float>(fontSize) * LINE_PER_FONT_SIZE);
    auto& label = parent.AddChild<Label>(name, area);
    label.Style.FontSize = fontSize;
    label.Style.Color = INK;
    label.Style.Vertical = VerticalAlignment::Middle;
    return label;
}

} // namespace

ExpeditionPaper BuildExpeditionPaper(Widget& parent, Rect area) {
    auto& paper = parent.AddChild<Image>("ExpeditionPaper", area);
    paper.Color = PAPER_COLOR;
    paper.Visible = false;
    const float width = area.Width - 60;
    // The desk's smaller paper keeps the window's layout.
    const float scale = area.Height / FULL_HEIGHT;
    ExpeditionPaper made;
    made.Paper = &paper;
    made.Scale = scale;
    made.Destination = &AddInk(paper, "Destination", {30, 20 * scale, width, 70 * scale}, 44, scale);
    made.ChanceAndHazards =
        &AddInk(paper, "ChanceAndHazards", {30, 100 * scale, width, 60 * scale}, 32, scale);
    made.Lengths = &paper.AddChild<Widget>("Lengths", Rect{30, 180 * scale, width, MARK_SIZE * scale});
    made.Character = &AddInk(paper, "Character", {30, 260 * scale, width, 70 * scale}, 40, scale);
    made.Items = &AddInk(paper, "Items", {30, 360 * scale, width, 70 * scale}, 32, scale);
    return made;
}

void ExpeditionPaper::Fill(const OngoingExpData& record, Sections sections,
                           const LengthsRanges* lengths) const {
    auto* paper = Paper.Get();
    if (!paper) return;
    paper->Visible = record.ChosenDestination != nullptr;
    if (!record.ChosenDestination) return;
    const auto& chosen = *record.ChosenDestination;
    if (auto* name = Destination.Get()) name->Text = Translated(chosen.DestinationName().Term);
    if (auto* hazards = ChanceAndHazards.Get())
        hazards->Text = fmt::format("{0} / {1}", chosen.ResourcesToFind().size() + chosen.Items().size(),
                                    chosen.Threats()->Elements.size());
    if (auto* row = Lengths.Get()) {
        while (!row->Children().empty())
            row->RemoveChild(*row->Children().back());
        const auto* event = chosen.Event();
        const int icons =
            event && lengths
                ? lengths->GetAmountOfLengthsIconsForRange(event->MinimumDaysAway(), event->MaximumDaysAway())
                : 0;
        for (int i = 0; i < icons; ++i)
            row->AddChild<Image>("Length" + std::to_string(i),
                                 Rect{(MARK_SIZE + 8) * Scale * static_cast<float>(i), 0, MARK_SIZE * Scale,
                                      MARK_SIZE * Scale})
                .Color = INK;
    }
    if (auto* member = Character.Get())
        member->Text =
            sections.Character && record.ExpeditionCharacter ? record.ExpeditionCharacter->FullName() : "";
    if (auto* items = Items.Get()) {
        std::string names;
        if (sections.Equipment)
            for (const auto* item : record.ExpeditionItems)
                names += Translated(item->BaseStaticData().Name().Term) + " ";
        items->Text = names;
    }
}

} // namespace quelvar
