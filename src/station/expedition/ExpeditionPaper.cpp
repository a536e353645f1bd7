/*
 * Builds a paper with destination, character and equipment sections, and fills it from an
 * expedition record. BuildExpeditionPaper lays the sections out once, scaled to the given area,
 * and returns weak handles to their widgets. FillAll and the setters write through those handles,
 * skipping widgets that are gone. Icon rows grow as needed and are reused between fills.
 */
#include "station/expedition/ExpeditionPaper.h"

#include "core/content/ContentManager.h"
#include "graph/events/ExpeditionEvent.h"
#include "platform/errors/EngineException.h"
#include "platform/l10n/Translated.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/crew/Character.h"
#include "survival/crew/StaticCharacterData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionThreat.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

#include <algorithm>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Color PAPER_COLOR{236, 226, 196, 255};
constexpr Color INK{40, 34, 28, 255};
constexpr Color WHITE{255, 255, 255, 255};
constexpr const char* LENGTH_SPRITE = "crafting_time_icon";
constexpr size_t ITEM_IMAGES = 3;
constexpr int SMALLEST_FONT = 18;
constexpr float ICON_GAP = 6;

// Each section is drawn for this size and scaled to the room it gets.
constexpr float DESIGN_WIDTH = 520;
constexpr float DESTINATION_HEIGHT = 250;
constexpr float CHARACTER_HEIGHT = 150;
constexpr float EQUIPMENT_HEIGHT = 200;

Rect Scaled(Rect designed, float scale) {
    return {designed.X * scale, designed.Y * scale, designed.Width * scale, designed.Height * scale};
}

// A line of the font is about this many times its size tall.
constexpr float LINE_PER_FONT_SIZE = 1.2f;

// Size is the font size in the section's design; the scaled value is cut to a whole number and
// kept at 18 or more. A size of 36 at scale 0.37 gives 13, so 18 is used.
Label& AddInk(Widget& parent, const char* name, Rect area, int size, float scale) {
    const int fontSize = std::max(SMALLEST_FONT, static_cast<int>(static_cast<float>(size) * scale));
    Rect placed = Scaled(area, scale);
    // On the desk's small paper the smallest font is still a whole line tall.
    placed.Height = std::max(placed.Height, static_cast<float>(fontSize) * LINE_PER_FONT_SIZE);
    auto& label = parent.AddChild<Label>(name, placed);
    label.Style.FontSize = fontSize;
    label.Style.Color = INK;
    label.Style.Vertical = VerticalAlignment::Middle;
    return label;
}

Image& AddPicture(Widget& parent, const std::string& name, Rect area) {
    auto& image = parent.AddChild<Image>(name, area);
    image.Color = WHITE;
    return image;
}

// The section's own scale: as large as its room allows.
Widget& AddSection(Widget& paper, const char* name, Rect area, float designHeight, float& scale) {
    // The smaller ratio wins, so the design fits both ways. An area of 288 by 200 for a design
    // height of 250 gives min(0.8, 0.55), about 0.55. The result goes out through scale for
    // placing the section's children.
    scale = std::min(area.Height / designHeight, area.Width / DESIGN_WIDTH);
    return paper.AddChild<Widget>(name, area);
}

} // namespace

// Makes the row show exactly as many pictures as there are icons. Pictures are added when short
// and hidden, not removed, when there are too many: five icons and then two leave five pictures,
// three of them hidden. The place and size of a picture are set only when it is made, so a row
// needs the same iconSize at each call.
void ShowIconRow(Widget& row, const ExpeditionPaper::Icons& icons, float iconSize) {
    const auto& made = row.Children();
    // Starts at the number of pictures already there, so with icons of 40 the fourth is placed at
    // 46 * 3 = 138.
    for (size_t k = made.size(); k < icons.size(); ++k)
        AddPicture(row, "Icon" + std::to_string(k),
                   Rect{(iconSize + ICON_GAP) * static_cast<float>(k), 0, iconSize, iconSize});
    for (size_t k = 0; k < made.size(); ++k) {
        auto* image = dynamic_cast<Image*>(made[k].get());
        if (!image) continue;
        image->Visible = k < icons.size();
        if (k < icons.size() && icons[k]) image->Sprite = icons[k];
    }
}

