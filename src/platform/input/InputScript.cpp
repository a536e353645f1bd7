#include "platform/input/InputScript.h"

#include "platform/log/Log.h"

#include <charconv>
#include <optional>

namespace quelvar::platform {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> ParseCount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

using Action = decltype(ScriptedInput::Action);

// The action of one item, or the reason it is malformed.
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
        const auto cross = argument.find('x');
        const auto x = ParseCount(argument.substr(0, cross));
        const auto y =
            cross == std::string_view::npos ? std::nullopt : ParseCount(argument.substr(cross + 1));
        if (!x || !y) return Log::Format("point \"{0}\" is not XxY in whole pixels", argument);
        return Action{ScriptedClick{{static_cast<float>(*x), static_cast<float>(*y)}}};
    }
    if (kind == "pad" || kind == "unpad") {
        if (argument.empty()) return std::string("no controller name");
        return Action{ScriptedPad{std::string(argument), kind == "pad"}};
    }
    if (kind == "type") {
        if (argument.empty()) return std::string("no text to type");
        return Action{ScriptedText{std::string(argument)}};
    }
    return Log::Format("unknown kind \"{0}\" (key, hold, tap, click, pad, unpad or type)", kind);
}

std::variant<ScriptedInput, std::string> ParseHold(std::string_view argument, std::string_view frames) {
    const auto key = ParseKey(argument);
    if (!key) return Log::Format("unknown key \"{0}\"", argument);
    const auto dash = frames.find('-');
    const auto press = ParseCount(frames.substr(0, dash));
    const auto release = dash == std::string_view::npos ? std::nullopt : ParseCount(frames.substr(dash + 1));
    if (!press || !release || *release <= *press)
        return Log::Format("frames \"{0}\" are not PRESS-RELEASE with the release later", frames);
    return ScriptedInput{*press, ScriptedHold{*key, *release}};
}

std::variant<ScriptedInput, std::string> ParseItem(std::string_view item) {
    const auto colon = item.find(':');
    const auto at = item.rfind('@');
    if (colon == std::string_view::npos || at == std::string_view::npos || at < colon) {
        return std::string("expected KIND:ARGUMENT@FRAME");
    }
    if (item.substr(0, colon) == "hold")
        return ParseHold(item.substr(colon + 1, at - colon - 1), item.substr(at + 1));
    const auto frame = ParseCount(item.substr(at + 1));
    if (!frame) return Log::Format("frame \"{0}\" is not a whole number", item.substr(at + 1));
    auto action = ParseAction(item.substr(0, colon), item.substr(colon + 1, at - colon - 1));
    if (auto* error = std::get_if<std::string>(&action)) return std::move(*error);
    return ScriptedInput{*frame, std::get<Action>(std::move(action))};
}

} // namespace

InputScript ParseInputScript(std::string_view text) {
    InputScript script;
    if (Trim(text).empty()) return script;
    size_t number = 0;
    while (true) {
        ++number;
        const auto comma = text.find(',');
        const auto item = Trim(text.substr(0, comma));
        auto parsed = ParseItem(item);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            return {{}, Log::Format("Input script item {0} \"{1}\": {2}", number, item, *error)};
        }
        script.Inputs.push_back(std::get<ScriptedInput>(std::move(parsed)));
        if (comma == std::string_view::npos) return script;
        text.remove_prefix(comma + 1);
    }
}

} // namespace quelvar::platform
