#pragma once

#include "core/base/TZAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class CharacterStatus;

// The statuses known to the survival scene, found by identifier.
class CharacterStatusList : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::vector<CharacterStatus*>& Statuses() const { return _statuses; }
    // The first status with that Id, or none.
    CharacterStatus* GetAvailableCharacterStatus(std::string_view id) const;
    // Each status's Id followed by one blank, in list order.
    std::string ToString() const;

private:
    std::vector<CharacterStatus*> _statuses;
};

} // namespace quelvar
