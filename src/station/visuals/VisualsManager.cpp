/*
 * Keeps one manager reachable through a shared instance and passes refresh, hide and reset calls
 * on to the registered controllers. Controllers add and remove themselves, and the list holds them
 * weakly, so each pass skips those already gone. The manager also signs up with the end-of-day
 * list, when it has one, and signs off in teardown.
 */
#include "station/visuals/VisualsManager.h"

#include "platform/log/Log.h"
#include "platform/scene/Find.h"
#include "station/visuals/VisualsController.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <algorithm>
#include <string>

namespace quelvar {

namespace {

constexpr std::string_view SYSTEM_NAME = "VisualsManager";

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

} // namespace

VisualsManager* VisualsManager::Instance() {
    // The search runs only while no live instance is stored, so a controller may ask before the
    // manager has awoken.
    if (auto* instance = _instance.Get()) return instance;
    _instance = platform::FindFirst<VisualsManager>();
    if (!_instance) platform::Log::Warning(NO_MANAGER_WARNING);
    return _instance.Get();
}

void VisualsManager::CustomAwake() {
    // Instance() may already have stored this same object, so only a different one makes this a
    // duplicate.
    if (auto* other = _instance.Get(); other && other != this) {
        platform::Destroy(*this);
        return;
    }
    _instance = this;
    // Covers controllers that registered before the manager awoke.
    UpdateAllVisuals();
    if (_endOfDayListenerList)
        _endOfDayListenerList->RegisterOnEndOfDay(
            OnEndOfDay::Bind<&VisualsManager::RefreshVisualsStateRoutine>(*this),
            EndOfDayListenerList::VISUALS_LAYER, REFRESH_VISUALS_PRIORITY, std::string(SYSTEM_NAME), true);
}

void VisualsManager::CustomTeardown() {
    // A duplicate destroyed while awaking stops here; otherwise it would clear the instance that
    // belongs to the first manager.
    if (_instance.Get() != this) return;
    if (_endOfDayListenerList)
        _endOfDayListenerList->UnregisterOnEndOfDay(
            OnEndOfDay::Bind<&VisualsManager::RefreshVisualsStateRoutine>(*this),
            EndOfDayListenerList::VISUALS_LAYER);
    _instance.Reset();
}

void VisualsManager::RegisterVisualsController(VisualsController& controller) {
    const auto listed = std::find_if(_controllers.begin(), _controllers.end(),
                                     [&controller](const auto& entry) { return entry.Get() == &controller; });
    // Registering twice keeps a single entry, so a controller is refreshed once in each pass.
    if (listed == _controllers.end()) _controllers.emplace_back(&controller);
}

void VisualsManager::UnregisterVisualsController(VisualsController& controller) {
    std::erase_if(_controllers, [&controller](const auto& entry) { return entry.Get() == &controller; });
}

void VisualsManager::UpdateAllVisuals() {
    for (const auto& entry : _controllers)
        if (auto* controller = entry.Get()) controller->RefreshVisualsState();
}

void VisualsManager::HideAllVisuals() {
    for (const auto& entry : _controllers)
        if (auto* controller = entry.Get()) controller->HideVisuals();
}

// Only the data of props marked for it goes back to the default; the objects on screen follow when
// UpdateAllVisuals runs afterwards.
void VisualsManager::ResetAllVisuals() {
    for (const auto& entry : _controllers)
        if (auto* controller = entry.Get()) controller->ResetVisualsData();
}

} // namespace quelvar
