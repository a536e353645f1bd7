/*
 * Follows items from the database to points in the ship's rooms and on to their pick-up, restoring
 * and counting. Data describes an item, Point makes a place for it, and PlaceItems or AssignItem
 * joins the two by making the item from a template. Where the outcome depends on chance, a
 * scripted source supplies the draws in the exact order in which the code asks for them, so an
 * added, missing or reordered draw breaks the test. The later fixture adds a machine that drops
 * soups to the same room, and two tests need no scene.
 */
#include "core/random/Range.h"
#include "platform/assets/JsonAssetReader.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/random/MersenneTwisterRandom.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/generation/Module.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/DropSoup.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ItemsDistribute.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "survival/crew/Character.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Remedium.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

// A survival item that only counts how often it is owned.
class CountedItem : public ScavengeOnlyItem {
public:
    // Goes up with Add and down with Remove, so a collect that is fully undone ends at 0.
    int Owned = 0;
    void CreateNewRuntimeData() override { Owned = 0; }
    void Add() override { ++Owned; }
    void Remove() override { --Owned; }

protected:
    void LoadOwn(AssetReader&) override {}
};

TEST(ItemAmounts, DrawsExcludeTheUpperBoundAndEqualBoundsGiveTheLowerOne) {
    std::set<int> seen;
    // Many seeds with one draw each give 0, 1 and 2 ample chance to appear, and 3 would show up as
    // an extra entry in the set.
    for (int seed = 0; seed < 200; ++seed) {
        MersenneTwisterRandom random(seed);
        seen.insert(IntRange(0, 3).RandomValue(random));
        EXPECT_EQ(IntRange(1, 1).RandomValue(random), 1);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(ItemWeights, TheWalkGoesThroughTheCandidatesInOrder) {
    // These addresses point at no object. They are only compared, so the choice must be made from
    // the weights without reading a point.
    ItemSpawnPoint* first = reinterpret_cast<ItemSpawnPoint*>(0x10);
    ItemSpawnPoint* second = reinterpret_cast<ItemSpawnPoint*>(0x20);
    // The weights 4 and 1 add up to 5: draws 0 to 3 fall to the first candidate and 4 to the
    // second.
    const ScavangeItemData::Candidates candidates{{first, 4}, {second, 1}};
    for (const auto& [r, expected] :
         std::vector<std::pair<int, ItemSpawnPoint*>>{{0, first}, {3, first}, {4, second}}) {
        ScriptedRandom draw{static_cast<double>(r)};
        EXPECT_EQ(ScavangeItemData::GetRandomWeight(candidates, draw), expected) << r;
    }
}

class ItemPlacementTest : public quelvar::platform::testing::EngineTest {
protected:
    ItemPlacementTest() : scene(LoadNow("Ship")) {
        // Items are made from this template by name. The outline is linked because the range
        // checks colour it.
        engine.Templates().Register("test_item", [](SceneObject& root) {
            auto& outline = root.CreateChild("Outline").AddComponent<SpriteRenderer>();
            root.AddComponent<ScavengeItem>().outline = &outline;
        });
        generator = &scene.CreateObject("ShipGenerator").AddComponent<ShipGenerator>();
        room = &scene.CreateObject("Room").AddComponent<Room>();
        placement.itemsDatabase = &database;
        // The list is still empty at this moment; tests fill it through Point before they place
        // anything.
        placement.AddSpawnPoints(points);
    }

    // Each entry has its own allocation, so the returned reference and the pointers put in the
    // database stay valid as more items are made. By default an item accepts standard points with
    // weight 1.
    ScavangeItemData& Data(std::string name, std::vector<RoomPreferences> rooms,
                           std::vector<SpawnerPreferences> kinds = {{ESpawnPointType::Standard, 1}},
                           IItem* survivalItem = nullptr) {
        auto& data = *items.emplace_back(std::make_unique<ScavangeItemData>());
        data.itemName = std::move(name);
        data.survivalItemRef = survivalItem;
        // Both kinds of point have a template, so an item is kept off a wall by its weights and
        // not by a missing template.
        data.templateRepresentations = {{ESpawnPointType::Standard, "test_item"},
                                        {ESpawnPointType::Wall, "test_item"}};
        data.ItemLikesToSpawn = {std::move(rooms), std::move(kinds)};
        return data;
    }
    // Makes an item whose survival side is a crew member. Tests still have to list it in
    // characterList, not scavangeItems, for it to be placed as crew.
    ScavangeItemData& Crew(std::string name, std::vector<RoomPreferences> rooms) {
        auto& character = *characters.emplace_back(std::make_unique<Character>());
        auto& crew = *crewItems.emplace_back(std::make_unique<ScavengeCharacterItem>());
        crew.character = &character;
        return Data(std::move(name), std::move(rooms), {{ESpawnPointType::Standard, 1}}, &crew);
    }
    ItemSpawnPoint& Point(RoomType type, ESpawnPointType kind = ESpawnPointType::Standard, float x = 0) {
        // Named by its index, so the first point made is "Point0"; the expected holders refer to
        // these names.
        auto& object = room->Object().CreateChild("Point" + std::to_string(points.size()));
        object.Transform().LocalPosition = {x, 0, 0};
        auto& circle = object.AddComponent<CircleCollider>();
        // A trigger detects the avatar without blocking it.
        circle.IsTrigger = true;
        circle.Radius = 0.8f;
        auto& point = object.AddComponent<ItemSpawnPoint>();
        point.SpawnType = kind;
        point.SetRoomType(type);
        points.emplace_back(&point);
        return point;
    }
    // Joins the names of the points that hold this item, each followed by a space, in the order of
    // points. Two copies give "Point0 Point1 " and an unplaced item gives an empty string.
    std::string Holder(const ScavangeItemData& data) const {
        std::string found;
        for (const auto& point : points)
            if (point->Item() && point->Item()->ScavengeItemData() == &data)
                found += point->Object().Name() + " ";
        return found;
    }

    Scene& scene;
    ShipGenerator* generator = nullptr;
    Room* room = nullptr;
    std::vector<std::unique_ptr<ScavangeItemData>> items;
    std::vector<std::unique_ptr<Character>> characters;
    std::vector<std::unique_ptr<ScavengeCharacterItem>> crewItems;
    std::vector<Weak<ItemSpawnPoint>> points;
    ScavangeItemsDatabase database;
    ItemsDistribute placement;
};

TEST_F(ItemPlacementTest, APointWeighsItsRoomPlusItsKindAndZeroWeightsRuleItOut) {
    auto& tool = Data("Tool", {{RoomType::Bathroom, 0}, {RoomType::Cafeteria, 3}, {RoomType::ScienceRoom, 1}},
                      {{ESpawnPointType::Standard, 1}, {ESpawnPointType::Wall, 0}});
    Point(RoomType::Bathroom);                         // room weight 0
    Point(RoomType::Cafeteria, ESpawnPointType::Wall); // kind weight 0
    Point(RoomType::EngineeringRoom);                  // no row
    auto& heavy = Point(RoomType::Cafeteria);          // 3 + 1
    auto& light = Point(RoomType::ScienceRoom);        // 1 + 1
    // The two remaining points weigh 3 + 1 = 4 and 1 + 1 = 2, so of the six draws 0 to 3 pick the
    // first and 4 and 5 the second.
    const struct {
        int R;
        ItemSpawnPoint* Expected;
    } cases[] = {{0, &heavy}, {3, &heavy}, {4, &light}, {5, &light}};
    for (const auto& row : cases) {
        ScriptedRandom draw{static_cast<double>(row.R)};
        EXPECT_EQ(tool.GetBestSpawnPointForMe(points, {}, draw), row.Expected) << row.R;
    }
    auto& nowhere = Data("Nowhere", {{RoomType::CommandCentre, 2}});
    // The script is empty and would throw on a draw, so this also shows that nothing is drawn when
    // no point qualifies.
    ScriptedRandom none{};
    EXPECT_EQ(nowhere.GetBestSpawnPointForMe(points, {}, none), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to find prefered spawn point for item Nowhere"));
}

TEST_F(ItemPlacementTest, CrewGoFirstAndAtMostOneToARoomType) {
    const std::vector<RoomPreferences> anywhere{{RoomType::Cafeteria, 1}, {RoomType::Bathroom, 1}};
    auto& tool = Data("Tool", anywhere);
    auto& first = Crew("First", anywhere);
    auto& second = Crew("Second", anywhere);
    auto& third = Crew("Third", anywhere);
    database.scavangeItems = {{&tool, {1, 2}}};
    database.characterList = {{&first, {1, 2}}, {&second, {1, 2}}, {&third, {1, 2}}};
    Point(RoomType::Cafeteria);
    Point(RoomType::Cafeteria);
    Point(RoomType::Bathroom);
    // Amounts in entry order; then each placed item's point pick and template pick.
    ScriptedRandom script{1,          1, 1, 1, /*First*/ 0, 0, /*Second: only the bathroom*/ 0,
                          0, /*Third: nothing*/
                          /*Tool*/ 0, 0};
    placement.SetStream(script);
    // First takes Point0, which closes cafeterias to further crew. Second is left with Point2 in
    // the bathroom, and Third finds both room types taken. The rule does not bind the tool, which
    // takes the free cafeteria point, Point1.
    placement.PlaceItems(9, {});
    EXPECT_EQ(Holder(first), "Point0 ");
    EXPECT_EQ(Holder(second), "Point2 ");
    EXPECT_EQ(Holder(third), "");
    EXPECT_EQ(Holder(tool), "Point1 ");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unable to find prefered spawn point for item Third"));
    EXPECT_THAT(generator->RoomsWithCharacters(),
                ::testing::ElementsAre(RoomType::Cafeteria, RoomType::Bathroom));
    // Four amounts and two draws for each of the three placed items use up the ten values, so
    // Third drew nothing after its amount.
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(ItemPlacementTest, ItemsOfEqualDifficultyKeepDatabaseOrder) {
    const std::vector<RoomPreferences> one{{RoomType::Cafeteria, 1}};
    auto& wide = Data("Wide", {{RoomType::Cafeteria, 1}, {RoomType::Bathroom, 1}});
    auto& a = Data("A", one);
    auto& b = Data("B", one);
    // Wide accepts two room types, A and B just one. The less choosy item goes last even though it
    // leads the database, and A stays ahead of B because their difficulty is equal.
    database.scavangeItems = {{&wide, {1, 2}}, {&a, {1, 2}}, {&b, {1, 2}}};
    Point(RoomType::Cafeteria);
    Point(RoomType::Cafeteria);
    Point(RoomType::Cafeteria);
    ScriptedRandom script{1, 1, 1, /*A*/ 0, 0, /*B*/ 0, 0, /*Wide*/ 0, 0};
    placement.SetStream(script);
    placement.PlaceItems(1, {});
    EXPECT_EQ(Holder(a), "Point0 ");
    EXPECT_EQ(Holder(b), "Point1 ");
    EXPECT_EQ(Holder(wide), "Point2 ");
}

TEST_F(ItemPlacementTest, APriorityPointTakesItsItemAndSkipsOneCopyOfIt) {
    auto& soup = Data("Soup", {{RoomType::Cafeteria, 1}});
    database.scavangeItems = {{&soup, {1, 5}}};
    Point(RoomType::Cafeteria);
    Point(RoomType::Cafeteria);
    // Soup has no weight for this point's room type, yet it gets the item, as a priority point
    // names its own. It is not in points, so Holder does not list it.
    auto& fixed = scene.CreateObject("Fixed").AddComponent<PriorityItemSpawnPoint>();
    fixed.SpawnItem = &soup;
    fixed.SpawnRoomType = RoomType::SleepingQuaters;
    // Three copies: one is the priority point's, two go on the room's points.
    ScriptedRandom script{3, /*priority template*/ 0, /*copy 2*/ 0, 0, /*copy 3*/ 0, 0};
    placement.SetStream(script);
    // The amount of 3 less the priority copy leaves two. The priority point draws just a template,
    // since its place is fixed, while each other copy draws a point and a template: 1 + 1 + 4 = 6
    // values.
    placement.PlaceItems(1, {&fixed});
    EXPECT_EQ(fixed.Item()->ScavengeItemData(), &soup);
    EXPECT_EQ(fixed.GetRoomType(), RoomType::SleepingQuaters);
    EXPECT_EQ(Holder(soup), "Point0 Point1 ");
    EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(ItemPlacementTest, AStandardItemLiesAtTheSceneRootAndOthersBesideTheirPoint) {
    auto& data =
        Data("Can", {{RoomType::Cafeteria, 1}}, {{ESpawnPointType::Standard, 1}, {ESpawnPointType::Wall, 1}});
    auto& standard = Point(RoomType::Cafeteria, ESpawnPointType::Standard, 2);
    auto& wall = Point(RoomType::Cafeteria, ESpawnPointType::Wall, -2);
    MersenneTwisterRandom random(1);
    standard.AssignItem(data, random);
    wall.AssignItem(data, random);
    // A standard item has no parent and its point becomes its child, while the wall item is put
    // under the room, beside its point. The changes of parent must not move anything, hence the
    // checks that X is still 2.
    EXPECT_EQ(standard.Item()->Object().Parent(), nullptr);
    EXPECT_EQ(wall.Item()->Object().Parent(), &room->Object());
    EXPECT_EQ(standard.Object().Parent(), &standard.Item()->Object()) << "the point follows its item";
    EXPECT_FLOAT_EQ(standard.Object().Transform().Position().X, 2);
    EXPECT_FLOAT_EQ(standard.Item()->Object().Transform().Position().X, 2);
    auto& rotated = Point(RoomType::Cafeteria, ESpawnPointType::Standard, 4);
    // This overload takes the item's rotation, here 90 degrees about Z, where the calls above give
    // none.
    rotated.AssignItem(data, {0, 0, 90}, random);
    EXPECT_FLOAT_EQ(rotated.Item()->Object().Transform().Angle(), 90);
}

TEST_F(ItemPlacementTest, CollectThenRestorePutsTheSameItemBackAndUndoesTheStores) {
    CountedItem stores;
    auto& data = Data("Tool", {{RoomType::Cafeteria, 1}}, {{ESpawnPointType::Standard, 1}}, &stores);
    auto& point = Point(RoomType::Cafeteria);
    MersenneTwisterRandom random(1);
    point.AssignItem(data, random);
    // Kept here because the point lets go of its item as soon as it is collected.
    auto* item = point.Item();
    std::vector<ScavengeItemEvents> events;
    item->EventHub().Add(ScavengeItem::Hub::Handler::FromFunction(
        [&events](ScavengeItem*, const EventHubArgument<ScavengeItemEvents>& args) {
            events.push_back(args.Event());
        }));

    // The store is credited and AboutToPickUp sent within this call, while PickUpSuccess waits for
    // the 0.5 s to pass. Code that listens for success therefore runs when the item is already
    // owned.
    point.Collect(0.5f);
    EXPECT_EQ(stores.Owned, 1) << "added at once";
    EXPECT_EQ(point.Item(), nullptr);
    EXPECT_FALSE(point.IsItemAvailable());
    EXPECT_THAT(events, ::testing::ElementsAre(ScavengeItemEvents::AboutToPickUp));
    // Forty frames are enough to outlast the 0.5 s.
    for (int frame = 0; frame < 40; ++frame)
        engine.Step(FRAME_SECONDS);
    EXPECT_THAT(events,
                ::testing::ElementsAre(ScavengeItemEvents::AboutToPickUp, ScavengeItemEvents::PickUpSuccess));
    // The item is switched off and not destroyed, which is what lets Restore bring back the very
    // same object.
    EXPECT_FALSE(item->Object().ActiveSelf());

    auto& other = Data("Other", {});
    // The point remembers what it held. Other data is refused with a logged error and leaves the
    // point empty, so the right restore can still follow.
    point.Restore(other);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Restoring item into wrong spawn point Tool : Other : Point0"));
    EXPECT_EQ(point.Item(), nullptr);
    point.Restore(data);
    EXPECT_EQ(point.Item(), item);
    EXPECT_TRUE(item->Object().ActiveSelf());
    // Restoring also takes the item out of the stores again, from 1 back to 0.
    EXPECT_EQ(stores.Owned, 0);
}

TEST_F(ItemPlacementTest, TheRangeCheckAddsThePointOnlyWithTheAvatarInsideAndOutlinesByFreeHands) {
    auto& avatar = scene.CreateObject("Avatar");
    avatar.SetLayer(10);
    avatar.Transform().LocalPosition = {10, 0, 0};
    avatar.AddComponent<Rigidbody>();
    avatar.AddComponent<CircleCollider>().Radius = 0.3f;
    avatar.AddComponent<ActorBrain>().SetHandsCount(2);
    auto& controller = avatar.AddComponent<PlayerController>();
    auto& light = Data("Light", {{RoomType::Cafeteria, 1}});
    auto& heavy = Data("Heavy", {{RoomType::Cafeteria, 1}});
    heavy.Weight = 3;
    // Both points have a radius of 0.8 and the avatar 0.3, so they touch within 1.1. At 10 the
    // avatar is outside; at 0.3 it is 0.3 away from this point and 0.2 from the next.
    auto& near = Point(RoomType::Cafeteria, ESpawnPointType::Standard, 0);
    auto& far = Point(RoomType::Cafeteria, ESpawnPointType::Standard, 0.5f);
    MersenneTwisterRandom random(1);
    near.AssignItem(light, random);
    far.AssignItem(heavy, random);
    engine.Step(FRAME_SECONDS);

    near.CheckIfInPlayerRange();
    EXPECT_TRUE(controller.SpawnPointsInRange().empty()) << "avatar outside";
    avatar.Transform().SetPosition({0.3f, 0, 0});
    near.CheckIfInPlayerRange();
    far.CheckIfInPlayerRange();
    ASSERT_EQ(controller.SpawnPointsInRange().size(), 2u);
    // Being in range gives a white outline, and the target's outline shows whether the free hands
    // can take it. Far was added last and is the target, red because its weight of 3 exceeds 2
    // hands.
    EXPECT_EQ(far.Item()->outline->Tint, ScavengeItem::RED)
        << "the newest is the target: 2 hands for weight 3";
    EXPECT_EQ(near.Item()->outline->Tint, ScavengeItem::WHITE);
    // With the newest gone, the point before it becomes the target and turns from white to green,
    // as its item can be carried.
    controller.RemoveSpawnPointFromRange(&far);
    EXPECT_EQ(near.Item()->outline->Tint, ScavengeItem::GREEN);

    // Made without a collider, so the range check has nothing to measure with and must log that
    // instead of failing.
    auto& bare = scene.CreateObject("Bare").AddComponent<ItemSpawnPoint>();
    bare.AssignItem(light, random);
    bare.CheckIfInPlayerRange();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ItemSpawnPoint SphereCollider is not assigned Bare"));
}

TEST_F(ItemPlacementTest, EnablingAListOfItemsLeavesTheOthersOutAndNotesALyingSoup) {
    auto& soup = Data("Soup", {});
    auto& tool = Data("Tool", {});
    auto& other = Data("Other", {});
    ShipGeneratorSettings settings;
    settings._soup = &soup;
    auto& ship = scene.CreateObject("Generator").AddComponent<ShipGenerator>(settings);
    MersenneTwisterRandom random(1);
    // The order fixes the indexes used below: points[0] holds the soup, points[1] the tool and
    // points[2] the other item.
    for (auto* data : {&soup, &tool, &other}) {
        auto& point = Point(RoomType::Cafeteria);
        point.AssignItem(*data, random);
        ship.SpawnPoints().emplace_back(&point);
    }
    ship.DisableItems();
    // Just the tool comes on. ItemsEnabled stays false because it stands for the whole ship, while
    // CollectingSoups turns true from the soup lying there, even though that soup stays
    // unavailable.
    ship.EnableItems({&tool});
    EXPECT_TRUE(ship.CollectingSoups()) << "a soup lies on the ship, though the list lacks it";
    EXPECT_FALSE(ship.ItemsEnabled());
    EXPECT_FALSE(points[0]->IsItemAvailable());
    EXPECT_TRUE(points[1]->IsItemAvailable());
    EXPECT_FALSE(points[2]->IsItemAvailable());
    // Without a list each item comes on, and the ship as a whole counts as enabled.
    ship.EnableItems();
    EXPECT_TRUE(points[2]->IsItemAvailable());
    EXPECT_TRUE(ship.ItemsEnabled());
    ship.DisableItems();
    EXPECT_FALSE(points[1]->IsItemAvailable());
    // Disabling also clears the note about soups, so it does not carry over to the next time items
    // are enabled.
    EXPECT_FALSE(ship.CollectingSoups());
}

TEST_F(ItemPlacementTest, PlainPointsRegisterWithTheirRoomOnTheirSecondFrame) {
    auto& plain = Point(RoomType::Cafeteria);
    // A priority point in the same room does not register, so the room ends with one point and not
    // two.
    auto& priority = room->Object().CreateChild("Priority").AddComponent<PriorityItemSpawnPoint>();
    engine.Step(FRAME_SECONDS);
    // After one frame the room knows no points yet, so code that reads SpawnPoints has to wait for
    // the second.
    EXPECT_TRUE(room->SpawnPoints().empty());
    engine.Step(FRAME_SECONDS);
    ASSERT_EQ(room->SpawnPoints().size(), 1u);
    EXPECT_EQ(room->SpawnPoints()[0].Get(), &plain);
    (void)priority;
}

} // namespace

namespace {

TEST(ScavengeItemsTotals, CountOwnedItemKindsOnceAndLeaveOutSoupPickUpsAndCrew) {
    Remedium owned;
    owned.RuntimeData().SetIsAvailable(true);
    Remedium ownedBefore;
    ownedBefore.RuntimeData().SetIsAvailable(true);
    Remedium missing;
    ConsumableRemedium soupItem;
    // The fraction is dropped when soups are counted: 5.75 gives 5.
    soupItem.RuntimeData().SetAmount(5.75f);
    ScavangeResource pickUp;
    const auto data = [](IItem* item) {
        auto entry = std::make_unique<ScavangeItemData>();
        entry->survivalItemRef = item;
        return entry;
    };
    // The database gets plain pointers to these entries, so they have to live until the last
    // check.
    auto tool = data(&owned), kit = data(&ownedBefore), lost = data(&missing), soup = data(&soupItem),
         supplies = data(&pickUp);
    ScavangeItemsDatabase database;
    database.Soup = soup.get();
    // Tool and kit are held, which gives 2. The soup and the supplies are no item kinds to count,
    // and the lost one is not owned. The tool's amount of 1 to 3 does not make it count more than
    // once.
    database.scavangeItems = {
        {tool.get(), {1, 3}}, {soup.get(), {}}, {supplies.get(), {}}, {kit.get(), {}}, {lost.get(), {}}};
    std::vector<std::string> ids;
    EXPECT_EQ(database.TotalItemsGathered(ids), 2);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(database.TotalSoupsGathered(), 5);
    EXPECT_FALSE(database.CheckHandsFullAchievement(ids)) << "three kinds, two held";
    // The check compares how many ids there are with the kinds that count, tool, kit and lost. Two
    // ids fall short and a third is enough, even one that names none of them.
    ids.push_back("another");
    EXPECT_TRUE(database.CheckHandsFullAchievement(ids));
}

TEST(ScavengeItemsContent, APickUpWithoutResourcesIsReportedAndGivesNothing) {
    const auto record = nlohmann::ordered_json::parse(
        R"({"_staticData": {"_itemId": "pickup"}, "resources": [], "amount": {"Min": 1, "Max": 2}})");
    ContentReport report;
    // The record is valid JSON and fails only on its content, so the fault goes into the report
    // and Load does not throw.
    JsonAssetReader reader(record, "items.json", "pickup", report);
    ScavangeResource pickUp;
    pickUp.Load(reader);
    EXPECT_THAT(report.Errors(), ::testing::Contains(::testing::HasSubstr(
                                     "field 'resources': a resource pick-up needs at least one resource")));
    // There is no resource to choose from; the call just has to return without failing.
    pickUp.Add();
}

} // namespace

namespace {

class SoupMachineTest : public ItemPlacementTest {
protected:
    SoupMachineTest() {
        // A dropped soup gets its own point from this template, made while the run goes on and not
        // with the room.
        engine.Templates().Register("soup_point", [](SceneObject& root) {
            root.AddComponent<CircleCollider>().IsTrigger = true;
            root.AddComponent<RuntimeItemSpawnPoint>();
        });
        auto& object = room->Object().CreateChild("SoupMachine");
        // Inactive until its fields and its inner point are set, so that the machine wakes fully
        // set up.
        object.SetActive(false);
        object.Transform().LocalPosition = {3, 1, 0};
        machine = &object.AddComponent<DropSoup>();
        machine->_itemSpawnPoint = "soup_point";
        machine->_soup = &soup;
        machine->_maxSoupsToDrop = 2;
        auto& insideObject = object.CreateChild("Inside");
        inside = &insideObject.AddComponent<ItemSpawnPoint>();
        object.SetActive(true);
        auto& captain = scene.CreateObject("Captain");
        captain.AddComponent<ActorBrain>();
        captain.AddComponent<PlayerController>();
        avatar = &captain.AddComponent<CircleCollider>();
        // A body with neither brain nor controller, to show that bumping into the machine is not
        // enough by itself.
        crate = &scene.CreateObject("Crate").AddComponent<CircleCollider>();
        // One frame passes before the soup is put in, so the components have started by then.
        engine.Step(FRAME_SECONDS);
        MersenneTwisterRandom random(1);
        inside->AssignItem(soup, random);
    }

    // Initialised before the constructor's body runs, so the machine can be given its address
    // there. The base fixture that Data needs is complete by then.
    ScavangeItemData& soup = Data("Soup", {});
    DropSoup* machine = nullptr;
    ItemSpawnPoint* inside = nullptr;
    CircleCollider* avatar = nullptr;
    CircleCollider* crate = nullptr;
};

TEST_F(SoupMachineTest, DropsOnlyOnceItsOwnSoupIsGoneAndUpToItsLimitUntilReset) {
    machine->OnCollisionEnter(*avatar);
    EXPECT_EQ(machine->SoupDropped(), 0) << "its own soup still lies there";
    // Empties the machine's own point, the condition for dropping; before that even the captain's
    // bump gives nothing.
    inside->Collect(0.5f);
    machine->OnCollisionEnter(*crate);
    EXPECT_EQ(machine->SoupDropped(), 0) << "only the captain's body";
    const size_t before = generator->SpawnPoints().size();
    // The third bump goes past _maxSoupsToDrop, which is 2, and must change nothing.
    for (int bump = 0; bump < 3; ++bump)
        machine->OnCollisionEnter(*avatar);
    EXPECT_EQ(machine->SoupDropped(), 2);
    ASSERT_EQ(machine->DroppedSoups().size(), 2u);
    EXPECT_EQ(generator->SpawnPoints().size(), before + 2);
    auto* dropped = machine->DroppedSoups()[0].Get();
    // The machine stands at (3, 1), so the first soup lands 0.225 to the right and 0.75 below it,
    // turned by 90 degrees.
    EXPECT_FLOAT_EQ(dropped->Transform().Position().X, 3.225f);
    EXPECT_FLOAT_EQ(dropped->Transform().Position().Y, 0.25f);
    EXPECT_FLOAT_EQ(dropped->Transform().Angle(), 90);
    EXPECT_EQ(dropped->GetComponent<ScavengeItem>()->ScavengeItemData(), &soup);

    // Restoring the machine's own soup is what resets it: the count returns to 0 and the dropped
    // soups are removed.
    generator->RestoreItems({{inside, &soup}});
    engine.Step(FRAME_SECONDS);
    EXPECT_EQ(machine->SoupDropped(), 0);
    EXPECT_TRUE(machine->DroppedSoups().empty());
    EXPECT_TRUE(inside->IsItemAvailable()) << "its own soup is back";
    // The generator's list still holds references to the removed points. They now read as empty
    // and have to be erased before the size can be compared with the one from before the drops.
    std::erase_if(generator->SpawnPoints(), [](const auto& point) { return !point; });
    EXPECT_EQ(generator->SpawnPoints().size(), before) << "the drops are gone with their points";
}

} // namespace
