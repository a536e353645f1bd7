/*
 * Runs the nodes that add and remove resources and checks the store together with the content line
 * a change makes. The fixture loads the canvas, sets up an item manager and an event manager
 * around the store, and puts the graph in the ACTION phase. Executing a node changes the amount,
 * logs a line with the amount that really changed and shows it in the event window, or in the
 * report panel in the REPORT phase; a hidden node does only the first. Counting nodes show whether
 * the flow went on.
 */
#include "nodes/world/ResourceNodes.h"

#include "graph/events/SingleGraphEvents.h"
#include "graph/model/NodeRegistry.h"
#include "nodes/world/WorldNodeRegistration.h"
#include "survival/events/EventManagerFixture.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <string>

namespace quelvar::testing {

namespace {

int BranchRuns = 0;

class TestBranchNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_BranchNode"; }
    void Execute(NodeCanvas&) override { ++BranchRuns; }
};

class TestIntNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_IntNode"; }
    // Source for the connected value: 2 at whatever output is asked for.
    NodeValue GetValue(int32_t, NodeCanvas&) override { return NodeValue(2); }
};

// The fixture store (chemical 990, mineral 4, power 10, maximum 999) with an
// event manager and one canvas of resource nodes, by their place on it.
class ResourceNodesTest : public EventManagerTest {
protected:
    enum Node : size_t {
        REMOVE_5_MINERAL = 0,
        ADD_10_CHEMICAL = 1,
        REMOVE_3_POWER_HIDDEN = 2,
        ADD_1_POWER_SHOWN = 3,
        REMOVE_NOTHING = 4,
        REMOVE_MINERAL_UNCONNECTED = 5,
        ADD_CONNECTED_POWER = 6,
    };

    ResourceNodesTest() {
        RegisterWorldNodeClasses(NodeRegistry::Instance());
        NodeRegistry::Instance().Register<TestBranchNode>("ResourceTestBranchNode");
        NodeRegistry::Instance().Register<TestIntNode>("ResourceTestIntNode");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/world/resources");
        EXPECT_TRUE(database.Errors().empty()) << database.Errors().front();
        // Needs the folder loaded first, since the item list and the store come from the database.
        world.scene->CreateObject("Items").AddComponent<ItemManager>(Get<ItemList>("item_list"), Store());
        manager = &AddManager();
        // The starting phase for these tests; the report test sets REPORT itself before it runs a
        // node.
        Graph().SetCurrentPhase(EQuelvarEventPhase::ACTION);
        BranchRuns = 0;
    }

    ReportEvent& Graph() const { return Get<ReportEvent>("resource_nodes"); }
    PlayerResources& Store() const { return Get<PlayerResources>("player_resources"); }
    int Amount(const char* resource) const { return Store().GetResourceValue(Get<Resource>(resource)); }
    void Run(Node node) const {
        dynamic_cast<QuelvarNode&>(*Graph().Nodes().at(node)).ExecuteWithErrorHandling(Graph());
    }
    // Before the first line there is no day list to index, so an empty one is returned. It is
    // static because the method returns a reference.
    const std::vector<EventContentData>& Logged() const {
        static const std::vector<EventContentData> none;
        return manager->DayEventContentLists().empty()
                   ? none
                   : manager->DayEventContentLists()[0].EventContentList();
    }
    template <typename Call> static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }

    QuelvarEventManager* manager = nullptr;
};

TEST_F(ResourceNodesTest, LinesCarryTheAmountActuallyChanged) {
    // The rows run in order on one store, so a later After can build on earlier rows. Mineral goes
    // from 4 to 0 and stays there. Chemical would reach 1000 but is held at 999, so 9 is shown.
    // Power goes 10 + 1 = 11, then 11 + 2 = 13 with the connected 2.
    const struct {
        const char* Name;
        Node Which;
        const char* Resource;
        int After;
        ETextIconContentType Kind;
        float Shown;
    } cases[] = {
        {"removing 5 of 4 takes 4", REMOVE_5_MINERAL, "res_mineral", 0, ETextIconContentType::SUBTRACTION, 4},
        {"removing from 0 still logs 0", REMOVE_5_MINERAL, "res_mineral", 0,
         ETextIconContentType::SUBTRACTION, 0},
        {"adding 10 to 990 stops at 999", ADD_10_CHEMICAL, "res_chemical", 999,
         ETextIconContentType::ADDITION, 9},
        {"a shown visual add", ADD_1_POWER_SHOWN, "res_power", 11, ETextIconContentType::ADDITION, 1},
        {"a connected value replaces the field", ADD_CONNECTED_POWER, "res_power", 13,
         ETextIconContentType::ADDITION, 2},
    };
    size_t lines = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Run(c.Which);
        EXPECT_EQ(Amount(c.Resource), c.After);
        // Has to hold before back() is used, since back() needs a line to exist. A removal of 0
        // adds a line as well.
        ASSERT_EQ(Logged().size(), ++lines);
        EXPECT_EQ(Logged().back().IconType, c.Kind);
        EXPECT_EQ(Logged().back().Amount, c.Shown);
        EXPECT_EQ(Logged().back().ContentResource, &Get<Resource>(c.Resource));
        ASSERT_EQ(eventView.Shown.size(), lines) << "shown in the event window during ACTION";
    }
    // One per row, so the removal that took nothing continued too.
    EXPECT_EQ(BranchRuns, 5);
}

TEST_F(ResourceNodesTest, AHiddenVisualLineChangesTheStoreButShowsAndLogsNothing) {
    Run(REMOVE_3_POWER_HIDDEN);
    EXPECT_EQ(Amount("res_power"), 7);
    EXPECT_TRUE(Logged().empty());
    EXPECT_TRUE(eventView.Shown.empty());
    EXPECT_EQ(BranchRuns, 1);
}

TEST_F(ResourceNodesTest, InTheReportPhaseTheLineGoesToTheReport) {
    Graph().SetCurrentPhase(EQuelvarEventPhase::REPORT);
    Run(ADD_1_POWER_SHOWN);
    EXPECT_TRUE(eventView.Shown.empty());
    EXPECT_EQ(reportPanel.Shown.size(), 1u);
}

TEST_F(ResourceNodesTest, FailuresNameTheNodeAndAChangeBeforeAnUnconnectedOutStands) {
    std::string failure = FailureOf([&] { Run(REMOVE_NOTHING); });
    EXPECT_NE(failure.find("Input Resource is null or not connected in EE_RemoveResourceNode"),
              std::string::npos)
        << failure;
    EXPECT_TRUE(Logged().empty());

    failure = FailureOf([&] { Run(REMOVE_MINERAL_UNCONNECTED); });
    EXPECT_NE(failure.find("The 0 output is not connected in EE_RemoveResourceNode"), std::string::npos)
        << failure;
    // 4 less the 1 this node removes; the change and its line were made before the open output
    // failed.
    EXPECT_EQ(Amount("res_mineral"), 3);
    EXPECT_EQ(Logged().size(), 1u);
    EXPECT_EQ(BranchRuns, 0);
}

} // namespace

} // namespace quelvar::testing
