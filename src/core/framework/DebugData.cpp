/*
 * Builds one growing debug string. Log joins tag, context and message with nothing between them,
 * and the warning and error forms go through it with their tag. Formatted supplies the text for
 * both Log and AppendLogFormat.
 */
#include "core/framework/DebugData.h"

#include "platform/errors/EngineException.h"

#include <fmt/format.h>

namespace quelvar::framework {

namespace {

std::string Formatted(std::string_view format, std::string_view message) {
    // Without a format the message is not parsed, so braces in it survive.
    if (format.empty()) return std::string(message);
    try {
        // The format is known only at run time, hence fmt::runtime. The message is the single
        // argument: "Got {0}!" with "Hi" gives "Got Hi!", while "{1}" has no argument and ends in
        // the fallback.
        return fmt::format(fmt::runtime(format), message);
    } catch (const fmt::format_error&) {
        // A broken format must not lose the message.
        return std::string(message);
    }
}

} // namespace

void DebugData::Log(std::string_view message, std::string_view tag, std::string_view format,
                    std::string_view context) {
    _log += fmt::format("{0}{1}{2}", tag, context, Formatted(format, message));
}

void DebugData::LogWarning(std::string_view message, std::string_view format, std::string_view context) {
    Log(message, WARNING_TAG, format, context);
}

void DebugData::LogError(std::string_view message, std::string_view format, std::string_view context) {
    Log(message, ERROR_TAG, format, context);
}

void DebugData::AppendLog(std::string_view text, bool continued) {
    _log += text;
    if (!continued) _log += '\n';
}

void DebugData::AppendLogFormat(std::string_view format, std::string_view argument) {
    _log += Formatted(format, argument);
}

void DebugData::LoadSerialized() {
    throw platform::EngineException("DebugData.Load is not implemented");
}

void DebugData::SaveSerialized() {
    throw platform::EngineException("DebugData.Save is not implemented");
}

} // namespace quelvar::framework
