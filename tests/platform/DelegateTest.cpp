/*
 * Checks that delegates are equal when they are bound to the same target and function, and that
 * delegates and weak handles report when their object is gone.
 */
#include "platform/lifetime/Delegate.h"
#include "platform/lifetime/Weak.h"

#include <gtest/gtest.h>

#include <memory>

using namespace quelvar::platform;

namespace {
// Shared by both static functions and never reset, so the expected count of 1 holds only while a
// single test calls them once.
int staticCalls = 0;
void OnStaticNight() { ++staticCalls; }
void OnStaticDay() { ++staticCalls; }

struct Listener : Trackable {
    int Calls = 0;
    void OnNight() { ++Calls; }
    void OnDay() { ++Calls; }
};
} // namespace

TEST(Delegate, FreshDelegateOfSameObjectAndMethodIsEqual) {
    Listener a, b;
    auto added = Delegate<void()>::Bind<&Listener::OnNight>(a);
    EXPECT_EQ(added, Delegate<void()>::Bind<&Listener::OnNight>(a));
    EXPECT_NE(added, Delegate<void()>::Bind<&Listener::OnDay>(a));
    EXPECT_NE(added, Delegate<void()>::Bind<&Listener::OnNight>(b));
    // A delegate made from a lambda has no object and method to match, so it differs from a bound
    // one.
    EXPECT_NE(added, Delegate<void()>::FromFunction([] {}));
}

TEST(Delegate, DelegateAndWeakHandleReadAsGoneWithTheirObject) {
    auto listener = std::make_unique<Listener>();
    auto delegate = Delegate<void()>::Bind<&Listener::OnNight>(*listener);
    Weak<Listener> handle(listener.get());
    delegate();
    EXPECT_EQ(listener->Calls, 1);
    EXPECT_TRUE(handle);
    // From here on the delegate may only be asked whether it is alive.
    listener.reset();
    EXPECT_FALSE(delegate.IsAlive());
    EXPECT_FALSE(handle.IsAlive());
}

TEST(Delegate, StaticFunctionsCompareByFunction) {
    auto added = Delegate<void()>::BindStatic<&OnStaticNight>();
    EXPECT_EQ(added, Delegate<void()>::BindStatic<&OnStaticNight>());
    EXPECT_NE(added, Delegate<void()>::BindStatic<&OnStaticDay>());
    added();
    EXPECT_EQ(staticCalls, 1);
    EXPECT_TRUE(added.IsAlive());
}
