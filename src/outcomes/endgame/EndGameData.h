#pragma once

#include "core/base/TZAsset.h"

namespace quelvar {

// What the end-of-game check decided for the run.
struct EndGameRuntimeData {
    bool ShouldEndGame = false;
    bool IsWon = false;
};

// The run's end-game record. The end-of-game check marks it; the calendar,
// the autosave and the journal read whether the game ends.
class EndGameData : public TZAsset {
public:
    void Load(platform::AssetReader&) override {}

    EndGameRuntimeData& RuntimeData() { return _runtimeData; }
    bool ShouldEndGame() const { return _runtimeData.ShouldEndGame; }

private:
    EndGameRuntimeData _runtimeData;
};

} // namespace quelvar
