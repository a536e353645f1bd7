#include "graph/model/GraphMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace quelvar::testing {
namespace {

struct Block {
    unsigned char* At;
    std::size_t Size;
    unsigned char Mark;
};

Block Filled(std::size_t size, unsigned char mark) {
    auto* at = static_cast<unsigned char*>(graph_memory::Allocate(size));
    std::memset(at, mark, size);
    return {at, size, mark};
}

bool Intact(const Block& block) {
    for (std::size_t i = 0; i < block.Size; ++i) {
        if (block.At[i] != block.Mark) return false;
    }
    return true;
}

// Sizes on both sides of each rounding step and of the largest kept block: a block cut one grain
// short, or a freed block handed out twice, shows as another block's bytes overwritten.
TEST(GraphMemory, BlocksOfEverySizeKeepTheirBytesThroughFreesAndReuse) {
    const std::vector<std::size_t> sizes = {1, 8, 15, 16, 17, 31, 32, 33, 200, 208, 511, 512, 513, 4096};
    std::vector<Block> live;
    unsigned char mark = 1;
    for (int round = 0; round < 3; ++round) {
        for (const auto size : sizes) {
            for (int copy = 0; copy < 40; ++copy)
                live.push_back(Filled(size, mark++));
        }
        // Every other block back, then as many again: the freed ones are handed out anew.
        std::vector<Block> kept;
        for (std::size_t i = 0; i < live.size(); ++i) {
            if (i % 2 == 0) {
                kept.push_back(live[i]);
            } else {
                graph_memory::Free(live[i].At, live[i].Size);
            }
        }
        live = std::move(kept);
        for (const auto& block : live)
            ASSERT_TRUE(Intact(block)) << "a block of " << block.Size << " bytes was overwritten";
    }
    for (const auto& block : live) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.At) % alignof(std::max_align_t), 0u);
        graph_memory::Free(block.At, block.Size);
    }
}

// A node may be freed by a thread other than the one that made it.
TEST(GraphMemory, ABlockMadeOnOneThreadIsFreedAndReusedOnAnother) {
    Block made{};
    std::thread([&] { made = Filled(48, 7); }).join();
    ASSERT_TRUE(Intact(made));
    graph_memory::Free(made.At, made.Size);
    const Block reused = Filled(48, 9);
    const Block other = Filled(48, 11);
    EXPECT_TRUE(Intact(reused));
    EXPECT_TRUE(Intact(other));
    graph_memory::Free(reused.At, reused.Size);
    graph_memory::Free(other.At, other.Size);
}

} // namespace
} // namespace quelvar::testing
