/*
 * Builds the captain's avatar at the first spawn point, links it to the hand bar, the cameras and
 * the run, and then passes the run's orders on to it. Init picks the captain from the available
 * characters and has to succeed before the other calls have an avatar to act on. The avatars are
 * held weakly, so one that is gone is skipped. Elsewhere the first entry stands for the player.
 */
#include "scavenge/actor/ScavengePlayersManager.h"

#include "scavenge/seethrough/CameraTransparency.h"

#include "platform/animation/Animator.h"
#include "platform/input/InputPlayer.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/actor/AvatarAnimator.h"
#include "scavenge/actor/CharacterAnimationController.h"
#include "scavenge/actor/CollectorController.h"
#include "scavenge/actor/HandsController.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/world/CameraFollow.h"
#include "scavenge/world/ShadowForActor.h"
#include "survival/crew/Character.h"

namespace quelvar {

using platform::Log;
using platform::SceneObject;

namespace {

// Also the distance of the collector points from the avatar's centre, so they sit on the edge of
// its collider.
constexpr float AVATAR_RADIUS = 0.3f;
constexpr int AVATAR_LAYER = 10;

// Four collector points around the avatar and the trigger that follows the arrow keys between them.
void BuildCollectors(SceneObject& avatar) {
    auto& collectors = avatar.AddComponent<CollectorController>();
    // The position is local to the avatar, so the points move along with it.
    const auto point = [&avatar](const char* name, platform::Vector3 at, float angle) {
        auto& object = avatar.CreateChild(name);
        object.Transform().LocalPosition = at;
        object.Transform().SetAngle(angle);
        return platform::Weak<SceneObject>(object);
    };
    collectors._topCollector = point("TopCollector", {0, AVATAR_RADIUS, 0}, 0);
    collectors._bottomCollector = point("BottomCollector", {0, -AVATAR_RADIUS, 0}, 180);
    collectors._leftCollector = point("LeftCollector", {-AVATAR_RADIUS, 0, 0}, 90);
    collectors._rightCollector = point("RightCollector", {AVATAR_RADIUS, 0, 0}, 270);
    // Starts in the same pose as the bottom collector, which holds until an arrow key is pressed.
    collectors._triggerObject = point("CollectorTrigger", {0, -AVATAR_RADIUS, 0}, 180);
}

// The avatar: brain, controller, body, sprite and shadow; the camera target sits at its head.
PlayerController& BuildAvatar(SceneObject& at, const AvatarTemplate& character) {
    auto& avatar = at.CreateChild(character.Name);
    // Stays inactive while it is put together. PlayerController looks up the brain, the body and
    // the animation controller when it awakes, and the last of these is added only at the end.
    avatar.SetActive(false);
    avatar.SetTag("Player");
    // Spawn points find the avatar by this layer.
    avatar.SetLayer(AVATAR_LAYER);
    auto& body = avatar.AddComponent<platform::Rigidbody>();
    // Collisions may push the avatar but not turn it.
    body.FixedRotation = true;
    avatar.AddComponent<platform::CircleCollider>().Radius = AVATAR_RADIUS;
    auto& brain = avatar.AddComponent<ActorBrain>();
    brain.Character = character.Character;
    brain.handSprite = character.handSprite;
    brain.PlayerSounds = character.PlayerSounds;
    brain.SetSpeed(character.Speed);
    auto& controller = avatar.AddComponent<PlayerController>();
    controller.JumpDelay = character.JumpDelay;
    controller.JumpTweenDuration = character.JumpTweenDuration;
    auto& target = avatar.CreateChild("CameraTarget");
    target.Transform().LocalPosition = {0, 0, 1};
    controller.CameraTarget = &target;
    BuildCollectors(avatar);
    auto& look = BuildActorSprite(avatar, {230, 191, 51, 255}).Object();
    look.AddComponent<platform::Animator>(AvatarAnimator());
    look.AddComponent<StatePicture>();
    look.AddComponent<CharacterAnimationController>();
    avatar.SetActive(true);
    return controller;
}

} // namespace

// A second manager is reported but still takes over as the instance.
void ScavengePlayersManager::CustomAwake() {
    if (_instance) Log::Error("ScavangePlayersManager is not null");
    _instance = this;
}

PlayerController* ScavengePlayersManager::PlayerController() const {
    return _players.empty() ? nullptr : _players.front().Get();
}

// Replaces only the first entry, the one Init reads, so it has to be called before Init to have an
// effect.
void ScavengePlayersManager::SetFirstSpawnPoint(SceneObject& spawn) {
    if (_spawnPoints.empty())
        _spawnPoints.emplace_back(&spawn);
    else
        _spawnPoints.front() = &spawn;
}

// A linked character's own runtime data decides; the template's flag counts only without one.
bool AvatarTemplate::HoldsCaptain() const {
    return Character ? Character->RuntimeData().IsCaptain() : IsCaptain;
}

// The first match wins. The result points into AvailableCharacters, so that list must not change
// while it is in use. The surname serves the log alone and falls back to the template's when there
// is no translation.
const AvatarTemplate* ScavengePlayersManager::SetCaptain() const {
    for (const auto& character : AvailableCharacters) {
        if (!character.HoldsCaptain()) continue;
        const auto surname = character.Character
                                 ? platform::Localization::Instance()
                                       .GetTranslation(character.Character->StaticData().Surname().Term)
                                       .value_or(character.Surname)
                                 : character.Surname;
        Log::Info("Current captain is {0}", surname);
        return &character;
    }
    Log::Error("Captain not found");
    return nullptr;
}

// The captain and the spawn point are both checked before anything is built, so a false result
// leaves no half-made avatar behind.
bool ScavengePlayersManager::Init(quelvar::ScavengeManager& manager) {
    const auto* captain = SetCaptain();
    if (!captain) return false;
    auto* spawn = _spawnPoints.empty() ? nullptr : _spawnPoints.front().Get();
    if (!spawn) {
        Log::Error("ScavengePlayersManager has no spawn point for the avatar");
        return false;
    }
    auto& controller = BuildAvatar(*spawn, *captain);
    if (auto* brain = controller.Actor()) {
        // Comes before the controller's Init, which has the hand bar read the brain's hand count.
        brain->InitAttributes();
    }
    _scavenge = &manager;
    // Has to come before the loop over the additional cameras, which finds the avatar through
    // PlayerController() and so through this list.
    _players.emplace_back(&controller);
    controller.Init(platform::InputPlayer::Player0(), manager, HandsController.Get());
    if (auto* transparency = CameraTransparency.Get()) transparency->SetTarget(controller.Object());
    for (const auto& additional : AdditionalCameraTransparency)
        if (auto* transparency = additional.Get()) transparency->SetTarget(controller.Object());
    auto* target = controller.CameraTarget.Get();
    if (auto* camera = VirtualCamera.Get()) camera->SetFollowed(target);
    for (const auto& additional : AdditionalVirtualCameras)
        if (auto* camera = additional.Get()) camera->SetFollowed(PlayerController()->CameraTarget.Get());
    return true;
}

template <typename Order> void ScavengePlayersManager::ForEachPlayer(Order order) const {
    for (const auto& player : _players)
        if (auto* controller = player.Get()) order(*controller);
}

// A base time of 60 and an intelligence of 5 give 65; without an avatar the base time stands
// alone.
float ScavengePlayersManager::GetExplorationTime(float baseTime) const {
    const auto* first = PlayerController();
    return baseTime + (first ? static_cast<float>(first->Actor()->Intelligence()) : 0.0f);
}

// The hand bar appears before the actors announce the hunt, so their listeners find it active.
void ScavengePlayersManager::StartTheHunt() {
    if (auto* hands = HandsController.Get()) hands->Show();
    ForEachPlayer(
        [](quelvar::PlayerController& player) { player.Actor()->SendEvent(ActorEvents::StartedTheHunt); });
}

void ScavengePlayersManager::PauseGameplay() {
    ForEachPlayer([](quelvar::PlayerController& player) { player.PauseCharacter(); });
}

// A new avatar starts paused, so it reads no input until this is called. It does not undo
// StopMovement, which has its own flag.
void ScavengePlayersManager::UnpauseGameplay() {
    ForEachPlayer([](quelvar::PlayerController& player) { player.UnpauseCharacter(); });
}

void ScavengePlayersManager::StopMovement() {
    ForEachPlayer([](quelvar::PlayerController& player) { player.StopMovement(); });
}

// Repeated calls are harmless to an avatar already jumping, since its own Jump ignores them.
void ScavengePlayersManager::Jump(platform::Vector3 position) {
    ForEachPlayer([position](quelvar::PlayerController& player) { player.Jump(position); });
}

// One avatar near the pod is enough; with no avatars the answer is false.
bool ScavengePlayersManager::IsNearRescuePod() const {
    bool near = false;
    ForEachPlayer(
        [&near](const quelvar::PlayerController& player) { near = near || player.IsNearRescuePod(); });
    return near;
}

} // namespace quelvar
