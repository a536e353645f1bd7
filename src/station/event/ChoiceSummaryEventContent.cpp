/*
 * Shows the pictures of a past choice in a centred row of fixed slots. The constructor creates the
 * slots once, and SetImages can then be called repeatedly, since it sets each slot's visibility
 * anew.
 */
#include "station/event/ChoiceSummaryEventContent.h"

#include "core/content/ContentManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace quelvar {

using namespace platform;

ChoiceSummaryEventContent::ChoiceSummaryEventContent(std::string name, float width)
    : EventContent(std::move(name), width) {
    Rect.Height = SLOT_SIZE;
    auto& row =
        AddChild<LayoutGroup>("Choices", platform::Rect{0, 0, width, SLOT_SIZE}, LayoutAxis::Horizontal);
    row.Spacing = 20;
    row.HorizontalAlign = HorizontalAlignment::Center;
    for (size_t position = 0; position < SLOT_COUNT; ++position) {
        auto& slot = row.AddChild<Image>("Choice" + std::to_string(position),
                                         platform::Rect{0, 0, SLOT_SIZE, SLOT_SIZE});
        slot.Color = {255, 255, 255, 255};
        _choices.at(position) = &slot;
    }
}

// Positions beyond the list are hidden, and pictures beyond the fourth are ignored. With choice 2
// the third slot gets alpha 255 and the others 128; a choice outside the slots, such as -1, dims
// them all.
void ChoiceSummaryEventContent::SetImages(const std::vector<std::string>& pictures, int32_t choice) {
    for (size_t position = 0; position < SLOT_COUNT; ++position) {
        auto& slot = *_choices.at(position);
        const bool hasPicture = position < pictures.size() && !pictures[position].empty();
        slot.Visible = hasPicture;
        if (!hasPicture) continue;
        slot.Sprite = ContentManager::GetSprite(pictures[position]);
        slot.Color.A = static_cast<int32_t>(position) == choice ? 255 : UNPICKED_ALPHA;
    }
}

} // namespace quelvar
