#pragma once

#include "graph/model/Node.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace quelvar {

// The node classes a canvas file may name, keyed by class name. Each node
// library adds its classes with one Register line apiece.
class NodeRegistry {
public:
    using Factory = std::unique_ptr<Node> (*)();

    static NodeRegistry& Instance();

    // Registering a class again under its name does nothing; another class
    // under a taken name throws EngineException.
    template <typename T> void Register(std::string className) {
        Add(std::move(className), typeid(T), [] { return std::unique_ptr<Node>(std::make_unique<T>()); });
    }

    // A new node of the class, or none when no class has that name.
    std::unique_ptr<Node> Create(std::string_view className) const;
    // A new node of the node's own class, or none when that class is not registered.
    std::unique_ptr<Node> CreateSameClass(const Node& node) const;
    // Every registered class name, in name order.
    std::vector<std::string> ClassNames() const;
    // The name the node's class is registered under; empty when it is not registered.
    std::string_view ClassNameOf(const Node& node) const;

private:
    struct Entry {
        std::type_index Type;
        Factory Create;
    };

    void Add(std::string className, std::type_index type, Factory factory);

    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace quelvar
