/*
 * Turns tagged text into coloured and bold runs, or into plain text, with one shared tag reader.
 * Both walkers go through the text from left to right, asking ReadTag at each position: a known
 * tag is skipped by its length, and anything else passes on one byte as text. ParseRichText keeps
 * a stack of colours and a count of open bold tags, which together give the style of the next
 * character.
 */
#include "platform/render/RichText.h"

#include <array>
#include <charconv>

namespace quelvar::platform {

namespace {

struct NamedColor {
    std::string_view Name;
    Color Value;
};

constexpr std::array<NamedColor, 12> NAMED_COLORS{{
    {"red", {255, 0, 0, 255}},
    {"green", {0, 128, 0, 255}},
    {"blue", {0, 0, 255, 255}},
    {"yellow", {255, 255, 0, 255}},
    {"orange", {255, 165, 0, 255}},
    {"white", {255, 255, 255, 255}},
    {"black", {0, 0, 0, 255}},
    {"grey", {128, 128, 128, 255}},
    {"cyan", {0, 255, 255, 255}},
    {"magenta", {255, 0, 255, 255}},
    {"purple", {160, 32, 240, 255}},
    {"lime", {0, 255, 0, 255}},
}};

std::optional<uint8_t> HexByte(std::string_view digits) {
    uint8_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Both digits must be used up: "4g" would otherwise parse as 4.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

enum class TagKind { None, OpenColor, CloseColor, OpenBold, CloseBold };

// Length counts both angle brackets, so adding it moves just past the tag; it stays 0 when Kind is
// None.
struct Tag {
    TagKind Kind = TagKind::None;
    Color Value;
    size_t Length = 0;
};

// The tag at the start of the text, when it is one of ours.
Tag ReadTag(std::string_view text) {
    // An unknown tag gives None at its "<" alone, and reading goes on with the next byte. In
    // "<<b>" the first "<" becomes text and "<b>" is still found.
    if (text.empty() || text.front() != '<') return {};
    const auto close = text.find('>');
    if (close == std::string_view::npos) return {};
    const auto inside = text.substr(1, close - 1);
    const size_t length = close + 1;
    if (inside == "b") return {TagKind::OpenBold, {}, length};
    if (inside == "/b") return {TagKind::CloseBold, {}, length};
    if (inside == "/color" || inside.starts_with("/color=")) return {TagKind::CloseColor, {}, length};
    if (inside.starts_with("color=")) {
        auto value = inside.substr(6);
        // The quotes are optional, but must come as a pair; the size check keeps a lone quote from
        // counting as both.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // A colour that can't be parsed falls through to None, so the whole tag shows as text.
        if (const auto color = ParseTagColor(value)) return {TagKind::OpenColor, *color, length};
    }
    return {};
}

} // namespace

std::optional<Color> ParseTagColor(std::string_view value) {
    if (value.starts_with('#')) {
        const auto hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255 for the six-digit form: "#FF8000" gives 255, 128, 0, 255.
        std::array<uint8_t, 4> parts{0, 0, 0, 255};
        for (size_t i = 0; i * 2 < hex.size(); ++i) {
            const auto part = HexByte(hex.substr(i * 2, 2));
            if (!part) return std::nullopt;
            parts[i] = *part;
        }
        return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    for (const auto& named : NAMED_COLORS)
        if (named.Name == value) return named.Value;
    return std::nullopt;
}

std::vector<std::vector<TextRun>> ParseRichText(std::string_view text, Color base, bool bold) {
    // There is at least one line, even for empty text, and "a\n" gives two, the second without
    // runs.
    std::vector<std::vector<TextRun>> lines(1);
    std::vector<Color> colors{base};
    int boldDepth = bold ? 1 : 0;
    const auto append = [&](char c) {
        auto& line = lines.back();
        const TextRun style{{}, colors.back(), boldDepth > 0};
        // A run starts only when a character arrives in a new style, so tags with nothing between
        // them leave no empty run: "a<b></b>b" is the single run "ab".
        if (line.empty() || line.back().Tint != style.Tint || line.back().Bold != style.Bold)
            line.push_back(style);
        line.back().Text += c;
    };
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '\n') {
            lines.emplace_back();
            ++at;
            continue;
        }
        const auto tag = ReadTag(text.substr(at));
        switch (tag.Kind) {
        case TagKind::OpenColor:
            colors.push_back(tag.Value);
            break;
        case TagKind::CloseColor:
            // The base colour at the bottom is never popped, so append can rely on colors.back();
            // surplus closing tags are dropped.
            if (colors.size() > 1) colors.pop_back();
            break;
        case TagKind::OpenBold:
            ++boldDepth;
            break;
        case TagKind::CloseBold:
            // A bold base counts as one open tag, so "</b>" can end it too.
            if (boldDepth > 0) --boldDepth;
            break;
        case TagKind::None:
            append(text[at]);
            ++at;
            continue;
        }
        at += tag.Length;
    }
    return lines;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size();) {
        const auto tag = ReadTag(text.substr(at));
        if (tag.Kind == TagKind::None) {
            plain += text[at++];
        } else {
            at += tag.Length;
        }
    }
    return plain;
}

} // namespace quelvar::platform
