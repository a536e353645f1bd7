/*
 * Builds, translates, saves and restores one entry of the day log. The static builders fill only
 * the fields their kind of entry needs. During translation the record can register itself as a
 * parameter source, so placeholders come back to GetParameterValue, which picks a resolver by how
 * the parameter starts. Save writes linked objects as identifiers, and Read looks them up again
 * through the save event, whose version decides which text fields are read.
 */
#include "survival/events/EventContentData.h"

#include "core/content/ContentManager.h"
#include "core/save/SaveEvent.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/Translated.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/crew/ParameterOptions.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

#include <charconv>

namespace quelvar {

namespace {

using platform::Localization;
using platform::Translated;

// Saved lists keep their positions: an empty picture is written as "null".
constexpr const char* NO_SPRITE = "null";

// Content removed since the save leaves only its field empty, not the day log.
template <typename T>
T* Resolve(const platform::json::Json& record, const char* key, const SaveEvent* saveEvent) {
    const auto id = record.value(key, std::string());
    // No identifier means no object was linked, so this case stays silent; only an identifier that
    // finds nothing logs a warning.
    if (id.empty() || !saveEvent) return nullptr;
    platform::DataAsset* asset = saveEvent->FindReferenceObjectByID(id);
    if (!asset)
        platform::Log::Warning("Saved event content names unknown {0} {1}; the field is left empty", key, id);
    // An object of another type gives null here without a warning, and a null asset stays null.
    return dynamic_cast<T*>(asset);
}

// The whole text as a non-negative decimal, or none.
std::optional<size_t> ParseIndex(std::string_view text) {
    size_t index = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, index);
    // The parse must reach the end of the text: "12" gives 12, while "1x" stops before the x and
    // gives none. A minus sign fails because the index is unsigned, and a number too large for
    // size_t reports an error.
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return index;
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder matches at every position, so the loop below would never end.
    if (placeholder.empty()) return;
    // The search resumes after the inserted value, so a value that contains its own placeholder is
    // not expanded again: replacing "A" with "AA" in "A" gives "AA" and stops.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

// A saved picture name, or none when the loaded atlases lack it. Until an
// atlas is loaded (headless runs, a process that has not entered a scene yet)
// nothing can be judged missing, so every name is kept.
std::string FindSprite(std::string name) {
    if (name.empty() || !ContentManager::HasLoadedAtlases() || ContentManager::GetSprite(name)) return name;
    platform::Log::Error("Cannot find sprite {0} in asset bundle", name);
    return {};
}

// Copies of a picture carry this ending; a choice image is saved under its original's name.
std::string WithoutCloneMarks(std::string name) {
    // Removes every mark, wherever it stands, so a copy of a copy such as "a(Clone)(Clone)" also
    // becomes "a".
    ReplaceAll(name, "(Clone)", "");
    return name;
}

// A saved list as it was written; none when the record has none.
template <typename T>
std::optional<std::vector<T>> ReadList(const platform::json::Json& record, const char* key) {
    const auto field = record.find(key);
    // A missing or null field gives none, while an empty array gives an empty list; callers tell
    // the two apart.
    if (field == record.end() || field->is_null()) return std::nullopt;
    return field->get<std::vector<T>>();
}

// Binds this very record, so the source added before a translation has to be removed while the
// same record still exists.
Localization::ParameterSource AsParameterSource(const EventContentData& record) {
    return Localization::ParameterSource::Bind<&EventContentData::GetParameterValue>(record);
}

} // namespace

EventContentData EventContentData::Line(EEventContentType kind, platform::LocalizedString term) {
    EventContentData data;
    data.ContentType = kind;
    data.Texts.push_back(std::move(term));
    return data;
}

EventContentData EventContentData::PlainText(EEventContentType kind, std::string text) {
    EventContentData data;
    data.ContentType = kind;
    data.PureText = std::move(text);
    return data;
}

EventContentData EventContentData::Picture(std::string sprite, ESpriteAlign align) {
    EventContentData data;
    data.ContentType = EEventContentType::SPRITE;
    data.Sprite = std::move(sprite);
    data.SpriteAlign = align;
    return data;
}

// Only the address of the resource is kept; the record does not own it and relies on it outliving
// the entry.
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

// The icon kind stays NONE and the amount 0, so the Damaged flag and the item carry the whole
// meaning of the line.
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
    // Kept by card position: the picked card's index names its picture.
    data.ChoiceSprites = std::move(pictures);
    return data;
}

EventContentData EventContentData::TopText(platform::LocalizedString term) {
    return Line(EEventContentType::TOP_TEXT, std::move(term));
}

EventContentData EventContentData::TopText(platform::LocalizedString term, std::string placeholder,
                                           platform::LocalizedString value) {
    auto data = TopText(std::move(term));
    // The one line and its pair both sit at index 0, which is how GetTranslatedText matches them.
    data.VariableNames.push_back(std::move(placeholder));
    data.VariableValues.push_back(std::move(value));
    return data;
}

platform::LocalizedString EventContentData::Text() const {
    return Texts.empty() ? platform::LocalizedString{} : Texts.front();
}

