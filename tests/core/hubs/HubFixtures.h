/*
 * Event sources shared by the hub tests: one raises events on its own keyed hub, the other passes
 * on what it hears from the sources it listens to. Events travel from Raise through the source's
 * hub to Relay and on to the relay hub's handlers.
 */
#pragma once

#include "core/base/TZBehaviour.h"
#include "core/hubs/DictionaryEventHub.h"
#include "core/hubs/EventHubArgument.h"
#include "core/hubs/GlobalEventHubResolver.h"
#include "core/hubs/IHaveEventHub.h"
#include "platform/scene/SceneObject.h"

#include <string>

namespace quelvar::testing {

// An event source with its own keyed hub.
class Avatar : public TZBehaviour, public IHaveEventHub<Avatar, ActorEventsArgs, ActorEvents> {
public:
    using Hub = quelvar::EventHub<Avatar, ActorEventsArgs, ActorEvents>;

    platform::SceneObject& SceneObject() const override { return Object(); }
    std::string Name() const override { return Object().Name(); }
    Hub& EventHub() override { return _hub; }

    void Raise(ActorEvents event, float value = 0) {
        EventHub().Invoke(this, ActorEventsArgs(event, nullptr, value));
    }

private:
    DictionaryEventHub<Avatar, ActorEventsArgs, ActorEvents> _hub;
};

// Relays every avatar's events on one plain hub, registered with the resolver.
class GlobalAvatarHub : public Avatar {
public:
    Hub& EventHub() override { return _relayHub; }

    void Listen(Avatar& source) {
        const auto relay = Hub::Handler::Bind<&GlobalAvatarHub::Relay>(*this);
        // Removing before adding keeps one entry per source, so listening twice does not deliver
        // an event twice.
        source.EventHub().Remove(relay);
        source.EventHub().Add(relay);
    }

protected:
    // Dereferences the resolver instance, so a resolver must exist before this component awakens.
    void CustomAwake() override { GlobalEventHubResolver::I()->RegisterEventHub<Avatar>(*this); }

private:
    // Hands on the original sender, so handlers see the avatar that raised the event and not this
    // relay.
    void Relay(Avatar* sender, const ActorEventsArgs& record) { _relayHub.Invoke(sender, record); }

    quelvar::EventHub<Avatar, ActorEventsArgs, ActorEvents> _relayHub;
};

} // namespace quelvar::testing
