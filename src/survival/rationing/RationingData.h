#pragma once

#include "platform/assets/DataAsset.h"
#include "survival/rationing/Ration.h"

#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class IItem;

// The day's rations in the order they were made; an item goes to a member at
// most once a day. Not saved: a loaded run starts its day without rations.
class RationingData : public platform::DataAsset {
public:
    static constexpr const char* NOT_RATIONABLE_ERROR =
        "Cannot ration an IItem that isn't a Remedium nor ConsumableRemedium";

    void Load(platform::AssetReader&) override {}

    const std::vector<Ration>& Rations() const { return _rations; }

    void Reset() { _rations.clear(); }
    void ResetRationingData() { _rations.clear(); }

    bool IsItemRationedForCharacter(const Character& character, std::string_view itemId) const;
    bool IsItemRationedForAnyone(std::string_view itemId) const;
    // Does nothing when the member already has the item; throws
    // std::invalid_argument for an item that is neither a consumable nor a remedy.
    void RationItemForCharacter(Character& character, IItem& item);
    void UnrationItemFromCharacter(const Character& character, std::string_view itemId);
    // The consume ratios of every ration of that consumable.
    float GetPlannedConsumptionForRationingOnly(std::string_view consumableId) const;

private:
    std::vector<Ration> _rations;
};

} // namespace quelvar
