#pragma once

#include "core/base/TZAsset.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quelvar {

class EndOfDayListenerList;
class ReportEvent;

// The pipeline layers a designer may put a step on.
enum class EndOfDayProcessingSlot : int32_t {
    Update = 0,
    SystemEvents = 1,
    Reset = 2,
    PrepareSystemLayer = 3,
    GoalLayer = 4,
    EndGameLayer = 5,
};

// A night step made of data: at its layer and order in the end-of-day
// pipeline, its report event runs once.
class CustomEndOfDayProcessingRegistrationData : public TZAsset {
public:
    // The layer a slot selects; none for a value outside the six.
    static std::optional<std::string_view> LayerOf(EndOfDayProcessingSlot slot);

    EndOfDayProcessingSlot ProcessingSlot() const { return _processingSlot; }
    int32_t Priority() const { return _priority; }
    ReportEvent* EventToRun() const { return _eventToRun; }

    // A priority of at least 0 and an event.
    bool IsValid() const;
    // Unforced, so a priority already taken in the layer is refused. A slot
    // outside the six logs an error and registers nothing.
    void RegisterInEndOfDayListenerList(EndOfDayListenerList& list);
    void UnregisterFromEndOfDayListenerList(EndOfDayListenerList& list);
    // Runs the event one step.
    void EndOfDayCustomProcessing();

    void Load(platform::AssetReader& reader) override;

private:
    // The slot's layer; logs the error of a slot outside the six.
    std::optional<std::string_view> LayerOfSlot() const;

    EndOfDayProcessingSlot _processingSlot = EndOfDayProcessingSlot::Update;
    int32_t _priority = 0;
    ReportEvent* _eventToRun = nullptr;
};

} // namespace quelvar
