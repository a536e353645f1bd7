#pragma once

namespace quelvar {

enum class GameResult { SURVIVED = 0, PERISHED = 1, NEUTRAL = 2 };

// How the last run ended, for the end scene.
struct EndGameInfo {
    GameResult Result = GameResult::SURVIVED;
    float LeftFood = 0;
    float LeftFuel = 0;
    int SurvivedDays = 0;
};

} // namespace quelvar
