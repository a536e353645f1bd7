/*
 * Tests the tutorial's tasks, the hints shown during them and the driver that runs them in
 * sequence. The fixture sets up the players, a run manager that stays asleep and a hint display,
 * then steps one frame. Some tests call TaskStart and TaskUpdate by hand, one update per engine
 * step, so that updates can be counted exactly; others leave this to the driver's routine. Started
 * and Finished events are collected as strings in their order of arrival.
 */
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/actor/ScavengePlayersManager.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/tutorial/HintAnnouncer.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scavenge/tutorial/TutorialTasks.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using namespace quelvar;
using ::testing::ElementsAre;

namespace {

// A sleeping run manager with one captain's avatar, and a hint display with its text.
struct TutorialTest : platform::testing::EngineTest {
    // An exact binary fraction, so sums of frame times land on whole seconds.
    static constexpr double FRAME = 1.0 / 16;

    TutorialTest() : scene(LoadNow("Tutorial")) {
        auto& playersObject = scene.CreateObject("Players");
        players = &playersObject.AddComponent<ScavengePlayersManager>();
        players->AvailableCharacters = {{"Captain", "Captain", true, 4, 0, 0.2f, 0.6f}};
        auto& spawn = scene.CreateObject("Spawn");
        players->SetFirstSpawnPoint(spawn);
        auto& managerObject = scene.CreateObject("Manager");
        // Switched off before the component is added, so the manager does not wake up; the players
        // are initialised with it by hand below.
        managerObject.SetActive(false);
        ScavengeManager::Links links;
        links.PlayersManager = players;
        manager = &managerObject.AddComponent<ScavengeManager>(ScavengeManager::Settings{}, links);
        players->Init(*manager);
        auto& hints = scene.CreateObject("Hints");
        announcer = &hints.AddComponent<HintAnnouncer>();
        text = std::make_unique<platform::Label>("HintText");
        announcer->_hintText = text.get();
        engine.Step(FRAME);
    }

    template <typename T> T& Make(const std::string& name, const std::function<void(T&)>& configure = {}) {
        auto& object = scene.CreateObject(name);
        // The object stays off until its fields are set, so whatever runs on activation sees the
        // configured component.
        object.SetActive(false);
        auto& component = object.AddComponent<T>();
        if (configure) configure(component);
        object.SetActive(true);
        return component;
    }

    // Every task's Started and Finished, in order.
    void Watch(ScavengeTutorialTask& task) {
        task.EventHub().Add(ScavengeTutorialTask::Hub::Handler::FromFunction(
            [this](ScavengeTutorialTask* sender, const EventHubArgument<TutorialTaskEvents>& record) {
                heard.push_back(sender->Name() + ":" + KeyName(record.Event()));
            }));
    }

    void PickUp(const ScavangeItemData& item) { players->PlayerController()->OnPickUp.Invoke(item, *point); }

