#pragma once

#include "core/base/TZAsset.h"
#include "core/flow/Poster.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quelvar {

class Character;
class DeckList;
class EndGameStatSet;
class Goal;
class ReportEvent;
class SaveEvent;

// A medal kind; medals are told apart by their asset names. Its pictures are sprite names.
class Medal : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::string& IconWhite() const { return _iconWhite; }
    const std::string& MenuIconNotAchieved() const { return _menuIconNotAchieved; }
    const std::string& MenuIconNormal() const { return _menuIconNormal; }
    const std::string& EndingIconNotAchieved() const { return _endingIconNotAchieved; }
    const std::string& EndingIconAchievedNow() const { return _endingIconAchievedNow; }

private:
    std::string _iconWhite;
    std::string _menuIconNotAchieved;
    std::string _menuIconNormal;
    std::string _endingIconNotAchieved;
    std::string _endingIconAchievedNow;
};

struct MedalReward {
    Goal* RewardGoal = nullptr;
    Medal* RewardMedal = nullptr;
    bool DisplayTextBold = false;
};

struct MedalRequirement {
    Medal* RequiredMedal = nullptr;
    int32_t Number = 0;
};

struct GoalMedal {
    std::string GoalName;
    bool IsAchieved = false;
    // Achieved before the current run began.
    bool PreviouslyAchieved = false;

    QUELVAR_JSON_RECORD(GoalMedal, GoalName, IsAchieved, PreviouslyAchieved)
};

struct MissionRuntimeData {
    std::vector<GoalMedal> Medals;

    QUELVAR_JSON_RECORD(MissionRuntimeData, Medals)
};

// Medal name -> count.
using MedalTable = std::map<std::string, int32_t, std::less<>>;

// A variant of the survival game: its start events and decks, its medal
// goals and the medal state kept between runs.
class Mission : public TZAsset, public ISaveable {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }
    std::string GuidPrefix() const override;

    const platform::LocalizedString& MissionName() const { return _name; }
    const platform::LocalizedString& Description() const { return _description; }
    // A sprite name.
    const std::string& Image() const { return _image; }
    const std::vector<MedalReward>& Goals() const { return _goals; }
    const std::vector<Goal*>& AdditionalGoals() const { return _additionalGoals; }
    const std::vector<MedalRequirement>& Requirements() const { return _requirements; }
    ReportEvent* ConfigureEvent() const { return _configureEvent; }
    ReportEvent* InitialEvent() const { return _initialEvent; }
    bool SetCaptainExternal() const { return _setCaptainExternal; }
    Character* Captain() const { return _captain; }
    DeckList* StartDecks() const { return _startDecks; }
    EndGameStatSet* StatSet() const { return _statSet; }
    const MissionRuntimeData& RuntimeData() const { return _runtimeData; }
    // The loading screen's poster while the mission runs; none when it has none.
    const quelvar::Poster* Poster() const { return _poster ? &*_poster : nullptr; }

    // Every not yet achieved medal entry named after the goal's asset.
    void UnlockMedal(const Goal& goal);
    MedalTable GetNumberOfAchievedMedals() const;
    bool IsUnlocked(const MedalTable& allMedals) const;
    // Marks the achieved medals as achieved before this run.
    void CheckMissionMedalStatus();

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override;

private:
    SaveEvent* _saveEvent = nullptr;
    platform::LocalizedString _name;
    platform::LocalizedString _description;
    std::string _image;
    std::vector<MedalReward> _goals;
    std::vector<Goal*> _additionalGoals;
    std::vector<MedalRequirement> _requirements;
    ReportEvent* _configureEvent = nullptr;
    ReportEvent* _initialEvent = nullptr;
    bool _setCaptainExternal = false;
    Character* _captain = nullptr;
    DeckList* _startDecks = nullptr;
    EndGameStatSet* _statSet = nullptr;
    MissionRuntimeData _runtimeData;
    std::optional<quelvar::Poster> _poster;
};

class MissionList : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;
    const std::vector<Mission*>& Missions() const { return _missions; }

private:
    std::vector<Mission*> _missions;
};

} // namespace quelvar
