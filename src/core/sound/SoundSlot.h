#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"

#include <functional>
#include <string>
#include <string_view>

namespace quelvar {

class SaveEvent;

// A sound slot's save record: its current event path.
struct SoundSlotRecord {
    std::string Value;

    QUELVAR_JSON_RECORD(SoundSlotRecord, Value)
};

// Names one audio event path, with an authored default that a reset puts
// back. Graph nodes point it elsewhere during a run, and its save event keeps
// that choice.
class SoundSlot : public TZAsset, public ISaveable {
public:
    static constexpr std::string_view SOUND_SLOT_PREFIX = GuidPrefixes::SOUND_SLOT;

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    std::string GuidPrefix() const override { return std::string(SOUND_SLOT_PREFIX); }

    quelvar::SaveEvent* SaveEvent() const { return _saveEvent; }
    void SetSaveEvent(quelvar::SaveEvent* saveEvent) { _saveEvent = saveEvent; }
    const std::string& DefaultSoundEventName() const { return _defaultSoundEventName; }
    const std::string& SoundEventName() const { return _soundEventName; }
    void SetSoundEventName(std::string path) { _soundEventName = std::move(path); }

    void ResetToDefaultState() { _soundEventName = _defaultSoundEventName; }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    // Without a save event the slot works but is not saved: it only says so.
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { ResetToDefaultState(); }

    std::string ToString() const { return Guid(); }
    bool operator==(const SoundSlot& other) const { return Guid() == other.Guid(); }

private:
    quelvar::SaveEvent* _saveEvent = nullptr;
    std::string _defaultSoundEventName;
    std::string _soundEventName;
};

} // namespace quelvar

template <> struct std::hash<quelvar::SoundSlot> {
    size_t operator()(const quelvar::SoundSlot& slot) const noexcept {
        return std::hash<std::string>()(slot.Guid());
    }
};
