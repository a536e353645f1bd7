#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace quelvar::platform::json {

using Json = nlohmann::ordered_json;

// The text of any JSON value: compact, keys in their order, and every float
// in the shortest form that reads back to the same single-precision value
// (0.1f is "0.1"; a double is cut to single precision too). Every save
// record is written through it.
std::string DumpCompact(const Json& value);

// Reads one field into its member when the record has it; an absent or null
// field leaves the member as it was. Nested records are overwritten the same way.
template <typename T> void ReadField(const Json& record, const char* key, T& member) {
    const auto field = record.find(key);
    if (field == record.end() || field->is_null()) return;
    field->get_to(member);
}

// Throws, naming the record, when the value is not a JSON object.
void RequireObject(const Json& value, const char* recordName);

template <typename T> std::string ToJson(const T& record) {
    return DumpCompact(Json(record));
}

// Fields absent from the text keep the values they had.
template <typename T> void OverwriteFrom(std::string_view text, T& record) {
    Json::parse(text).get_to(record);
}

// Fields absent from the text keep their defaults.
template <typename T> T FromJson(std::string_view text) {
    T record{};
    OverwriteFrom(text, record);
    return record;
}

} // namespace quelvar::platform::json

#define QUELVAR_JSON_WRITE_FIELD(field) quelvarJson[#field] = quelvarRecord.field;
#define QUELVAR_JSON_READ_FIELD(field)                                                                       \
    ::quelvar::platform::json::ReadField(quelvarJson, #field, quelvarRecord.field);

// Declares a record's JSON form inside its class: the listed fields, in the
// order given (their declaration order), each under its own name as key.
// A macro because only the preprocessor can turn a member's name into its key.
#define QUELVAR_JSON_RECORD(Type, ...)                                                                       \
    friend void to_json(::quelvar::platform::json::Json& quelvarJson, const Type& quelvarRecord) {           \
        quelvarJson = ::quelvar::platform::json::Json::object();                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QUELVAR_JSON_WRITE_FIELD, __VA_ARGS__))                     \
    }                                                                                                        \
    friend void from_json(const ::quelvar::platform::json::Json& quelvarJson, Type& quelvarRecord) {         \
        ::quelvar::platform::json::RequireObject(quelvarJson, #Type);                                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(QUELVAR_JSON_READ_FIELD, __VA_ARGS__))                      \
    }