// Lines and pairs are matched by index. When each earlier line has its own pair, the new line and
// pair share an index: added to a heading with a placeholder, both land at 1.
void EventContentData::AddTextLine(platform::LocalizedString text, std::string variableName,
                                   platform::LocalizedString variableValue) {
    Texts.push_back(std::move(text));
    VariableNames.push_back(std::move(variableName));
    VariableValues.push_back(std::move(variableValue));
}

std::string EventContentData::GetTranslatedText() const {
    auto& localization = Localization::Instance();
    const bool asSource = IsParameterSource();
    // The character, the item and the record itself must be registered before any line is
    // translated, because the lines may use their placeholders. They are removed again at the end,
    // so an early return added in between would leave them answering other texts.
    if (ContentCharacter) ContentCharacter->RegisterInLocalization();
    if (Item) Item->RegisterToLocalization();
    if (asSource) {
        localization.AddParameterSource(AsParameterSource(*this));
        localization.LocalizeAll();
    }
    std::string text;
    // Lines are joined without a separator. If two lines translate to "A X" and "B X", with X
    // standing for 1 and then 2, the text is "A 1" after the first pass and "A 1B 2" after the
    // second.
    for (size_t line = 0; line < Texts.size(); ++line) {
        text += Translated(Texts[line].Term);
        // A pair replaces only what its line and the lines before it hold.
        if (line < VariableNames.size() && line < VariableValues.size())
            ReplaceAll(text, VariableNames[line], Translated(VariableValues[line].Term));
    }
    if (Item) Item->UnregisterFromLocalization();
    if (ContentCharacter) ContentCharacter->UnregisterFromLocalization();
    if (asSource) localization.RemoveParameterSource(AsParameterSource(*this));
    return text;
}

std::string EventContentData::ShownText() const {
    // This check translates the first line without registering the record's own sources, as it
    // only asks whether anything comes out. GetTranslatedText registers them for the text that is
    // really shown.
    if (!PureText.empty() && Translated(Text().Term).empty()) return PureText;
    return GetTranslatedText();
}

std::optional<std::string> EventContentData::GetParameterValue(std::string_view parameter) const {
    // A leading digit marks an integer variable, and the other two kinds go by prefix. A name such
    // as PLANET_NAME fits none of them and gets no answer here.
    if (!parameter.empty() && parameter.front() >= '0' && parameter.front() <= '9')
        return IntVariableParameter(parameter);
    if (parameter.starts_with(STRING_VARIABLE_PREFIX)) return StringVariableParameter(parameter);
    if (parameter.starts_with(EXPEDITION_PREFIX)) return ExpeditionParameter(parameter);
    return std::nullopt;
}

std::optional<std::string> EventContentData::IntVariableParameter(std::string_view parameter) const {
    const auto bar = parameter.find('|');
    // Without a bar the whole parameter is the index, since substr accepts npos as a length. With
    // the variables {7, 1}, "0" gives "7", while "1|a|b" reads the value 1 and uses it to choose
    // among the options.
    const auto index = ParseIndex(parameter.substr(0, bar));
    if (!index || !LocalVariablesInts || *index >= LocalVariablesInts->size()) {
        platform::Log::Error("Parameter {0} names no integer variable of the text", parameter);
        return std::nullopt;
    }
    const int32_t value = (*LocalVariablesInts)[*index];
    if (bar == std::string_view::npos) return std::to_string(value);
    const auto options = ParameterOptions(parameter);
    // The value comes from the graph and may lie outside the options. The negative test comes
    // before the cast, which would turn -1 into a huge index.
    if (value < 0 || static_cast<size_t>(value) >= options.size()) {
        platform::Log::Error("Parameter {0} has no option {1}", parameter, value);
        return std::nullopt;
    }
    return std::string(options[static_cast<size_t>(value)]);
}

std::optional<std::string> EventContentData::StringVariableParameter(std::string_view parameter) const {
    // A record without string variables stays silent instead of logging an error.
    if (!LocalStringVariables) return std::nullopt;
    // The index is all that follows the first underscore: "STRVAR_1" gives 1, while "STRVAR_1_2"
    // fails because "1_2" is not a whole number. A parameter with no underscore fails too.
    const auto underscore = parameter.find('_');
    const auto index =
        underscore == std::string_view::npos ? std::nullopt : ParseIndex(parameter.substr(underscore + 1));
    if (!index) {
        platform::Log::Error("Parameter {0} names no string variable index", parameter);
        return std::nullopt;
    }
    const auto& variables = *LocalStringVariables;
    // With two variables, index 1 passes because 2 is not less than 2, and index 2 fails because 2
    // is less than 3.
    if (variables.size() < *index + 1) {
        platform::Log::Error("There are " + std::to_string(variables.size()) + " but parameter " +
                             std::string(parameter) + " wanted " + std::to_string(*index) +
                             " string variable");
        return std::nullopt;
    }
    return Translated(variables[*index].Term);
}

