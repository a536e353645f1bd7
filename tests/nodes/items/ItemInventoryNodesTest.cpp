/*
 * Checks what the item nodes do to ownership, the event log and the collection journal when an
 * item is added, removed, damaged or fixed. The item to act on goes in through the Subject probe,
 * a node runs on the it_state canvas, and LinesSince turns the lines logged after a mark into
 * short strings to compare. FakeWorkshop takes the place of the crafting service where a running
 * job changes what adding does. The rows of a table share one fixture, so a row can depend on the
 * state left by the row before.
 */
#include "nodes/items/ItemNodeTest.h"

#include "graph/events/ExpeditionEvent.h"
#include "graph/runtime/CraftingManagerService.h"
#include "survival/crafting/EPlannedCraftingAction.h"

namespace quelvar::testing {
namespace {

constexpr const char* STATE = "it_state";
using Ids = std::vector<std::string>;

// A workshop busy with one item, interrupted by adding that item.
struct FakeWorkshop : platform::Trackable, ICraftingManagerService {
    bool IsCraftingOngoing() const override { return JobItem != nullptr; }
    // Keeps the kind of job before clearing the item, so GetInterruptedOperation can still answer
    // once nothing is ongoing. A refused call leaves the previous answer in place, so that answer
    // is current only after a call that returned true.
    bool InterruptCraftingIfOngoing(IItem& item) override {
        if (&item != JobItem) return false;
        Interrupted = Job;
        JobItem = nullptr;
        return true;
    }
    EPlannedCraftingAction GetInterruptedOperation() const override { return Interrupted; }

    // Null means an idle workshop. An interruption then matches no item, because its argument is a
    // reference.
    IItem* JobItem = nullptr;
    EPlannedCraftingAction Job = EPlannedCraftingAction::NONE;
    EPlannedCraftingAction Interrupted = EPlannedCraftingAction::NONE;
};

class ItemInventoryNodesTest : public ItemNodeTest {
protected:
    // The body runs before the workshop member is destroyed, so the service lets go of it while it
    // still exists. Tests that install nothing pass through here too.
    ~ItemInventoryNodesTest() override { CraftingManagerService::Uninstall(workshop); }

    void Subject(IItem* item) { ProbeValues["Subject"] = NodeValue(item); }
    // The kind of each line logged since the mark, with its item: "+Lamp", "-Drill", "damaged Drill".
    Ids LinesSince(size_t mark) const {
        Ids lines;
        for (size_t k = mark; k < Logged().size(); ++k) {
            const auto& line = Logged()[k];
            const std::string item = NameOf(line.Item);
            // A damage line is told by its flag alone; its sign and amount are not checked.
            if (line.Damaged) {
                lines.push_back("damaged " + item);
            } else {
                // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this
                // function has to return a list.
                EXPECT_EQ(line.Amount, 1.0f) << "an item line shows the sign alone";
                lines.push_back((line.IconType == ETextIconContentType::ADDITION ? "+" : "-") + item);
            }
        }
        return lines;
    }

