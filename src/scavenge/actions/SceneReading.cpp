/*
 * Reads the fields shared by actions and the lists of references to scene objects and components.
 * Plain fields are set at once, but references are queued in reader.Pending() with a callback that
 * fills the slot when the object is supplied. The callbacks hold the target list by reference, so
 * the list must stay at the same address, and keep its size, until they have run.
 */
#include "scavenge/actions/SceneReading.h"

#include "platform/scene/SceneObject.h"

namespace quelvar {

void ReadActionBase(Reader& reader, EventAction& action) {
    action.OneTime = reader.Optional<bool>("OneTime", false);
    // NaN marks an absent legacy delay, which keeps it distinct from an authored 0.
    action.Delay = reader.Optional<float>("Delay", EventAction::NOT_A_NUMBER);
    action.NewDelay = FloatOptionalRange::Read(*reader.Settings().Nested("NewDelay"));
    action.DelayUseUnscaledTime = reader.Optional<bool>("DelayUseUnscaledTime", false);
}

void ReadStopableBase(Reader& reader, StopableEventAction& action) {
    action.DelayStop = reader.Optional<float>("DelayStop", EventAction::NOT_A_NUMBER);
    action.NewDelayStop = FloatOptionalRange::Read(*reader.Settings().Nested("NewDelayStop"));
}

void ObjectRefList(Reader& reader, std::string_view field,
                   std::vector<platform::Weak<platform::SceneObject>>& target) {
    const auto paths = reader.Optional<std::vector<std::string>>(field);
    // Sized before queuing, so slot i always matches path i and callbacks only assign, never grow
    // the list.
    target.assign(paths.size(), {});
    for (size_t i = 0; i < paths.size(); ++i) {
        // An empty path is allowed and leaves its slot empty without shifting later ones.
        if (paths[i].empty()) continue;
        reader.Pending().push_back({platform::AssetReader::IndexedField(field, i), paths[i],
                                    [&target, i](platform::SceneObject* object) {
                                        target[i] = object;
                                        // The result tells the resolver whether the reference was
                                        // filled.
                                        return object != nullptr;
                                    },
                                    &reader.Settings()});
    }
}

void TypedComponentRefList(Reader& reader, std::string_view field,
                           std::vector<platform::Weak<platform::Component>>& target) {
    auto entries = reader.Settings().NestedList(field);
    target.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& entry = *entries[i];
        const auto path = entry.Required<std::string>("object");
        const auto type = entry.Required<std::string>("component");
        // The type name is captured by value because the local string is gone when the callback
        // runs.
        reader.Pending().push_back({platform::AssetReader::IndexedField(field, i) + ".object", path,
                                    [&target, i, type](platform::SceneObject* object) {
                                        if (!object) return false;
                                        // There is no early exit: if two components share the type
                                        // name, the later one in Components() is kept.
                                        for (auto* component : object->Components())
                                            if (ShortTypeName(*component) == type) target[i] = component;
                                        // False when the object exists but holds no component of
                                        // that type.
                                        return target[i].Get() != nullptr;
                                    },
                                    &reader.Settings()});
    }
}

} // namespace quelvar
