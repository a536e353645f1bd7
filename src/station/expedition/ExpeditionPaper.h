#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Geometry.h"

namespace quelvar {

namespace platform {
class Label;
class Widget;
} // namespace platform

class LengthsRanges;
struct OngoingExpData;

// The paper that describes one expedition: where to (with what may be found,
// its hazards and a row of duration marks), who goes and what they take.
struct ExpeditionPaper {
    platform::Weak<platform::Widget> Paper;
    platform::Weak<platform::Label> Destination, ChanceAndHazards, Character, Items;
    platform::Weak<platform::Widget> Lengths;
    // Of the window's paper.
    float Scale = 1;

    // The sections shown; a later section only with the earlier ones.
    struct Sections {
        bool Character = false;
        bool Equipment = false;
    };
    // Fills the sections of the record; without a destination the paper is hidden.
    void Fill(const OngoingExpData& record, Sections sections, const LengthsRanges* lengths) const;
};

// Hidden until filled.
ExpeditionPaper BuildExpeditionPaper(platform::Widget& parent, platform::Rect area);

} // namespace quelvar
