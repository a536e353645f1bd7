#pragma once

#include "core/base/TZAsset.h"
#include "platform/l10n/LocalizedString.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

class GlobalIntVariable;

enum class EndGameStatValueType : int32_t {
    SoupConsumed = 0,
    MedkitsUsed = 1,
    SockPuppetsUsed = 2,
    SuccessfulExpeditions = 3,
    LocationsDiscovered = 4,
    ItemsCollectedOnExpeditions = 5,
    ItemsCrafted = 6,
    ItemsUpgraded = 7,
    ItemsRecycled = 8,
    Variable = 9,
    WaterConsumed = 10,
    DaysSurvived = 11,
    YesDecisions = 12,
    NoDecisions = 13,
};

// One row of the end-of-game statistics: which figure of the run journal it
// shows, or the value of a graph variable.
class EndGameStat : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const platform::LocalizedString& StatName() const { return _statName; }
    EndGameStatValueType ValueType() const { return _valueType; }
    GlobalIntVariable* FirstValueVariable() const { return _firstValueVariable; }
    GlobalIntVariable* SecondValueVariable() const { return _secondValueVariable; }
    bool UsesSecondValueVariable() const { return _usesSecondValueVariable; }
    // Computed afresh from the current journal; empty without one.
    std::string StatValue() const;

private:
    platform::LocalizedString _statName;
    EndGameStatValueType _valueType = EndGameStatValueType::SoupConsumed;
    GlobalIntVariable* _firstValueVariable = nullptr;
    GlobalIntVariable* _secondValueVariable = nullptr;
    bool _usesSecondValueVariable = false;
};

// A mission's nine statistics rows and three section headings.
class EndGameStatSet : public TZAsset {
public:
    static constexpr size_t STAT_COUNT = 9;
    static constexpr size_t SECTION_COUNT = 3;

    void Load(platform::AssetReader& reader) override;

    // At most STAT_COUNT rows; a row may be none.
    const std::vector<EndGameStat*>& EndGameStats() const { return _endGameStats; }
    const std::array<platform::LocalizedString, SECTION_COUNT>& SectionNames() const { return _sectionNames; }

private:
    std::vector<EndGameStat*> _endGameStats;
    std::array<platform::LocalizedString, SECTION_COUNT> _sectionNames{};
};

} // namespace quelvar
