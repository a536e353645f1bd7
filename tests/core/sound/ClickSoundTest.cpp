/*
 * Checks the components that turn taps, clicks and animation events into sounds, using one 0.3 s
 * voice and a headless audio system. Sprite taps need a GameManager in the scene to carry their
 * sound, while the interface and animation players work without one. Time passes only through
 * Frames, which moves engine and audio together, so a voice ends when enough frames have been run.
 * Played lists what was started, including voices that have since stopped, whereas Playing shows
 * what still sounds.
 */
#include "core/flow/GameManager.h"
#include "core/sound/OnSpriteClickedSoundPlayer.h"
#include "core/sound/OnUIClickedSoundPlayer.h"
#include "core/sound/OnUIToggleClickedSoundPlayer.h"
#include "core/sound/PlaySoundToAnimation.h"
#include "core/sound/SoundSlot.h"
#include "platform/animation/Animator.h"
#include "platform/audio/TestSounds.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRoot.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using platform::testing::HeadlessAudio;
using platform::testing::TempSounds;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A 0.3 s voice behind "event:/Voice", the engine and a screen with one button.
class ClickSoundTest : public platform::testing::EngineTest {
protected:
    ClickSoundTest() : audio(Table()) {
        // The slot is built by hand with an identity and a path, without an asset database or a
        // save event.
        slot.SetIdentity("SoundSlot", "soundSlot_voice", "Voice");
        slot.SetSoundEventName("event:/Voice");
    }

    // Called from the constructor's initializer list while audio and the members after it do not
    // exist yet, so it may use sounds but nothing declared below that.
    SoundTable Table() {
        SoundTable table;
        table.AddEvent("event:/Voice", {sounds.Wav("voice.wav", 0.3), "bus:/Master", false, 0});
        return table;
    }

    // Frames of the engine with the audio moved on alongside.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Engine and audio advance by the same amount, so code that waits in the engine for a
            // voice to end sees both clocks agree.
            engine.Step(FRAME_SECONDS);
            audio.System().Update(FRAME_SECONDS);
        }
    }

    // The scene with the persistent game manager that runs the taps' sounds.
    void LoadWithGameManager(const std::string& name, const std::function<void(Scene&)>& build) {
        LoadNow(name, [&](Scene& scene) {
            // The manager is added before build runs, so it is already in the scene when the
            // test's own objects are created.
            scene.CreateObject("GameManager").AddComponent<GameManager>(GameManager::Settings{});
            build(scene);
        });
    }

    const std::vector<std::string>& Played() {
        // The list is copied into a member so that a reference can be returned; the next call
        // overwrites what an earlier reference shows.
        played = audio.Output().Played();
        return played;
    }

    // Must stay above audio: members are initialized in the order of their declaration, and the
    // table for audio is made from files that sounds writes.
    TempSounds sounds;
    HeadlessAudio audio;
    UiRoot screen;
    SoundSlot slot;
    std::vector<std::string> played;
};

// Lies outside the panel at (100, 100) but inside the button and the toggle that other tests put
// at (0, 0), so it suits only the sprite tests.
constexpr Point AWAY_FROM_THE_INTERFACE{10, 10};

} // namespace

TEST_F(ClickSoundTest, ASpriteWithTheCheckOnIgnoresTapsWhileItsVoicePlays) {
    OnSpriteClickedSoundPlayer* player = nullptr;
    LoadWithGameManager("Survival", [&](Scene& scene) {
        player = &scene.CreateObject("Prop").AddComponent<OnSpriteClickedSoundPlayer>(true);
        player->SetSoundSlot(&slot);
    });

    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    EXPECT_FALSE(player->IsPreviousSoundStopped());
    Frames(5);
    // Five frames are shorter than the voice, so this tap falls into its playing time and must
    // leave the list at one entry.
    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    EXPECT_THAT(Played(), ElementsAre("event:/Voice"));

    // Together with the five frames before, this outlasts the 0.3 s voice and makes the player
    // ready again.
    Frames(15);
    EXPECT_TRUE(player->IsPreviousSoundStopped());
    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    EXPECT_THAT(Played(), ElementsAre("event:/Voice", "event:/Voice"));

    // Every instance is let go once it has stopped: none is left after a long session.
    for (int tap = 0; tap < 50; ++tap) {
        // Waiting comes first in each round, so the voice of the previous tap has ended and none
        // of the 50 taps is ignored.
        Frames(20);
        player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    }
    Frames(20);
    // Two sounds from above and 50 from the loop make 52; the ignored tap is not among them.
    EXPECT_EQ(Played().size(), 52u);
    EXPECT_EQ(audio.System().InstanceCount(), 0u);
    EXPECT_TRUE(player->IsPreviousSoundStopped());
}

