/*
 * Declares an achievement asset that can also be saved, and an asset that lists achievements. The
 * identifiers, texts and icon are filled by Load and only read afterwards, while the achieved flag
 * changes during play through the setters, a loaded save or a reset.
 */
#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/crew/AuthoredSprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class SaveEvent;

// One achievement: its identifiers on the stores, its texts and its saved
// local flag, which only a reset of its save event clears.
class Achievement : public TZAsset, public ISaveable {
public:
    static constexpr std::string_view ACHIEVEMENT_PREFIX = "achievement";

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
    std::string GuidPrefix() const override { return std::string(ACHIEVEMENT_PREFIX); }

    // The identifier reported to the service; only this store's is used.
    const std::string& AchievementId() const { return _androidID; }
    const std::string& SteamId() const { return _steamID; }
    const platform::LocalizedString& Title() const { return _title; }
    const platform::LocalizedString& Description() const { return _description; }
    const AuthoredSprite& Icon() const { return _icon; }
    bool IsAchieved() const { return _isAchieved; }
    SaveEvent* AchievementSaveEvent() const { return _saveEvent; }

    // Changes the local flag alone and tells the service nothing;
    // AchievementsSystem::UnlockAchievement does both.
    void SetAsAchieved() { _isAchieved = true; }
    void SetAsNotAchieved() { _isAchieved = false; }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    // The save identity is the asset's guid, not one of the store identifiers.
    std::string ID() const override { return Guid(); }
    void ResetData() override { _isAchieved = false; }

private:
    // May be null; Register and Unregister both check for it.
    SaveEvent* _saveEvent = nullptr;
    std::string _steamID;
    std::string _playstationID;
    std::string _xboxID;
    // The identifier AchievementId() returns, and so the one used both to report and to match the
    // service's entries.
    std::string _androidID;
    std::string _iosID;
    platform::LocalizedString _title;
    platform::LocalizedString _description;
    AuthoredSprite _icon;
    bool _isAchieved = false;
};

// Holds pointers to achievements loaded as assets of their own, filled in one go by Load.
class AchievementList : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::vector<Achievement*>& Achievements() const { return _achievements; }

private:
    std::vector<Achievement*> _achievements;
};

} // namespace quelvar
