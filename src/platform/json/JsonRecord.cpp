/*
 * Turns a JSON tree into compact text by a recursive walk that writes containers itself, gives
 * floats their own short form and leaves the other scalars to the library's dump. The error for a
 * number that doesn't fit quotes the value through the same writer. Apart from that, it keeps a
 * per-thread chain of error scopes, linked through their outer pointers, whose innermost one
 * ReadField asks for before it decides to throw or to note a failure.
 */
#include "platform/json/JsonRecord.h"

#include "platform/errors/EngineException.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace quelvar::platform::json {

namespace {

template <typename Number> void AppendShortest(std::string& out, Number number) {
    char buffer[32];
    // The shortest form of a double takes at most 24 characters, so the buffer suffices. No
    // terminator is written; result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

void AppendFloat(std::string& out, double number) {
    // JSON has no words for them; the serialiser writes null too.
    if (!std::isfinite(number)) {
        out += "null";
        return;
    }
    // A value beyond single precision cannot be one of our floats; keep it whole.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        AppendShortest(out, number);
        return;
    }
    // The cast decides the digits: 0.1f held as a double would print as 0.10000000149011612, but
    // as a float it prints as 0.1. A whole value such as 2.0 comes out as 2.
    AppendShortest(out, static_cast<float>(number));
}

void AppendScalar(std::string& out, const Json& value) {
    // A stray invalid UTF-8 byte must not cost the player a save.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Append(std::string& out, const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            // Wrapped as a JSON string, the key gets its quotes and escapes from the same dump as
            // the values.
            AppendScalar(out, Json(key));
            out += ':';
            Append(out, member);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            Append(out, element);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float:
        AppendFloat(out, value.get<double>());
        break;
    default:
        AppendScalar(out, value);
        break;
    }
}

} // namespace

std::string DumpCompact(const Json& value) {
    std::string out;
    Append(out, value);
    return out;
}

void ThrowNumberMismatch(const char* key, const Json& value, const char* expected) {
    throw EngineException(std::string("Field ") + key + " must be " + expected + ", not " +
                          DumpCompact(value));
}

namespace {

thread_local FieldErrorScope* currentScope = nullptr;

} // namespace

FieldErrorScope::FieldErrorScope() : _outer(currentScope) {
    currentScope = this;
}

// Makes the outer scope current again, so nested scopes must end in the reverse order of their
// creation, on the thread that made them.
FieldErrorScope::~FieldErrorScope() {
    currentScope = _outer;
}

FieldErrorScope* FieldErrorScope::Current() {
    return currentScope;
}

// A text that already starts with "Field " is stored unchanged, so the prefix isn't doubled.
void FieldErrorScope::Add(const char* key, const std::exception& error) {
    std::string text = error.what();
    // The library's own type errors do not say which field they met.
    if (!text.starts_with("Field ")) text = std::string("Field ") + key + ": " + text;
    _errors.push_back(std::move(text));
}

void RequireObject(const Json& value, const char* recordName) {
    if (!value.is_object())
        throw EngineException(std::string("A ") + recordName + " record must be a JSON object, not " +
                              value.type_name());
}

} // namespace quelvar::platform::json
