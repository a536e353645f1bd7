#pragma once

#include "core/base/TZBehaviour.h"
#include "core/hubs/DictionaryEventHub.h"
#include "core/hubs/EventHubArgument.h"
#include "core/hubs/IHaveEventHub.h"
#include "platform/lifetime/Weak.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace quelvar {

// Base of every event source of the scavenge run: its own keyed hub, made
// with the key's comparer, and SendEvent, which raises a fresh record of the
// key alone.
template <typename TSelf, typename TArg, typename TKey>
class EventSource : public TZBehaviour, public IHaveEventHub<TSelf, TArg, TKey> {
public:
    using Hub = quelvar::EventHub<TSelf, TArg, TKey>;

    platform::SceneObject& SceneObject() const override { return Object(); }
    std::string Name() const override { return Object().Name(); }
    platform::Transform* PositionMarker() const override {
        auto* marker = _positionMarker.Get();
        return marker ? &marker->Transform() : nullptr;
    }
    void SetPositionMarker(platform::SceneObject* marker) { _positionMarker = marker; }

    Hub& EventHub() override { return _eventsHub; }

    void SendEvent(TKey key) { EventHub().Invoke(static_cast<TSelf*>(this), TArg(key)); }

protected:
    // The source's own hub, also where a global hub derived from it answers with its relay.
    Hub& OwnHub() { return _eventsHub; }

private:
    DictionaryEventHub<TSelf, TArg, TKey, EventKeyComparer<TKey>> _eventsHub{EventKeyComparer<TKey>{}};
    platform::Weak<platform::SceneObject> _positionMarker;
};

} // namespace quelvar
