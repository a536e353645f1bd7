#pragma once

#include "graph/events/QuelvarEvent.h"

#include <cstdint>
#include <string>

namespace quelvar {

class GlobalIntVariable;

// The event of an expedition destination: its start graph runs on the day
// the expedition leaves, its return evaluation and end graphs on the day it
// comes back (all in one run for an expedition of length 0). It never
// finishes: after each expedition it is ready for the next.
class ExpeditionEvent : public QuelvarEvent {
public:
    enum class EExpeditionStatus : int32_t { NONE = 0, BEGIN = 1, END = 2 };

    static constexpr int32_t FALLBACK_MINIMUM_DAYS_AWAY = 1;
    static constexpr int32_t FALLBACK_MAXIMUM_DAYS_AWAY = 3;

    // The authored bounds of the expedition's length, never below 0; an unset
    // bound logs a warning and falls back.
    int32_t MinimumDaysAway() const;
    int32_t MaximumDaysAway() const;

    EExpeditionStatus ExpeditionStatus() const { return _expeditionStatus; }
    int32_t ExpeditionLength() const { return _expeditionLength; }
    // Stored clamped at 0.
    void SetExpeditionLength(int32_t days);

    bool ReturnEvaluated() const { return _returnEvaluated; }
    void SetReturnEvaluated(bool evaluated) { _returnEvaluated = evaluated; }
    bool CharacterReturned() const { return _characterReturned; }
    void SetCharacterReturned(bool returned) { _characterReturned = returned; }
    bool WasEventExecuted() const { return _wasEventExecuted; }
    bool WasEventSuccessful() const { return _wasEventSuccessful; }
    void SetWasEventSuccessful(bool successful) { _wasEventSuccessful = successful; }

    void Load(platform::AssetReader& reader) override;

    std::string Serialize() const override;
    void Deserialize(const std::string& jsonData) override;
    void ResetData() override;

protected:
    void SetInitialPhase() override;
    void BeginEvent() override;
    void Execute() override;
    void UpdateCurrentPhase() override;

private:
    void EndExpedition();

    GlobalIntVariable* _minimumDaysAway = nullptr;
    GlobalIntVariable* _maximumDaysAway = nullptr;
    EExpeditionStatus _expeditionStatus = EExpeditionStatus::BEGIN;
    int32_t _expeditionLength = 0;
    bool _returnEvaluated = false;
    bool _characterReturned = false;
    bool _wasEventExecuted = false;
    bool _wasEventSuccessful = true;
};

} // namespace quelvar
