#include "nodes/items/RandomItemNodes.h"

#include <gtest/gtest.h>

namespace {

// A node stored before its second version gets "Item" and "Was Item Found" as outputs 0 and 1.
TEST(RandomItemRecreation, AnOldNodeIsRecreatedWithBothOutputsInOrder) {
    quelvar::GetRandomItemNode node;
    ASSERT_EQ(node.NodeVersion(), 1);
    node.Recreate();

    ASSERT_EQ(node.Outputs().size(), 2U);
    EXPECT_EQ(node.Output(quelvar::GetRandomItemNode::ITEM_OUTPUT_INDEX).Name(), "Item");
    EXPECT_EQ(node.Output(quelvar::GetRandomItemNode::ITEM_OUTPUT_INDEX).TypeID(), "Item");
    EXPECT_EQ(node.Output(quelvar::GetRandomItemNode::WAS_FOUND_OUTPUT_INDEX).Name(), "Was Item Found");
    EXPECT_EQ(node.Output(quelvar::GetRandomItemNode::WAS_FOUND_OUTPUT_INDEX).TypeID(), "Bool");
    EXPECT_EQ(node.NodeVersion(), 2);
    EXPECT_EQ(node.RecreationLog().back(), "Recreation of node EE_GetRandomItemNode finished");
}

} // namespace
