#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/flow/SceneNames.h"
#include "platform/l10n/LocalizedString.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace quelvar {

class CharacterList;
class EndGameData;
class EndOfDayListenerList;
class GlobalBoolVariable;
class GlobalIntVariable;
class MusicManager;
class NodeFunction;

struct EndGameManagerSettings {
    std::string EndOfGameSceneName = SceneNames::END_OF_GAME;
    // Whether the ship is at a planet (none counts as space).
    std::function<bool()> IsOnPlanet;
    bool CheckCustomFunctionForEndgameCondition = false;
    NodeFunction* FunctionCheckingEndgameCondition = nullptr;
    EndGameData* Data = nullptr;
    CharacterList* Crew = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    platform::LocalizedString TheEndDayTitle;
    platform::Weak<quelvar::MusicManager> MusicManager;
    // The review prompt's flag and the count of won runs; optional.
    GlobalBoolVariable* ShouldCheckAskForRatingConditions = nullptr;
    GlobalIntVariable* TotalWonSurvivalsCount = nullptr;
};

// Ends the run: the nightly check of the captain (or an authored function), or
// an end-game node at once. Then, once the last journal closes, it brings the
// end-of-game scene in over the survival scene.
class EndGameManager : public TZBehaviourSingleton<EndGameManager> {
public:
    static constexpr int32_t END_DAY_ORDER = 4;
    static constexpr double SCENE_SETTLE_TIME = 0.5;

    explicit EndGameManager(EndGameManagerSettings settings) : _settings(std::move(settings)) {}

    // The instance, looked up when unset; none logs "No EndGameManager in scene!".
    static EndGameManager* Get();

    // Not saved: a reloaded survival scene checks the captain again.
    bool CheckCaptainStatusForEndgameCondition() const { return _checkCaptainStatusForEndgameCondition; }
    void SetCheckCaptainStatusForEndgameCondition(bool check) {
        _checkCaptainStatusForEndgameCondition = check;
    }

    EndGameData* GetEndGameData() const { return _settings.Data; }
    void OnEndDayVisual();
    void EndGame(bool won);
    void LoadEndGameScene();

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    void MarkEnding(bool won);
    platform::Routine LoadEndGameSceneRoutine();

    EndGameManagerSettings _settings;
    bool _checkCaptainStatusForEndgameCondition = true;
    bool _registered = false;
};

} // namespace quelvar
