/*
 * Runs the nodes that set and read resource amounts and compares them with the player's store.
 * Values arrive through the "Value" probe, and failures are recognised by their message.
 */
#include "nodes/items/ItemNodeTest.h"

namespace quelvar::testing {
namespace {

constexpr const char* VALUES = "it_resource_values";

using ResourceValueNodesTest = ItemNodeTest;

TEST_F(ResourceValueNodesTest, SettingClampsToTheStoreAndLeavesTheReservation) {
    // Ten units are reserved first. Reading back 25 and not 15 shows that the value node ignores
    // reservations, and setting 0 still leaves 10 planned.
    Store().Lock(GameResource(&Get<Resource>("it_res_metal"), 10));
    const struct {
        int Value;
        int Held;
    } cases[] = {{1200, 999}, {-5, 0}, {25, 25}};
    // Amounts stay within 0 and 999: 1200 is stored as 999 and -5 as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        ProbeValues["Value"] = c.Value;
        Run(VALUES, "Set Metal");
        EXPECT_EQ(Pull<int32_t>(VALUES, "Metal Value"), c.Held) << "the whole amount";
    }
    EXPECT_EQ(Store().GetGameResourceById("resource_metal")->PlannedUse(), 10);
    EXPECT_EQ(Pull<int32_t>(VALUES, "Gas Value"), 998);
    EXPECT_TRUE(Logged().empty()) << "no line";
    EXPECT_EQ(ItemFlowsEnded, 3);
}

TEST_F(ResourceValueNodesTest, Failures) {
    const struct {
        const char* Name;
        std::function<void()> Call;
        const char* Message;
    } cases[] = {
        {"a resource the store lacks", [&] { Run(VALUES, "Set Unknown"); },
         "There is no RESOURCE_UNKNOWN in the resource list"},
        {"read as a float", [&] { Pull<float>(VALUES, "Gas Value"); },
         "This output is of the type int, not float"},
        {"Get Resource's other outputs", [&] { Pull(VALUES, "Metal", 1); },
         "The 1 output is not connected in EE_GetResourceNode"},
        {"Get Resource Value's other outputs", [&] { Pull(VALUES, "Gas Value", 1); },
         "EE_GetResourceValueNode doesn't have output of id 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string failure = FailureOf(c.Call);
        EXPECT_NE(failure.find(c.Message), std::string::npos) << failure;
    }
    // A node with no resource chosen yields null and does not throw, unlike the cases above.
    EXPECT_EQ(Pull<Resource*>(VALUES, "No Resource"), nullptr);
    EXPECT_EQ(ItemFlowsEnded, 0);
}

} // namespace
} // namespace quelvar::testing
