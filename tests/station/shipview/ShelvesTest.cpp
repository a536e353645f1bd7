/*
 * Drives the ship's shelves in a bare scene: the consumable shelf, which turns an amount into
 * visible units, and the boards and doors that follow what stands behind them. ShelfTest sets the
 * amount, runs the pipeline's visual update and reads the active children back. The units are
 * picked at random, so a scripted source is put in place before the shelf is built or updated.
 * ShelfDoorsTest reuses the scene but builds its own objects and drives them through SetState.
 */
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "station/shipview/SpaceshipConsumableShelfController.h"
#include "station/shipview/SpaceshipShelfDoors.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

using Names = std::vector<std::string>;

class ShelfTest : public ::testing::Test {
protected:
    ShelfTest() {
        // The scene is looked up after a step has followed the load request, and that pointer is
        // what the tests build their objects in.
        engine.Scenes().RegisterScene("Ship", [](Scene&) {});
        engine.Scenes().LoadScene("Ship");
        Step();
        scene = engine.Scenes().FindScene("Ship");
        pipeline.OnEnable();
    }

    void Step() { engine.Step(Time::FIXED_STEP_SECONDS); }

    // Six unit objects "Unit0".."Unit5", an overflow and an open unit, and the shelf's four
    // closed boards "Board0".."Board3".
    SpaceshipConsumableShelfController& BuildShelf(int overflowWorth) {
        auto& shelf = scene->CreateObject("Shelf");
        const auto add = [&shelf](const std::string& name) {
            return Weak<SceneObject>(&shelf.CreateChild(name));
        };
        // The boards are created first, then the units, the overflow and the open unit. Shown
        // lists children in creation order, so the expected names must follow the same order.
        std::vector<Weak<SceneObject>> boards;
        for (int board = 0; board < 4; ++board)
            boards.push_back(add("Board" + std::to_string(board)));
        SpaceshipConsumableShelfController::Links links;
        links.EndOfDay = &pipeline;
        links.Consumable = &food;
        links.LeftShelf = &shelf.AddComponent<SpaceshipLeftShelfController>(std::move(boards));
        for (int unit = 0; unit < 6; ++unit)
            links.Units.push_back(add("Unit" + std::to_string(unit)));
        links.Overflow = add("Overflow");
        links.Open = add("Open");
        links.OverflowWorth = overflowWorth;
        auto& controller = shelf.AddComponent<SpaceshipConsumableShelfController>(std::move(links));
        // Shown reads whichever shelf was built last, so BuildShelf has to run before it.
        shelfObject = &shelf;
        return controller;
    }
    Names Shown() const {
        Names shown;
        for (const auto* child : shelfObject->Children())
            if (child->ActiveSelf()) shown.push_back(child->Name());
        return shown;
    }
    // Runs just the visual part of the night, so the amount shown is exactly the one passed in and
    // nothing is eaten on the way.
    void Night(float amount) {
        food.RuntimeData().SetAmount(amount);
        pipeline.UpdateVisualLayer();
    }

    // Outlive the engine, whose scenes' components leave them at teardown.
    EndOfDayListenerList pipeline;
    ConsumableRemedium food;
    Engine engine;
    Scene* scene = nullptr;
    SceneObject* shelfObject = nullptr;
};

