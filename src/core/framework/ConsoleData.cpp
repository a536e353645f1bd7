/*
 * Turns log calls of three levels into text at the end of one growing string. The level methods
 * differ just in the tag they hand to Append, which picks the text and joins the parts.
 */
#include "core/framework/ConsoleData.h"

#include "platform/scene/Component.h"

#include <fmt/format.h>

namespace quelvar::framework {

void ConsoleData::LogInfo(std::string_view message, std::string_view format,
                          const platform::Component* context, const LogArguments& arguments) {
    Append(message, {}, format, context, arguments);
}

void ConsoleData::LogWarning(std::string_view message, std::string_view format,
                             const platform::Component* context, const LogArguments& arguments) {
    Append(message, WARNING_TAG, format, context, arguments);
}

void ConsoleData::LogError(std::string_view message, std::string_view format,
                           const platform::Component* context, const LogArguments& arguments) {
    Append(message, ERROR_TAG, format, context, arguments);
}

void ConsoleData::Append(std::string_view message, std::string_view tag, std::string_view format,
                         const platform::Component* context, const LogArguments& arguments) {
    // Without a format the message is taken as it stands, so braces in it are not read as
    // placeholders; with one, the message is ignored.
    const std::string text = format.empty() ? std::string(message) : FormatArguments(format, arguments);
    // The separators stay when a part is empty: an info entry "Hi" without a context is stored
    // with two leading spaces.
    _log += fmt::format("{0} {1} {2}", tag, context ? context->Describe() : std::string(), text);
}

} // namespace quelvar::framework
