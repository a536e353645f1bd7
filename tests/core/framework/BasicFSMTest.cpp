/*
 * Runs a state machine on the engine's clock and checks which states it starts, stops and updates.
 * The scripted states have fixed answers to whether they can run or stop, and write their calls
 * into one shared list, so the order across states is visible. The machine makes its choice at
 * polls one second apart, which is why the tests step by seconds. The last test reaches the
 * machine's values through its controller.
 */
#include "core/framework/BasicFSM.h"
#include "core/framework/BasicFSMController.h"
#include "core/framework/BasicState.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quelvar;
using namespace quelvar::framework;

namespace {

// A state whose conditions a test sets, recording its calls.
class ScriptedState : public BasicState {
public:
    // The list is shared by reference between all the states of a test; a list per state would
    // lose the order between them.
    ScriptedState(std::string name, bool canRun, bool canStop, std::vector<std::string>& calls)
        : _name(std::move(name)), _canRun(canRun), _canStop(canStop), _calls(calls) {}

    void Init() override { _calls.push_back(_name + ".Init"); }
    // The base class's part runs before the call is recorded, here and in Stop.
    void Start() override {
        BasicState::Start();
        _calls.push_back(_name + ".Start");
    }
    void Stop() override {
        BasicState::Stop();
        _calls.push_back(_name + ".Stop");
    }
    void Update() override { _calls.push_back(_name + ".Update"); }
    bool CanRun() const override { return _canRun; }
    bool CanStop() const override { return _canStop; }

private:
    std::string _name;
    bool _canRun;
    bool _canStop;
    std::vector<std::string>& _calls;
};

// A machine of another kind than the controller drives.
class OtherMachine : public IStateMachine {
public:
    void Start() override {}
    void Stop() override {}
    void Restart() override {}
    void Update() override {}
    void AssignMachine(platform::Component*) override {}
    bool Active() const override { return false; }
    std::optional<std::string> CurrentStateName() const override { return std::nullopt; }
};

class BasicFSMTest : public platform::testing::EngineTest {
protected:
    // A machine over the states in priority order, created and started.
    BasicFSM& StartMachine(std::vector<BasicState*> states) {
        data.SetStates(std::move(states));
        BasicFSM* machine = nullptr;
        LoadNow("Main", [&](platform::Scene& scene) {
            machine = &scene.CreateObject("Machine").AddComponent<BasicFSM>();
            // The data is set while the scene is being built, so the states are known before the
            // machine's first poll.
            machine->SetData(&data);
        });
        return *machine;
    }

    void RunSeconds(double seconds) {
        // The cast cuts off the fraction, so 0.5 is added to round to the nearest frame. Without
        // it, a quotient just below a whole number would run one frame short.
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME_SECONDS + 0.5); ++frame)
            engine.Step(FRAME_SECONDS);
    }

    std::vector<std::string> calls;
    BasicFSMData data;
};

TEST_F(BasicFSMTest, TwoStatesThatCanStopAlternateAtEveryPollOncePerSecond) {
    ScriptedState a("A", true, true, calls), b("B", true, true, calls);
    auto& machine = StartMachine({&a, &b});
    EXPECT_EQ(a.Parent(), &machine);
    // Start picks A; the poll of the same first frame already passes to B.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Init", "B.Init", "A.Start", "A.Stop", "B.Start"}));

    calls.clear();
    // The poll is pinned down from both sides: nothing happens up to 0.98 seconds after the first
    // one, and the switch falls within the next 0.02.
    RunSeconds(0.98);
    EXPECT_TRUE(calls.empty());
    RunSeconds(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"B.Stop", "A.Start"}));
    // A has been active since the last poll, so one more second passes the machine back to B.
    RunSeconds(1);
    EXPECT_EQ(machine.CurrentState(), &b);
}

TEST_F(BasicFSMTest, AnActiveStateThatCannotStopIsUpdatedAtEveryPoll) {
    ScriptedState stuck("Stuck", true, false, calls), other("Other", true, true, calls);
    auto& machine = StartMachine({&stuck, &other});
    RunSeconds(2);
    // Three updates in two seconds: one from the poll in the starting frame and one for each
    // second after it. "Other" could run but never gets its turn, because the active state can't
    // stop.
    EXPECT_EQ(calls, (std::vector<std::string>{"Stuck.Init", "Other.Init", "Stuck.Start", "Stuck.Update",
                                               "Stuck.Update", "Stuck.Update"}));
    EXPECT_EQ(machine.CurrentState(), &stuck);
}

TEST_F(BasicFSMTest, WithoutARunnableStateTheMachineNeverSelects) {
    ScriptedState idle("Idle", false, true, calls);
    auto& machine = StartMachine({&idle});
    RunSeconds(2);
    // Init is called even for a state that can't run; being able to stop makes no difference,
    // since it never starts.
    EXPECT_EQ(calls, std::vector<std::string>{"Idle.Init"});
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.ActiveStateName(), std::nullopt);
}

TEST_F(BasicFSMTest, TheControllerFrontsItsObjectsMachineWithTextIntAndFloatValuesOnly) {
    BasicFSMController* controller = nullptr;
    LoadNow("Main", [&](platform::Scene& scene) {
        auto& object = scene.CreateObject("Machine");
        object.AddComponent<BasicFSM>().SetData(&data);
        controller = &object.AddComponent<BasicFSMController>();
    });
    auto& stateMachine = *controller->StateMachine();
    ASSERT_NE(stateMachine.Machine(), nullptr);

    EXPECT_TRUE(stateMachine.SetValue<std::string>("name", "x"));
    EXPECT_TRUE(stateMachine.SetValue<std::int32_t>("count", 3));
    EXPECT_TRUE(stateMachine.SetValue<float>("speed", 0.5f));
    // A bool isn't a supported value type: storing it reports failure, and reading it back below
    // gives false.
    EXPECT_FALSE(stateMachine.SetValue<bool>("flag", true));
    EXPECT_EQ(stateMachine.GetValue<std::optional<std::string>>("name"), "x");
    EXPECT_EQ(stateMachine.GetValue<std::int32_t>("count"), 3);
    EXPECT_EQ(stateMachine.GetValue<float>("speed"), 0.5f);
    EXPECT_FALSE(stateMachine.GetValue<bool>("flag"));
    // The value set through the controller is found in the data object itself, so both work on the
    // same store.
    EXPECT_EQ(data.Values().GetInt("count"), 3);

    // Plain string arguments are texts too, and read back as plain strings.
    EXPECT_TRUE(stateMachine.SetValue("title", "Boss"));
    // A pointer variable and a string literal deduce different template types, so each form is
    // tested separately, along with a string_view.
    const char* shortName = "B";
    EXPECT_TRUE(stateMachine.SetValue("short", shortName));
    EXPECT_TRUE(stateMachine.SetValue("view", std::string_view("north")));
    EXPECT_EQ(stateMachine.GetValue<std::string>("title"), "Boss");
    EXPECT_EQ(stateMachine.GetValue<std::string>("short"), "B");
    EXPECT_EQ(stateMachine.GetValue<std::string>("view"), "north");
    EXPECT_EQ(stateMachine.GetValue<std::string>("name"), "x");
    // A text that was never set reads back as an empty string and doesn't throw.
    EXPECT_EQ(stateMachine.GetValue<std::string>("absent"), "");

    // The controller accepts only its own kind of machine, and an object of another type raises a
    // cast error.
    EXPECT_THROW(controller->SetStateMachine(std::make_shared<OtherMachine>()), std::bad_cast);
}

} // namespace
