#pragma once

#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

class Character;
class IItem;
class Resource;
class SaveEvent;

enum class EEventContentType : int32_t { TEXT = 0, TEXT_ICON = 1, SPRITE = 2, CHOICE = 3, TOP_TEXT = 4 };

enum class ETextIconContentType : int32_t { NONE = 0, ADDITION = 1, SUBTRACTION = 2 };

// One thing an event showed, as the day log keeps and saves it. Pictures are
// kept by name; an empty name is no picture.
struct EventContentData {
    EEventContentType ContentType = EEventContentType::TEXT;
    std::vector<platform::LocalizedString> Texts;
    std::vector<std::string> VariableNames;
    std::vector<platform::LocalizedString> VariableValues;
    std::string PureText;
    std::string Sprite;
    int32_t SpriteAlign = 0;
    std::vector<std::string> ChoiceSprites;
    ETextIconContentType IconType = ETextIconContentType::NONE;
    float Amount = 0.0f;
    Character* ContentCharacter = nullptr;
    IItem* Item = nullptr;
    Resource* ContentResource = nullptr;
    bool Damaged = false;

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

    platform::json::Json Save() const;
    // Identifiers are resolved through the save event; one that names an
    // object of another kind leaves the field empty.
    static EventContentData Read(const platform::json::Json& record, const SaveEvent* saveEvent);
};

} // namespace quelvar
