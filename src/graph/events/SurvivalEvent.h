#pragma once

#include "graph/events/QuelvarEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

class ConditionEvent;
class EventTag;

// The day's event: drawn from the decks, then run three times (preparation,
// action, report); afterwards ready to be drawn again unless its end state
// took it out of the decks.
class SurvivalEvent : public QuelvarEvent {
public:
    // The state of the event in the decks.
    enum class EEventState : int32_t { NONE = 0, ACTIVE = 1, DISCARDED = 2, JUNKED = 3 };

    // Files older than this hold no trustworthy executed and successful flags.
    static constexpr int FIRST_SAVE_VERSION_WITH_EVENT_FLAGS = 4;
    static constexpr const char* CONDITIONS_AND_TAGS_ERROR =
        "Event '{0}' is using both ConditionEvents and EventTags! This is forbidden!";

    EEventState StartState() const { return _startState; }
    EEventState EndState() const { return _endState; }
    const std::vector<EventTag*>& Tags() const { return _tags; }
    const std::vector<ConditionEvent*>& ConditionEvents() const { return _conditionEvents; }

    EEventState CurrentState() const { return _currentState; }
    void SetCurrentState(EEventState state) { _currentState = state; }
    // The preparation graph has run without failing.
    bool WasEventExecuted() const { return _wasEventExecuted; }
    // The player's decision went the event's way; decision result nodes set it.
    bool WasEventSuccessful() const { return _wasEventSuccessful; }
    void SetWasEventSuccessful(bool successful) { _wasEventSuccessful = successful; }

    // Runs the condition events in order until one yields false; true when
    // all pass or there are none. Each learns first whether the draw is for a
    // scheduled day.
    bool CanBeDrawn(bool isScheduled);

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void ResetData() override;

protected:
    void SetInitialPhase() override;
    void UpdateCurrentPhase() override;
    void Execute() override;

private:
    EEventState _startState = EEventState::ACTIVE;
    EEventState _endState = EEventState::JUNKED;
    std::vector<EventTag*> _tags;
    std::vector<ConditionEvent*> _conditionEvents;
    EEventState _currentState = EEventState::NONE;
    bool _wasEventExecuted = false;
    bool _wasEventSuccessful = true;
};

} // namespace quelvar
