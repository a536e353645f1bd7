#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"

#include <optional>
#include <string>

namespace quelvar {

class SaveEvent;

// A danger that expedition destinations can hold. A threat whose run-time
// flag is off is blocked; a new run starts from the authored flag.
class ExpeditionThreat : public TZAsset, public ISaveable {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }

    const std::string& StaticId() const { return _staticData.Id; }
    const platform::LocalizedString& NameTerm() const { return _staticData.Name; }
    const platform::LocalizedString& Description() const { return _staticData.Description; }
    std::optional<platform::Sprite> Icon() const { return _staticData.Icon.Get(); }

    bool Enabled() const { return _runtimeEnabled; }
    void SetEnabled(bool value) { _runtimeEnabled = value; }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    // The run-time flag as a new run has it.
    void ResetData() override { _runtimeEnabled = _staticData.Enabled; }

private:
    struct StaticData {
        std::string Id;
        AuthoredSprite Icon;
        platform::LocalizedString Name;
        platform::LocalizedString Description;
        bool Enabled = true;
    };

    SaveEvent* _saveEvent = nullptr;
    StaticData _staticData;
    bool _runtimeEnabled = true;
};

} // namespace quelvar
