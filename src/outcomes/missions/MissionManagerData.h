#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "outcomes/missions/Mission.h"

#include <string>
#include <vector>

namespace quelvar {

class SaveEvent;

// The missions of the game and the current one, kept between scenes.
class MissionManagerData : public TZAsset, public ISaveable {
public:
    // Files of this version and later start without a current mission: the menu chooses it.
    static constexpr int NO_DEFAULT_MISSION_SAVE_VERSION = 3;

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override { Unregister(); }
    std::string GuidPrefix() const override;

    Mission* SurvivalMission() const { return _survivalMission; }
    Mission* CurrentMission() const { return _currentMission; }
    void SetCurrentMission(Mission* mission) { _currentMission = mission; }
    // A mission other than the plain survival mission is current.
    bool IsMissionOngoing() const { return _currentMission && _currentMission != _survivalMission; }

    MedalTable GetMedalsStats() const;
    MedalTable GetTotalMedalsCount() const;
    std::vector<Mission*> GetAllMissions() const;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override;

private:
    SaveEvent* _saveEvent = nullptr;
    std::vector<MissionList*> _missionsLists;
    Mission* _survivalMission = nullptr;
    Mission* _currentMission = nullptr;
};

} // namespace quelvar
