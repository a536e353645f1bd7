/*
 * Shortens type names for messages and runs delayed actions as routines started on a component.
 */
#include "core/base/ComponentExtensions.h"

#include "platform/loop/Awaitables.h"
#include "platform/scene/TypeName.h"

namespace quelvar {

std::string ShortTypeName(const std::type_info& type) {
    const auto name = platform::TypeName(type);
    // Namespaces end at the last "::" before any template arguments.
    const auto arguments = name.find('<');
    // For "a::B<c::D>" the search starts at index 4 and finds index 1, giving "B<c::D>". Without
    // '<' it starts at the end.
    const auto separator = name.rfind("::", arguments);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

namespace {

// Takes the action by value, so the routine's frame owns it across the wait.
platform::Routine CallAfter(std::function<void()> action, double time) {
    co_await platform::WaitForSeconds(time);
    action();
}

} // namespace

platform::RoutineHandle ComponentExtensions::Invoke(platform::Component& component,
                                                    std::function<void()> action, double time) {
    return component.StartRoutine(CallAfter(std::move(action), time));
}

} // namespace quelvar
