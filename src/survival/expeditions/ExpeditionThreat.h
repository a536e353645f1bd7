#pragma once

#include "core/base/TZAsset.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"

#include <optional>
#include <string>

namespace quelvar {

// A danger that expedition destinations can hold. A threat whose run-time
// flag is off is blocked; a new run starts from the authored flag.
class ExpeditionThreat : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::string& StaticId() const { return _staticData.Id; }
    const platform::LocalizedString& NameTerm() const { return _staticData.Name; }
    const platform::LocalizedString& Description() const { return _staticData.Description; }
    std::optional<platform::Sprite> Icon() const { return _staticData.Icon.Get(); }

    bool Enabled() const { return _runtimeEnabled; }
    void SetEnabled(bool value) { _runtimeEnabled = value; }
    // The run-time flag as a new run has it.
    void ResetData() { _runtimeEnabled = _staticData.Enabled; }

private:
    struct StaticData {
        std::string Id;
        AuthoredSprite Icon;
        platform::LocalizedString Name;
        platform::LocalizedString Description;
        bool Enabled = true;
    };

    StaticData _staticData;
    bool _runtimeEnabled = true;
};

} // namespace quelvar