TEST_F(ClickSoundTest, ASpriteWithTheCheckOffPlaysEveryTap) {
    OnSpriteClickedSoundPlayer* player = nullptr;
    LoadWithGameManager("Survival", [&](Scene& scene) {
        player = &scene.CreateObject("Prop").AddComponent<OnSpriteClickedSoundPlayer>(false);
        player->SetSoundSlot(&slot);
    });
    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    player->OnSpriteTapped(2, AWAY_FROM_THE_INTERFACE);
    EXPECT_THAT(Played(), ElementsAre("event:/Voice", "event:/Voice"));
    // With the check off, a running voice does not count: the player reports ready although two
    // voices have just been started.
    EXPECT_TRUE(player->IsPreviousSoundStopped());
}

// Four taps, each lacking one condition while the others are met where possible: no slot, a first
// argument of 0, a point on the blocking panel, and a slot with an empty path. These are ordinary
// cases, so none of them may log a warning.
TEST_F(ClickSoundTest, TapsWithoutTouchOverTheInterfaceOrWithoutPathPlayNothing) {
    auto& layer = screen.AddLayer("Hud", 0);
    auto& panel = layer.AddChild<Image>("Panel", Rect{100, 100, 200, 200});
    // Makes the panel count as interface at its position; the tap at (150, 150) falls inside it.
    panel.BlocksPointer = true;

    OnSpriteClickedSoundPlayer* player = nullptr;
    LoadWithGameManager("Survival", [&](Scene& scene) {
        player = &scene.CreateObject("Prop").AddComponent<OnSpriteClickedSoundPlayer>(false);
    });
    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    player->SetSoundSlot(&slot);
    player->OnSpriteTapped(0, AWAY_FROM_THE_INTERFACE);
    player->OnSpriteTapped(1, {150, 150});
    // Sets the path to an empty string through the same route a loaded save takes.
    slot.Deserialize(R"({"Value":""})");
    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    EXPECT_THAT(Played(), IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(ClickSoundTest, TheSoundOfATapOutlivesTheTappedObject) {
    OnSpriteClickedSoundPlayer* player = nullptr;
    LoadWithGameManager("Survival", [&](Scene& scene) {
        player = &scene.CreateObject("Prop").AddComponent<OnSpriteClickedSoundPlayer>(true);
        player->SetSoundSlot(&slot);
    });
    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    // The player pointer must not be used after this; the checks below look at the audio output
    // alone.
    Destroy(player->Object());
    Frames(3);
    EXPECT_THAT(audio.Output().Playing(), ElementsAre("event:/Voice"));
    // The voice ends by itself after its 0.3 s, so it was neither cut off with the object nor left
    // running.
    Frames(15);
    EXPECT_TRUE(audio.Output().Playing().empty());
}

TEST_F(ClickSoundTest, WithoutAGameManagerATapPlaysNothing) {
    OnSpriteClickedSoundPlayer* player = nullptr;
    // Uses plain LoadNow, so no GameManager is in the scene.
    LoadNow("Survival", [&](Scene& scene) {
        player = &scene.CreateObject("Prop").AddComponent<OnSpriteClickedSoundPlayer>(true);
        player->SetSoundSlot(&slot);
    });
    player->OnSpriteTapped(1, AWAY_FROM_THE_INTERFACE);
    EXPECT_THAT(Played(), IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameManager instantiated on scene"));
    // A tap that could not be played must not leave the player waiting for a voice to end, or it
    // would ignore later taps.
    EXPECT_TRUE(player->IsPreviousSoundStopped());
}

TEST_F(ClickSoundTest, AnInterfaceControlPlaysItsSlotOnClick) {
    OnUIClickedSoundPlayer* player = nullptr;
    LoadNow("Menu", [&](Scene& scene) {
        player = &scene.CreateObject("Knob").AddComponent<OnUIClickedSoundPlayer>();
        player->SetSoundSlot(&slot);
        auto& button = screen.AddLayer("Menu", 0).AddChild<Button>("Knob", Rect{0, 0, 50, 50});
        button.BlocksPointer = true;
        // The button in the interface and the object in the scene merely share a name; this
        // listener is what connects them.
        button.OnClick.AddListener(Delegate<void()>::Bind<&OnUIClickedSoundPlayer::PlaySound>(*player));
    });
    EXPECT_TRUE(screen.TapWidget("Menu/Knob"));
    // No frame has run since the tap, so the voice has been requested but is not playing yet.
    EXPECT_EQ(player->PlayEvent().GetPlaybackState(), PlaybackState::Starting);
    // Stopped while starting, it is gone at once.
    player->PlayEvent().Stop(StopMode::Immediate);
    EXPECT_FALSE(player->PlayEvent().IsValid());

    EXPECT_TRUE(screen.TapWidget("Menu/Knob"));
    Frames(2);
    EXPECT_EQ(player->PlayEvent().GetPlaybackState(), PlaybackState::Playing);
    Frames(15);
    // Once the voice has run out, the handle is invalid and the instance count is back at zero
    // without a call to Stop.
    EXPECT_FALSE(player->PlayEvent().IsValid());
    EXPECT_EQ(audio.System().InstanceCount(), 0u);
    // Two entries, because the voice stopped while starting also counts as played.
    EXPECT_THAT(Played(), ElementsAre("event:/Voice", "event:/Voice"));
}

TEST_F(ClickSoundTest, AnimationEventsPlayOneShots) {
    LoadNow("Opening", [&](Scene& scene) {
        auto& object = scene.CreateObject("Logo");
        auto& sound = object.AddComponent<PlaySoundToAnimation>("event:/Voice");
        AnimatorLayer layer;
        layer.States = {{"Intro", 0.1f, "Intro", false, {}}};
        // The first event uses the path given to the component, the second brings its own as an
        // argument, and the third brings an empty one, which must add neither a sound nor a
        // warning.
        layer.States[0].Events = {
            AnimationEvent::Calling<&PlaySoundToAnimation::PlaySound>(sound, 0.05f),
            AnimationEvent::Calling<&PlaySoundToAnimation::PlaySoundFromString>(sound, 0.06f,
                                                                                std::string("event:/Voice")),
            AnimationEvent::Calling<&PlaySoundToAnimation::PlaySoundFromString>(sound, 0.07f, std::string())};
        object.AddComponent<Animator>(AnimatorController{{}, {layer}});
    });
    // One frame is shorter than the 0.05 s of the earliest event, so nothing may sound yet.
    Frames(1);
    EXPECT_THAT(Played(), IsEmpty());
    Frames(3);
    EXPECT_THAT(Played(), ElementsAre("event:/Voice", "event:/Voice"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

TEST_F(ClickSoundTest, AToggleSoundsWhenSwitchedOnAndStaysSilentWhenSwitchedOff) {
    auto& toggle = screen.AddLayer("Rations", 0).AddChild<Toggle>("Ration", Rect{0, 0, 50, 50});
    LoadNow("Survival", [&](Scene& scene) {
        auto& player =
            scene.CreateObject("Ration").AddComponent<OnUIToggleClickedSoundPlayer>(Weak<Toggle>(toggle));
        player.SetSoundSlot(&slot);
        // The new value is ignored and PlaySound is called for both changes, so the silence when
        // switching off comes from the player. This relies on the toggle having its new state
        // before listeners run.
        toggle.OnValueChanged.AddListener([&player](bool) { player.PlaySound(); });
    });
    EXPECT_TRUE(screen.TapWidget("Rations/Ration"));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(screen.TapWidget("Rations/Ration"));
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_THAT(Played(), ElementsAre("event:/Voice"));
}
