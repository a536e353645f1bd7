/*
 * Holds player profiles, their unlocks and the collections that list them. The objects are linked
 * by plain pointers, which the classes here neither create nor delete, so clearing a list drops
 * the links and not the objects. Load fills an object from its asset, and ResetData works on the
 * copy in memory.
 */
#pragma once

#include "core/framework/DataObject.h"
#include "platform/json/JsonRecord.h"

#include <map>
#include <string>
#include <vector>

namespace quelvar::framework {

// One unlockable of a profile.
class UnlockData : public DataObject {
public:
    const std::string& Id() const { return _id; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool Unlocked() const { return _unlocked; }
    void SetUnlocked(bool unlocked) { _unlocked = unlocked; }

    // The id is kept, so the unlock can still be recognised after a reset. The flags return to the
    // same values Load uses for missing fields.
    void ResetData() override {
        _enabled = true;
        _unlocked = false;
    }
    void Load(platform::AssetReader& reader) override;

private:
    std::string _id;
    bool _enabled = true;
    bool _unlocked = false;
};

// An unlockable that is an achievement; nothing more.
class AchievementData : public UnlockData {};

// A list of unlocks that belongs to no particular profile.
class UnlockCollectionData : public DataObject {
public:
    const std::vector<UnlockData*>& Unlocks() const { return _unlocks; }

    void ResetData() override { _unlocks.clear(); }
    void Load(platform::AssetReader& reader) override;

private:
    std::vector<UnlockData*> _unlocks;
};

// A player's statistics; it keeps none yet, so reset, load and save do nothing.
class PlayerStatsData : public DataObject {
public:
    void ResetData() override {}
    void Load(platform::AssetReader&) override {}
};

// A player known by a game id and a system id.
class ProfileData : public DataObject {
public:
    const std::string& PlayerGameId() const { return _playerGameId; }
    void SetPlayerGameId(std::string id) { _playerGameId = std::move(id); }
    const std::string& PlayerSystemId() const { return _playerSystemId; }
    void SetPlayerSystemId(std::string id) { _playerSystemId = std::move(id); }
    const std::vector<UnlockData*>& Unlocks() const { return _unlocks; }
    // Null unless a statistics object has been linked, so check it before use.
    PlayerStatsData* Stats() const { return _stats; }
    // Named values of the profile, any JSON value each.
    std::map<std::string, platform::json::Json>& Values() { return _values; }

    // Statistics are reset in place and stay linked. Unlocks are only unlinked: their own flags
    // keep their values, which matters when another collection lists them too.
    void ResetData() override {
        _playerGameId.clear();
        _playerSystemId.clear();
        if (_stats) _stats->ResetData();
        _unlocks.clear();
        _values.clear();
    }
    void Load(platform::AssetReader& reader) override;

private:
    std::string _playerGameId;
    std::string _playerSystemId;
    PlayerStatsData* _stats = nullptr;
    std::map<std::string, platform::json::Json> _values;
    std::vector<UnlockData*> _unlocks;
};

// The list ProfileManager searches. Its order counts, because the first matching profile wins.
class ProfileCollectionData : public DataObject {
public:
    // Gives direct write access to the list; ProfileManager skips null entries when it searches.
    std::vector<ProfileData*>& Profiles() { return _profiles; }
    const std::vector<ProfileData*>& Profiles() const { return _profiles; }

    void ResetData() override { _profiles.clear(); }
    void Load(platform::AssetReader& reader) override;

private:
    std::vector<ProfileData*> _profiles;
};

} // namespace quelvar::framework
