#include "station/lamps/ComputerLampsListenerList.h"

#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace quelvar;
using ::testing::ElementsAreArray;

namespace {

using Callback = ComputerLampsListenerList::OnLampsUpdate;

// A lamp listener that tells it was called and may then, once, change the list.
struct Listener {
    std::string Name;
    std::vector<std::string>* Heard = nullptr;
    std::function<void()> Then;

    void Call() {
        Heard->push_back(Name);
        auto then = std::exchange(Then, {});
        if (then) then();
    }
};

struct WalkCase {
    const char* Name;
    // Listener "a", "b" or "c" (by index) changes the list when called.
    int Changer;
    // What it does: remove the listener at that index, or add "d" when none.
    int Removed;
    std::vector<std::string> Called;
    std::vector<std::string> SecondWalk;
};

void PrintTo(const WalkCase& tableCase, std::ostream* out) {
    *out << tableCase.Name;
}

class ComputerLampsListenerListTest : public ::testing::TestWithParam<WalkCase> {};

} // namespace

TEST_P(ComputerLampsListenerListTest, ARemovalDuringTheWalkSkipsNoOne) {
    const auto& walk = GetParam();
    ComputerLampsListenerList list;
    std::vector<std::string> heard;
    Listener listeners[] = {{"a", &heard, {}}, {"b", &heard, {}}, {"c", &heard, {}}, {"d", &heard, {}}};
    for (int i = 0; i < 3; ++i)
        list.RegisterOnLampsUpdate(Callback::Bind<&Listener::Call>(listeners[i]));
    listeners[walk.Changer].Then = [&, removed = walk.Removed] {
        if (removed >= 0) {
            list.UnregisterOnLampsUpdate(Callback::Bind<&Listener::Call>(listeners[removed]));
        } else {
            list.RegisterOnLampsUpdate(Callback::Bind<&Listener::Call>(listeners[3]));
        }
    };

    list.NotifyOnLampsUpdate();
    EXPECT_THAT(heard, ElementsAreArray(walk.Called));
    heard.clear();
    list.UpdateLampsOnEndOfDay();
    EXPECT_THAT(heard, ElementsAreArray(walk.SecondWalk));
}

INSTANTIATE_TEST_SUITE_P(
    Walks, ComputerLampsListenerListTest,
    ::testing::Values(WalkCase{"ItselfFirst", 0, 0, {"a", "b", "c"}, {"b", "c"}},
                      WalkCase{"ItselfInTheMiddle", 1, 1, {"a", "b", "c"}, {"a", "c"}},
                      WalkCase{"OneAlreadyCalled", 2, 0, {"a", "b", "c"}, {"b", "c"}},
                      WalkCase{"OneStillToCome", 0, 2, {"a", "b"}, {"a", "b"}},
                      WalkCase{"AddedDuringTheWalk", 1, -1, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ComputerLampsListenerList, DuplicatesRunTwiceAndLeaveOneAtATime) {
    ComputerLampsListenerList list;
    std::vector<std::string> heard;
    Listener a{"a", &heard, {}};
    list.RegisterOnLampsUpdate(Callback::Bind<&Listener::Call>(a));
    list.RegisterOnLampsUpdate(Callback::Bind<&Listener::Call>(a));
    list.NotifyOnLampsUpdate();
    EXPECT_EQ(heard.size(), 2u);
    list.UnregisterOnLampsUpdate(Callback::Bind<&Listener::Call>(a));
    EXPECT_EQ(list.Count(), 1);
}

TEST(ComputerLampsListenerList, AWalkInsideAWalkKeepsBothInStep) {
    // A lamp callback may close a window, whose close walks the list again.
    ComputerLampsListenerList list;
    std::vector<std::string> heard;
    Listener a{"a", &heard, {}}, b{"b", &heard, {}}, c{"c", &heard, {}};
    for (auto* listener : {&a, &b, &c})
        list.RegisterOnLampsUpdate(Callback::Bind<&Listener::Call>(*listener));
    b.Then = [&] {
        b.Then = [&] { list.UnregisterOnLampsUpdate(Callback::Bind<&Listener::Call>(a)); };
        list.NotifyOnLampsUpdate();
    };
    list.NotifyOnLampsUpdate();
    // The inner walk: a, b (removes a), c; the outer one goes on with c.
    EXPECT_THAT(heard, ElementsAreArray({"a", "b", "a", "b", "c", "c"}));
}
