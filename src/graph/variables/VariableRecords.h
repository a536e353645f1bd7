#pragma once

#include "graph/errors/GraphExceptions.h"
#include "graph/values/NodeList.h"
#include "platform/assets/DataAsset.h"
#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace quelvar {

class SaveEvent;

// The save records of the variable kinds.

struct BoolWrapper {
    bool Value = false;
    QUELVAR_JSON_RECORD(BoolWrapper, Value)
};

struct IntWrapper {
    int32_t Value = 0;
    QUELVAR_JSON_RECORD(IntWrapper, Value)
};

struct FloatWrapper {
    float Value = 0;
    QUELVAR_JSON_RECORD(FloatWrapper, Value)
};

// Also the record of crew member and item variables, holding the saved identifier.
struct StringWrapper {
    std::string Value;
    QUELVAR_JSON_RECORD(StringWrapper, Value)
};

struct LocalizedStringVarWrapper {
    platform::LocalizedString Term;
    QUELVAR_JSON_RECORD(LocalizedStringVarWrapper, Term)
};

// How each value type is named to graphs and written to and read from its
// record. Readers of identifiers resolve them through the variable's save event.

struct BoolCodec {
    using Type = bool;
    static constexpr const char* TYPE_CONNECTION = "Bool";
    static const std::type_info& VariableType() { return typeid(bool); }
    static std::string Write(bool value);
    static void Read(const std::string& record, bool& value, const SaveEvent* saveEvent);
};

struct IntCodec {
    using Type = int32_t;
    static constexpr const char* TYPE_CONNECTION = "Int";
    static const std::type_info& VariableType() { return typeid(int32_t); }
    static std::string Write(int32_t value);
    static void Read(const std::string& record, int32_t& value, const SaveEvent* saveEvent);
};

struct FloatCodec {
    using Type = float;
    static constexpr const char* TYPE_CONNECTION = "Float";
    static const std::type_info& VariableType() { return typeid(float); }
    static std::string Write(float value);
    static void Read(const std::string& record, float& value, const SaveEvent* saveEvent);
};

struct StringCodec {
    using Type = std::string;
    static constexpr const char* TYPE_CONNECTION = "String";
    static const std::type_info& VariableType() { return typeid(std::string); }
    static std::string Write(const std::string& value);
    static void Read(const std::string& record, std::string& value, const SaveEvent* saveEvent);
};

// The value is the whole term record; its run-time type is reported as text.
struct LocalizedStringCodec {
    using Type = platform::LocalizedString;
    static constexpr const char* TYPE_CONNECTION = "LocalizedString";
    static const std::type_info& VariableType() { return typeid(std::string); }
    static std::string Write(const platform::LocalizedString& value);
    static void Read(const std::string& record, platform::LocalizedString& value, const SaveEvent* saveEvent);
};

// The asset saved under the id, through the variable's save event; throws without one.
platform::DataAsset* ResolveSavedId(const SaveEvent* saveEvent, const std::string& id);

// The saved id as an asset of T; none for the empty text, which is how none was saved (not
// whatever the variable held, which after a reset is its initial value).
template <typename T> void ReadReference(const std::string& record, T*& value, const SaveEvent* saveEvent) {
    const auto id = platform::json::FromJson<StringWrapper>(record).Value;
    if (id.empty()) {
        value = nullptr;
        return;
    }
    platform::DataAsset* asset = ResolveSavedId(saveEvent, id);
    auto* resolved = dynamic_cast<T*>(asset);
    if (!resolved && asset)
        throw InvalidCastException(ReadableTypeName(typeid(*asset)), ReadableTypeName(typeid(T)));
    value = resolved;
}

// Untyped lists have no record form for their elements: the record is
// written with an empty list, and reading takes the plain values (numbers,
// bools, texts, nulls) of whatever list it holds, none without a list.
struct ListCodec {
    using Type = std::shared_ptr<ObjectList>;
    static constexpr const char* TYPE_CONNECTION = "CNE_List";
    static const std::type_info& VariableType() { return typeid(ObjectList); }
    static std::string Write(const std::shared_ptr<ObjectList>& value);
    static void Read(const std::string& record, std::shared_ptr<ObjectList>& value,
                     const SaveEvent* saveEvent);
};

} // namespace quelvar
