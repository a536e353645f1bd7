#pragma once

#include "core/base/TZAsset.h"
#include "core/save/ISaveable.h"
#include "platform/json/JsonRecord.h"

#include <cstdint>

namespace quelvar {

class SaveEvent;

// The save record of the survival phase's day and flags.
struct SurvivalDataWrapper {
    int32_t CurrentDay = 1;
    bool DailyEventResolved = false;
    bool LandedOnPlanet = false;

    QUELVAR_JSON_RECORD(SurvivalDataWrapper, CurrentDay, DailyEventResolved, LandedOnPlanet)
};

// The day being played and the day's flags; saved with the run.
class SurvivalData : public TZAsset, public ISaveable {
public:
    int32_t CurrentDay = 1;
    // Set when the player accepts the day's card, cleared when the cards are reset.
    bool DailyEventResolved = false;
    // The ship has already landed on the current planet.
    bool LandedOnPlanet = false;
    // The landing animation is due tonight. Not saved.
    bool ShouldLandOnPlanet = false;

    // A skip ordered and not yet applied by the calendar. Not saved, and a new game keeps it.
    int32_t DaysToSkip() const { return _daysToSkip; }
    void SetDaysToSkip(int32_t days) { _daysToSkip = days; }
    // The journal was opened today. Not saved.
    bool StarlogOpened() const { return _starlogOpened; }
    void SetStarlogOpened(bool opened) { _starlogOpened = opened; }

    // The number shown while a skip is pending.
    int32_t DisplayDay() const { return CurrentDay + _daysToSkip; }
    bool StarlogOpenedOnFirstDay() const { return _starlogOpened || CurrentDay > 1; }

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return Guid(); }
    void ResetData() override;

private:
    SaveEvent* _saveEvent = nullptr;
    int32_t _daysToSkip = 0;
    bool _starlogOpened = false;
};

} // namespace quelvar
