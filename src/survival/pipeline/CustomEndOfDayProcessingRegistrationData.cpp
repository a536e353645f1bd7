/*
 * Turns an authored slot, priority and event into an entry of the end-of-day pipeline. Load fills
 * the three fields, registration translates the slot to a layer name and hands the list a callback
 * bound to this object, and the list later calls that callback to run the event. Unregistering
 * repeats the same translation and binding to find the entry again.
 */
#include "survival/pipeline/CustomEndOfDayProcessingRegistrationData.h"

#include "graph/events/SingleGraphEvents.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/pipeline/EndOfDayListenerList.h"

namespace quelvar {

using Slot = EndOfDayProcessingSlot;

namespace {

// Registering and unregistering both bind here, so the two delegates compare equal and the list
// can find the entry to remove.
EndOfDayListenerList::OnEndOfDay Callback(CustomEndOfDayProcessingRegistrationData& data) {
    return EndOfDayListenerList::OnEndOfDay::Bind<
        &CustomEndOfDayProcessingRegistrationData::EndOfDayCustomProcessing>(data);
}

} // namespace

std::optional<std::string_view> CustomEndOfDayProcessingRegistrationData::LayerOf(Slot slot) {
    switch (slot) {
    case Slot::Update:
        return EndOfDayListenerList::UPDATE_LAYER;
    case Slot::SystemEvents:
        return EndOfDayListenerList::SYSTEM_EVENTS_LAYER;
    case Slot::Reset:
        return EndOfDayListenerList::RESET_LAYER;
    case Slot::PrepareSystemLayer:
        return EndOfDayListenerList::PREPARE_SYSTEM_LAYER;
    case Slot::GoalLayer:
        return EndOfDayListenerList::GOAL_SYSTEM_LAYER;
    case Slot::EndGameLayer:
        return EndOfDayListenerList::END_GAME_LAYER;
    }
    // Reached when Load has cast a number that no enumerator has, for example 6.
    return std::nullopt;
}

bool CustomEndOfDayProcessingRegistrationData::IsValid() const {
    return _priority >= 0 && _eventToRun;
}

std::optional<std::string_view> CustomEndOfDayProcessingRegistrationData::LayerOfSlot() const {
    const auto layer = LayerOf(_processingSlot);
    if (!layer)
        platform::Log::Error("Illegal ProcessingSlot set in CustomEndOfDayProcessingRegistrationData " +
                             Name());
    return layer;
}

void CustomEndOfDayProcessingRegistrationData::RegisterInEndOfDayListenerList(EndOfDayListenerList& list) {
    if (const auto layer = LayerOfSlot()) list.RegisterOnEndOfDay(Callback(*this), *layer, _priority, Name());
}

void CustomEndOfDayProcessingRegistrationData::UnregisterFromEndOfDayListenerList(
    EndOfDayListenerList& list) {
    // Searches the layer of the present slot, so the slot must not change between registering and
    // unregistering, or the old entry stays in its former layer.
    if (const auto layer = LayerOfSlot()) list.UnregisterOnEndOfDay(Callback(*this), *layer);
}

void CustomEndOfDayProcessingRegistrationData::EndOfDayCustomProcessing() {
    // Without an event the step passes silently.
    if (_eventToRun) _eventToRun->Run();
}

void CustomEndOfDayProcessingRegistrationData::Load(platform::AssetReader& reader) {
    // Read as a plain number: a slot outside the six is the registration's error to report.
    _processingSlot = static_cast<Slot>(reader.Optional<int32_t>("ProcessingSlot"));
    _priority = reader.Optional<int32_t>("Priority");
    reader.Reference("EventToRun", _eventToRun);
}

} // namespace quelvar
