/*
 * Connects the avatar's brain to the global hub, its character's attributes and its collision
 * sounds. InitAttributes turns attribute levels into scavenge values and relies on Character being
 * set beforehand. Collisions with furniture play a sound and then go out as an event.
 */
#include "scavenge/actor/ActorBrain.h"

#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/GlobalActorEventsHub.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"

#include <cmath>
#include <optional>

namespace quelvar {

namespace {

std::optional<float> ScavengeValueOf(const Character& character, const char* attributeId) {
    const auto* value = character.StaticData().GetAttributeById(attributeId);
    // Both the entry and the attribute it refers to must exist; otherwise a warning is logged and
    // the caller's field is left alone.
    if (!value || !value->Attribute()) {
        platform::Log::Warning("{0} has no attribute {1}", character.Name(), attributeId);
        return std::nullopt;
    }
    return value->Attribute()->GetAttributeLevel(value->Value()).ScavengeValue();
}

} // namespace

void ActorBrain::CustomStart() {
    // Without a global hub the brain simply goes unsubscribed.
    if (auto* hub = GlobalActorEventsHub::I()) hub->Subscribe(*this);
}

void ActorBrain::InitAttributes() {
    if (!Character) return;
    if (auto seconds = ScavengeValueOf(*Character, INTELLIGENCE_ATTRIBUTE))
        _intelligence = static_cast<int>(std::trunc(*seconds));
    if (auto hands = ScavengeValueOf(*Character, STRENGTH_ATTRIBUTE))
        _handsCount = static_cast<int>(std::trunc(*hands));
    if (auto speed = ScavengeValueOf(*Character, AGILITY_ATTRIBUTE)) _speed = *speed;
}

void ActorBrain::PlaySound(std::string_view path) {
    if (!path.empty()) platform::AudioSystem::Main().PlayOneShot(path, {});
}

void ActorBrain::OnCollisionEnter(platform::Collider& other) {
    // Collisions with objects on other layers make no sound and send no event.
    if (other.Object().Layer() != FURNITURE_LAYER) return;
    PlaySound(PlayerSounds.Collision);
    SendEvent(ActorEvents::FurnitureCollision);
}

} // namespace quelvar
