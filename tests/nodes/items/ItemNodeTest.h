#pragma once

#include "graph/GraphRegistration.h"
#include "graph/errors/GraphExceptions.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/model/NodeRegistry.h"
#include "graph/runtime/QuelvarNode.h"
#include "graph/values/NodeList.h"
#include "nodes/world/WorldNodeRegistration.h"
#include "survival/events/EventManagerFixture.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Remedium.h"
#include "survival/items/Resource.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::testing {

// What the probes of the fixture canvases hand out, by probe name, and how often each was pulled.
inline std::map<std::string, NodeValue, std::less<>> ProbeValues;
inline std::map<std::string, int, std::less<>> ProbePullCounts;
inline int ItemFlowsEnded = 0;

class ItemTestProbeNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_ItemProbeNode"; }
    NodeValue GetValue(int32_t, NodeCanvas&) override {
        ++ProbePullCounts[Name()];
        return ProbeValues[Name()];
    }
};

class ItemTestEndNode : public QuelvarNode {
public:
    std::string_view GetID() const override { return "TEST_ItemEndNode"; }
    void Execute(NodeCanvas&) override { ++ItemFlowsEnded; }
};

// The fixture item list of tests/fixtures/nodes/items, in list order water
// (a consumable at 0), medkit (a remedy, owned), drill (durable, owned, at
// durability 3 on level 1 of 2), food (5, of which 4 are planned for rations)
// and lamp (durable, not owned); the store holds 40 metal and 998 gas of 999.
// An event manager shows the lines; the scene's journal records entries.
class ItemNodeTest : public EventManagerTest {
protected:
    ItemNodeTest() {
        auto& nodes = NodeRegistry::Instance();
        RegisterWorldNodeClasses(nodes);
        nodes.Register<ItemTestProbeNode>("ItemTestProbeNode");
        nodes.Register<ItemTestEndNode>("ItemTestEndNode");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/nodes/items/unit");
        EXPECT_TRUE(database.Errors().empty()) << database.Errors().front();
        Save().ResetGame();
        Food().RuntimeData().SetPlannedConsumption(4);
        world.scene->CreateObject("Items").AddComponent<ItemManager>(Get<ItemList>("it_list"), Store());
        manager = &AddManager();
        for (const char* canvas :
             {"it_lists", "it_state", "it_food_nodes", "it_resource_values", "it_sounds"})
            Get<QuelvarEvent>(canvas).SetCurrentPhase(EQuelvarEventPhase::ACTION);
        ProbeValues.clear();
        ProbePullCounts.clear();
        ItemFlowsEnded = 0;
    }

    Item& Drill() const { return Get<Item>("it_drill"); }
    Item& Lamp() const { return Get<Item>("it_lamp"); }
    Remedium& Medkit() const { return Get<Remedium>("it_medkit"); }
    ConsumableRemedium& Food() const { return Get<ConsumableRemedium>("it_food"); }
    ConsumableRemedium& Water() const { return Get<ConsumableRemedium>("it_water"); }
    PlayerResources& Store() const { return Get<PlayerResources>("it_store"); }
    int Amount(const char* resource) const { return Store().GetResourceValue(Get<Resource>(resource)); }

    static QuelvarNode& NodeNamed(const NodeCanvas& canvas, std::string_view name) {
        for (const auto& node : canvas.Nodes())
            if (node->Name() == name) return dynamic_cast<QuelvarNode&>(*node);
        throw std::runtime_error("no fixture node " + std::string(name));
    }
    void Run(std::string_view canvas, std::string_view node) const {
        auto& graph = Get<NodeCanvas>(canvas);
        NodeNamed(graph, node).ExecuteWithErrorHandling(graph);
    }
    template <NodeReadable T = NodeValue>
    T Pull(std::string_view canvas, std::string_view node, int32_t output = 0) const {
        auto& graph = Get<NodeCanvas>(canvas);
        return NodeNamed(graph, node).GetValueWithErrorHandling<T>(output, graph);
    }
    // The message of the node failure the call raises, "no failure" without one.
    template <typename Call> static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const QuelvarNodeExecutionException& failure) {
            return failure.what();
        }
        return "no failure";
    }
    // The items of a pulled list, by asset name.
    static std::vector<std::string> Names(const std::shared_ptr<ObjectList>& list) {
        if (!list) return {"<no list>"};
        std::vector<std::string> names;
        for (const auto& element : list->Elements) {
            const auto* item = element.As<IItem*>();
            names.push_back(item ? item->Name() : "<none>");
        }
        return names;
    }
    static std::string NameOf(const IItem* item) { return item ? item->Name() : "<none>"; }
    // A durable item in its starting state, then damaged.
    static void Damaged(Item& item) {
        item.ResetData();
        item.SetDamage();
    }

    const std::vector<EventContentData>& Logged() const {
        static const std::vector<EventContentData> none;
        return manager->DayEventContentLists().empty()
                   ? none
                   : manager->DayEventContentLists()[0].EventContentList();
    }
    std::vector<std::string> Collected() const {
        std::vector<std::string> ids;
        for (const auto& entry : world.stats->ItemCollectedStatsEntries())
            ids.push_back(entry.ItemId + (entry.FromExpedition ? " from expedition" : ""));
        return ids;
    }

    QuelvarEventManager* manager = nullptr;
};

} // namespace quelvar::testing
