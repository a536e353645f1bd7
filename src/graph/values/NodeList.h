#pragma once

#include "graph/values/NodeValue.h"
#include "platform/lifetime/Trackable.h"

#include <cstddef>
#include <vector>

namespace quelvar {

// A list as graphs pass it: one shared, mutable, ordered object, so every
// node and variable holding it sees each change. Typed lists derive from it.
class NodeList : public platform::Trackable {
public:
    virtual size_t Count() const = 0;
};

// The untyped list ("CNE_List"): any values, absent ones included.
class ObjectList final : public NodeList {
public:
    ObjectList() = default;
    explicit ObjectList(std::vector<NodeValue> elements) : Elements(std::move(elements)) {}

    size_t Count() const override { return Elements.size(); }

    std::vector<NodeValue> Elements;
};

} // namespace quelvar
