/*
 * Turns a comma-separated script of KIND:ARGUMENT@FRAME items into a list of scripted inputs, or
 * into one error text. ParseInputScript cuts and trims the items, ParseItem splits each and picks
 * a parser by kind, and the small helpers read counts, points, frames and pad elements. Failures
 * travel back as strings in a variant, and the first one ends the parse and drops the items read
 * before it. Slices are views into the caller's text until a result copies what it keeps.
 */
#include "platform/input/InputScript.h"

#include "platform/log/Log.h"

#include <charconv>
#include <optional>
#include <utility>

namespace quelvar::platform {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // A non-blank character exists by now, so the second search cannot fail. For "  a b " first is
    // 2 and last is 4, giving the three characters "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> ParseCount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12a" fails, as do a number too large for int and a
    // negative one. Zero is accepted.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

using Action = decltype(ScriptedInput::Action);
using Parsed = std::variant<ScriptedInput, std::string>;

std::optional<Point> ParsePoint(std::string_view text) {
    const auto cross = text.find('x');
    const auto x = ParseCount(text.substr(0, cross));
    // A text without a cross has no second number. In "1x2x3" the cut is at the first cross, and
    // "2x3" then fails as a count.
    const auto y = cross == std::string_view::npos ? std::nullopt : ParseCount(text.substr(cross + 1));
    if (!x || !y) return std::nullopt;
    return Point{static_cast<float>(*x), static_cast<float>(*y)};
}

// "F1-F2" or "F1-F2-F3" with each frame later than the one before; with a single frame allowed,
// "F1" too. Empty for a malformed text.
std::vector<int> ParseFrames(std::string_view text, size_t most, bool singleAllowed) {
    std::vector<int> frames;
    while (true) {
        const auto dash = text.find('-');
        const auto frame = ParseCount(text.substr(0, dash));
        // Returning empty is the failure signal, which works because success holds at least one
        // frame. With most at 2, "5-9" passes, "5-9-12" fails at its third frame, "9-9" for not
        // being later, and "5-" on the empty rest.
        if (!frame || (!frames.empty() && *frame <= frames.back()) || frames.size() == most) return {};
        frames.push_back(*frame);
        if (dash == std::string_view::npos) break;
        text.remove_prefix(dash + 1);
    }
    if (frames.size() == 1 && !singleAllowed) return {};
    return frames;
}

std::string BadFrames(std::string_view frames, std::string_view form) {
    return Log::Format("frames \"{0}\" are not {1} with the release later", frames, form);
}

// "NAME/ELEMENT": the pad's name and the element's.
std::optional<std::pair<std::string_view, std::string_view>> SplitPadElement(std::string_view text) {
    // The last slash is used, so a controller name may itself contain slashes. An empty element is
    // let through for the caller's lookup to refuse.
    const auto slash = text.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    return std::pair{text.substr(0, slash), text.substr(slash + 1)};
}

// The action of one item played at one frame, or the reason it is malformed.
std::variant<Action, std::string> ParseAction(std::string_view kind, std::string_view argument) {
    if (kind == "key") {
        if (auto key = ParseKey(argument)) return Action{ScriptedKey{*key}};
        return Log::Format("unknown key \"{0}\"", argument);
    }
    if (kind == "tap") {
        if (argument.empty()) return std::string("no widget name");
        return Action{ScriptedWidgetTap{std::string(argument)}};
    }
    if (kind == "click") {
        if (auto point = ParsePoint(argument)) return Action{ScriptedClick{*point}};
        return Log::Format("point \"{0}\" is not XxY in whole pixels", argument);
    }
    if (kind == "pad" || kind == "unpad") {
        if (argument.empty()) return std::string("no controller name");
        return Action{ScriptedPad{std::string(argument), kind == "pad"}};
    }
    if (kind == "axis") {
        const auto equals = argument.rfind('=');
        // Without an equals sign the whole argument is taken as PAD/AXIS, and the empty value text
        // is then what gets reported.
        const auto element = SplitPadElement(argument.substr(0, equals));
        const auto axis = element ? ParsePadAxis(element->second) : std::nullopt;
        if (!axis) return Log::Format("\"{0}\" is not PAD/AXIS=VALUE with a known axis", argument);
        const auto text = equals == std::string_view::npos ? std::string_view{} : argument.substr(equals + 1);
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < -1 ||
            value > 1)
            return Log::Format("axis value \"{0}\" is not a number from -1 to 1", text);
        return Action{ScriptedPadAxis{std::string(element->first), *axis, value}};
    }
    if (kind == "type") {
        if (argument.empty()) return std::string("no text to type");
        return Action{ScriptedText{std::string(argument)}};
    }
    return Log::Format("unknown kind \"{0}\" (key, hold, tap, click, drag, pad, unpad, axis, button or type)",
                       kind);
}

