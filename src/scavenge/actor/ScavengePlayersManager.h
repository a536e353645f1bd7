#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/math/Vector.h"
#include "scavenge/actor/ActorBrain.h"

#include <string>
#include <vector>

namespace quelvar::platform {
class SceneObject;
}

namespace quelvar {

class CameraFollow;
class Character;
class HandsController;
class CameraTransparency;
class PlayerController;
class ScavengeManager;

// One character that can be captain, as the avatar's template. With a
// character, its run-time captain flag and its attributes count; the name,
// flag and speed here serve a template without one.
struct AvatarTemplate {
    std::string Name;
    std::string Surname;
    bool IsCaptain = false;
    float Speed = 4;
    int Intelligence = 0;
    float JumpDelay = 0.2f;
    float JumpTweenDuration = 0.6f;
    quelvar::Character* Character = nullptr;
    AuthoredSprite handSprite{};
    quelvar::PlayerSounds PlayerSounds{};

    bool HoldsCaptain() const;
};

// Creates the captain's avatar at the first spawn point, points the cameras
// at it and passes the run's orders on to every avatar.
class ScavengePlayersManager : public TZBehaviour {
public:
    std::vector<AvatarTemplate> AvailableCharacters;
    platform::Weak<CameraFollow> VirtualCamera;
    std::vector<platform::Weak<CameraFollow>> AdditionalVirtualCameras;
    platform::Weak<quelvar::CameraTransparency> CameraTransparency;
    std::vector<platform::Weak<quelvar::CameraTransparency>> AdditionalCameraTransparency;
    platform::Weak<quelvar::HandsController> HandsController;

    // None once the scavenge scene is gone.
    static ScavengePlayersManager* Instance() { return _instance.Get(); }

    quelvar::ScavengeManager* ScavengeManager() const { return _scavenge.Get(); }
    quelvar::PlayerController* PlayerController() const;

    void SetFirstSpawnPoint(platform::SceneObject& spawn);
    const AvatarTemplate* SetCaptain() const;
    // False, after "Captain not found", when no character is captain.
    bool Init(quelvar::ScavengeManager& manager);

    float GetExplorationTime(float baseTime) const;
    void StartTheHunt();
    void PauseGameplay();
    void UnpauseGameplay();
    void StopMovement();
    void Jump(platform::Vector3 position);
    bool IsNearRescuePod() const;

protected:
    void CustomAwake() override;
    void CustomTeardown() override { _scavenge.Reset(); }

private:
    template <typename Order> void ForEachPlayer(Order order) const;

    inline static platform::Weak<ScavengePlayersManager> _instance;

    std::vector<platform::Weak<platform::SceneObject>> _spawnPoints;
    std::vector<platform::Weak<quelvar::PlayerController>> _players;
    platform::Weak<quelvar::ScavengeManager> _scavenge;
};

} // namespace quelvar
