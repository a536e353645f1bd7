#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <vector>

namespace quelvar {

namespace platform {
class Image;
class Label;
class Widget;
} // namespace platform

class ExpeditionData;
class LengthsRanges;
struct OngoingExpData;

// The paper that describes one expedition: where to (its picture, what may be found, its
// hazards and a row of duration marks), who goes and what they take. Copies share the widgets.
struct ExpeditionPaper {
    // Of a sequence, the sprites one row of icons shows.
    using Icons = std::vector<std::optional<platform::Sprite>>;

    platform::Weak<platform::Widget> Paper;
    // One per wizard step, in the order they unfold.
    platform::Weak<platform::Widget> DestinationSection, CharacterSection, EquipmentSection;
    platform::Weak<platform::Label> Destination, Character;
    platform::Weak<platform::Image> DestinationImage, CharacterImage;
    // Rows of icons: what may be found, the hazards, the duration.
    platform::Weak<platform::Widget> ChanceFor, Hazards, Lengths;
    std::vector<platform::Weak<platform::Image>> ItemImages;
    std::optional<platform::Sprite> LengthSprite;
    // Of one icon in the rows.
    float IconSize = 40;

    // Each fills its own section only.
    void SetDestination(const OngoingExpData& record, const LengthsRanges* lengths) const;
    void SetCharacter(const OngoingExpData& record) const;
    void SetEquipment(const OngoingExpData& record) const;
    // Every section of the record; without a destination the paper is hidden.
    void FillAll(const OngoingExpData& record, const LengthsRanges* lengths) const;
};

// The planned record while it is only being planned (temporaryCard) or is planned, else the
// one away. Throws EngineException when there is neither.
const OngoingExpData& ShownExpeditionRecord(const ExpeditionData& bay, bool temporaryCard);

// Shows the k-th sprite on the row's k-th image, making the images it lacks; an absent sprite
// leaves the image's own. Images past the last sprite are hidden, never removed.
void ShowIconRow(platform::Widget& row, const ExpeditionPaper::Icons& icons, float iconSize);

// Hidden until filled. A paper much wider than tall puts the member and the items beside the
// destination instead of under it.
ExpeditionPaper BuildExpeditionPaper(platform::Widget& parent, platform::Rect area);

} // namespace quelvar
