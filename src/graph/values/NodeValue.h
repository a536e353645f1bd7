#pragma once

#include "graph/errors/GraphExceptions.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Trackable.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

namespace quelvar {

using platform::LocalizedString;

// The name of a type as failure messages show it, without our namespace.
std::string ReadableTypeName(const std::type_info& type);

template <typename T>
concept NodeEnum = std::is_enum_v<T> && std::is_same_v<std::underlying_type_t<T>, int32_t>;

template <typename T>
concept NodeObject = std::derived_from<T, platform::Trackable>;

template <typename T> struct IsSharedObject : std::false_type {};
template <NodeObject T> struct IsSharedObject<std::shared_ptr<T>> : std::true_type { using Object = T; };

class NodeValue;

// A text that may be absent, which is not the empty text.
using OptionalText = std::optional<std::string>;

// What a reader may ask a value to be: one of the plain types, an enumeration
// (kept as its int), a pointer or shared pointer to an object, or any value.
template <typename T>
concept NodeReadable = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, float> ||
                       std::same_as<T, std::string> || std::same_as<T, OptionalText> ||
                       std::same_as<T, LocalizedString> || NodeEnum<T> ||
                       (std::is_pointer_v<T>&& NodeObject<std::remove_pointer_t<T>>) ||
                       IsSharedObject<T>::value || std::same_as<T, NodeValue>;

template <NodeReadable T> std::string NodeTypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "int";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, OptionalText>) {
        return "string";
    } else if constexpr (std::is_same_v<T, NodeValue>) {
        return "object";
    } else if constexpr (std::is_pointer_v<T>) {
        return ReadableTypeName(typeid(std::remove_pointer_t<T>));
    } else if constexpr (IsSharedObject<T>::value) {
        return ReadableTypeName(typeid(typename IsSharedObject<T>::Object));
    } else {
        return ReadableTypeName(typeid(T));
    }
}

// A value travelling between nodes: empty, a plain value, or a reference to an
// object. Reading it as a type follows the graphs' cast rules (see As).
class NodeValue {
public:
    NodeValue() = default;
    NodeValue(std::nullptr_t) {}
    NodeValue(bool value) : _value(value) {}
    NodeValue(int32_t value) : _value(value) {}
    NodeValue(float value) : _value(value) {}
    NodeValue(std::string value) : _value(std::move(value)) {}
    NodeValue(const char* value) : _value(std::string(value)) {}
    NodeValue(LocalizedString value) : _value(std::move(value)) {}
    template <NodeEnum E> NodeValue(E value) : _value(static_cast<int32_t>(value)) {}
    // Objects the value does not own: assets and records that outlive every graph run.
    template <NodeObject T> NodeValue(T* object) {
        if (object) _value = Reference(std::shared_ptr<void>(), object);
    }
    // Objects shared between the nodes that hand them on, such as lists built by a node.
    template <NodeObject T> NodeValue(std::shared_ptr<T> object) {
        if (object) _value = Reference(std::move(object));
    }
    // Any other pointer would quietly become a bool.
    template <typename T> NodeValue(T*) = delete;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    std::string TypeName() const;

    // Empty reads as T's default. A plain value must be exactly T (an
    // enumeration counts as its int; nothing converts); an object must be a T
    // or derive from it. Anything else throws MismatchedOutputTypeException.
    template <NodeReadable T> T As() const {
        if constexpr (std::is_same_v<T, NodeValue>) {
            return *this;
        } else {
            if (IsNull()) return T{};
            if constexpr (std::is_pointer_v<T>) {
                if (const auto* reference = std::get_if<Reference>(&_value)) {
                    if (auto* object = dynamic_cast<T>(reference->get())) return object;
                }
            } else if constexpr (IsSharedObject<T>::value) {
                if (const auto* reference = std::get_if<Reference>(&_value)) {
                    if (auto object =
                            std::dynamic_pointer_cast<typename IsSharedObject<T>::Object>(*reference)) {
                        return object;
                    }
                }
            } else if constexpr (NodeEnum<T>) {
                if (const auto* number = std::get_if<int32_t>(&_value)) return static_cast<T>(*number);
            } else if constexpr (std::is_same_v<T, OptionalText>) {
                if (const auto* text = std::get_if<std::string>(&_value)) return *text;
            } else {
                if (const auto* plain = std::get_if<T>(&_value)) return *plain;
            }
            throw MismatchedOutputTypeException(TypeName(), NodeTypeName<T>());
        }
    }

    using Reference = std::shared_ptr<platform::Trackable>;

    // Calls the visitor with what the value holds: std::monostate when empty,
    // the plain value, or the Reference to an object.
    template <typename Visitor> decltype(auto) Visit(Visitor&& visitor) const {
        return std::visit(std::forward<Visitor>(visitor), _value);
    }

private:
    std::variant<std::monostate, bool, int32_t, float, std::string, LocalizedString, Reference> _value;
};

} // namespace quelvar
