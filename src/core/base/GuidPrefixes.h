/*
 * Gives code one shared spelling for each identifier prefix, as compile-time views of string
 * literals that need no set-up or clean-up. The text is the contract, not the constant's name: a
 * constant can be renamed freely, while a changed value no longer matches identifiers already
 * authored. No value is the beginning of another, a property to keep when adding one.
 */
#pragma once

#include <string_view>

// Identifier prefixes of the asset kinds that do not use their type name.
// They bind to identifiers already authored, misspellings included.
namespace quelvar::GuidPrefixes {

inline constexpr std::string_view QUELVAR_EVENT = "event";
inline constexpr std::string_view DECK = "deck";
inline constexpr std::string_view GOAL = "goal";
inline constexpr std::string_view EVENT_TAG_LIST = "tagList";
inline constexpr std::string_view SOUND_SLOT = "soundSlot";
inline constexpr std::string_view TOOLTIP_TERM = "tooltipTerm";
inline constexpr std::string_view ACHIEVEMENT = "achievement";
inline constexpr std::string_view PLAYER_RESOURCES = "playerResource";
inline constexpr std::string_view SIMPLE_SYSTEM = "system";
inline constexpr std::string_view MISSION = "ms";
inline constexpr std::string_view MISSION_MANAGER_DATA = "mmd";
// The second t belongs to the value; "globalStats" would be a different prefix.
inline constexpr std::string_view GLOBAL_STATS = "globaltStats";
// From here on the values start with a capital, unlike those above, and string_view compares case.
inline constexpr std::string_view GLOBAL_BOOL_VARIABLE = "GlobalBoolVar";
inline constexpr std::string_view GLOBAL_INT_VARIABLE = "GlobalIntVar";
inline constexpr std::string_view GLOBAL_FLOAT_VARIABLE = "GlobalFloatVar";
inline constexpr std::string_view GLOBAL_STRING_VARIABLE = "GlobalStringVar";
inline constexpr std::string_view GLOBAL_LOCALIZED_STRING_VARIABLE = "GlobalLocalizedStringVar";
inline constexpr std::string_view GLOBAL_CHARACTER_VARIABLE = "GlobalCharacterVar";
inline constexpr std::string_view GLOBAL_CHARACTER_LIST_VARIABLE = "GlobalCharListVar";
inline constexpr std::string_view GLOBAL_ITEM_VARIABLE = "GlobalItemVar";
inline constexpr std::string_view GLOBAL_LIST_VARIABLE = "GlobalListVar";
// Local variables have five kinds against nine global ones: string, localized string, character
// list and list have no local prefix.
inline constexpr std::string_view LOCAL_BOOL_VARIABLE = "LocalBoolVar";
inline constexpr std::string_view LOCAL_INT_VARIABLE = "LocalIntVar";
inline constexpr std::string_view LOCAL_FLOAT_VARIABLE = "LocalFloatVar";
inline constexpr std::string_view LOCAL_CHARACTER_VARIABLE = "LocalCharacterVar";
inline constexpr std::string_view LOCAL_ITEM_VARIABLE = "LocalItemVar";

} // namespace quelvar::GuidPrefixes
