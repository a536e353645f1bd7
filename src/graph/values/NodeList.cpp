/*
 * Implements the shared list operations on the Count, Element and RemoveAt that a derived list
 * supplies. ElementsEqual unpacks both values and lets SamePlainValue compare them. Contains and
 * RemoveFirstEqual scan from the front with it, so they agree on what matches.
 */
#include "graph/values/NodeList.h"

#include "graph/values/GraphIdentity.h"

#include <fmt/format.h>

#include <cmath>

namespace quelvar {

namespace {

template <typename A, typename B> bool SamePlainValue(const A& a, const B& b) {
    if constexpr (!std::is_same_v<A, B>) {
        return false;
    } else if constexpr (std::is_same_v<A, float>) {
        // NaN == NaN is false, so without the second test a stored NaN could not be found or
        // removed.
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<A, NodeValue::Reference>) {
        if (a.get() == b.get()) return true;
        // A failed cast gives null, so two different objects match only when both carry an
        // identity.
        const auto* first = dynamic_cast<const IListIdentity*>(a.get());
        const auto* second = dynamic_cast<const IListIdentity*>(b.get());
        return first && second && first->ListIdentity() == second->ListIdentity();
    } else {
        return a == b;
    }
}

} // namespace

bool ElementsEqual(const NodeValue& a, const NodeValue& b) {
    return a.Visit([&b](const auto& first) {
        return b.Visit([&first](const auto& second) { return SamePlainValue(first, second); });
    });
}

NodeValue NodeList::ElementAt(int64_t index) const {
    if (index < 0 || static_cast<uint64_t>(index) >= Count()) {
        throw std::out_of_range(
            fmt::format("Index {0} is out of range of a list of {1} elements", index, Count()));
    }
    return Element(static_cast<size_t>(index));
}

bool NodeList::Contains(const NodeValue& value) const {
    for (size_t i = 0; i < Count(); ++i) {
        if (ElementsEqual(Element(i), value)) return true;
    }
    return false;
}

void NodeList::RemoveFirstEqual(const NodeValue& value) {
    for (size_t i = 0; i < Count(); ++i) {
        if (!ElementsEqual(Element(i), value)) continue;
        // Indexes shift after a removal, so the scan stops here: taking 4 out of [4, 7, 4] leaves
        // [7, 4].
        RemoveAt(i);
        return;
    }
}

} // namespace quelvar
