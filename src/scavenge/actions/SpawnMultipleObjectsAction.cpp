/*
 * Spawns a random number of objects, pairing randomly drawn templates with randomly drawn targets.
 * Act works on copies of both lists and removes each drawn entry, so no entry is used twice in one
 * run.
 */
#include "scavenge/actions/SpawnMultipleObjectsAction.h"

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace quelvar {

namespace {

template <typename T> T TakeRandom(std::vector<T>& list) {
    const auto index = static_cast<size_t>(platform::Random::Range(0, static_cast<int>(list.size())));
    T taken = list[index];
    // Erasing is what makes the draws distinct; the list must not be empty on entry.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

} // namespace

void SpawnMultipleObjectsAction::Act(const EventActionArgs*) {
    // Copies, so the next Act draws from the full lists again.
    auto templates = Templates;
    auto targets = Targets;
    int count = HowMuch.RandomValue();
    const int available = static_cast<int>(std::min(templates.size(), targets.size()));
    if (count > available) {
        platform::Log::Warning("{0} draws {1} objects but has only {2} templates and targets to place them",
                               Describe(), count, available);
        // With 3 templates, 2 targets and a draw of 5, count becomes 2, so TakeRandom never meets
        // an empty list.
        count = available;
    }
    auto& templatesRegistry = platform::Engine::Current().Templates();
    for (int i = 0; i < count; ++i) {
        const auto name = TakeRandom(templates);
        auto* target = TakeRandom(targets).Get();
        // A vanished target still uses up its turn and a template, so fewer than count objects may
        // appear.
        if (!target) continue;
        // Made at the scene's root first, so the move under the target keeps its turn and scale.
        auto& spawned = templatesRegistry.Instantiate(name, target->OwningScene());
        spawned.SetParent(target, true);
        // Puts the object exactly on its target after the move under it.
        spawned.Transform().LocalPosition = {};
    }
}

} // namespace quelvar
