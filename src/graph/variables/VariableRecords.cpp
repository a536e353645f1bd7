/*
 * Turns variable values into JSON record text and back, with one codec for each kind of value. The
 * plain codecs wrap the value in a small record struct and unwrap it through the same struct, so
 * Write and Read have to agree on the wrapper or old records stop loading. Lists skip the structs
 * and are walked as raw JSON, and saved ids become assets through the save event.
 */
#include "graph/variables/VariableRecords.h"

#include "core/save/SaveEvent.h"
#include "graph/errors/GraphExceptions.h"

namespace quelvar {

using platform::json::FromJson;
using platform::json::Json;
using platform::json::ToJson;

namespace {

// An integer also counts as a number, so its test must come before the general one: 3 becomes an
// int32_t and 3.5 a float. A nested array or object matches no branch and throws.
NodeValue PlainElement(const Json& element) {
    if (element.is_null()) return {};
    if (element.is_boolean()) return element.get<bool>();
    if (element.is_number_integer()) return element.get<int32_t>();
    if (element.is_number()) return element.get<float>();
    if (element.is_string()) return element.get<std::string>();
    throw platform::EngineException("A list record holds an element with no value form: " + element.dump());
}

} // namespace

// ReadReference calls this after ruling out an empty id, so a variable that saved no asset loads
// even without a save event.
platform::DataAsset* ResolveSavedId(const SaveEvent* saveEvent, const std::string& id) {
    if (!saveEvent) throw platform::EngineException("A variable without a save event cannot resolve " + id);
    return saveEvent->GetReferenceObjectByID(id);
}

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

std::string ListCodec::Write(const std::shared_ptr<ObjectList>&) {
    return platform::json::DumpCompact(Json{{"Value", Json::array()}});
}

void ListCodec::Read(const std::string& record, std::shared_ptr<ObjectList>& value, const SaveEvent*) {
    const auto parsed = platform::json::Parse(record);
    platform::json::RequireObject(parsed, "ListWrapper");
    const auto list = parsed.find("Value");
    // No array means a null list, which differs from the empty list that an empty array gives.
    if (list == parsed.end() || !list->is_array()) {
        value = nullptr;
        return;
    }
    // Filled aside and assigned last, so an element that throws leaves the caller's list
    // untouched.
    auto read = std::make_shared<ObjectList>();
    for (const auto& element : *list) {
        read->Elements.push_back(PlainElement(element));
    }
    value = std::move(read);
}

} // namespace quelvar
