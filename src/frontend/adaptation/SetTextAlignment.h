/*
 * Copies two chosen alignments into a label's style once, in Start, so they can be set after
 * construction but not changed to any effect later.
 */
#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/TextStyle.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace quelvar {

// Aligns a label on its first frame: vertically, then horizontally.
class SetTextAlignment : public platform::Component {
public:
    explicit SetTextAlignment(platform::Weak<platform::Label> textLabel) : _textLabel(std::move(textLabel)) {}

    // Both options are written, so setting just one still replaces the label's other alignment
    // with the default here.
    platform::VerticalAlignment _verticalAlignmentOptions = platform::VerticalAlignment::Top;
    platform::HorizontalAlignment _horizontalAlignmentOptions = platform::HorizontalAlignment::Left;

protected:
    void Start() override {
        if (auto* label = _textLabel.Get()) {
            label->Style.Vertical = _verticalAlignmentOptions;
            label->Style.Horizontal = _horizontalAlignmentOptions;
        }
    }

private:
    platform::Weak<platform::Label> _textLabel;
};

} // namespace quelvar
