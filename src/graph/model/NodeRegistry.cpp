/*
 * Maps class names to factories so that nodes can be built by name, and finds the name or factory
 * of an existing node from its runtime type. Lookups by name use the map's order, while lookups by
 * type walk the entries.
 */
#include "graph/model/NodeRegistry.h"

#include "platform/errors/EngineException.h"

#include <fmt/format.h>

namespace quelvar {

NodeRegistry& NodeRegistry::Instance() {
    static NodeRegistry registry;
    return registry;
}

void NodeRegistry::Add(std::string className, std::type_index type, Factory factory) {
    const auto found = _entries.find(className);
    if (found != _entries.end()) {
        // The factory registered first stays in place.
        if (found->second.Type == type) return;
        throw platform::EngineException(fmt::format("Node class name '{}' is registered twice", className));
    }
    _entries.emplace(std::move(className), Entry{type, factory});
}

std::unique_ptr<Node> NodeRegistry::Create(std::string_view className) const {
    const auto found = _entries.find(className);
    return found == _entries.end() ? nullptr : found->second.Create();
}

std::unique_ptr<Node> NodeRegistry::CreateSameClass(const Node& node) const {
    // For a polymorphic object, typeid gives the class it was built as, not Node.
    const std::type_index type(typeid(node));
    for (const auto& [name, entry] : _entries) {
        if (entry.Type == type) return entry.Create();
    }
    return nullptr;
}

std::string_view NodeRegistry::ClassNameOf(const Node& node) const {
    const std::type_index type(typeid(node));
    for (const auto& [name, entry] : _entries) {
        // A class held under two names answers with the first in name order. The view points into
        // the map's key, so it is valid as long as the entry is.
        if (entry.Type == type) return name;
    }
    return {};
}

std::vector<std::string> NodeRegistry::ClassNames() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& entry : _entries) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace quelvar
