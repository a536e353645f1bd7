/*
 * Answers localisation parameters that start with RANDOMIZE by picking one of the options written
 * in the name itself. The object adds itself as a parameter source on awake and removes itself on
 * teardown, both times through SourceOf, so the two bindings match.
 */
#include "station/helpers/LocalizationGlobalVariables.h"

#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"

#include <vector>

namespace quelvar {

namespace {

platform::Localization::ParameterSource SourceOf(const LocalizationGlobalVariables& variables) {
    return platform::Localization::ParameterSource::Bind<&LocalizationGlobalVariables::GetParameterValue>(
        variables);
}

// Empty pieces are kept, so "a//b" gives "a", "" and "b", and the result has at least one part,
// which keeps the random pick's range from being empty. The parts are views into the given text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

} // namespace

std::optional<std::string> LocalizationGlobalVariables::GetParameterValue(std::string_view param) const {
    if (!param.starts_with(RANDOMIZE)) return std::nullopt;
    // Without a "|" the whole name is the one option.
    const size_t bar = param.find('|');
    const auto options = Split(bar == std::string_view::npos ? param : param.substr(bar + 1), '/');
    return std::string(
        options[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(options.size())))]);
}

void LocalizationGlobalVariables::CustomAwake() {
    auto& localization = platform::Localization::Instance();
    localization.AddParameterSource(SourceOf(*this));
    // Texts localised before this source was added get their random wording now.
    localization.LocalizeAll();
}

void LocalizationGlobalVariables::CustomTeardown() {
    platform::Localization::Instance().RemoveParameterSource(SourceOf(*this));
}

} // namespace quelvar
