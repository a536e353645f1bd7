/*
 * Nodes that start sounds, switch the survival music and work with sound slots. The flow nodes do
 * their work in Execute and then pass the flow on; the slot lookup answers through GetValue
 * instead. Playing a sound is split in two: Execute hands a routine to the game manager, and the
 * routine sets up, perhaps delays, and starts the event.
 */
#include "nodes/items/SoundNodes.h"

#include "core/flow/GameManager.h"
#include "core/sound/SoundSlot.h"
#include "graph/errors/Require.h"
#include "graph/runtime/EndOfDayManagerService.h"
#include "graph/runtime/SceneService.h"
#include "platform/assets/AssetReader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/EventInstance.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "survival/crew/Character.h"
#include "survival/daycycle/MusicManager.h"

#include <stdexcept>

namespace quelvar {

void PlaySoundNodeBase::Execute(NodeCanvas& canvas) {
    GameManager* game = GameManager::Instance();
    if (!game) ThrowSceneServiceMissing("GameManager", GetID());
    // PlaySound takes its argument by value, so the routine owns a copy of the settings. With a
    // reference, a delayed start could read the fields of a node that is gone by then.
    game->PlaySoundInvoke(PlaySound(_sound));
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

platform::Routine PlaySoundNodeBase::PlaySound(SoundToPlay sound) {
    const platform::EventInstance instance = platform::AudioSystem::Main().CreateInstance(sound.Event);
    // Pitch, pan and volume are set before either branch starts the event, so it begins with them
    // in both cases.
    instance.SetParameter(VALUE_PITCH, sound.Pitch);
    instance.SetParameter(VALUE_PAN, sound.Pan);
    instance.SetVolume(sound.Volume);
    // The flag alone decides whether the offset counts: an offset of 3 with the flag off starts at
    // once, while an offset of 0 with the flag on still takes the waiting path.
    if (!sound.OffsetCheck) {
        instance.Start();
        instance.Release();
        co_return;
    }
    co_await platform::WaitForSeconds(static_cast<double>(sound.Offset));
    instance.Start();
    instance.Release();
    co_await platform::NextFrame();
}

// The fallbacks repeat the defaults of SoundToPlay, so a change to one needs the same change in
// the other.
void PlaySoundNodeBase::LoadFields(platform::AssetReader& reader) {
    _sound.Event = reader.Optional<std::string>("_event");
    _sound.Volume = reader.Optional<float>("_volume", 0.5f);
    _sound.Pan = reader.Optional<float>("_pan", 0);
    _sound.Pitch = reader.Optional<float>("_pitch", 0);
    _sound.Offset = reader.Optional<int32_t>("_offset", 0);
    _sound.OffsetCheck = reader.Optional<bool>("_offsetCheck", false);
}

void PlaySurvivalMusicNode::Execute(NodeCanvas& canvas) {
    const IEndOfDayManagerService* endOfDay = EndOfDayManagerService::Find();
    // The music manager can be reached only through the end-of-day manager, so a null here has two
    // possible causes; the tests below tell them apart to log the right one.
    MusicManager* music = endOfDay ? endOfDay->SurvivalMusicManager() : nullptr;
    if (!endOfDay) {
        platform::Log::Error(NO_END_OF_DAY_ERROR);
    } else if (!music) {
        platform::Log::Error(NO_MUSIC_MANAGER_ERROR);
    } else {
        // The slot is required only on this branch, so an unset slot goes unnoticed when either
        // manager is absent.
        music->SetMusicEvent(Require(_soundSlot, GetID(), "a sound slot"), static_cast<float>(_musicParam));
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void PlaySurvivalMusicNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_soundSlot", _soundSlot);
    _musicParam = reader.Optional<int32_t>("_musicParam", -1);
}

void SetSoundSlotEventNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(SOUND_SLOT_INPUT_INDEX), _soundSlot, canvas);
    GetInputValue(Input(EVENT_TO_SET_INPUT_INDEX), _eventToSet, canvas);
    // Changes the slot object itself, so whoever else holds this slot gets the new event name as
    // well.
    Require(_soundSlot, GetID(), "a sound slot").SetSoundEventName(_eventToSet);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUT_OUTPUT_INDEX, canvas);
}

void SetSoundSlotEventNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_soundSlot", _soundSlot);
    _eventToSet = reader.Optional<std::string>("_eventToSet");
}

NodeValue GetSoundSlotForCharacterNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != SOUND_SLOT_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    // The field may be filled by the pull just above, so null is tested only now, before the
    // character is dereferenced.
    if (!_character) throw std::runtime_error(NO_CHARACTER_ERROR);
    return NodeValue(_character->StaticData().VoiceOver());
}

void GetSoundSlotForCharacterNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_character", _character);
}

} // namespace quelvar
