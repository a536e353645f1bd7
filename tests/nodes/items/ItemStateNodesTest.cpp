/*
 * Drives the item nodes of the "it_state" graph by name and compares their answers with the state
 * of real items. A test places an item in the "Subject" probe, then pulls an output or runs a
 * node, and afterwards looks at the item, the log and ItemFlowsEnded. That counter grows when a
 * flow reaches its end, so the totals also show which runs stopped at a failure. Probe pull counts
 * reveal whether a node reads its item before or after it checks the requested output.
 */
#include "nodes/items/ItemNodeTest.h"

#include "graph/events/ExpeditionManagerService.h"

#include <optional>

namespace quelvar::testing {
namespace {

constexpr const char* STATE = "it_state";

// Stands in for the expedition manager: there is no character, and the items sent are whatever a
// test puts into Sent. The list is copied out on each call, so a test can change it between two
// pulls without installing the service again.
struct FakeExpeditionItems : platform::Trackable, IExpeditionManagerService {
    Character* GetExpeditionCharacter() override { return nullptr; }
    std::vector<IItem*> GetExpeditionItems() override { return Sent; }
    std::vector<IItem*> Sent;
};

class ItemStateNodesTest : public ItemNodeTest {
protected:
    // The service is static and may still refer to the member below, so it is detached here,
    // before members are destroyed. This also runs for tests that never installed it or have
    // already removed it.
    ~ItemStateNodesTest() override { ExpeditionManagerService::Uninstall(expeditions); }

    // A null item is wrapped as well, which gives the nodes an input that is present but holds no
    // item.
    void Subject(IItem* item) { ProbeValues["Subject"] = NodeValue(item); }
    template <NodeReadable T> T Out(std::string_view node, int32_t output = 0) {
        return Pull<T>(STATE, node, output);
    }
    std::string Term(int32_t output) { return Out<LocalizedString>("Break", output).Term; }

