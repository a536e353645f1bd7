#pragma once

#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class IItem;
class Resource;
class SaveEvent;

enum class EEventContentType : int32_t { TEXT = 0, TEXT_ICON = 1, SPRITE = 2, CHOICE = 3, TOP_TEXT = 4 };

enum class ETextIconContentType : int32_t { NONE = 0, ADDITION = 1, SUBTRACTION = 2 };

enum class ESpriteAlign : int32_t { LEFT = 0, CENTER = 1, RIGHT = 2 };

// One thing an event showed, as the day log keeps and saves it. Pictures are
// kept by name; an empty name is no picture. While its text is translated the
// record answers the placeholders of its own variables.
struct EventContentData {
    // Saves before this version hold one text line under "Text" and no substitutions.
    static constexpr int FIRST_SAVE_VERSION_WITH_TEXT_LINES = 3;
    static constexpr std::string_view STRING_VARIABLE_PREFIX = "STRVAR";
    static constexpr std::string_view EXPEDITION_PREFIX = "EXPEDITION";
    static constexpr std::string_view EXPEDITION_CHARACTER_NAME = "EXPEDITION_CHARACTER_NAME";
    static constexpr std::string_view EXPEDITION_CHARACTER_SURNAME = "EXPEDITION_CHARACTER_SURNAME";
    static constexpr std::string_view EXPEDITION_CHARACTER_FULL_NAME = "EXPEDITION_CHARACTER_FULL_NAME";
    static constexpr std::string_view EXPEDITION_CHARACTER_SEX = "EXPEDITION_CHARACTER_SEX";

    EEventContentType ContentType = EEventContentType::TEXT;
    std::vector<platform::LocalizedString> Texts;
    std::vector<std::string> VariableNames;
    std::vector<platform::LocalizedString> VariableValues;
    std::string PureText;
    std::string Sprite;
    ESpriteAlign SpriteAlign = ESpriteAlign::LEFT;
    std::vector<std::string> ChoiceSprites;
    ETextIconContentType IconType = ETextIconContentType::NONE;
    float Amount = 0.0f;
    Character* ContentCharacter = nullptr;
    Character* ExpeditionCharacter = nullptr;
    IItem* Item = nullptr;
    Resource* ContentResource = nullptr;
    bool Damaged = false;
    // A graph's variables; none is not the empty list.
    std::optional<std::vector<int32_t>> LocalVariablesInts;
    std::optional<std::vector<platform::LocalizedString>> LocalStringVariables;

    static EventContentData Line(EEventContentType kind, platform::LocalizedString term);
    static EventContentData PlainText(EEventContentType kind, std::string text);
    static EventContentData Picture(std::string sprite, ESpriteAlign align);
    static EventContentData IconLine(ETextIconContentType kind, float amount, Resource& resource);
    static EventContentData IconLine(ETextIconContentType kind, float amount, IItem& item);
    static EventContentData DamageLine(bool damaged, IItem& item);
    static EventContentData Choice(std::vector<std::string> pictures);
    static EventContentData TopText(platform::LocalizedString term);
    // A heading whose placeholder takes the localised value of another term.
    static EventContentData TopText(platform::LocalizedString term, std::string placeholder,
                                    platform::LocalizedString value);

    // The first line's term, or an empty term.
    platform::LocalizedString Text() const;
    // A further line whose placeholder takes the localised value of another term.
    void AddTextLine(platform::LocalizedString text, std::string variableName,
                     platform::LocalizedString variableValue);

    // The lines in the current language, each variable pair replaced in the
    // text built up to its line.
    std::string GetTranslatedText() const;
    // What a text view shows: the plain text when the first line translates
    // to nothing and there is one, else the translated text.
    std::string ShownText() const;
    // One placeholder of the record's own variables, or none so that other
    // sources are asked.
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;

    platform::json::Json Save() const;
    // Identifiers are resolved through the save event; one that names an
    // object of another kind leaves the field empty.
    static EventContentData Read(const platform::json::Json& record, const SaveEvent* saveEvent);

private:
    bool IsParameterSource() const { return LocalVariablesInts.has_value() || ExpeditionCharacter; }
    std::optional<std::string> IntVariableParameter(std::string_view parameter) const;
    std::optional<std::string> StringVariableParameter(std::string_view parameter) const;
    std::optional<std::string> ExpeditionParameter(std::string_view parameter) const;
};

} // namespace quelvar
