#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace quelvar {

class GlobalBoolVariable;
class GlobalIntVariable;
class RateGamePanel;

// Offers the store review once, after enough won runs, shortly after the scene starts.
class AskForRatingManager : public platform::Component {
public:
    static constexpr int TOTAL_SURVIVALS_WON_TO_ASK_FOR_RATING = 3;
    static constexpr float SECONDS_BEFORE_ASKING = 2;

    GlobalBoolVariable* _canAskForRating = nullptr;
    // Set by the end of a run to whether it was won.
    GlobalBoolVariable* _shouldCheckAskConditions = nullptr;
    GlobalIntVariable* _totalSurvivalsWon = nullptr;
    GlobalIntVariable* _questionsCount = nullptr;
    platform::Weak<RateGamePanel> _askForRatingPanel;

    void CheckConditionsToAskForRating();

protected:
    void Start() override;

private:
    platform::Routine CheckAfterDelay();
};

} // namespace quelvar