    FakeExpeditionItems expeditions;
};

TEST_F(ItemStateNodesTest, BreakingAnItemOutAnswersEveryKindAndNoItemForWearAndAmount) {
    // 6.75 less the 4 planned is 2.75, and output 7 must give 2: rounding would give 3, and
    // ignoring the plan would give 6.
    Food().RuntimeData().SetAmount(6.75f);
    // Being away takes the lamp's availability but not its amount, which stays 1 in the last case.
    Lamp().RuntimeData().SetIsOnExpedition(true);
    const struct {
        const char* Name;
        IItem* Item;
        bool Available, Away;
        int Level;
        bool MaxLevel;
        int Durability;
        bool Damaged;
        int Amount;
    } cases[] = {
        {"an intact durable item", &Drill(), true, false, 1, false, 3, false, 1},
        {"a remedy", &Medkit(), true, false, 1, false, 1, false, 1},
        {"food: 6.75 less 4 planned, truncated", &Food(), true, false, 1, true, 1, false, 2},
        {"water at 0, below its top level", &Water(), false, false, 1, false, 1, false, 0},
        {"a durable item away", &Lamp(), false, true, 1, false, 2, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Subject(c.Item);
        EXPECT_EQ(Out<bool>("Break", 1), c.Available);
        EXPECT_EQ(Out<bool>("Break", 2), c.Away);
        EXPECT_EQ(Out<int32_t>("Break", 3), c.Level);
        EXPECT_EQ(Out<bool>("Break", 4), c.MaxLevel);
        EXPECT_EQ(Out<int32_t>("Break", 5), c.Durability);
        EXPECT_EQ(Out<bool>("Break", 6), c.Damaged);
        EXPECT_EQ(Out<int32_t>("Break", 7), c.Amount);
        // The legacy node shares output 7 with the current one, but it has no icon output 8, as
        // the end of this test shows.
        EXPECT_EQ(Out<int32_t>("Break Legacy", 7), c.Amount);
    }
    Subject(&Drill());
    EXPECT_EQ(Term(0), "ITEM_DRILL");
    EXPECT_EQ(Term(8), "ICON_DRILL");
    // The probe still holds the same drill, so the next pulls prove that Break reads the item's
    // present state.
    Damaged(Drill());
    EXPECT_EQ(Out<int32_t>("Break", 5), 0);
    EXPECT_TRUE(Out<bool>("Break", 6));

    // Without an item, wear and amount fall back to durability 1, undamaged and amount 1, whereas
    // availability has no fallback and throws.
    Subject(nullptr);
    EXPECT_EQ(Out<int32_t>("Break", 5), 1);
    EXPECT_FALSE(Out<bool>("Break", 6));
    EXPECT_EQ(Out<int32_t>("Break", 7), 1);
    std::string failure = FailureOf([&] { Out<bool>("Break", 1); });
    EXPECT_NE(failure.find("EE_breakItemNode needs an item"), std::string::npos) << failure;

    // Earlier pulls have already raised the counter, so only the difference across the failing
    // call counts. The subject is still null here, yet the message is about the output id.
    const int pulls = ProbePullCounts["Subject"];
    failure = FailureOf([&] { Out<LocalizedString>("Break Legacy", 8); });
    EXPECT_NE(failure.find("EE_breakItemNodeLegacy doesn't have output of id 8"), std::string::npos)
        << failure;
    EXPECT_EQ(ProbePullCounts["Subject"], pulls + 1) << "the item is read first";
}

TEST_F(ItemStateNodesTest, ValueNodesAnswerFromTheItemModel) {
    // The flag does not affect Is Available, which still expects true for the lamp, although
    // output 1 of Break gives false for an item that is away.
    Lamp().RuntimeData().SetIsOnExpedition(true);
    ExpeditionManagerService::Install(expeditions, expeditions.LifetimeToken());
    expeditions.Sent = {&Lamp()};
    const struct {
        const char* Node;
        IItem* Item;
        bool Expected;
    } cases[] = {
        {"Is Available", &Lamp(), true},      {"Is Available", &Water(), false},
        {"Is Max Level", &Drill(), false},    {"Is Max Level", &Food(), true},
        {"Was On Expedition", &Lamp(), true}, {"Was On Expedition", &Drill(), false},
        {"Is Enabled", &Drill(), true},       {"Is Damaged", &Lamp(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Node) + " of " + NameOf(c.Item));
        Subject(c.Item);
        EXPECT_EQ(Out<bool>(c.Node), c.Expected);
    }
    // The lamp's own on-expedition flag is still set, so a false answer shows that Was On
    // Expedition asks the manager's list and not the item.
    expeditions.Sent.clear();
    Subject(&Lamp());
    EXPECT_FALSE(Out<bool>("Was On Expedition")) << "an empty record";
    ExpeditionManagerService::Uninstall(expeditions);
    EXPECT_FALSE(Out<bool>("Was On Expedition")) << "no expedition manager";

    Subject(&Drill());
    Run(STATE, "Disable");
    EXPECT_FALSE(Out<bool>("Is Enabled"));
    EXPECT_EQ(Out<int32_t>("Level"), 1);
    // The drill stays at level 1, so the upgraded name follows from this input and not from the
    // item's level.
    ProbeValues["Upgraded"] = true;
    EXPECT_EQ(Out<LocalizedString>("Name").Term, "ITEM_DRILL_UPGRADED");
    ProbeValues["Upgraded"] = false;
    EXPECT_EQ(Out<LocalizedString>("Name").Term, "ITEM_DRILL");

    // Is Damaged accepts only an Item and rejects a remedy, whereas Break answers false for the
    // same medkit.
    Subject(&Medkit());
    std::string failure = FailureOf([&] { Out<bool>("Is Damaged"); });
    EXPECT_NE(failure.find("This output is of the type Remedium, not Item"), std::string::npos) << failure;
    // The order is the reverse of Break Legacy: a bad index fails here without a single pull of
    // the subject.
    const int pulls = ProbePullCounts["Subject"];
    failure = FailureOf([&] { Out<bool>("Is Max Level", 1); });
    EXPECT_NE(failure.find("EE_IsItemMaxLevelNode doesn't have output of id 1"), std::string::npos)
        << failure;
    EXPECT_EQ(ProbePullCounts["Subject"], pulls) << "the index is tested before the item is read";
}

TEST_F(ItemStateNodesTest, DurabilityChangesFollowTheDurabilityRule) {
    const struct {
        const char* Name;
        const char* Node;
        bool StartDamaged;
        int Value;
        int Durability;
        bool IsDamaged, Available;
        // How many log lines the node must add. Change Durability writes one when it leaves the
        // drill damaged, even if it was damaged already; Set Durability writes none, even at 0.
        size_t Lines;
    } cases[] = {
        {"-1 on an intact item at 3", "Change Durability", false, -1, 2, false, true, 0},
        {"-3 on an intact item at 3", "Change Durability", false, -3, 0, true, false, 1},
        {"+4 on a damaged item", "Change Durability", true, 4, 4, false, true, 0},
        {"-1 on a damaged item", "Change Durability", true, -1, 0, true, false, 1},
        {"set 0 on an intact item", "Set Durability", false, 0, 0, true, true, 0},
        {"set 0 on a damaged item", "Set Durability", true, 0, 0, false, false, 0},
    };
    Subject(&Drill());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from an intact drill at durability 3. For example -3 gives 0 and
        // damages it, while +4 on a damaged one counts from 0 and gives 4, so the starting 3 is no
        // upper limit.
        Drill().ResetData();
        if (c.StartDamaged) Damaged(Drill());
        ProbeValues["Delta"] = c.Value;
        // The log keeps growing through the cases, so each one is measured from its own starting
        // size.
        const size_t before = Logged().size();
        Run(STATE, c.Node);
        EXPECT_EQ(Drill().Durability(), c.Durability);
        EXPECT_EQ(Drill().IsDamaged(), c.IsDamaged);
        EXPECT_EQ(Drill().RuntimeData().IsAvailable(), c.Available);
        // This has to be an ASSERT: with a line missing, back() would read an older line or an
        // empty log.
        ASSERT_EQ(Logged().size(), before + c.Lines);
        if (c.Lines == 0) continue;
        EXPECT_TRUE(Logged().back().Damaged);
        EXPECT_EQ(Logged().back().Item, &Drill());
        EXPECT_EQ(Logged().back().IconType, ETextIconContentType::NONE);
    }
    // Only the -3 case and the -1 case on a damaged drill write a line, which makes two in all.
    EXPECT_EQ(eventView.Shown.size(), 2u) << "in the owning event's view";

    // From 3 the node goes down to 2 and only then fails on its missing connection; nothing is
    // rolled back.
    Drill().ResetData();
    const std::string failure = FailureOf([&] { Run(STATE, "Change Open"); });
    EXPECT_NE(failure.find("The 0 output is not connected in EE_changeItemDurabilityNode"), std::string::npos)
        << failure;
    EXPECT_EQ(Drill().Durability(), 2) << "the change stands";
    // One for each of the six cases; the unconnected run never reaches an end.
    EXPECT_EQ(ItemFlowsEnded, 6);
}

TEST_F(ItemStateNodesTest, UpgradesAndDowngradesByKindAndState) {
    const struct {
        const char* Name;
        const char* Node;
        IItem* Item;
        bool StartDamaged;
        int StartLevel;
        int Level;
        // Empty for the medkit, whose case has no durability to compare.
        std::optional<int> Durability;
        bool IsDamaged;
    } cases[] = {
        {"an upgradable item goes up", "Upgrade", &Drill(), false, 1, 2, 6, false},
        {"a damaged item is not upgradable", "Upgrade", &Drill(), true, 1, 1, 0, true},
        {"unless damaged items are upgraded too", "Upgrade Damaged", &Drill(), true, 1, 2, 6, false},
        {"never past the top level", "Upgrade Damaged", &Drill(), true, 2, 2, 0, true},
        {"a remedy not owned stays", "Upgrade Damaged", &Medkit(), false, 1, 1, std::nullopt, false},
        {"down a level, durability cut to the level's", "Downgrade", &Drill(), false, 2, 1, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Item->ResetData();
        // Level 2 is reached through a real upgrade, which also lifts the durability from 3 to 6.
        // The assertion may name the drill because both cases that start at level 2 use it.
        if (c.StartLevel == 2) {
            c.Item->Upgrade();
            ASSERT_EQ(Drill().Durability(), 6);
        }
        // Damage comes after the upgrade, so the top-level case starts at level 2 with durability
        // 0.
        if (c.StartDamaged) Drill().SetDamage();
        if (c.Item == &Medkit()) Medkit().Remove();
        Subject(c.Item);
        Run(STATE, c.Node);
        EXPECT_EQ(c.Item->BaseRuntimeData().Level(), c.Level);
        EXPECT_EQ(c.Item->IsDamaged(), c.IsDamaged);
        if (c.Durability) {
            EXPECT_EQ(Drill().Durability(), *c.Durability);
        }
    }

    // Water is a consumable: Upgrade Damaged and Downgrade throw for it, while the plain Upgrade
    // lets the flow go on.
    Subject(&Water());
    std::string failure = FailureOf([&] { Run(STATE, "Upgrade Damaged"); });
    EXPECT_NE(failure.find("Only a durable item can be repaired and upgraded in EE_UpgradeItemNode"),
              std::string::npos)
        << failure;
    failure = FailureOf([&] { Run(STATE, "Downgrade"); });
    EXPECT_NE(failure.find("Cannot use Downgrade method in consumable object"), std::string::npos) << failure;
    Run(STATE, "Upgrade");
    // Six cases and the plain Upgrade of the water; the two failures add nothing.
    EXPECT_EQ(ItemFlowsEnded, 7);
}

TEST_F(ItemStateNodesTest, DecraftingAnItemWithoutARecyclingCostChangesNothing) {
    // At level 2 the drill has no recycling cost, so Decraft stops there. Back at level 1 the same
    // node gets past that check and fails on the absent calendar instead.
    Drill().Upgrade();
    Subject(&Drill());
    std::string failure = FailureOf([&] { Run(STATE, "Decraft"); });
    EXPECT_NE(failure.find("recycling cost"), std::string::npos) << failure;
    EXPECT_TRUE(Drill().RuntimeData().IsAvailable());
    EXPECT_EQ(Amount("it_res_metal"), 40);

    Drill().Downgrade();
    failure = FailureOf([&] { Run(STATE, "Decraft"); });
    EXPECT_NE(failure.find("SchedulerManager"), std::string::npos) << "without a calendar: " << failure;
    // The calendar failure must come before any effect: the drill is still owned and no metal has
    // been paid out.
    EXPECT_TRUE(Drill().RuntimeData().IsAvailable());
    EXPECT_EQ(Amount("it_res_metal"), 40);
    EXPECT_EQ(ItemFlowsEnded, 0);
}

} // namespace
} // namespace quelvar::testing
