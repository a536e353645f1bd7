/*
 * Carries out the switching actions: each Act walks its lists and turns what the entries still
 * point at on or off. Entries are weak references, so each is fetched once with Get() and checked
 * before use. Only switching off components, colliders or objects reports a missing entry, naming
 * the active scene and the action's own object; switching on, and either direction for renderers,
 * skips it silently.
 */
#include "scavenge/actions/ObjectActions.h"

#include "core/hubs/IActorBrain.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"

namespace quelvar {

namespace {

std::string ActiveSceneName() {
    auto* scene = platform::Engine::Current().Scenes().ActiveScene();
    // With no active scene the name is empty, so an error can still be logged.
    return scene ? scene->Name() : "";
}

} // namespace

void ActivateBehavioursAction::Act(const EventActionArgs*) {
    for (const auto& entry : Objects)
        if (auto* component = entry.Get()) component->SetEnabled(true);
}

void DeactivateBehavioursAction::Act(const EventActionArgs*) {
    for (const auto& entry : Objects) {
        if (auto* component = entry.Get())
            component->SetEnabled(false);
        else
            platform::Log::Error(
                "DeactivateBehavioursAction in scene '{0}' on '{1}' lists a missing component",
                ActiveSceneName(), Object().Name());
    }
    for (const auto& entry : Colliders) {
        if (auto* collider = entry.Get())
            collider->SetEnabled(false);
        else
            platform::Log::Error(
                "DeactivateBehavioursAction in scene '{0}' on '{1}' lists a missing collider",
                ActiveSceneName(), Object().Name());
    }
}

void SetObjectsActiveAction::Act(const EventActionArgs* args) {
    for (const auto& entry : Objects) {
        // One body serves both directions, so the report is limited to _active == false.
        if (auto* object = entry.Get())
            object->SetActive(_active);
        else if (!_active)
            platform::Log::Error("DeactivateObjectsAction in scene '{0}' on '{1}' lists a missing object",
                                 ActiveSceneName(), Object().Name());
    }
    // The list is done by now; a null args ends the work here even when ActOnTriggeringObject is
    // set.
    if (!args || !ActOnTriggeringObject) return;
    if (auto* actor = args->Actor()) actor->SceneObject().SetActive(_active);
    if (auto* object = args->Object()) object->SetActive(_active);
}

void SetRenderersEnabledAction::Act(const EventActionArgs*) {
    for (const auto& entry : Objects)
        if (auto* renderer = entry.Get()) renderer->SetEnabled(_enabled);
}

} // namespace quelvar
