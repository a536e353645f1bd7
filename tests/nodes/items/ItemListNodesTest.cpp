/*
 * Checks the nodes that list items by filter, append to the item list and draw a random item.
 * Filters and exclusions go in through probes, and results are mostly compared by asset name.
 * Integer draws are answered by ScriptedDraws, so a test fixes the pick beforehand and reads
 * Bounds afterwards to see how many candidates the node had. Item states and the exclusions a node
 * has gathered persist between pulls, so the order of steps matters.
 */
#include "nodes/items/ItemNodeTest.h"

#include "platform/random/Random.h"

#include <deque>
#include <stdexcept>

namespace quelvar::testing {
namespace {

using ItemNames = std::vector<std::string>;

// Answers integer draws from its script; any other draw fails.
class ScriptedDraws : public platform::IRandomSource {
public:
    // Adds to the end of the queue, so picks left over from an earlier call are used first.
    void Script(std::initializer_list<int> picks) { _picks.insert(_picks.end(), picks); }
    void Seed(int) override {}
    // Bounds are noted before the script is consulted, so a draw that throws is counted too. The
    // pick is not checked against them: a test has to script an index that fits the candidates.
    int Range(int min, int maxExclusive) override {
        Bounds.emplace_back(min, maxExclusive);
        if (_picks.empty()) throw std::logic_error("an unscripted draw");
        const int pick = _picks.front();
        _picks.pop_front();
        return pick;
    }
    float Range(float, float) override { throw std::logic_error("a float draw"); }
    float Value() override { throw std::logic_error("a unit draw"); }

    std::vector<std::pair<int, int>> Bounds;

private:
    std::deque<int> _picks;
};

class ItemListNodesTest : public ItemNodeTest {
protected:
    // Available set to true asks for what the player owns, false for what is missing; the other
    // three flags choose the kinds. The values stay in the probes until replaced.
    void Filter(bool available, bool items, bool remedies, bool consumables) {
        ProbeValues["Available"] = available;
        ProbeValues["Items"] = items;
        ProbeValues["Remediums"] = remedies;
        ProbeValues["Consumables"] = consumables;
    }
    ItemNames List(std::string_view node) {
        return Names(Pull<std::shared_ptr<ObjectList>>("it_lists", node));
    }
    // Replaces the connected list, with null entries passed on as they are. What a node has
    // already merged from an earlier list is not undone.
    void Exclude(std::vector<IItem*> items) {
        auto list = std::make_shared<ObjectList>();
        for (IItem* item : items)
            list->Elements.emplace_back(item);
        ProbeValues["Exclusions"] = NodeValue(std::shared_ptr<NodeList>(list));
    }
    std::string Drawn(std::string_view node) { return NameOf(Pull<IItem*>("it_lists", node, 0)); }

