#include "survival/events/EventContentData.h"

#include "core/save/SaveEvent.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

namespace quelvar {

namespace {

// Saved lists keep their positions: an empty picture is written as "null".
constexpr const char* NO_SPRITE = "null";

// Content removed since the save leaves only its field empty, not the day log.
template <typename T>
T* Resolve(const platform::json::Json& record, const char* key, const SaveEvent* saveEvent) {
    const auto id = record.value(key, std::string());
    if (id.empty() || !saveEvent) return nullptr;
    platform::DataAsset* asset = saveEvent->FindReferenceObjectByID(id);
    if (!asset)
        platform::Log::Warning("Saved event content names unknown {0} {1}; the field is left empty", key, id);
    return dynamic_cast<T*>(asset);
}

} // namespace

EventContentData EventContentData::IconLine(ETextIconContentType kind, float amount, Resource& resource) {
    EventContentData data;
    data.ContentType = EEventContentType::TEXT_ICON;
    data.IconType = kind;
    data.Amount = amount;
    data.ContentResource = &resource;
    return data;
}

EventContentData EventContentData::IconLine(ETextIconContentType kind, float amount, IItem& item) {
    EventContentData data;
    data.ContentType = EEventContentType::TEXT_ICON;
    data.IconType = kind;
    data.Amount = amount;
    data.Item = &item;
    return data;
}

EventContentData EventContentData::DamageLine(bool damaged, IItem& item) {
    EventContentData data;
    data.ContentType = EEventContentType::TEXT_ICON;
    data.Damaged = damaged;
    data.Item = &item;
    return data;
}

EventContentData EventContentData::Choice(std::vector<std::string> pictures) {
    EventContentData data;
    data.ContentType = EEventContentType::CHOICE;
    data.ChoiceSprites = std::move(pictures);
    return data;
}

EventContentData EventContentData::TopText(platform::LocalizedString term) {
    EventContentData data;
    data.ContentType = EEventContentType::TOP_TEXT;
    data.Texts.push_back(std::move(term));
    return data;
}

EventContentData EventContentData::TopText(platform::LocalizedString term, std::string placeholder,
                                           platform::LocalizedString value) {
    auto data = TopText(std::move(term));
    data.VariableNames.push_back(std::move(placeholder));
    data.VariableValues.push_back(std::move(value));
    return data;
}

platform::LocalizedString EventContentData::Text() const {
    return Texts.empty() ? platform::LocalizedString{} : Texts.front();
}

platform::json::Json EventContentData::Save() const {
    platform::json::Json choiceSprites = platform::json::Json::array();
    for (const auto& sprite : ChoiceSprites)
        choiceSprites.push_back(sprite.empty() ? NO_SPRITE : sprite);
    platform::json::Json record;
    record["ContentType"] = static_cast<int32_t>(ContentType);
    record["ChoiceSprites"] = std::move(choiceSprites);
    record["Sprite"] = Sprite;
    record["PureText"] = PureText;
    record["IconType"] = static_cast<int32_t>(IconType);
    record["Amount"] = Amount;
    record["CharacterID"] = ContentCharacter ? ContentCharacter->ID() : std::string();
    record["ExpeditionCharacterID"] = "";
    record["ItemID"] = Item ? Item->ItemId() : std::string();
    record["Text"] = platform::LocalizedString{};
    record["Texts"] = Texts;
    record["VariableNames"] = VariableNames;
    record["VariableValues"] = VariableValues;
    record["Variables"] = platform::json::Json::array();
    record["StringVariables"] = platform::json::Json::array();
    record["ResourceID"] = ContentResource ? ContentResource->ID() : std::string();
    record["SpriteAlign"] = SpriteAlign;
    record["Damaged"] = Damaged;
    return record;
}

EventContentData EventContentData::Read(const platform::json::Json& record, const SaveEvent* saveEvent) {
    EventContentData data;
    data.ContentType = static_cast<EEventContentType>(record.value("ContentType", 0));
    for (const auto& sprite : record.value("ChoiceSprites", std::vector<std::string>()))
        data.ChoiceSprites.push_back(sprite == NO_SPRITE ? std::string() : sprite);
    data.Sprite = record.value("Sprite", std::string());
    data.PureText = record.value("PureText", std::string());
    data.IconType = static_cast<ETextIconContentType>(record.value("IconType", 0));
    data.Amount = record.value("Amount", 0.0f);
    platform::json::ReadField(record, "Texts", data.Texts);
    platform::json::ReadField(record, "VariableNames", data.VariableNames);
    platform::json::ReadField(record, "VariableValues", data.VariableValues);
    data.ContentCharacter = Resolve<Character>(record, "CharacterID", saveEvent);
    data.Item = Resolve<IItem>(record, "ItemID", saveEvent);
    data.ContentResource = Resolve<Resource>(record, "ResourceID", saveEvent);
    data.SpriteAlign = record.value("SpriteAlign", 0);
    data.Damaged = record.value("Damaged", false);
    return data;
}

} // namespace quelvar
