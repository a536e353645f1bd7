/*
 * Exercises the graph nodes that add, remove and report food and water against a live item model,
 * event log and statistics. A test puts the connected amount into ProbeValues, runs a node by name
 * on the it_food_nodes canvas, then reads back the consumable's runtime data, the logged lines and
 * the node's pulled outputs. State carries over from step to step within a test, so reordering
 * steps changes the expected figures.
 */
#include "nodes/items/ItemNodeTest.h"

namespace quelvar::testing {
namespace {

constexpr const char* FOOD = "it_food_nodes";

class FoodNodesTest : public ItemNodeTest {
protected:
    // Counts journal entries, not units: adding 2.5 food shows up here as two entries.
    size_t FoodEntries() const {
        size_t count = 0;
        for (const auto& entry : world.stats->ItemCollectedStatsEntries())
            count += entry.ItemId == "item_food" ? 1 : 0;
        return count;
    }
    // What a removal may take. The planned part is held back, so food 5 with 4 planned has 1 free.
    float Free(const ConsumableRemedium& consumable) const {
        return consumable.RuntimeData().Amount() - consumable.RuntimeData().PlannedConsumption();
    }
};

TEST_F(FoodNodesTest, RemovalTakesOnlyTheFreeAmountAndShowsWhatWent) {
    // Food 5, of which 4 are planned for rations.
    Run(FOOD, "Remove Food");
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged().back().IconType, ETextIconContentType::SUBTRACTION);
    EXPECT_EQ(Logged().back().Amount, 1.0f) << "the sign alone";
    EXPECT_EQ(Logged().back().Item, &Food());
    EXPECT_EQ(Food().RuntimeData().Amount(), 4.0f);
    EXPECT_EQ(Food().RuntimeData().PlannedConsumption(), 4.0f);
    // Output 1 is the free amount as it stands after the removal: 4 held less 4 planned.
    EXPECT_EQ(Pull<float>(FOOD, "Remove Food", 1), 0.0f);

    Run(FOOD, "Remove Food Two");
    ASSERT_EQ(Logged().size(), 2u);
    EXPECT_EQ(Logged().back().Amount, 0.0f) << "everything reserved: a hidden line, still logged";
    // Output 2 follows the amount held, not the free part: food still has 4 here, while the empty
    // water below gives false.
    EXPECT_TRUE(Pull<bool>(FOOD, "Remove Food Two", 2));
    EXPECT_EQ(eventView.Shown.size(), 2u);

    Run(FOOD, "Remove Water");
    EXPECT_FALSE(Pull<bool>(FOOD, "Remove Water", 2)) << "nothing there";
    EXPECT_EQ(Logged().size(), 2u);

    // With 1 planned, 3 of the 4 held are free. Taking 2.5 leaves 1.5 held and 0.5 free.
    Food().RuntimeData().SetPlannedConsumption(1);
    ProbeValues["Amount"] = 2.5f;
    Run(FOOD, "Remove Food Visual");
    EXPECT_EQ(Logged().back().Amount, 2.5f) << "the connected amount, not the authored 7";
    EXPECT_EQ(Free(Food()), 0.5f);
    // Four runs reached their end node, including the two that had nothing to take.
    EXPECT_EQ(ItemFlowsEnded, 4);
}

TEST_F(FoodNodesTest, AddingFoodRecordsOneEntryPerWholeUnitRoundedHalfToEven) {
    // Amounts build up from 5 across the rows: 2.5 more is 7.5, 0.4 more is 7.9, and the next 0.5
    // is cut off at the cap. Entries follow the amount asked for, not what fitted: the last row
    // finds the food full, yet 1.5 rounds to 2 entries.
    const struct {
        float Amount;
        size_t Entries;
        float After;
    } cases[] = {{2.5f, 2, 7.5f}, {0.4f, 0, 7.9f}, {0.5f, 0, 8.0f}, {1.5f, 2, 8.0f}};
    // A running total, because the journal keeps the entries of earlier rows.
    size_t entries = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Amount);
        ProbeValues["Amount"] = c.Amount;
        Run(FOOD, "Add Food");
        entries += c.Entries;
        EXPECT_EQ(FoodEntries(), entries);
        EXPECT_FLOAT_EQ(Food().RuntimeData().Amount(), c.After) << "capped at the authored 8";
        EXPECT_EQ(Logged().back().IconType, ETextIconContentType::ADDITION);
        EXPECT_EQ(Logged().back().Amount, c.Amount) << "the amount asked for, not rounded";
    }
    EXPECT_FLOAT_EQ(Pull<float>(FOOD, "Add Food", 1), 4.0f) << "free: 8 less 4 planned";

    ProbeValues["Amount"] = 3.0f;
    // Makes room below the cap so that the whole 3 fits.
    Food().RuntimeData().SetAmount(4);
    Run(FOOD, "Add Food Hidden");
    EXPECT_EQ(FoodEntries(), entries + 3);
    EXPECT_EQ(Logged().size(), 4u) << "no line";
    EXPECT_EQ(Food().RuntimeData().Amount(), 7.0f);
}

