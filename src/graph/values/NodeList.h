#pragma once

#include "graph/values/NodeValue.h"
#include "platform/lifetime/Trackable.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace quelvar {

class Character;

// Whether two list elements are one: assets and other objects only when they
// are the same object, crew properties (statuses, needs, attributes) when
// their Ids match, plain values when they have the same type and value (an
// int never equals a float; a not-a-number float equals itself), and an
// absent element only an absent one.
bool ElementsEqual(const NodeValue& a, const NodeValue& b);

// A list as graphs pass it: one shared, mutable, ordered object, so every
// node and variable holding it sees each change. Untyped and typed lists
// derive from it.
class NodeList : public platform::Trackable {
public:
    virtual size_t Count() const = 0;
    // Appends at the end; a value the list cannot hold throws
    // std::invalid_argument and leaves the list as it was.
    virtual void Append(const NodeValue& value) = 0;

    // Element k; an index below 0 or not below Count throws std::out_of_range.
    NodeValue ElementAt(int64_t index) const;
    // Whether an element equals the value (ElementsEqual).
    bool Contains(const NodeValue& value) const;
    // Removes the first element equal to the value; the later ones move down.
    // Nothing when none is equal.
    void RemoveFirstEqual(const NodeValue& value);

    // A list that graphs may read but not change: one a saved record owns.
    bool IsReadOnly() const { return _readOnly; }
    void MarkReadOnly() { _readOnly = true; }

protected:
    virtual NodeValue Element(size_t index) const = 0;
    virtual void RemoveAt(size_t index) = 0;

private:
    bool _readOnly = false;
};

// The untyped list ("CNE_List"): any values, absent ones included.
class ObjectList final : public NodeList {
public:
    ObjectList() = default;
    explicit ObjectList(std::vector<NodeValue> elements) : Elements(std::move(elements)) {}

    size_t Count() const override { return Elements.size(); }
    void Append(const NodeValue& value) override { Elements.push_back(value); }

    std::vector<NodeValue> Elements;

protected:
    NodeValue Element(size_t index) const override { return Elements[index]; }
    void RemoveAt(size_t index) override { Elements.erase(Elements.begin() + static_cast<ptrdiff_t>(index)); }
};

// A list of one kind of object ("CharacterList" and its kin): it takes
// objects of that kind (or derived from it) and absent elements, nothing
// else. Reading it as a typed list works only for exactly its own kind.
template <typename T> class TypedList final : public NodeList {
public:
    TypedList() = default;
    explicit TypedList(std::vector<T*> elements) : Elements(std::move(elements)) {}

    size_t Count() const override { return Elements.size(); }
    void Append(const NodeValue& value) override {
        try {
            Elements.push_back(value.As<T*>());
        } catch (const MismatchedOutputTypeException&) {
            throw std::invalid_argument("A list of " + NodeTypeName<T*>() + " cannot hold a value of type " +
                                        value.TypeName());
        }
    }

    std::vector<T*> Elements;

protected:
    NodeValue Element(size_t index) const override { return NodeValue(Elements[index]); }
    void RemoveAt(size_t index) override { Elements.erase(Elements.begin() + static_cast<ptrdiff_t>(index)); }
};

// The crew lists that crew queries hand out ("CharacterList").
using CharacterNodeList = TypedList<Character>;

} // namespace quelvar
