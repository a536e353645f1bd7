#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"

#include <string>

namespace quelvar {

class SaveEvent;

// Names one text slot of the end-of-game scene; two ids with the same string
// are the same slot.
class EndGameTextId : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;
    const std::string& Id() const { return _id; }
    bool operator==(const EndGameTextId& other) const { return _id == other._id; }

private:
    std::string _id;
};

struct DynamicEndGameTextRecord {
    platform::LocalizedString Term;

    QUELVAR_JSON_RECORD(DynamicEndGameTextRecord, Term)
};

// A localised text of the end-of-game scene whose term graphs change during the run.
class DynamicEndGameText : public TZAsset, public ISaveable {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override { Unregister(); }

    const platform::LocalizedString& DefaultValue() const { return _defaultValue; }
    const platform::LocalizedString& RuntimeValue() const { return _runtimeValue; }
    void SetRuntimeValue(platform::LocalizedString value) { _runtimeValue = std::move(value); }
    void ResetToInitialState() { _runtimeValue = _defaultValue; }

    std::string Serialize() const override;
    // An empty saved term keeps the current value.
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { ResetToInitialState(); }

private:
    SaveEvent* _saveEvent = nullptr;
    platform::LocalizedString _defaultValue;
    platform::LocalizedString _runtimeValue;
};

} // namespace quelvar