TEST_F(ShelfTest, TheShelfShowsOneObjectPerWholeUnitAndClosesTheBoardsWithoutOne) {
    // Each pick is an index into the hidden units left.
    const struct {
        // In the first case 3.4 is cut to 3 units and the rest shows the open unit. Pick 1 of the
        // hidden units 0 to 5 is Unit1, pick 3 of the remaining 0, 2, 3, 4, 5 is Unit4, and pick 0
        // is Unit0. Units 0 and 1 open Board2 and Unit4 opens Board1, which leaves Board0 closed.
        const char* Name;
        float Amount;
        // An amount beyond the six units shows the overflow and takes its worth off the count: 8 -
        // 3 leaves 5 units, so five picks are needed and not six.
        int OverflowWorth;
        std::initializer_list<double> Picks;
        Names Shown;
    } cases[] = {
        {"3.4: units 1, 4 and 0, the open unit; boards 1 and 2 open, board 0 closed",
         3.4f,
         3,
         {1, 3, 0},
         {"Board0", "Unit0", "Unit1", "Unit4", "Open"}},
        {"3.4 on the top board alone: boards 0 and 1 stay closed",
         3.4f,
         3,
         {0, 0, 0},
         {"Board0", "Board1", "Unit0", "Unit1", "Unit2", "Open"}},
        {"a whole 3: no open unit", 3.0f, 3, {5, 4, 3}, {"Board0", "Board2", "Unit3", "Unit4", "Unit5"}},
        {"8 on six with an overflow worth 3: the overflow and five units",
         8.0f,
         3,
         {0, 0, 0, 0, 0},
         {"Board0", "Unit0", "Unit1", "Unit2", "Unit3", "Unit4", "Overflow"}},
        {"-2.5: cut toward zero, a count below 0 sets nothing but the open unit", -2.5f, 3, {}, {"Open"}},
    };
    // Each case gets a fresh shelf with no units shown, because the picks are indexes into the
    // hidden units and would mean other units on a shelf already filled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedRandom picks(c.Picks);
        ScopedRandomSource source(picks);
        BuildShelf(c.OverflowWorth);
        Night(c.Amount);
        EXPECT_EQ(Shown(), c.Shown);
        // An empty script proves that the shelf drew exactly one number per new unit; a draw it
        // skipped would be left over here.
        EXPECT_EQ(picks.Remaining(), 0u);
        // The old shelf goes before the next one is built, so that it doesn't answer the next
        // update as well and use up picks meant for the new shelf.
        Destroy(*shelfObject);
        Step();
    }
}

TEST_F(ShelfTest, AnOverflowWorthMoreThanTheExcessLeavesTheUnitsAsTheyWere) {
    ScriptedRandom picks{0, 0};
    ScopedRandomSource source(picks);
    BuildShelf(10);
    Night(2);
    ASSERT_EQ(Shown(), (Names{"Board0", "Board1", "Unit0", "Unit1"}));
    // 7 is above the six units, so the overflow shows, and 7 - 10 gives a count of -3. A count
    // below zero sets no units, so the two from the first night stay where they were.
    Night(7);
    EXPECT_EQ(Shown(), (Names{"Board0", "Board1", "Unit0", "Unit1", "Overflow"}));
}

TEST_F(ShelfTest, TheSameWholeAmountAgainDrawsNothingAndMovesNoUnit) {
    // The first night uses 2 and 0, giving Unit2 and Unit0. The spare 3 and 0 would give Unit3 and
    // Unit0 on a full redraw, so units that moved would show up in the names as well as in the
    // remaining picks.
    ScriptedRandom picks{2, 0, 3, 0};
    ScopedRandomSource source(picks);
    auto& shelf = BuildShelf(3);
    Night(2.0f);
    const auto first = Shown();
    Night(2.7f);
    EXPECT_EQ(picks.Remaining(), 2u) << "no unit was picked";
    auto expected = first;
    // The open unit is the shelf's last child, so appending its name keeps the expected list in
    // the order Shown returns.
    expected.push_back("Open");
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(shelf.CurrentAmount(), 2);
    // Zero is a count like any other, unlike a negative one: it hides both units and closes the
    // boards. Board3 stays out of it, as it belongs to the compartment tested below.
    Night(0);
    EXPECT_EQ(Shown(), (Names{"Board0", "Board1", "Board2"})) << "an empty shelf closes every board";
    EXPECT_EQ(shelf.CurrentAmount(), 0);
}

TEST_F(ShelfTest, TheShelfShowsItsAmountWhenItStarts) {
    ScriptedRandom picks{0};
    ScopedRandomSource source(picks);
    // The amount is set before the shelf exists and no night is run, so the unit can come only
    // from the step in which the shelf starts.
    food.RuntimeData().SetAmount(1);
    BuildShelf(3);
    Step();
    EXPECT_EQ(Shown(), (Names{"Board0", "Board1", "Unit0"}));
}

class ShelfDoorsTest : public ShelfTest {
protected:
    SceneObject& Add(const std::string& name) { return scene->CreateObject(name); }
};

