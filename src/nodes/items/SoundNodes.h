#pragma once

#include "graph/events/EventNodeKinds.h"
#include "platform/loop/Routine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar {

class Character;
class SoundSlot;

// What a play node hands its routine: the values as they were when it ran.
struct SoundToPlay {
    std::string Event;
    float Volume = 0.5f;
    float Pan = 0;
    float Pitch = 0;
    int32_t Offset = 0;
    bool OffsetCheck = false;
};

// Plays one audio event from a routine on the persistent game manager, so a
// delayed start outlives the graph and its scene. The flow goes on at once.
class PlaySoundNodeBase : public FlowNode {
public:
    static constexpr const char* VALUE_PITCH = "Pitch";
    static constexpr const char* VALUE_PAN = "Pan";

    void Execute(NodeCanvas& canvas) final;
    void LoadFields(platform::AssetReader& reader) final;

    // Made and set up at once; started at once, or after the delay in game
    // time (a pause lengthens it) and then a frame more. Released once started.
    static platform::Routine PlaySound(SoundToPlay sound);

private:
    SoundToPlay _sound;
};

class PlaySoundNode final : public PlaySoundNodeBase {
public:
    static constexpr std::string_view ID = "EE_PlaySoundNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class PlaySoundNodeV2 final : public PlaySoundNodeBase {
public:
    static constexpr std::string_view ID = "EE_PlaySoundNodeV2";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// Switches the survival music to the slot; without the end-of-day manager or
// its music manager it logs why and the flow goes on.
class PlaySurvivalMusicNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_PlaySurvivalMusicNode";
    static constexpr const char* NO_END_OF_DAY_ERROR = "End of day manager instance is null";
    static constexpr const char* NO_MUSIC_MANAGER_ERROR = "Music Manager in End of day manager is null";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    SoundSlot* _soundSlot = nullptr;
    int32_t _musicParam = -1;
};

// Points the slot at another audio event path, an empty one too.
class SetSoundSlotEventNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EE_setSoundSlotEventNode";
    static constexpr int32_t SOUND_SLOT_INPUT_INDEX = 1;
    static constexpr int32_t EVENT_TO_SET_INPUT_INDEX = 2;
    static constexpr int32_t OUT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    SoundSlot* _soundSlot = nullptr;
    std::string _eventToSet;
};

// The crew member's voice-over slot.
class GetSoundSlotForCharacterNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EE_getSoundSlotForCharacterNode";
    static constexpr const char* NO_CHARACTER_ERROR =
        "No character provided for Get Sound Slot For Character Node!";
    static constexpr int32_t CHARACTER_INPUT_INDEX = 0;
    static constexpr int32_t SOUND_SLOT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    Character* _character = nullptr;
};

} // namespace quelvar
