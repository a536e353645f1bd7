/*
 * Builds a small scene around one avatar and lets a test drive it frame by frame while noting what
 * is raised and played. The constructor makes the clock, the sleeping manager and the pod, then
 * the hand bar, then the avatar, because setting up the avatar passes the manager and the bar to
 * its controller. A test then sets hands and run state, puts items in reach, presses the action
 * and compares the recorded lists. Some helpers step a frame themselves, so calling them also
 * moves time on.
 */
#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/input/InputPlayer.h"
#include "platform/physics/Colliders.h"
#include "platform/random/MersenneTwisterRandom.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "scavenge/ScavengeRunFixture.h"
#include "scavenge/actor/ActorBrain.h"
#include "scavenge/actor/CharacterAnimationController.h"
#include "scavenge/actor/HandUI.h"
#include "scavenge/actor/HandsController.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "scavenge/run/ScavengeClock.h"
#include "scavenge/run/ScavengeManager.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quelvar::testing {

// One avatar with a hand bar of four slots, a pod and a run manager that
// stays asleep, so a test sets the state and the clock itself. Everything the
// avatar, the item, the slots and the pod raise is written down, and so is
// every sound started.
class PickUpFixture : public platform::testing::EngineTest {
public:
    // Also the hand count the avatar starts with. A test that sets 2 or 3 hands leaves the other
    // slots in the bar, without a hand for them.
    static constexpr int SLOTS = 4;

    // Order is kept within each list but not between lists, so these records cannot show whether a
    // brain event came before an item event.
    struct Heard {
        std::vector<ActorEvents> Brain;
        std::vector<ScavengeItemEvents> Item;
        // "slot:event" in the order raised.
        std::vector<std::string> Slots;
        std::vector<RescurePodEntranceEvents> Pod;
    };

    PickUpFixture()
        : audio(platform::SoundTable::Load(std::filesystem::path(QUELVAR_CONTENT_DIR) / "audio" /
                                           "events.json"),
                MakeOutput()),
          scene(LoadNow("Ship")) {
        // The name must match the one Item() writes into templateRepresentations, and it is
        // registered here so that it exists before a test assigns an item to a point.
        engine.Templates().Register("test_item", [](platform::SceneObject& root) {
            auto& outline = root.CreateChild("Outline").AddComponent<platform::SpriteRenderer>();
            root.AddComponent<ScavengeItem>().outline = &outline;
        });
        clock = &scene.CreateObject("Clock").AddComponent<ScavengeClock>();
        auto& managerObject = scene.CreateObject("Manager");
        // Switched off before the component is added, so the manager does not wake during its own
        // setup.
        managerObject.SetActive(false);
        ScavengeManager::Links links;
        links.Clock = clock;
        manager = &managerObject.AddComponent<ScavengeManager>(ScavengeManager::Settings{}, links);
        pod = &scene.CreateObject("Pod").AddComponent<RescurePodEntrance>();
        manager->SetRescurePodEntrance(pod);
        pod->EventHub().Add(PodHandler::FromFunction(
            [this](RescurePodEntrance*, const EventHubArgument<RescurePodEntranceEvents>& record) {
                heard.Pod.push_back(record.Event());
            }));
        BuildHands();
        BuildAvatar();
    }

    void Frame() {
        input.BeginFrame();
        engine.Step(FRAME_SECONDS);
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            Frame();
    }
    // Rounds to the nearest whole frame: a quotient of 35.9999 becomes 36, where the cast alone
    // would cut it to 35.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5)); }

    // The captain's hands, read by the bar as the run's Init does.
    void SetHands(int count) {
        // The count goes in before Init, which passes it on to the bar. Changing it on the brain
        // afterwards would need another Init.
        brain->SetHandsCount(count);
        controller->Init(platform::InputPlayer::Player0(), *manager, hands);
    }
    // The run's state, and the clock counted down to that many seconds left.
    void SetRun(ScavengeState state, int secondsLeft) {
        manager->SetScavengeState(state);
        if (secondsLeft > 0) {
            // The count starts one higher because the frame below takes the first second off: 5
            // starts at 6 and reads 5 when this returns. With 0 or less the clock is left alone
            // and no frame runs.
            clock->StartCount(0, secondsLeft + 1, true);
            Frame();
        }
    }

