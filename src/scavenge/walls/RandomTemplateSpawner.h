#pragma once

#include "core/base/TZBehaviour.h"
#include "core/events/GenericEvent.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "scavenge/scenes/SceneComponentReader.h"

#include <string>
#include <vector>

namespace quelvar {

// Puts one random template of its range below itself, a frame after its first.
class RandomTemplateSpawner : public TZBehaviour {
public:
    std::vector<std::string> Range;
    bool InheritRotation = false;
    bool Scale111 = false;
    GenericEvent<RandomTemplateSpawner*, platform::SceneObject*> Spawned;
    // What the scene file wires to Spawned.
    std::vector<WiredCall> SpawnedCalls;

    platform::SceneObject* Instance() const { return _instance.Get(); }
    // Replaces the instance with a new random one; templates come from the process generator.
    platform::Routine Show();

protected:
    void CustomStart() override { StartRoutine(Show()); }

private:
    platform::Weak<platform::SceneObject> _instance;
};

// Marks furniture; the avatar knows it by its physics layer.
class Furniture : public TZBehaviour {};

} // namespace quelvar
