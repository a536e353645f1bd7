#pragma once

#include "platform/json/JsonParse.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quelvar::platform::json {

using Json = nlohmann::ordered_json;

// The text of any JSON value: compact, keys in their order, and every float
// in the shortest form that reads back to the same single-precision value
// (0.1f is "0.1"; a double is cut to single precision too). Every save
// record is written through it.
std::string DumpCompact(const Json& value);

// Throws, naming the field, when a number does not fit its member.
[[noreturn]] void ThrowNumberMismatch(const char* key, const Json& value, const char* expected);

template <typename T> struct IsVector : std::false_type {};
template <typename T> struct IsVector<std::vector<T>> : std::true_type {};

// Reads a value into a member as the JSON library would, except that numbers
// must fit: the library turns 2.7 into 2, wraps 2147483648 and leaves 1e300
// into a float undefined.
template <typename T> void ReadValue(const Json& value, const char* key, T& member) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!value.is_number_integer()) {
            if (value.is_number()) ThrowNumberMismatch(key, value, "a whole number");
            value.get_to(member); // the library's own type error
            return;
        }
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<T>::max())
                              : std::in_range<T>(value.get<std::int64_t>());
        if (!fits) ThrowNumberMismatch(key, value, "a number in range");
        member = value.is_number_unsigned() ? static_cast<T>(value.get<std::uint64_t>())
                                            : static_cast<T>(value.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) {
            const auto number = value.get<double>();
            if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<T>::max())
                ThrowNumberMismatch(key, value, "a number in range");
        }
        value.get_to(member);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            value.get_to(member); // the library's own type error
            return;
        }
        T read;
        read.reserve(value.size());
        for (const auto& element : value) {
            typename T::value_type item{};
            ReadValue(element, key, item);
            read.push_back(std::move(item));
        }
        member = std::move(read);
    } else {
        value.get_to(member);
    }
}

// A field the record must have, read as ReadValue reads it.
template <typename T> T ReadRequired(const Json& record, const char* key) {
    T member{};
    ReadValue(record.at(key), key, member);
    return member;
}

// A field read as ReadValue reads it, or the fallback when it is absent or null.
template <typename T> T ReadOptional(const Json& record, const char* key, T fallback) {
    const auto field = record.find(key);
    if (field != record.end() && !field->is_null()) ReadValue(*field, key, fallback);
    return fallback;
}

// While one lives on this thread, a field that cannot be read keeps its value and
// its error is kept here instead of thrown: a save record read under it costs only
// its bad fields, not every field read after them.
class FieldErrorScope {
public:
    FieldErrorScope();
    ~FieldErrorScope();
    FieldErrorScope(const FieldErrorScope&) = delete;
    FieldErrorScope& operator=(const FieldErrorScope&) = delete;

    static FieldErrorScope* Current();
    void Add(const char* key, const std::exception& error);
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    FieldErrorScope* _outer;
    std::vector<std::string> _errors;
};

// Reads one field into its member when the record has it; an absent or null
// field leaves the member as it was. Nested records are overwritten the same way.
template <typename T> void ReadField(const Json& record, const char* key, T& member) {
    const auto field = record.find(key);
    if (field == record.end() || field->is_null()) return;
    auto* scope = FieldErrorScope::Current();
    if (!scope) {
        ReadValue(*field, key, member);
        return;
    }
    try {
        ReadValue(*field, key, member);
    } catch (const std::exception& error) {
        scope->Add(key, error);
    }
}

// Throws, naming the record, when the value is not a JSON object.
void RequireObject(const Json& value, const char* recordName);

template <typename T> std::string ToJson(const T& record) {
    return DumpCompact(Json(record));
}

// Fields absent from the text keep the values they had.
template <typename T> void OverwriteFrom(std::string_view text, T& record) {
    Parse(text).get_to(record);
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
