#pragma once

#include "station/event/EventContent.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

// The pictures of a past choice, one slot per card position, the picked one at full opacity.
class ChoiceSummaryEventContent : public EventContent {
public:
    static constexpr size_t SLOT_COUNT = 4;
    static constexpr float SLOT_SIZE = 120;
    // Half the slot's own opacity.
    static constexpr uint8_t UNPICKED_ALPHA = 128;

    ChoiceSummaryEventContent(std::string name, float width);

    // An empty picture name hides its slot; choice is the accepted card position.
    void SetImages(const std::vector<std::string>& pictures, int32_t choice);
    platform::Image& Slot(size_t position) const { return *_choices.at(position); }

private:
    std::array<platform::Image*, SLOT_COUNT> _choices{};
};

} // namespace quelvar
