#pragma once

#include "scavenge/actions/EventAction.h"
#include "scavenge/scenes/SceneComponentReader.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quelvar {

using Reader = SceneComponentReader;

// The fields every action has. A legacy field absent from the file reads as NaN:
// a file written after the migration holds none.
void ReadActionBase(Reader& reader, EventAction& action);
void ReadStopableBase(Reader& reader, StopableEventAction& action);

// Registers an action type: the base fields, its own, then the legacy migration.
template <typename T> void RegisterAction(const char* name, std::function<void(Reader&, T&)> read) {
    SceneComponents::Instance().Register(name, [read = std::move(read)](Reader& reader) {
        auto& action = reader.Object().AddComponent<T>();
        ReadActionBase(reader, action);
        if constexpr (std::is_base_of_v<StopableEventAction, T>) ReadStopableBase(reader, action);
        read(reader, action);
        action.OnAfterLoad();
    });
}

// Objects by path from the file's roots.
void ObjectRefList(Reader& reader, std::string_view field,
                   std::vector<platform::Weak<platform::SceneObject>>& target);
// Components of any type: each entry {"object": path, "component": type name}.
void TypedComponentRefList(Reader& reader, std::string_view field,
                           std::vector<platform::Weak<platform::Component>>& target);

void RegisterBridgeSceneComponents();
void RegisterParticleSceneComponents();
void RegisterTutorialSceneComponents();

} // namespace quelvar