// The plan wins when a bay is both planned and ongoing, and a temporary card reads the plan
// whatever the flags say. The result refers into the bay's own data, so it must not outlive the
// bay.
const OngoingExpData& ShownExpeditionRecord(const ExpeditionData& bay, bool temporaryCard) {
    const auto& data = bay.RuntimeData();
    if (temporaryCard || data.IsPlanned) return data.PlannedExpeditionData;
    if (data.IsOngoing) return data.OngoingExpeditionData;
    throw EngineException("OngoingExpData is null in ExpeditionSummaryController.");
}

// A record without a destination leaves the earlier text and icons in place; FillAll hides the
// whole paper in that case.
void ExpeditionPaper::SetDestination(const OngoingExpData& record, const LengthsRanges* lengths) const {
    if (!record.ChosenDestination) return;
    const auto& chosen = *record.ChosenDestination;
    if (auto* name = Destination.Get())
        name->Text = Translated(chosen.DestinationName().Term, Untranslated::Term);
    if (auto* picture = DestinationImage.Get()) picture->Sprite = chosen.DestinationSprite();
    if (auto* row = ChanceFor.Get()) {
        Icons icons;
        // A null entry still takes a place in the list, so the number of icons matches the number
        // of entries. Resources come first, then items, in one row.
        for (const auto* resource : chosen.ResourcesToFind())
            icons.push_back(resource ? resource->Icon() : std::nullopt);
        for (const auto* item : chosen.Items())
            icons.push_back(item ? item->BaseStaticData().IconJournal() : std::nullopt);
        ShowIconRow(*row, icons, IconSize);
    }
    if (auto* row = Hazards.Get()) {
        Icons icons;
        if (const auto& threats = chosen.Threats())
            for (const auto* threat : threats->Elements)
                icons.push_back(threat ? threat->Icon() : std::nullopt);
        ShowIconRow(*row, icons, IconSize);
    }
    if (auto* row = Lengths.Get()) {
        const auto* event = chosen.Event();
        // Without an event or the length ranges the count is 0, which hides the icons of an
        // earlier fill.
        const int count =
            event && lengths
                ? lengths->GetAmountOfLengthsIconsForRange(event->MinimumDaysAway(), event->MaximumDaysAway())
                : 0;
        // A negative count must be raised to 0 before the cast, or it would turn into a huge size.
        // A count of 3 gives three copies of the same sprite.
        ShowIconRow(*row, Icons(static_cast<size_t>(std::max(0, count)), LengthSprite), IconSize);
    }
}

void ExpeditionPaper::SetCharacter(const OngoingExpData& record) const {
    const auto* member = record.ExpeditionCharacter;
    if (!member) return;
    if (auto* name = Character.Get()) name->Text = member->FullName();
    if (auto* icon = CharacterImage.Get()) icon->Sprite = member->StaticData().Icons().JournalIcon();
}

// Goes by the paper's images, not the record's items: items beyond the last image are not shown,
// and images beyond the last item are cleared.
void ExpeditionPaper::SetEquipment(const OngoingExpData& record) const {
    for (size_t i = 0; i < ItemImages.size(); ++i) {
        auto* image = ItemImages[i].Get();
        if (!image) continue;
        const auto* item = i < record.ExpeditionItems.size() ? record.ExpeditionItems[i] : nullptr;
        // An empty place is hidden by its alpha, so the image stays visible as a widget and keeps
        // its last sprite.
        image->Color.A = item ? 255 : 0;
        if (item) image->Sprite = item->BaseStaticData().IconJournal();
    }
}

void ExpeditionPaper::FillAll(const OngoingExpData& record, const LengthsRanges* lengths) const {
    auto* paper = Paper.Get();
    if (!paper) return;
    // Set on every fill, so a paper hidden for lack of a destination comes back with the next
    // record that has one.
    paper->Visible = record.ChosenDestination != nullptr;
    SetDestination(record, lengths);
    SetCharacter(record);
    SetEquipment(record);
    for (const auto* section : {&DestinationSection, &CharacterSection, &EquipmentSection})
        if (auto* shown = section->Get()) shown->Visible = true;
}