    ScriptedDraws draws;
    // Declared after draws, so it is destroyed first and does not outlive the source it refers to.
    platform::ScopedRandomSource scopedRandom{draws};
};

TEST_F(ItemListNodesTest, ListsKeepItemListOrderAndTellKindsByClass) {
    Drill().RuntimeData().SetIsEnabled(false);
    Water().RuntimeData().SetIsEnabled(false);
    // The item list runs water, medkit, drill, food, lamp, so the medkit precedes the drill
    // although the Items flag comes first. Consumables count as a kind of their own: asking for
    // remedies leaves food out. With the drill and water disabled, the enabled and disabled lists
    // together make up the full one.
    const struct {
        const char* Name;
        bool Available, Items, Remedies, Consumables;
        ItemNames All, Enabled, Disabled;
    } cases[] = {
        {"owned durable items and remedies",
         true,
         true,
         true,
         false,
         {"Medkit", "Drill"},
         {"Medkit"},
         {"Drill"}},
        {"owned consumables: food, not water at 0", true, false, false, true, {"Food"}, {"Food"}, {}},
        {"what the player lacks", false, true, true, true, {"Water", "Lamp"}, {"Lamp"}, {"Water"}},
        {"remedies only, not consumables", true, false, true, false, {"Medkit"}, {"Medkit"}, {}},
        {"no kind asked for", true, false, false, false, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Filter(c.Available, c.Items, c.Remedies, c.Consumables);
        EXPECT_EQ(List("Get Items"), c.All);
        EXPECT_EQ(List("Get Enabled Items"), c.Enabled);
        EXPECT_EQ(List("Get Disabled Items"), c.Disabled);
    }
    // The probes still hold the last row's filter, which asks for no kind, so this result has to
    // come from the node's own defaults.
    EXPECT_EQ(List("Get Items Default"), (ItemNames{"Medkit", "Drill"}))
        << "owned durable items and remedies";
}

TEST_F(ItemListNodesTest, EveryPullIsANewListOfTheModelsOwnItems) {
    Filter(true, true, true, false);
    const auto first = Pull<std::shared_ptr<ObjectList>>("it_lists", "Get Items");
    const auto second = Pull<std::shared_ptr<ObjectList>>("it_lists", "Get Items");
    ASSERT_NE(first, second);
    // Emptying one result must reach neither the other result nor the item list, which still has
    // its five entries below.
    first->Elements.clear();
    EXPECT_EQ(Names(second), (ItemNames{"Medkit", "Drill"}));
    // Compares addresses: the list is new, but its elements are the model's items, so a change
    // made through one reaches the model.
    EXPECT_EQ(second->Elements[1].As<IItem*>(), &Drill());
    EXPECT_EQ(Get<ItemList>("it_list").Items.size(), 5u);

    const std::string failure = FailureOf([&] { Pull("it_lists", "Get Items", 1); });
    EXPECT_NE(failure.find("GE_GetItemsNode doesn't have output of id 1"), std::string::npos) << failure;
    EXPECT_EQ(ProbePullCounts["Available"], 2) << "a bad output index reads nothing";
}

TEST_F(ItemListNodesTest, GetItemAndAppendingToAList) {
    EXPECT_EQ(Pull<IItem*>("it_lists", "Get Drill"), &Drill());
    std::string failure = FailureOf([&] { Pull("it_lists", "Get Nothing"); });
    EXPECT_NE(failure.find("No item provided for Get Item Node!"), std::string::npos) << failure;

    // The lamp is already on the list, and appending does not look for duplicates.
    Run("it_lists", "Append Lamp");
    Lamp().Add();
    Filter(true, true, false, false);
    EXPECT_EQ(List("Get Items"), (ItemNames{"Drill", "Lamp", "Lamp"})) << "appended twice over, listed twice";

    for (const char* broken : {"Append Nothing", "Append Nowhere"}) {
        SCOPED_TRACE(broken);
        failure = FailureOf([&] { Run("it_lists", broken); });
        EXPECT_NE(failure.find("EE_AddItemToDefaultItemList"), std::string::npos) << failure;
    }
    // The five starting items and the second lamp.
    EXPECT_EQ(Get<ItemList>("it_list").Items.size(), 6u) << "no empty entry";
    // A failed append stops its flow before the end node, so one run of the three counts.
    EXPECT_EQ(ItemFlowsEnded, 1);
}

TEST_F(ItemListNodesTest, TheNewDrawTakesDurablesThenRemediesThenConsumablesThatAreAboardAndNotExcluded) {
    Lamp().RuntimeData().SetIsOnExpedition(true);
    Exclude({});
    // Missing and aboard: water only (the lamp is away); owned: drill, then medkit is excluded by its author.
    draws.Script({0, 0});
    EXPECT_EQ(Drawn("Draw Missing"), "Water");
    EXPECT_EQ(Drawn("Draw Owned"), "Drill");

    Lamp().RuntimeData().SetIsOnExpedition(false);
    Medkit().Remove();
    // Candidates are ordered by kind and not by list position: index 2 gives water, although water
    // comes first in the item list.
    draws.Script({2});
    EXPECT_EQ(Drawn("Draw Missing"), "Water") << "the lamp, the medkit, then the water";
    EXPECT_EQ(draws.Bounds.back(), (std::pair<int, int>{0, 3}));
    EXPECT_TRUE(Pull<bool>("it_lists", "Draw Missing", 1));
    EXPECT_EQ(draws.Bounds.size(), 3u) << "Was Item Found does not draw";
}

TEST_F(ItemListNodesTest, ExclusionsGrowWithinARunByItemIdAndANewRunRestoresTheAuthoredList) {
    Medkit().Remove();
    // A null among the exclusions is passed over. With the lamp out, the medkit and water remain,
    // and pick 0 is the medkit.
    Exclude({&Lamp(), nullptr});
    draws.Script({0, 0});
    EXPECT_EQ(Drawn("Draw Missing"), "Medkit");
    Exclude({});
    EXPECT_EQ(Drawn("Draw Missing"), "Medkit") << "the lamp stays excluded";
    // This node merges its exclusions before it checks the output index, so a pull that fails
    // still changes later draws. Get Items checks the index first and reads nothing.
    Exclude({&Get<Remedium>("it_medkit_spare")});
    std::string failure = FailureOf([&] { Pull("it_lists", "Draw Missing", 2); });
    EXPECT_NE(failure.find("EE_GetRandomItemV2Node doesn't have output of id 2"), std::string::npos)
        << failure;
    Exclude({});
    draws.Script({0});
    EXPECT_EQ(Drawn("Draw Missing"), "Water")
        << "the bad pull merged first a spare that shares the medkit's item id";
    // The lamp and the medkit are excluded and water is now owned, so no candidate is left. No
    // pick is scripted, so the next two pulls would fail if an empty choice still drew.
    Water().Add();
    EXPECT_FALSE(Pull<bool>("it_lists", "Draw Missing", 1));
    EXPECT_EQ(Drawn("Draw Missing"), "<none>");

    // The reset gives the medkit back as well, so it is removed again to make it a candidate
    // behind the lamp.
    Save().ResetGame();
    Medkit().Remove();
    draws.Script({0});
    EXPECT_EQ(Drawn("Draw Missing"), "Lamp") << "a new run starts from the authored list";
    Medkit().Add();
    draws.Script({0});
    EXPECT_EQ(Drawn("Draw Owned"), "Drill");
    EXPECT_EQ(draws.Bounds.back(), (std::pair<int, int>{0, 1})) << "the authored exclusion stays";

    // The element is a number and not an item. Asking merely whether an item was found still reads
    // the exclusions, and so fails.
    ProbeValues["Exclusions"] = NodeValue(
        std::shared_ptr<NodeList>(std::make_shared<ObjectList>(std::vector<NodeValue>{NodeValue(3)})));
    failure = FailureOf([&] { Pull("it_lists", "Draw Missing", 1); });
    EXPECT_NE(failure.find("This output is of the type int"), std::string::npos) << failure;
}

TEST_F(ItemListNodesTest, TheLegacyDrawTakesDurableItemsAboardOrThoseThePlayerLacks) {
    // Being away keeps the lamp out of the draw aboard but not out of the draw of missing items,
    // where the newer node would skip it.
    Lamp().RuntimeData().SetIsOnExpedition(true);
    draws.Script({0, 0});
    EXPECT_EQ(Drawn("Legacy Missing"), "Lamp") << "away or not";
    EXPECT_EQ(Drawn("Legacy Aboard"), "Drill");
    Lamp().Add();
    Lamp().RuntimeData().SetIsOnExpedition(false);
    draws.Script({1});
    EXPECT_EQ(Drawn("Legacy Aboard"), "Lamp");
    // The candidates are the drill and the lamp; the medkit is owned too, but it is no durable
    // item.
    EXPECT_EQ(draws.Bounds.back(), (std::pair<int, int>{0, 2}));

    Drill().Remove();
    Lamp().Remove();
    EXPECT_FALSE(Pull<bool>("it_lists", "Legacy Aboard", 1));
    EXPECT_EQ(Drawn("Legacy Aboard"), "<none>");
    const std::string failure = FailureOf([&] { Pull("it_lists", "Legacy Aboard", 2); });
    EXPECT_NE(failure.find("EE_GetRandomItemNode doesn't have output of id 2"), std::string::npos) << failure;
    // The count stands at the three draws made earlier: neither the empty choice nor the bad index
    // reached the random source.
    EXPECT_EQ(draws.Bounds.size(), 3u);
}

} // namespace
} // namespace quelvar::testing
