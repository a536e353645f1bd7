#include "graph/model/GraphMemory.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUELVAR_GRAPH_MEMORY_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUELVAR_GRAPH_MEMORY_FROM_HEAP 1
#endif
#endif

namespace quelvar::graph_memory {

#ifdef QUELVAR_GRAPH_MEMORY_FROM_HEAP

// The sanitizers watch each block only when it comes from the heap.
void* Allocate(std::size_t size) {
    return ::operator new(size);
}

void Free(void* block, std::size_t /*size*/) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr std::size_t GRAIN = 16;
constexpr std::size_t LARGEST_KEPT = 512;
constexpr std::size_t SLAB_BYTES = std::size_t{64} << 10;

struct FreeBlock {
    FreeBlock* Next;
};

// Each thread cuts its own blocks, so no lock is taken but for a new slab.
struct ThreadBlocks {
    FreeBlock* Free[LARGEST_KEPT / GRAIN] = {};
    char* Cursor = nullptr;
    char* End = nullptr;
};
thread_local ThreadBlocks blocks;

// Slabs are never given back: a block freed on another thread, or after its thread ended, still
// lies in memory that is there, and every slab stays reachable for the leak check.
char* NewSlab() {
    static std::mutex guard;
    static auto& slabs = *new std::vector<void*>;
    auto* slab = static_cast<char*>(::operator new(SLAB_BYTES));
    const std::lock_guard lock(guard);
    slabs.push_back(slab);
    return slab;
}

std::size_t SizeClass(std::size_t size) {
    return (size + GRAIN - 1) / GRAIN - 1;
}

} // namespace

void* Allocate(std::size_t size) {
    if (size == 0 || size > LARGEST_KEPT) return ::operator new(size);
    auto& list = blocks.Free[SizeClass(size)];
    if (auto* block = list) {
        list = block->Next;
        return block;
    }
    const std::size_t rounded = (SizeClass(size) + 1) * GRAIN;
    if (static_cast<std::size_t>(blocks.End - blocks.Cursor) < rounded) {
        blocks.Cursor = NewSlab();
        blocks.End = blocks.Cursor + SLAB_BYTES;
    }
    void* block = blocks.Cursor;
    blocks.Cursor += rounded;
    return block;
}

void Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > LARGEST_KEPT) {
        ::operator delete(block);
        return;
    }
    auto& list = blocks.Free[SizeClass(size)];
    list = new (block) FreeBlock{list};
}

#endif

} // namespace quelvar::graph_memory
