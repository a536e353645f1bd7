/*
 * Replaces a spawned template with a random new one. The old instance goes at once and the new one
 * comes a frame later, so Instance() is null in between.
 */
#include "scavenge/walls/RandomTemplateSpawner.h"

#include "core/random/RandomCollectionOperations.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"

namespace quelvar {

platform::Routine RandomTemplateSpawner::Show() {
    if (auto* old = _instance.Get()) platform::Destroy(*old);
    _instance.Reset();
    co_await platform::NextFrame();
    if (Range.empty()) {
        platform::Log::Error("Prop: {0} has no sprites assigned.", Object().Name());
        co_return;
    }
    const auto& name = RandomCollectionOperations::RandomElement(Range);
    // An empty name is a valid draw that spawns nothing and raises no event.
    if (name.empty()) co_return;
    auto& instance = platform::Engine::Current().Templates().Instantiate(name, Object());
    instance.Transform().LocalPosition = {};
    if (InheritRotation) instance.Transform().SetAngle(Object().Transform().Angle());
    if (Scale111) instance.Transform().LocalScale = {1, 1};
    // Stored before the event, so a listener that asks for Instance() gets the new object.
    _instance = &instance;
    Spawned.Invoke(this, &instance);
    for (const auto& call : SpawnedCalls)
        call.Invoke();
}

} // namespace quelvar
