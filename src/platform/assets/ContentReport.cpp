/*
 * Sends each content problem to the log at once and keeps its text in a list of errors or of
 * warnings, in the order reported.
 */
#include "platform/assets/ContentReport.h"

#include "platform/log/Log.h"

#include <fmt/format.h>

namespace quelvar::platform {

void ContentReport::Error(std::string text) {
    Log::Error(text);
    _errors.push_back(std::move(text));
}

void ContentReport::Warning(std::string text) {
    Log::Warning(text);
    _warnings.push_back(std::move(text));
}

// Empty parts leave no stray separator: "a.json", "g1", "speed" and "bad" give "a.json: asset 'g1'
// field 'speed': bad", and without guid and field just "a.json: bad".
std::string ContentReport::Describe(std::string_view file, std::string_view guid, std::string_view field,
                                    std::string_view message) {
    std::string identity;
    if (!guid.empty()) identity = fmt::format("asset '{}'", guid);
    if (!field.empty()) identity += fmt::format("{}field '{}'", identity.empty() ? "" : " ", field);
    std::string text(file);
    for (const auto part : {std::string_view(identity), message}) {
        if (part.empty()) continue;
        if (!text.empty()) text += ": ";
        text += part;
    }
    return text;
}

} // namespace quelvar::platform
