#include "graph/variables/VariableRecords.h"

#include "core/save/SaveEvent.h"
#include "graph/errors/GraphExceptions.h"
#include "graph/values/StrictCast.h"
#include "survival/crew/Character.h"
#include "survival/items/IItem.h"

namespace quelvar {

using platform::json::FromJson;
using platform::json::Json;
using platform::json::ToJson;

namespace {

platform::DataAsset* Resolve(const SaveEvent* saveEvent, const std::string& id) {
    if (!saveEvent) throw platform::EngineException("A variable without a save event cannot resolve " + id);
    return saveEvent->GetReferenceObjectByID(id);
}

template <typename T> T* ResolveAs(const SaveEvent* saveEvent, const std::string& id) {
    platform::DataAsset* asset = Resolve(saveEvent, id);
    auto* resolved = dynamic_cast<T*>(asset);
    if (!resolved && asset)
        throw InvalidCastException(ReadableTypeName(typeid(*asset)), ReadableTypeName(typeid(T)));
    return resolved;
}

// The empty text is how a value of none was saved, so it reads back as none
// (not as whatever the variable held, which after a reset is its initial value).
template <typename T> void ReadReference(const std::string& record, T*& value, const SaveEvent* saveEvent) {
    const auto id = FromJson<StringWrapper>(record).Value;
    value = id.empty() ? nullptr : ResolveAs<T>(saveEvent, id);
}

NodeValue PlainElement(const Json& element) {
    if (element.is_null()) return {};
    if (element.is_boolean()) return element.get<bool>();
    if (element.is_number_integer()) return element.get<int32_t>();
    if (element.is_number()) return element.get<float>();
    if (element.is_string()) return element.get<std::string>();
    throw platform::EngineException("A list record holds an element with no value form: " + element.dump());
}

} // namespace

std::string BoolCodec::Write(bool value) {
    return ToJson(BoolWrapper{value});
}

void BoolCodec::Read(const std::string& record, bool& value, const SaveEvent*) {
    value = FromJson<BoolWrapper>(record).Value;
}

std::string IntCodec::Write(int32_t value) {
    return ToJson(IntWrapper{value});
}

void IntCodec::Read(const std::string& record, int32_t& value, const SaveEvent*) {
    value = FromJson<IntWrapper>(record).Value;
}

std::string FloatCodec::Write(float value) {
    return ToJson(FloatWrapper{value});
}

void FloatCodec::Read(const std::string& record, float& value, const SaveEvent*) {
    value = FromJson<FloatWrapper>(record).Value;
}

std::string StringCodec::Write(const std::string& value) {
    return ToJson(StringWrapper{value});
}

void StringCodec::Read(const std::string& record, std::string& value, const SaveEvent*) {
    value = FromJson<StringWrapper>(record).Value;
}

std::string LocalizedStringCodec::Write(const platform::LocalizedString& value) {
    return ToJson(LocalizedStringVarWrapper{value});
}

void LocalizedStringCodec::Read(const std::string& record, platform::LocalizedString& value,
                                const SaveEvent*) {
    value = FromJson<LocalizedStringVarWrapper>(record).Term;
}

const std::type_info& CharacterCodec::VariableType() {
    return typeid(Character);
}

std::string CharacterCodec::Write(const Character* value) {
    return ToJson(StringWrapper{value ? value->ID() : std::string()});
}

void CharacterCodec::Read(const std::string& record, Character*& value, const SaveEvent* saveEvent) {
    ReadReference(record, value, saveEvent);
}

const std::type_info& ItemCodec::VariableType() {
    return typeid(IItem);
}

std::string ItemCodec::Write(const IItem* value) {
    return ToJson(StringWrapper{value ? value->ItemId() : std::string()});
}

void ItemCodec::Read(const std::string& record, IItem*& value, const SaveEvent* saveEvent) {
    ReadReference(record, value, saveEvent);
}

std::string ListCodec::Write(const std::shared_ptr<ObjectList>&) {
    return platform::json::DumpCompact(Json{{"Value", Json::array()}});
}

void ListCodec::Read(const std::string& record, std::shared_ptr<ObjectList>& value, const SaveEvent*) {
    const auto parsed = platform::json::Parse(record);
    platform::json::RequireObject(parsed, "ListWrapper");
    const auto list = parsed.find("Value");
    if (list == parsed.end() || !list->is_array()) {
        value = nullptr;
        return;
    }
    auto read = std::make_shared<ObjectList>();
    for (const auto& element : *list) {
        read->Elements.push_back(PlainElement(element));
    }
    value = std::move(read);
}

std::string CharacterListCodec::Write(const std::shared_ptr<ObjectList>& value) {
    Json ids = Json::array();
    if (value) {
        for (const auto& element : value->Elements) {
            const auto* character = StrictCast<Character*>(element);
            ids.push_back(character ? character->ID() : std::string());
        }
    }
    return platform::json::DumpCompact(Json{{"Value", ids}});
}

void CharacterListCodec::Read(const std::string& record, std::shared_ptr<ObjectList>& value,
                              const SaveEvent* saveEvent) {
    value = std::make_shared<ObjectList>();
    const auto parsed = platform::json::Parse(record);
    platform::json::RequireObject(parsed, "CharacterListWrapper");
    const auto list = parsed.find("Value");
    if (list == parsed.end() || !list->is_array()) return;
    for (const auto& element : *list) {
        if (!element.is_string() || element.get<std::string>().empty()) continue;
        // An entry that names no crew member is dropped, never an error.
        try {
            if (auto* character = dynamic_cast<Character*>(Resolve(saveEvent, element.get<std::string>()))) {
                value->Elements.emplace_back(character);
            }
        } catch (const platform::EngineException&) {
        }
    }
}

} // namespace quelvar
