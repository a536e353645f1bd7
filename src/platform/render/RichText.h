#pragma once

#include "platform/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// One stretch of a line drawn in one colour and weight.
struct TextRun {
    std::string Text;
    Color Tint;
    bool Bold = false;

    bool operator==(const TextRun&) const = default;
};

// The colour of a "<color=...>" tag: a name (red, green, yellow, ...) or "#RRGGBB" / "#RRGGBBAA".
std::optional<Color> ParseTagColor(std::string_view value);

// The lines of a text with the tags "<color=...>", "</color>", "</color=...>", "<b>" and "</b>"
// turned into runs; colours and weight carry over line breaks. Anything else that looks like a
// tag stays text.
std::vector<std::vector<TextRun>> ParseRichText(std::string_view text, Color base, bool bold);
// The text without those tags.
std::string StripRichText(std::string_view text);

} // namespace quelvar::platform
