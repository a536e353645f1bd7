#pragma once

namespace quelvar {

namespace platform {
class SceneObject;
}

// Whether a touch is active (mouse presses count) and the first one is not over the
// interface: the rule under which a tapped prop opens its window.
bool IsFirstTouchOffInterface();

// Calls Method on the component whenever the scene tap target on its object is tapped; the
// object gets a tap target when it has none.
template <auto Method, typename T> void ListenToPropTaps(T& component, platform::SceneObject& object);

} // namespace quelvar

#include "platform/scene/SceneObject.h"
#include "platform/sprites/SceneTapTarget.h"

namespace quelvar {

template <auto Method, typename T> void ListenToPropTaps(T& component, platform::SceneObject& object) {
    auto* target = object.GetComponent<platform::SceneTapTarget>();
    if (!target) target = &object.AddComponent<platform::SceneTapTarget>();
    target->OnTap.AddListener(platform::UiEvent<>::Listener::Bind<Method>(component));
}

} // namespace quelvar
