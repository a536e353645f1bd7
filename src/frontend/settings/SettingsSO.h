#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "frontend/settings/GameSettings.h"
#include "sharing/microblog/MicroblogAccount.h"

#include <memory>

namespace quelvar {

class SaveEvent;

// The settings asset: the authored default record and the live one, a member
// of "settings". Loading the file replaces the live record object, so users
// reach it through RuntimeData() at each use and never keep it.
//
// The microblog tokens live in the protected credential storage: tokens found
// in a file are moved there when it is read and written empty from then on.
class SettingsSO : public TZAsset, public ISaveable, public IMicroblogAccountRecord {
public:
    static constexpr const char* TOKEN_NAME = "TWITTER_USER_TOKEN";
    static constexpr const char* TOKEN_SECRET_NAME = "TWITTER_USER_TOKEN_SECRET";

    SettingsSO();

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    const GameSettings& StaticData() const { return _staticData; }
    GameSettings& RuntimeData() { return *_runtimeData; }
    const GameSettings& RuntimeData() const { return *_runtimeData; }
    // For tests and scenes made in code.
    void SetSaveEvent(SaveEvent* saveEvent) { _saveEvent = saveEvent; }
    void SetStaticData(GameSettings defaults) { _staticData = std::move(defaults); }

    std::string Serialize() const override;
    // A fresh record with the constructor's defaults, overwritten by the text.
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    // The live record becomes a copy of the authored defaults.
    void ResetData() override;

    std::string UserId() const override { return RuntimeData().TWITTER_USER_ID; }
    std::string ScreenName() const override { return RuntimeData().TWITTER_USER_SCREEN_NAME; }
    // An empty user is the account cleared: its protected entries go too.
    void SetUser(const std::string& userId, const std::string& screenName) override;
    void SaveSettings(std::function<void()> done) override;

private:
    SaveEvent* _saveEvent = nullptr;
    GameSettings _staticData;
    std::unique_ptr<GameSettings> _runtimeData;
};

} // namespace quelvar