TEST_F(ShelfDoorsTest, TheCompartmentShowsClosedWhileItsItemIsHidden) {
    std::vector<Weak<SceneObject>> boards;
    for (int board = 0; board < 4; ++board)
        boards.emplace_back(&Add("Board" + std::to_string(board)));
    // The boards are passed as a copy because the test still needs its own handles to check them
    // afterwards.
    auto& shelf = Add("LeftShelf").AddComponent<SpaceshipLeftShelfController>(boards);
    auto& sprite = Add("Medkit");
    auto& item = Add("MedkitItem").AddComponent<SpaceshipLeftShelfItemController>(&sprite, &shelf);
    item.SetState(SpaceshipItemState::HIDDEN);
    EXPECT_FALSE(sprite.ActiveSelf());
    // The item doesn't name a board; the left shelf closes the last of the four for it.
    EXPECT_TRUE(boards[3].Get()->ActiveSelf());
    EXPECT_FALSE(boards[0].Get()->ActiveSelf()) << "only the compartment's board";
    item.SetState(SpaceshipItemState::VISIBLE);
    EXPECT_TRUE(sprite.ActiveSelf());
    EXPECT_FALSE(boards[3].Get()->ActiveSelf());
}

TEST_F(ShelfDoorsTest, TheRightShelfOpensWhileAnyOfItsItemsShows) {
    auto& door = Add("Door");
    auto& shelf = Add("RightShelf").AddComponent<SpaceshipRightShelfController>(&door);
    // These items have no sprite of their own, so an empty handle must be accepted; their state
    // alone decides about the door.
    auto& first = Add("Tablets").AddComponent<SpaceshipRightShelfItemController>(Weak<SceneObject>(), &shelf);
    auto& second =
        Add("Bandages").AddComponent<SpaceshipRightShelfItemController>(Weak<SceneObject>(), &shelf);
    shelf.AddContainedItem(first);
    shelf.AddContainedItem(second);
    // The second item has not been given a state yet and still keeps the shelf open, because items
    // start out visible. From here on the shelf follows the items' SetState without being called
    // itself.
    first.SetState(SpaceshipItemState::HIDDEN);
    EXPECT_EQ(shelf.CurrentState(), SpaceshipRightShelfStates::OPENED) << "the second still shows";
    EXPECT_FALSE(door.ActiveSelf());
    second.SetState(SpaceshipItemState::HIDDEN);
    EXPECT_EQ(shelf.CurrentState(), SpaceshipRightShelfStates::CLOSED);
    EXPECT_TRUE(door.ActiveSelf());
    first.SetState(SpaceshipItemState::VISIBLE);
    EXPECT_EQ(shelf.CurrentState(), SpaceshipRightShelfStates::OPENED);
}

TEST_F(ShelfDoorsTest, AStateOutsideTheTwoFailsNamingStateAndChangesNothing) {
    auto& door = Add("Door");
    auto& shelf = Add("RightShelf").AddComponent<SpaceshipRightShelfController>(&door);
    auto& sprite = Add("Tablets");
    auto& item = Add("TabletsItem").AddComponent<SpaceshipRightShelfItemController>(&sprite, &shelf);
    shelf.AddContainedItem(item);
    // Passes only for an out_of_range whose text mentions "state". Another type of exception isn't
    // caught here and fails the test through the framework.
    const auto expectStateError = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("state"), std::string::npos) << error.what();
        }
    };
    expectStateError([&] { item.SetState(static_cast<SpaceshipItemState>(2)); });
    // The value must be checked before anything is stored or shown, so both the state and the
    // sprite are compared with what they were before the call.
    EXPECT_EQ(item.CurrentState(), SpaceshipItemState::VISIBLE);
    EXPECT_TRUE(sprite.ActiveSelf());
    expectStateError([&] { shelf.SetState(static_cast<SpaceshipRightShelfStates>(-1)); });
    // CLOSED is the state the shelf began with. Adding a visible item doesn't open it by itself;
    // that takes a state change of the item, and the one above failed.
    EXPECT_EQ(shelf.CurrentState(), SpaceshipRightShelfStates::CLOSED);
    EXPECT_TRUE(door.ActiveSelf());
}

} // namespace
