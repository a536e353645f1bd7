#pragma once

#include <cstddef>

namespace quelvar::graph_memory {

// Nodes, knobs and their link lists come from here. A canvas's pieces, made one after another as
// it loads, lie together, and freeing one is a push onto its size's list: the heap's merging of
// freed neighbours, scattered over a large canvas, cost it a cache miss a block.
void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;

// For the link lists of nodes and knobs.
template <typename T> struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <typename U> Allocator(const Allocator<U>& /*other*/) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { Free(block, count * sizeof(T)); }
    friend bool operator==(const Allocator& /*a*/, const Allocator& /*b*/) { return true; }
};

} // namespace quelvar::graph_memory