Parsed ParseHold(std::string_view argument, std::string_view frames) {
    const auto key = ParseKey(argument);
    if (!key) return Log::Format("unknown key \"{0}\"", argument);
    const auto read = ParseFrames(frames, 2, false);
    if (read.empty()) return BadFrames(frames, "PRESS-RELEASE");
    return ScriptedInput{read[0], ScriptedHold{*key, read[1]}};
}

Parsed ParseButton(std::string_view argument, std::string_view frames) {
    const auto element = SplitPadElement(argument);
    const auto button = element ? ParsePadButton(element->second) : std::nullopt;
    if (!button) return Log::Format("\"{0}\" is not PAD/BUTTON with a known button", argument);
    const auto read = ParseFrames(frames, 2, true);
    if (read.empty()) return BadFrames(frames, "PRESS or PRESS-RELEASE");
    // A lone press frame means a tap of one frame: "5" releases at 6, while "5-9" releases at 9.
    const int release = read.size() == 2 ? read[1] : read[0] + 1;
    return ScriptedInput{read[0], ScriptedPadButton{std::string(element->first), *button, release}};
}

Parsed ParseDrag(std::string_view argument, std::string_view frames) {
    const auto dash = argument.find('-');
    const auto from = ParsePoint(argument.substr(0, dash));
    const auto to = dash == std::string_view::npos ? std::nullopt : ParsePoint(argument.substr(dash + 1));
    if (!from || !to) return Log::Format("points \"{0}\" are not XxY-XxY in whole pixels", argument);
    const auto read = ParseFrames(frames, 3, false);
    if (read.empty()) return BadFrames(frames, "PRESS-ARRIVAL or PRESS-ARRIVAL-RELEASE");
    // With two frames the release falls on the arrival: "5-9" presses at 5, then arrives and
    // releases at 9. "5-9-12" holds at the target until 12.
    return ScriptedInput{read[0], ScriptedDrag{*from, *to, read[1], read.size() == 3 ? read[2] : read[1]}};
}

Parsed ParseItem(std::string_view item) {
    const auto colon = item.find(':');
    // First colon and last at sign, so the argument may contain both: "type:a@b:c@12" types
    // "a@b:c" at frame 12.
    const auto at = item.rfind('@');
    if (colon == std::string_view::npos || at == std::string_view::npos || at < colon) {
        return std::string("expected KIND:ARGUMENT@FRAME");
    }
    const auto kind = item.substr(0, colon);
    const auto argument = item.substr(colon + 1, at - colon - 1);
    const auto frames = item.substr(at + 1);
    // These three kinds take several frames and read the frame text themselves; they must branch
    // off before ParseCount, which would refuse "5-9".
    if (kind == "hold") return ParseHold(argument, frames);
    if (kind == "button") return ParseButton(argument, frames);
    if (kind == "drag") return ParseDrag(argument, frames);
    const auto frame = ParseCount(frames);
    if (!frame) return Log::Format("frame \"{0}\" is not a whole number", frames);
    auto action = ParseAction(kind, argument);
    if (auto* error = std::get_if<std::string>(&action)) return std::move(*error);
    return ScriptedInput{*frame, std::get<Action>(std::move(action))};
}

} // namespace

InputScript ParseInputScript(std::string_view text) {
    InputScript script;
    // A blank script is valid and gives no inputs. This has to come before the loop, where an
    // empty item is an error.
    if (Trim(text).empty()) return script;
    size_t number = 0;
    while (true) {
        ++number;
        // Commas are cut before anything else, so no argument can contain one, and a trailing
        // comma leaves an empty last item that is refused.
        const auto comma = text.find(',');
        const auto item = Trim(text.substr(0, comma));
        auto parsed = ParseItem(item);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            return {{}, Log::Format("Input script item {0} \"{1}\": {2}", number, item, *error)};
        }
        // Inputs keep the order of the script; they are not sorted by frame.
        script.Inputs.push_back(std::get<ScriptedInput>(std::move(parsed)));
        if (comma == std::string_view::npos) return script;
        text.remove_prefix(comma + 1);
    }
}

} // namespace quelvar::platform
