/*
 * Holds the callbacks of the night and of the day's start, grouped by layer name and sorted by
 * order within each layer. Registration creates the layers if needed, finds the one named and
 * inserts the entry; the notify methods then walk the fixed layer lists and pass each layer to
 * RunLayer. Both kinds of listener share the lookup and the run loop through templates. A callback
 * that throws is logged and the next one still runs, while an unknown layer name throws to the
 * caller.
 */
#include "survival/pipeline/EndOfDayListenerList.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <exception>

namespace quelvar {

using platform::Log;

// The sequence written here is the sequence in which the night runs, so moving a name changes
// which systems see the results of others.
EndOfDayListenerList::EndOfDayListenerList()
    : _layersOrder{std::string(END_GAME_LAYER),       std::string(PRE_EVENTS_SYSTEM_LAYER),
                   std::string(REPORT_EVENTS_LAYER),  std::string(UPDATE_LAYER),
                   std::string(SYSTEM_EVENTS_LAYER),  std::string(GOAL_SYSTEM_LAYER),
                   std::string(PREPARE_SYSTEM_LAYER), std::string(ACTION_EVENTS_LAYER),
                   std::string(VISUALS_LAYER),        std::string(RESET_LAYER)},
      _dayStartedLayersOrder{std::string(CHANGE_FINISHED)} {}

// Nothing of the pipeline is authored.
void EndOfDayListenerList::Load(platform::AssetReader&) {}

void EndOfDayListenerList::OnEnable() {
    // Layers that already exist are left alone, so enabling the list after systems have registered
    // keeps their entries.
    if (_eodListeners.empty()) CreateListenerLayers();
}

void EndOfDayListenerList::CreateListenerLayers() {
    for (const auto& layer : _layersOrder)
        _eodListeners.try_emplace(layer);
    for (const auto& layer : _dayStartedLayersOrder)
        _dayStartedListeners.try_emplace(layer);
}

template <typename Listener>
std::vector<Listener>&
EndOfDayListenerList::LayerOf(std::map<std::string, std::vector<Listener>, std::less<>>& listeners,
                              std::string_view layer) {
    // The map's std::less<> comparator allows a search by string_view without building a string.
    const auto found = listeners.find(layer);
    if (found == listeners.end()) {
        throw platform::EngineException("There is no end-of-day pipeline layer " + std::string(layer));
    }
    return found->second;
}

void EndOfDayListenerList::RegisterOnEndOfDay(OnEndOfDay method, std::string_view layer, int32_t order,
                                              std::string systemName, bool forceOrder) {
    if (_eodListeners.empty()) CreateListenerLayers();
    auto& listeners = LayerOf(_eodListeners, layer);
    // This test must come before the push, which moves systemName away. A refused callback is
    // simply not added, and the caller learns of it only through the log.
    if (!forceOrder && IsMethodAlreadyRegistered(systemName, layer, order)) return;
    listeners.push_back({order, std::move(method), std::move(systemName)});
    // The sort is stable, so equal orders keep their registration sequence: with entries at 5 and
    // 10, a forced one at 5 lands between them.
    std::stable_sort(listeners.begin(), listeners.end());
}

// Only the order decides, not the name or the callback: one system may register twice in a layer
// at different orders, and two systems clash at the same one.
bool EndOfDayListenerList::IsMethodAlreadyRegistered(std::string_view systemName, std::string_view layer,
                                                     int32_t order) {
    for (const auto& listener : LayerOf(_eodListeners, layer)) {
        // An entry whose registrar is gone no longer holds its order.
        if (listener.Order != order || !listener.Listener.IsAlive()) continue;
        Log::Error(
            "RegisterEndOfDay: There already is a method: {0} on layer {1} with order {2} but you're trying "
            "to register method {3} in the same order. This method will not be registered.",
            listener.SystemName, layer, order, systemName);
        return true;
    }
    return false;
}

void EndOfDayListenerList::UnregisterOnEndOfDay(const OnEndOfDay& method, std::string_view layer) {
    // The layers must exist by now, since unlike registration this does not create them and
    // LayerOf throws for a missing one.
    std::erase_if(LayerOf(_eodListeners, layer),
                  [&method](const EndOfDayListener& listener) { return listener.Listener == method; });
}

void EndOfDayListenerList::RegisterOnDayStarted(OnDayStarted method, std::string_view layer, int32_t order) {
    if (_dayStartedListeners.empty()) CreateListenerLayers();
    auto& listeners = LayerOf(_dayStartedListeners, layer);
    // No order is refused here; entries with equal orders run in the sequence they were
    // registered.
    listeners.push_back({order, std::move(method)});
    std::stable_sort(listeners.begin(), listeners.end());
}

void EndOfDayListenerList::UnregisterOnDayStarted(const OnDayStarted& method, std::string_view layer) {
    std::erase_if(LayerOf(_dayStartedListeners, layer),
                  [&method](const DayStartedListener& listener) { return listener.Listener == method; });
}

template <typename Listener> void EndOfDayListenerList::RunLayer(const std::vector<Listener>& layer) {
    // The length is read again before every step, so entries added or removed
    // by a callback count at once.
    for (size_t position = 0; position < layer.size(); ++position) {
        // A copy, since the callback may remove its own entry.
        const auto listener = layer[position].Listener;
        // Entries whose registrar is gone stay in the list and are passed over here.
        if (!listener.IsAlive()) continue;
        // One failing system must not cut the night short, nor leave the day
        // started half-way with the station's click-away block still raised.
        try {
            listener();
        } catch (...) {
            const std::string message = platform::MessageOf(std::current_exception());
            Log::Error(message.empty() ? "An end-of-day callback failed" : message);
        }
    }
}

platform::Routine EndOfDayListenerList::NotifyEndOfDay() {
    if (!_eodListeners.empty()) {
        // The run follows the order list because the map sorts its layers by name, which would put
        // ActionEvents before EndGame.
        for (const auto& layer : _layersOrder)
            RunLayer(LayerOf(_eodListeners, layer));
    }
    // This makes the function a coroutine; with no co_await above it, nothing can suspend between
    // two layers.
    co_return;
}

void EndOfDayListenerList::NotifyDayStarted() {
    if (_dayStartedListeners.empty()) return;
    for (const auto& layer : _dayStartedLayersOrder)
        RunLayer(LayerOf(_dayStartedListeners, layer));
}

void EndOfDayListenerList::UpdateVisualLayer() {
    if (_eodListeners.empty()) return;
    // Runs the visuals alone, outside the night, with the same entries that NotifyEndOfDay runs in
    // their turn.
    RunLayer(LayerOf(_eodListeners, VISUALS_LAYER));
}

} // namespace quelvar
