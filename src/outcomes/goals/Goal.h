#pragma once

#include "core/save/ISaveable.h"
#include "graph/model/NodeCanvas.h"
#include "platform/l10n/LocalizedString.h"
#include "survival/events/ReportPhaseCanvas.h"

#include <cstdint>
#include <string>

namespace quelvar {

class EndGameStat;
class ICurrentTerm;
class SaveEvent;

// A goal's graph and its saved achieved flag. The goal manager runs it from
// its start node; the graph marks the goal achieved or failed.
class Goal : public NodeCanvas, public ISaveable, public ReportPhaseCanvas {
public:
    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;
    void OnDisable() override;
    std::string GuidPrefix() const override;

    // Runs the graph from its "GE_StartNode"; without one nothing runs. A
    // node's failure reaches the caller.
    void ExecuteStart();

    int32_t Order() const { return _order; }
    void SetOrder(int32_t order) { _order = order; }
    int32_t Priority() const { return _priority; }
    bool IsVisible() const { return _isVisible; }
    // The goal's name: its tooltip term's current term while that has a text, else the goal
    // name. The asset's own Name() stays the asset name medals match.
    const platform::LocalizedString& DisplayName() const;
    const platform::LocalizedString& Description() const { return _goalDescription; }
    bool IsAchieved() const { return _isAchieved; }
    void SetIsAchieved(bool achieved) { _isAchieved = achieved; }
    EndGameStat* Stat() const { return _stat; }
    SaveEvent* GoalSaveEvent() const { return _saveEvent; }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override { _isAchieved = false; }

private:
    void WarnNoSaveEvent() const;

    SaveEvent* _saveEvent = nullptr;
    bool _isVisible = true;
    platform::LocalizedString _goalName;
    platform::LocalizedString _goalDescription;
    ICurrentTerm* _tooltipTerm = nullptr;
    bool _isAchieved = false;
    EndGameStat* _stat = nullptr;
    int32_t _priority = 0;
    int32_t _order = 0;
};

} // namespace quelvar