    // The data lives behind a unique_ptr, so the returned reference stays valid when later calls
    // make the vector grow. A null survivalItem makes a plain item.
    ScavangeItemData& Item(const std::string& name, int weight, IItem* survivalItem = nullptr) {
        auto& data = *items.emplace_back(std::make_unique<ScavangeItemData>());
        data.itemName = name;
        data.Weight = weight;
        data.survivalItemRef = survivalItem;
        data.handSprite = AuthoredSprite("hand_" + name);
        data.templateRepresentations = {{ESpawnPointType::Standard, "test_item"}};
        return data;
    }
    // A crew member whose list already holds that many characters.
    ScavangeItemData& CrewMember(int alreadyListed) {
        // Adds to the one list the fixture holds, so a second call counts on top of the first. The
        // member's own character is created below but not listed.
        for (int index = 0; index < alreadyListed; ++index)
            crew.AddCharToList(characters.emplace_back(std::make_unique<Character>()).get());
        auto& member = *crewItems.emplace_back(std::make_unique<ScavengeCharacterItem>());
        member.character = characters.emplace_back(std::make_unique<Character>()).get();
        member.characterList = &crew;
        return Item("crew", 1, &member);
    }
    // A point holding the item, already in reach.
    ItemSpawnPoint& InReach(const ScavangeItemData& data) {
        auto& object = scene.CreateObject("Point" + std::to_string(points.size()));
        auto& point = object.AddComponent<ItemSpawnPoint>();
        // The item must be assigned first, since the handler below is attached to point.Item().
        // Reach is then granted directly on the controller, without moving the avatar or relying
        // on a trigger.
        point.AssignItem(data, random);
        points.emplace_back(&point);
        point.Item()->EventHub().Add(ItemHandler::FromFunction(
            [this](ScavengeItem*, const EventHubArgument<ScavengeItemEvents>& record) {
                heard.Item.push_back(record.Event());
            }));
        controller->AddSpawnPointInRange(&point);
        return point;
    }
    platform::Color Outline(const ItemSpawnPoint& point) const { return point.ExItem()->outline->Tint; }

    void Press() {
        // Queued before Frame, whose BeginFrame starts the frame in which the key counts as
        // pressed. One call steps exactly one frame, so later effects need more frames.
        input.PressNextFrame(platform::Key::Space);
        Frame();
    }
    std::vector<std::string> Played() const { return output->Played(); }
    // Clears the records only; hands, crew, points and the clock keep their state.
    void ForgetHeard() {
        heard = {};
        output->ClearCalls();
    }

    // Must stay declared before audio: MakeOutput fills this pointer while audio is being
    // constructed, and a later declaration would set it back to null afterwards.
    platform::HeadlessAudioOutput* output = nullptr;
    platform::AudioSystem audio;
    platform::ScopedMainAudio mainAudio{audio};
    RunInput input;
    platform::Scene& scene;
    ScavengeClock* clock = nullptr;
    ScavengeManager* manager = nullptr;
    RescurePodEntrance* pod = nullptr;
    HandsController* hands = nullptr;
    std::vector<HandUI*> slots;
    std::vector<platform::Image*> images;
    // Owns the images that the slots and the images list point to by raw pointer.
    std::vector<std::unique_ptr<platform::Image>> ownedImages;
    ActorBrain* brain = nullptr;
    PlayerController* controller = nullptr;
    CharacterAnimationController* animation = nullptr;
    CharacterList crew;
    std::vector<std::unique_ptr<Character>> characters;
    std::vector<std::unique_ptr<ScavengeCharacterItem>> crewItems;
    std::vector<std::unique_ptr<ScavangeItemData>> items;
    std::vector<platform::Weak<ItemSpawnPoint>> points;
    // A fixed seed gives the same sequence in each run.
    platform::MersenneTwisterRandom random{7};
    Heard heard;

private:
    using PodHandler = RescurePodEntrance::Hub::Handler;
    using ItemHandler = ScavengeItem::Hub::Handler;

    std::unique_ptr<platform::IAudioOutput> MakeOutput() {
        auto made = std::make_unique<platform::HeadlessAudioOutput>();
        // Keeps a plain pointer before ownership moves to the audio system, so tests can still
        // read the calls.
        output = made.get();
        return made;
    }

    void BuildHands() {
        auto& bar = scene.CreateObject("Hands");
        // The bar sleeps until its slots, images and handlers are in place, so its components wake
        // with everything wired.
        bar.SetActive(false);
        hands = &bar.AddComponent<HandsController>();
        for (int index = 0; index < SLOTS; ++index) {
            auto& slot = bar.CreateChild("Hand" + std::to_string(index)).AddComponent<HandUI>();
            auto& image = *ownedImages.emplace_back(std::make_unique<platform::Image>());
            slot._img = &image;
            hands->_hands.emplace_back(&slot);
            slots.push_back(&slot);
            images.push_back(&image);
            slot.EventHub().Add(HandUI::Hub::Handler::FromFunction(
                [this, index](HandUI*, const EventHubArgument<HandUIEvents>& record) {
                    heard.Slots.push_back(std::to_string(index) + ":" + EventKeyName(record.Event()));
                }));
        }
        bar.SetActive(true);
    }

    void BuildAvatar() {
        auto& avatar = scene.CreateObject("Avatar");
        avatar.SetActive(false);
        avatar.AddComponent<platform::Rigidbody>().FixedRotation = true;
        avatar.AddComponent<platform::CircleCollider>().Radius = 0.3f;
        brain = &avatar.AddComponent<ActorBrain>();
        brain->SetSpeed(4);
        controller = &avatar.AddComponent<PlayerController>();
        animation = &avatar.CreateChild("Sprite").AddComponent<CharacterAnimationController>();
        avatar.SetActive(true);
        // Attached after the avatar wakes, so brain events raised during waking are not recorded,
        // while those from SetHands and UnpauseCharacter are.
        brain->EventHub().Add(ActorBrain::Hub::Handler::FromFunction(
            [this](ActorBrain*, const ActorEventsArgs& record) { heard.Brain.push_back(record.Event()); }));
        SetHands(SLOTS);
        controller->UnpauseCharacter();
    }
};

} // namespace quelvar::testing