TEST_F(FoodNodesTest, ConsumablesAndTheirFigures) {
    Run(FOOD, "Add Water");
    EXPECT_EQ(Water().RuntimeData().Amount(), 1.5f);
    ASSERT_EQ(Logged().size(), 1u);
    EXPECT_EQ(Logged().back().Amount, 1.5f);
    EXPECT_EQ(Logged().back().Item, &Water());
    EXPECT_EQ(Pull<float>(FOOD, "Add Water", 1), 1.5f);
    EXPECT_TRUE(world.stats->ItemCollectedStatsEntries().empty()) << "only food is recorded";

    Run(FOOD, "Remove Water");
    EXPECT_EQ(Water().RuntimeData().Amount(), 0.5f);
    EXPECT_TRUE(Pull<bool>(FOOD, "Remove Water", 2));
    EXPECT_EQ(Logged().size(), 1u) << "hidden by its author";

    EXPECT_EQ(Pull<float>(FOOD, "Free Food"), 1.0f);
    EXPECT_EQ(Pull<float>(FOOD, "Free Water"), 0.5f);
    // Output 0 is the free amount and output 1 the planned one.
    EXPECT_EQ(Pull<float>(FOOD, "Food Figures", 0), 1.0f);
    EXPECT_EQ(Pull<float>(FOOD, "Food Figures", 1), 4.0f);

    // Without a recorded ration both outputs are zero; the pull does not fail.
    EXPECT_EQ(Pull<int32_t>(FOOD, "Food Rationed", 0), 0);
    EXPECT_EQ(Pull<float>(FOOD, "Food Rationed", 1), 0.0f);
    // The water ration is there to be skipped: four entries go in and three count.
    for (const char* item : {"item_food", "item_water", "item_food", "item_food"}) {
        RationingStatsEntry ration;
        ration.ItemId = item;
        world.stats->AddRationingStatsEntry(ration);
    }
    EXPECT_EQ(Pull<int32_t>(FOOD, "Food Rationed", 0), 3);
    EXPECT_EQ(Pull<float>(FOOD, "Food Rationed", 1), 1.5f) << "three rations of 0.5";
}

TEST_F(FoodNodesTest, BadOutputIndexesAndAMissingFood) {
    // Output 0 of Add Food is refused although its output 1 is valid, so a node's readable outputs
    // need not start at 0.
    const struct {
        const char* Node;
        int32_t Output;
        const char* Id;
    } cases[] = {
        {"Add Food", 0, "EE_AddFoodNode"},
        {"Remove Food", 2, "EE_RemoveFoodNode"},
        {"Free Food", 1, "EE_GetAvailableFoodNode"},
        {"Food Rationed", 2, "EE_GetTotalConsumptionNode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Node);
        const std::string failure = FailureOf([&] { Pull(FOOD, c.Node, c.Output); });
        EXPECT_NE(failure.find(std::string(c.Id) + " doesn't have output of id " + std::to_string(c.Output)),
                  std::string::npos)
            << failure;
    }
    // The node looks food up in the item list when it runs, so an emptied list makes the run fail
    // instead of adding nothing.
    Get<ItemList>("it_list").Items.clear();
    const std::string failure = FailureOf([&] { Run(FOOD, "Add Food"); });
    EXPECT_NE(failure.find("Item: item_food not found on the item list"), std::string::npos) << failure;
}

} // namespace
} // namespace quelvar::testing
