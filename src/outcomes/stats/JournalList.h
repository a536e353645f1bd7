#pragma once

#include "graph/values/NodeList.h"
#include "platform/lifetime/Trackable.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace quelvar {

// One journal entry as graphs hand it on: an object of its own.
template <typename Entry> struct JournalEntry final : Entry, platform::Trackable {
    explicit JournalEntry(Entry entry) : Entry(std::move(entry)) {}
};

// A list of one kind of journal entry, as the journal keeps it and graphs
// read it. Entries are shared, so an entry keeps its address for as long as
// any list holds it, whatever the journal does afterwards.
template <typename Entry> class JournalList final : public NodeList {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;
        explicit const_iterator(typename std::vector<std::shared_ptr<JournalEntry<Entry>>>::const_iterator at)
            : _at(at) {}
        reference operator*() const { return **_at; }
        pointer operator->() const { return _at->get(); }
        const_iterator& operator++() {
            ++_at;
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++_at;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        typename std::vector<std::shared_ptr<JournalEntry<Entry>>>::const_iterator _at;
    };

    size_t Count() const override { return _entries.size(); }
    // Graphs may add entries of this kind to a list a filter made, never to a read-only one.
    void Append(const NodeValue& value) override {
        if (IsReadOnly()) throw std::invalid_argument("The journal's lists are read-only");
        auto entry = value.As<std::shared_ptr<JournalEntry<Entry>>>();
        if (!entry) throw std::invalid_argument("A list of journal entries cannot hold an absent value");
        _entries.push_back(std::move(entry));
    }

    // The journal's side.
    void Add(Entry entry) { _entries.push_back(std::make_shared<JournalEntry<Entry>>(std::move(entry))); }
    void Add(std::shared_ptr<JournalEntry<Entry>> entry) { _entries.push_back(std::move(entry)); }
    void Clear() { _entries.clear(); }
    std::shared_ptr<JournalEntry<Entry>> Shared(size_t index) const { return _entries[index]; }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const Entry& operator[](size_t index) const { return *_entries[index]; }
    const Entry& back() const { return *_entries.back(); }
    const_iterator begin() const { return const_iterator(_entries.begin()); }
    const_iterator end() const { return const_iterator(_entries.end()); }

protected:
    NodeValue Element(size_t index) const override { return NodeValue(_entries[index]); }
    void RemoveAt(size_t index) override {
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
    }

private:
    std::vector<std::shared_ptr<JournalEntry<Entry>>> _entries;
};

} // namespace quelvar