// The paper starts hidden and without content; FillAll shows it. The caller gets handles only, as
// the widgets belong to the parent.
ExpeditionPaper BuildExpeditionPaper(Widget& parent, Rect area) {
    auto& paper = parent.AddChild<Image>("ExpeditionPaper", Rect{area.X, area.Y, area.Width, area.Height});
    paper.Color = PAPER_COLOR;
    paper.ClipsChildren = true;
    paper.Visible = false;
    const float w = area.Width;
    const float h = area.Height;
    // Stacked layout: each height follows from the width, not from h. A width of 520 gives heights
    // of 250, 150 and 200, so such a paper needs to be 600 tall to show all three, and what
    // reaches beyond it is clipped.
    Rect destinationArea{0, 0, w, DESTINATION_HEIGHT * w / DESIGN_WIDTH};
    Rect characterArea{0, destinationArea.Height, w, CHARACTER_HEIGHT * w / DESIGN_WIDTH};
    Rect equipmentArea{0, characterArea.Y + characterArea.Height, w, EQUIPMENT_HEIGHT * w / DESIGN_WIDTH};
    // A wide area puts the destination on the left and the other two above each other on the
    // right. For 480 by 200, 480 is more than 300, so the destination gets 288 by 200 and the
    // others 192 by 100 each.
    if (w > 1.5f * h) {
        destinationArea = {0, 0, w * 0.6f, h};
        characterArea = {w * 0.6f, 0, w * 0.4f, h / 2};
        equipmentArea = {w * 0.6f, h / 2, w * 0.4f, h / 2};
    }
    ExpeditionPaper made;
    made.Paper = &paper;
    made.LengthSprite = ContentManager::GetSprite(LENGTH_SPRITE);

    float scale = 1;
    // Each AddSection call overwrites scale, so a section's children have to be made before the
    // next section is added.
    auto& destination = AddSection(paper, "DestinationSection", destinationArea, DESTINATION_HEIGHT, scale);
    made.DestinationSection = &destination;
    // Taken while scale is still the destination's, since the three icon rows filled later with
    // this size all lie in that section.
    made.IconSize = 40 * scale;
    made.Destination = &AddInk(destination, "Destination", {30, 16, 460, 56}, 40, scale);
    made.DestinationImage = &AddPicture(destination, "Picture", Scaled({30, 80, 150, 150}, scale));
    made.ChanceFor = &destination.AddChild<Widget>("ChanceFor", Scaled({200, 84, 300, 40}, scale));
    made.Hazards = &destination.AddChild<Widget>("Hazards", Scaled({200, 134, 300, 40}, scale));
    made.Lengths = &destination.AddChild<Widget>("Lengths", Scaled({200, 184, 300, 40}, scale));

    auto& character = AddSection(paper, "CharacterSection", characterArea, CHARACTER_HEIGHT, scale);
    made.CharacterSection = &character;
    made.CharacterImage = &AddPicture(character, "Icon", Scaled({30, 10, 120, 120}, scale));
    made.Character = &AddInk(character, "Character", {170, 10, 330, 120}, 36, scale);

    auto& equipment = AddSection(paper, "EquipmentSection", equipmentArea, EQUIPMENT_HEIGHT, scale);
    made.EquipmentSection = &equipment;
    // The images start at 30, 185 and 340 in the design; the last ends at 470, inside the width of
    // 520.
    for (size_t i = 0; i < ITEM_IMAGES; ++i) {
        auto& image = AddPicture(equipment, "Item" + std::to_string(i),
                                 Scaled({30 + 155 * static_cast<float>(i), 20, 130, 130}, scale));
        // Without an item the image is transparent, the same state SetEquipment gives an empty
        // place.
        image.Color.A = 0;
        made.ItemImages.emplace_back(&image);
    }
    return made;
}

} // namespace quelvar
