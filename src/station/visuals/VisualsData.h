#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"

#include <functional>
#include <string>

namespace quelvar {

class SaveEvent;
class SoundSlot;
class TooltipTerm;
class VisualId;

// A prop's save record: the guid of the variant it shows, or "" for none.
struct VisualsDataRecord {
    std::string Value;

    QUELVAR_JSON_RECORD(VisualsDataRecord, Value)
};

class StaticVisualsData {
public:
    void Load(platform::AssetReader& reader);

    VisualId* DefaultVisualToDisplay() const { return _defaultVisualToDisplay; }
    // Played when the prop is clicked; none plays nothing.
    quelvar::SoundSlot* SoundSlot() const { return _soundSlot; }
    quelvar::TooltipTerm* TooltipTerm() const { return _tooltipTerm; }

private:
    VisualId* _defaultVisualToDisplay = nullptr;
    quelvar::SoundSlot* _soundSlot = nullptr;
    quelvar::TooltipTerm* _tooltipTerm = nullptr;
};

class RuntimeVisualsData {
public:
    // None: the prop shows nothing.
    VisualId* VisualToDisplay() const { return _visualToDisplay; }
    void SetVisualToDisplay(VisualId* visual) { _visualToDisplay = visual; }

private:
    VisualId* _visualToDisplay = nullptr;
};

// Which variant one station prop shows. Graphs change the choice; the scene's visuals
// manager applies it when it refreshes, and the run's save keeps it.
class VisualsData : public TZAsset, public ISaveable {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    const StaticVisualsData& StaticData() const { return _staticData; }
    RuntimeVisualsData& RuntimeData() { return _runtimeData; }
    const RuntimeVisualsData& RuntimeData() const { return _runtimeData; }
    quelvar::SaveEvent* SaveEvent() const { return _saveEvent; }
    void SetSaveEvent(quelvar::SaveEvent* saveEvent) { _saveEvent = saveEvent; }

    void ResetToInitialState() { _runtimeData.SetVisualToDisplay(_staticData.DefaultVisualToDisplay()); }

    std::string Serialize() const override;
    // An empty value keeps the current choice; an unknown guid throws the registry's error
    // and keeps it too.
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { ResetToInitialState(); }

    std::string ToString() const { return Guid(); }
    bool Equals(const VisualsData* other) const { return other && other->Guid() == Guid(); }

private:
    StaticVisualsData _staticData;
    RuntimeVisualsData _runtimeData;
    quelvar::SaveEvent* _saveEvent = nullptr;
};

} // namespace quelvar

template <> struct std::hash<quelvar::VisualsData> {
    size_t operator()(const quelvar::VisualsData& data) const noexcept {
        return std::hash<std::string>()(data.Guid());
    }
};
