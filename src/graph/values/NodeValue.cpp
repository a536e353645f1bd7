/*
 * Produces the type names for failure messages: objects go by their dynamic type through
 * ReadableTypeName, plain values through NodeTypeName.
 */
#include "graph/values/NodeValue.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace quelvar {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go back through free.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Only a leading namespace is cut: quelvar::TypedList<quelvar::Character> becomes
    // TypedList<quelvar::Character>.
    for (const std::string_view ownNamespace : {"quelvar::", "platform::"}) {
        if (name.starts_with(ownNamespace)) name.erase(0, ownNamespace.size());
    }
    return name;
}

std::string NodeValue::TypeName() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<Held, Reference>) {
                // Dereferencing makes typeid report the derived class; typeid of the Reference
                // would name the pointer type.
                const platform::Trackable& object = *held;
                return ReadableTypeName(typeid(object));
            } else {
                return NodeTypeName<Held>();
            }
        },
        _value);
}

} // namespace quelvar
