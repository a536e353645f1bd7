#pragma once

#include <string_view>

namespace quelvar {

class GuidManagerSettings;

namespace GuidManager {

// Whether the identifier is well formed: never when empty, always when the
// settings allow every character, otherwise when it matches the allowed pattern.
bool VerifyGuidName(std::string_view guid, const GuidManagerSettings& settings);

} // namespace GuidManager
} // namespace quelvar