    platform::Scene& scene;
    ScavengePlayersManager* players = nullptr;
    ScavengeManager* manager = nullptr;
    HintAnnouncer* announcer = nullptr;
    std::unique_ptr<platform::Label> text;
    std::vector<std::string> heard;
    // The initialiser uses scene, so this member has to be declared after it.
    ItemSpawnPoint* point = &scene.CreateObject("Point").AddComponent<ItemSpawnPoint>();
};

TEST_F(TutorialTest, HintsComeInTurnWithTheExcessCarriedOverAndATextHidesAfterItsOwnDuration) {
    auto& task = Make<WaitTask>("Wait", [](WaitTask& made) {
        // Longer than the 160 updates (10 s), so the task cannot finish while its hints are being
        // observed.
        made.Duration = 100;
        made.Hints = {{1, 4, "first", {}, {}, HintAlignment::Middle},
                      {2, 4, "second", {}, {}, HintAlignment::Top}};
    });
    task.TaskStart(manager, announcer);
    std::vector<int> shownAt;
    std::string last;
    for (int update = 1; update <= 160; ++update) {
        engine.Step(FRAME);
        task.TaskUpdate();
        if (text->Visible && text->Text != last) {
            last = text->Text;
            // At update 17 the first hint is 1/16 s past its time, and that excess counts towards
            // the second: 32 more updates bring it past 2 s, at 49. Counted from zero it would
            // need 33 and come at 50.
            shownAt.push_back(update);
        }
        // The second hint's own four seconds, from update 49 (3.0625 s): still shown at 7 s, gone by 7.1875
        // s.
        if (update == 112) {
            // The first hint's four seconds would have run out at about 5.06 s. A text still
            // visible at 7 s shows that the second hint started the time anew.
            EXPECT_TRUE(text->Visible);
        }
        if (update == 115) {
            EXPECT_FALSE(text->Visible);
        }
    }
    // 1 s is not past 1 s: the first shows at 17/16 s; the second needs more than 2 s more.
    EXPECT_THAT(shownAt, ElementsAre(17, 49));
    EXPECT_EQ(text->Style.Vertical, platform::VerticalAlignment::Top);
}

TEST_F(TutorialTest, TheQueueStartsEachNextTaskInsideTheSuccessAndFinishesAfterwards) {
    auto& wait = Make<WaitTask>("Wait");
    ScavangeItemData soup;
    ScavangeItemData axe;
    auto& pickUps = Make<PickUpTaskMultiple>("PickUps", [&](PickUpTaskMultiple& made) {
        // Listing an item twice means that it has to be picked up twice.
        made.Items = {&soup, &soup, &axe};
    });
    Watch(wait);
    Watch(pickUps);
    auto& driverObject = scene.CreateObject("Driver");
    auto& driver = driverObject.AddComponent<ScavengeTutorialDriver>();
    driver.Tasks = {&wait, &pickUps};
    driver.DelayAfterTasks = 3;
    driver.InitTutorial(*manager);
    auto run = driver.StartRoutine(driver.TutorialExploration());
    // A wait of 0 succeeds at its second update: the first runs inside the start.
    engine.Step(FRAME);
    // The next task is started from inside the success, so its Started comes before the Finished
    // of the task that led to it.
    EXPECT_THAT(heard, ElementsAre("Wait:Started", "PickUps:Started", "Wait:Finished"));
    PickUp(soup);
    PickUp(axe);
    // One soup and the axe leave the second soup open, so no new event has arrived.
    EXPECT_EQ(heard.size(), 3u);
    PickUp(soup);
    EXPECT_EQ(heard.back(), "PickUps:Finished");
    // The routine still has its 3 s delay to wait out: 48 frames cover it, and the loop adds two
    // more for the routine to end.
    EXPECT_TRUE(run.IsRunning());
    for (int i = 0; i < 3 * 16 + 2; ++i)
        engine.Step(FRAME);
    EXPECT_FALSE(run.IsRunning());
    // The task takes its authored list again at every start.
    EXPECT_EQ(pickUps.Items.size(), 3u);
}

TEST_F(TutorialTest, AMoveCountsOnlyAfterTheCheckingDelayEvenWhenItCameFirst) {
    auto& move = Make<MovementTask>("Move");
    players->PlayerController()->SetHasEverMoved(true);
    Watch(move);
    move.TaskStart(manager, announcer);
    int updates = 0;
    // The two entries are Started and Finished. The limit of 200 ends the loop if the task does
    // not finish.
    while (heard.size() < 2 && updates < 200) {
        engine.Step(FRAME);
        move.TaskUpdate();
        ++updates;
    }
    // 4.5 s of updates count the delay down (72 of them); the next one sees the move.
    EXPECT_EQ(updates, 73);
}

TEST_F(TutorialTest, AnEmptyQueueEndsAFrameAndTheDelayAfterItsStart) {
    auto& driver = scene.CreateObject("Driver").AddComponent<ScavengeTutorialDriver>();
    driver.DelayAfterTasks = 3;
    driver.InitTutorial(*manager);
    const double started = engine.Clock().GameTime();
    auto run = driver.StartRoutine(driver.TutorialExploration());
    while (run.IsRunning() && engine.Clock().GameTime() - started < 10)
        engine.Step(FRAME);
    // An exact comparison works because 1/16 + 3 = 3.0625 has no rounding in binary. The 1/16 is a
    // frame the routine spends besides the delay.
    EXPECT_DOUBLE_EQ(engine.Clock().GameTime() - started, FRAME + 3);
}

} // namespace
