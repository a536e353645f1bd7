#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"
#include "survival/items/CraftingOperation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class SaveEvent;
class SystemEvent;

// The authored settings every ship system has.
struct ShipSystemSettings {
    platform::LocalizedString Name;
    AuthoredSprite Icon;
    int MaxLevel = 1;
    SystemEvent* UpgradeEvent = nullptr;
    std::vector<CraftingOperation> UpgradeCosts;
    bool AvailableInCraftingDuringExpedition = false;

    // The expedition bay spells the last flag apart.
    void Load(platform::AssetReader& reader, std::string_view duringExpeditionField);
};

// A station system the workshop can upgrade and events can switch off, on
// and between levels. The kinds keep level and active flag in their saved
// run state; the rest is alike for all of them.
class ShipSystem : public TZAsset, public ISaveable {
public:
    void OnEnable() override { Register(); }

    const platform::LocalizedString& NameTerm() const { return Settings().Name; }
    // Its identifier is its asset identifier.
    const std::string& Id() const { return Guid(); }
    int SystemLevel() const { return LevelField(); }
    // Unchecked, as Upgrade and Downgrade.
    void SetSystemLevel(int level) { LevelField() = level; }
    bool IsUpgradable() const { return SystemLevel() < MaxLevel(); }
    // The packs' sprite of the authored name.
    std::optional<platform::Sprite> Icon() const { return Settings().Icon.Get(); }
    const std::string& IconName() const { return Settings().Icon.Name(); }
    SystemEvent* UpgradeEvent() const { return Settings().UpgradeEvent; }
    // Throws EngineException at a level the authored list does not cover.
    const CraftingOperation& GetUpgradeCostForCurrentLevel() const;
    // One entry per level the system can be upgraded from, level 1 first.
    const std::vector<CraftingOperation>& UpgradeCosts() const { return Settings().UpgradeCosts; }
    void Upgrade() { ++LevelField(); }
    bool IsAvailable() const { return ActiveField(); }
    void SetIsAvailable(bool active) { ActiveField() = active; }
    virtual void SetDisabledReason(const platform::LocalizedString& title,
                                   const platform::LocalizedString& reason) = 0;
    void Downgrade() { --LevelField(); }
    int MaxLevel() const { return Settings().MaxLevel; }
    virtual bool IsFocusedByDesign() const { return false; }
    bool AvailableInCraftingDuringExpedition() const {
        return Settings().AvailableInCraftingDuringExpedition;
    }

    std::string ID() const override { return Guid(); }
    void Register() override;
    void Unregister() override;

protected:
    virtual const ShipSystemSettings& Settings() const = 0;
    virtual int& LevelField() = 0;
    virtual bool& ActiveField() = 0;
    int LevelField() const { return const_cast<ShipSystem&>(*this).LevelField(); }
    bool ActiveField() const { return const_cast<ShipSystem&>(*this).ActiveField(); }
    // The file the system registers with.
    SaveEvent* _saveEvent = nullptr;
};

// The blocked panel's two texts of the workshop and the expedition bay; an
// empty one given falls back to the authored default.
struct BlockedPanelTerms {
    platform::LocalizedString Title;
    platform::LocalizedString Description;

    void Set(const platform::LocalizedString& title, const platform::LocalizedString& reason,
             const BlockedPanelTerms& defaults);
};

} // namespace quelvar
