#pragma once

#include "survival/items/ItemVisibility.h"

namespace quelvar {

class SuitSystemView;

// The armour stand: with the suit aboard the item shows as usual; while the
// suit is away the stand's own looks show it, or the empty stand.
class ArmorVisibility : public ItemVisibility {
public:
    struct ArmorLinks {
        platform::Weak<quelvar::SuitSystemView> Suit;
        // Entry 0 is the empty stand; entry k the item at level k.
        std::vector<SurvivalItemSceneReference> ItemContainersWithoutSuitSystemOn;
        platform::Weak<platform::SceneObject> ArmorWithSuit;
        platform::Weak<platform::SceneObject> ArmorWithoutSuit;
    };

    ArmorVisibility(Links links, ArmorLinks armor)
        : ItemVisibility(std::move(links)), _armor(std::move(armor)) {}

    void SetItemVisibilityWithoutSuitSystemOn(bool active) const;

protected:
    void RefreshDisplay() override;

private:
    ArmorLinks _armor;
};

} // namespace quelvar
