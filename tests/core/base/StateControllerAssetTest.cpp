/*
 * Checks that a state controller raises its change event on each set and passes itself as the
 * sender. A watcher subscribes, records the state pairs it receives, and is then removed.
 */
#include "core/base/StateControllerAsset.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quelvar;

namespace {

class PhaseController : public StateControllerAsset<int> {
public:
    void Load(platform::AssetReader&) override {}
};

class Watcher : public platform::Trackable {
public:
    void OnChange(StateControllerAsset<int>& sender, const StateEventArgs<int>& args) {
        Seen.emplace_back(args.CurrentState(), args.PreviousState());
        Sender = &sender;
    }
    std::vector<std::pair<int, int>> Seen;
    StateControllerAsset<int>* Sender = nullptr;
};

TEST(StateControllerAsset, EverySetRecordsThePreviousStateAndRaisesTheEvent) {
    PhaseController controller;
    Watcher watcher;
    using Handler = PhaseController::StateChangeHandler;
    controller.AddOnStateChange(Handler::Bind<&Watcher::OnChange>(watcher));
    controller.SetCurrentState(3);
    controller.SetCurrentState(3);
    // The first pair is {3, 0} because the int state starts at 0; the second shows that setting an
    // equal value still raises the event.
    EXPECT_EQ(watcher.Seen, (std::vector<std::pair<int, int>>{{3, 0}, {3, 3}}));
    EXPECT_EQ(watcher.Sender, &controller);

    // A handler bound afresh to the same method and object matches the one added earlier.
    controller.RemoveOnStateChange(Handler::Bind<&Watcher::OnChange>(watcher));
    controller.SetCurrentState(5);
    EXPECT_EQ(watcher.Seen.size(), 2u);
    EXPECT_EQ(controller.CurrentState(), 5);
}

} // namespace