    FakeWorkshop workshop;
};

TEST_F(ItemInventoryNodesTest, AddingShowsALineForAConsumableOrAnItemNotOwnedAndRecordsEveryItem) {
    // Leaves the drill owned but damaged, so the first row can show that adding restores it.
    Damaged(Drill());
    // Water comes twice: the shown add takes it from 0 to 1 and the hidden one to 2, and both are
    // recorded.
    const struct {
        const char* Name;
        const char* Node;
        IItem* Item;
        Ids Lines;
    } cases[] = {
        {"an owned durable item is restored without a line", "Add", &Drill(), {}},
        {"an item not owned", "Add", &Lamp(), {"+Lamp"}},
        {"a consumable always", "Add", &Water(), {"+Water"}},
        {"an owned remedy", "Add", &Medkit(), {}},
        {"hidden: the change without the line", "Add Hidden", &Water(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Subject(c.Item);
        const size_t mark = Logged().size();
        Run(STATE, c.Node);
        EXPECT_EQ(LinesSince(mark), c.Lines);
        EXPECT_TRUE(c.Item->BaseRuntimeData().IsAvailable());
    }
    EXPECT_EQ(Drill().Durability(), 3);
    EXPECT_FALSE(Drill().IsDamaged());
    EXPECT_EQ(Water().RuntimeData().Amount(), 2.0f);
    EXPECT_EQ(Collected(), (Ids{"item_drill", "item_lamp", "item_water", "item_medkit", "item_water"}));

    Lamp().Remove();
    Run("it_expedition", "Add Lamp");
    EXPECT_EQ(Collected().back(), "item_lamp from expedition");
    Run("it_expedition", "Call Stocking");
    EXPECT_EQ(Collected().back(), "item_medkit") << "a sub-graph called by an expedition is no expedition";
    // Seven runs end eight flows: five rows, the expedition's own add, and two for the call into
    // the sub-graph.
    EXPECT_EQ(ItemFlowsEnded, 8);
}

TEST_F(ItemInventoryNodesTest, AddingTheItemOfTheWorkshopsJobInterruptsIt) {
    CraftingManagerService::Install(workshop, workshop.LifetimeToken());
    // A job on the added item brings a line even for the owned drill, which gets none while the
    // workshop is idle. After the upgrade row the fake still reports UPGRADE as interrupted. The
    // lamp of the next row must become owned all the same, because its interruption was refused
    // and the old answer does not apply.
    const struct {
        const char* Name;
        EPlannedCraftingAction Job;
        IItem* JobItem;
        IItem* Added;
        bool OwnedBefore;
        Ids Lines;
        bool OwnedAfter;
        bool JobGoesOn;
    } cases[] = {
        {"crafting it: the line and the item, owned or not",
         EPlannedCraftingAction::CRAFT,
         &Drill(),
         &Drill(),
         true,
         {"+Drill"},
         true,
         false},
        {"repairing it", EPlannedCraftingAction::REPAIR, &Lamp(), &Lamp(), false, {"+Lamp"}, true, false},
        {"upgrading it: the line alone",
         EPlannedCraftingAction::UPGRADE,
         &Lamp(),
         &Lamp(),
         false,
         {"+Lamp"},
         false,
         false},
        {"a job on another item goes on",
         EPlannedCraftingAction::RECYCLE,
         &Drill(),
         &Lamp(),
         false,
         {"+Lamp"},
         true,
         true},
        {"a consumable never interrupts",
         EPlannedCraftingAction::RECYCLE,
         &Drill(),
         &Water(),
         false,
         {"+Water"},
         true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rows reuse the drill and the lamp, so the reset drops what an earlier row changed. Water
        // starts at 0 and needs no removal to count as not owned.
        c.Added->ResetData();
        if (!c.OwnedBefore && c.Added != &Water()) c.Added->Remove();
        // Set again for each row, because an interruption clears it.
        workshop.JobItem = c.JobItem;
        workshop.Job = c.Job;
        Subject(c.Added);
        const size_t mark = Logged().size();
        const size_t entries = Collected().size();
        Run(STATE, "Add");
        EXPECT_EQ(LinesSince(mark), c.Lines);
        EXPECT_EQ(c.Added->BaseRuntimeData().IsAvailable(), c.OwnedAfter);
        EXPECT_EQ(workshop.IsCraftingOngoing(), c.JobGoesOn);
        EXPECT_EQ(Collected().size(), entries + 1) << "recorded in every case";
    }
}

TEST_F(ItemInventoryNodesTest, RemovingDamagingAndFixing) {
    // The three lamp rows at the end form a chain: added and damaged, damaged again and lost, then
    // fixed while not owned. Moving one of them changes what the others should expect.
    const struct {
        const char* Name;
        const char* Node;
        IItem* Item;
        bool AddFirst;
        Ids Lines;
        bool Owned;
    } cases[] = {
        {"removing an owned item", "Remove", &Drill(), false, {"-Drill"}, false},
        {"removing an item not owned shows nothing", "Remove", &Lamp(), false, {}, false},
        {"the visual removal", "Remove Visual", &Medkit(), false, {"-Medkit"}, false},
        {"damaging an intact item", "Damage", &Lamp(), true, {"damaged Lamp"}, true},
        {"damaging a damaged item loses it silently", "Damage", &Lamp(), false, {}, false},
        {"fixing shows nothing", "Fix", &Lamp(), false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Adds on the model and not through a node, which is why the journal can still be empty at
        // the end.
        if (c.AddFirst) c.Item->Add();
        Subject(c.Item);
        const size_t mark = Logged().size();
        Run(STATE, c.Node);
        EXPECT_EQ(LinesSince(mark), c.Lines);
        EXPECT_EQ(c.Item->BaseRuntimeData().IsAvailable(), c.Owned);
    }
    // Fixing mends the state of the lamp without giving it back: the last row still finds it not
    // owned.
    EXPECT_FALSE(Lamp().IsDamaged());
    EXPECT_EQ(Lamp().Durability(), 2) << "fixed to the durability of its level";
    // The drill, the medkit and the first damage to the lamp; the silent rows show nothing.
    EXPECT_EQ(eventView.Shown.size(), 3u);
    EXPECT_TRUE(Collected().empty());
}

} // namespace
} // namespace quelvar::testing
