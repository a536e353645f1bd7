#pragma once

#include <string_view>

namespace quelvar {

class GuidManagerSettings;

namespace GuidManager {

// The authoring tool's confirmation before it reassigns identifiers.
inline constexpr const char* CONFIRM_WINDOW_TITLE = "Force reassigning GUIDs?";
inline constexpr const char* CONFIRM_WINDOW_TEXT =
    "Replacing GUIDs may result in unexpected behaviour in save system and some other systems. Are you sure "
    "you want to do that?";
inline constexpr const char* CONFIRM_WINDOW_CONFIRM_BUTTON_NAME = "Yes";
inline constexpr const char* CONFIRM_WINDOW_DECLINE_BUTTON_NAME = "No";

// Whether the identifier is well formed: never when empty, always when the
// settings allow every character, otherwise when it matches the allowed pattern.
bool VerifyGuidName(std::string_view guid, const GuidManagerSettings& settings);

} // namespace GuidManager
} // namespace quelvar