std::optional<std::string> EventContentData::ExpeditionParameter(std::string_view parameter) const {
    // Checked before the names are compared, so any parameter with the expedition prefix logs an
    // error when there is no character.
    if (!ExpeditionCharacter) {
        platform::Log::Error("Parameter {0} needs an expedition character, and the text has none", parameter);
        return std::nullopt;
    }
    const auto& data = ExpeditionCharacter->StaticData();
    if (parameter == EXPEDITION_CHARACTER_NAME) return Translated(data.Name().Term);
    if (parameter == EXPEDITION_CHARACTER_SURNAME) return Translated(data.Surname().Term);
    if (parameter == EXPEDITION_CHARACTER_FULL_NAME) return ExpeditionCharacter->FullName();
    // Matched by prefix, unlike the exact names above, so that further text may follow the name;
    // the whole parameter is handed on to choose from.
    if (parameter.starts_with(EXPEDITION_CHARACTER_SEX))
        return ExpeditionCharacter->GetOptionBySex(parameter);
    return std::nullopt;
}

platform::json::Json EventContentData::Save() const {
    platform::json::Json choiceSprites = platform::json::Json::array();
    for (const auto& sprite : ChoiceSprites)
        choiceSprites.push_back(sprite.empty() ? NO_SPRITE : WithoutCloneMarks(sprite));
    platform::json::Json record;
    record["ContentType"] = static_cast<int32_t>(ContentType);
    record["ChoiceSprites"] = std::move(choiceSprites);
    record["Sprite"] = Sprite;
    record["PureText"] = PureText;
    record["IconType"] = static_cast<int32_t>(IconType);
    record["Amount"] = Amount;
    // A missing object is written as an empty identifier, which Resolve reads back as null.
    record["CharacterID"] = ContentCharacter ? ContentCharacter->ID() : std::string();
    record["ExpeditionCharacterID"] = ExpeditionCharacter ? ExpeditionCharacter->ID() : std::string();
    record["ItemID"] = Item ? Item->ItemId() : std::string();
    // The old single-line field is written empty; the lines themselves go into Texts, which Read
    // uses for saves from version 3 on.
    record["Text"] = platform::LocalizedString{};
    record["Texts"] = Texts;
    record["VariableNames"] = VariableNames;
    record["VariableValues"] = VariableValues;
    record["Variables"] = LocalVariablesInts.value_or(std::vector<int32_t>{});
    record["StringVariables"] = LocalStringVariables.value_or(std::vector<platform::LocalizedString>{});
    record["ResourceID"] = ContentResource ? ContentResource->ID() : std::string();
    record["SpriteAlign"] = static_cast<int32_t>(SpriteAlign);
    record["Damaged"] = Damaged;
    return record;
}

EventContentData EventContentData::Read(const platform::json::Json& record, const SaveEvent* saveEvent) {
    EventContentData data;
    // Missing enum fields read as 0, which is TEXT here, NONE for the icon kind and LEFT for the
    // alignment. The stored number is cast without a range check.
    data.ContentType = static_cast<EEventContentType>(record.value("ContentType", 0));
    // Adds one entry for each saved picture, even when its name is dropped, so that the picked
    // card's index still points at its own picture.
    for (const auto& sprite : record.value("ChoiceSprites", std::vector<std::string>()))
        data.ChoiceSprites.push_back(sprite == NO_SPRITE ? std::string() : FindSprite(sprite));
    data.Sprite = FindSprite(record.value("Sprite", std::string()));
    data.PureText = record.value("PureText", std::string());
    data.IconType = static_cast<ETextIconContentType>(record.value("IconType", 0));
    data.Amount = record.value("Amount", 0.0f);
    // Without a save event there is no version to ask, so the constant for an unread save picks
    // the branch.
    const int saveVersion = saveEvent ? saveEvent->SaveVersion() : SaveEvent::UNREAD_SAVE_VERSION;
    if (saveVersion < FIRST_SAVE_VERSION_WITH_TEXT_LINES) {
        platform::LocalizedString legacy;
        platform::json::ReadField(record, "Text", legacy);
        // An old text that translates to nothing adds no line. The test uses the translations
        // available at this moment, so localization has to be ready before old saves are read.
        if (!Translated(legacy.Term).empty()) data.Texts.push_back(std::move(legacy));
    } else {
        platform::json::ReadField(record, "Texts", data.Texts);
        platform::json::ReadField(record, "VariableNames", data.VariableNames);
        platform::json::ReadField(record, "VariableValues", data.VariableValues);
    }
    data.ContentCharacter = Resolve<Character>(record, "CharacterID", saveEvent);
    data.ExpeditionCharacter = Resolve<Character>(record, "ExpeditionCharacterID", saveEvent);
    data.Item = Resolve<IItem>(record, "ItemID", saveEvent);
    // An empty array still counts as having integer variables, so IsParameterSource returns true
    // for it; only a missing or null field leaves the list unset.
    data.LocalVariablesInts = ReadList<int32_t>(record, "Variables");
    data.LocalStringVariables = ReadList<platform::LocalizedString>(record, "StringVariables");
    data.ContentResource = Resolve<Resource>(record, "ResourceID", saveEvent);
    data.SpriteAlign = static_cast<ESpriteAlign>(record.value("SpriteAlign", 0));
    data.Damaged = record.value("Damaged", false);
    return data;
}

} // namespace quelvar
