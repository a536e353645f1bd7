#pragma once

#include "core/hubs/EventHubArgument.h"
#include "core/hubs/EventSource.h"
#include "platform/physics/Colliders.h"
#include "survival/crew/AuthoredSprite.h"

#include <string>
#include <string_view>

namespace quelvar {

class Character;

// The audio events the avatar plays.
struct PlayerSounds {
    std::string DropToShuttle = "event:/Scavenge/SFX/Action/DropToShuttle";
    std::string JumpToShuttle = "event:/Scavenge/SFX/Action/JumpToShuttle";
    std::string Running = "event:/Scavenge/SFX/Action/Running";
    std::string FullInventory = "event:/Scavenge/SFX/Action/FullInventory";
    std::string Collision = "event:/Scavenge/SFX/Action/Collision";
    std::string Nope = "event:/Scavenge/SFX/Voiceover/BraskNope";
};

// The avatar's brain: the character it stands for, the attributes read from
// that character, its sounds and its hub. It joins the global actor hub on
// its first frame.
class ActorBrain : public EventSource<ActorBrain, ActorEventsArgs, ActorEvents>,
                   public platform::IPhysicsListener {
public:
    static constexpr int FURNITURE_LAYER = 12;
    static constexpr const char* INTELLIGENCE_ATTRIBUTE = "attr_int";
    static constexpr const char* STRENGTH_ATTRIBUTE = "attr_str";
    static constexpr const char* AGILITY_ATTRIBUTE = "attr_agl";

    quelvar::PlayerSounds PlayerSounds;
    quelvar::Character* Character = nullptr;
    AuthoredSprite handSprite;

    float Speed() const { return _speed; }
    int Intelligence() const { return _intelligence; }
    int HandsCount() const { return _handsCount; }
    void SetHandsCount(int hands) { _handsCount = hands; }
    void SetSpeed(float speed) { _speed = speed; }

    // Seconds of exploration, hands and speed from the character's levels of
    // its wits, strength and agility; an attribute it lacks keeps its value.
    void InitAttributes();
    // A one-shot at the world origin; nothing for an empty path.
    static void PlaySound(std::string_view path);

    const platform::InputPlayer* InputPlayer() const override { return _player; }
    void SetPlayer(const platform::InputPlayer* player) { _player = player; }

    void OnCollisionEnter(platform::Collider& other) override;

protected:
    void CustomStart() override;

private:
    float _speed = 0;
    int _intelligence = 0;
    int _handsCount = 4;
    const platform::InputPlayer* _player = nullptr;
};

} // namespace quelvar
