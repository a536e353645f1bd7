#pragma once

#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actions/EventAction.h"

#include <functional>
#include <string>

namespace quelvar::testing {

// Counts its acts and remembers the last arguments' actor and object names.
class CountingAction : public EventAction {
public:
    int Acts = 0;
    std::function<void()> OnAct;

protected:
    void Act(const EventActionArgs*) override {
        ++Acts;
        if (OnAct) OnAct();
    }
};

struct ActionTest : platform::testing::EngineTest {
    static constexpr double FRAME_60 = 1.0 / 60.0;

    ActionTest() : scene(&LoadNow("Actions")) {}

    // A component on a new object, configured before its creation hooks run.
    template <typename T> T& Make(const std::string& name, const std::function<void(T&)>& configure = {}) {
        auto& object = scene->CreateObject(name);
        object.SetActive(false);
        auto& component = object.AddComponent<T>();
        if (configure) configure(component);
        object.SetActive(true);
        return component;
    }

    void Frames(int count, double seconds = FRAME_SECONDS) {
        for (int i = 0; i < count; ++i)
            engine.Step(seconds);
    }

    platform::Scene* scene;
};

} // namespace quelvar::testing
