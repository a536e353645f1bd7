#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/loop/Routine.h"
#include "survival/pipeline/EndOfDayListener.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

// The end-of-day pipeline: systems put callbacks on named layers at an
// integer order; the day cycle runs the layers in their fixed order, each by
// ascending order, all within one frame. Nothing of it is saved.
class EndOfDayListenerList : public platform::DataAsset {
public:
    using OnEndOfDay = platform::Delegate<void()>;
    using OnDayStarted = platform::Delegate<void()>;

    static constexpr std::string_view END_GAME_LAYER = "EndGame";
    static constexpr std::string_view PRE_EVENTS_SYSTEM_LAYER = "PreEventSystems";
    static constexpr std::string_view REPORT_EVENTS_LAYER = "ReportEvents";
    static constexpr std::string_view UPDATE_LAYER = "Update";
    static constexpr std::string_view SYSTEM_EVENTS_LAYER = "SystemEvents";
    static constexpr std::string_view GOAL_SYSTEM_LAYER = "Goals";
    static constexpr std::string_view PREPARE_SYSTEM_LAYER = "PrepareSystem";
    static constexpr std::string_view ACTION_EVENTS_LAYER = "ActionEvents";
    static constexpr std::string_view VISUALS_LAYER = "Visuals";
    static constexpr std::string_view RESET_LAYER = "Reset";
    static constexpr std::string_view CHANGE_FINISHED = "ChangeFinished";

    EndOfDayListenerList();

    void Load(platform::AssetReader& reader) override;
    void OnEnable() override;

    // Refused with an error when the order is taken in the layer, unless forced.
    // An unknown layer throws.
    void RegisterOnEndOfDay(OnEndOfDay method, std::string_view layer, int32_t order, std::string systemName,
                            bool forceOrder = false);
    // Removes every entry of the layer whose callback equals the given one.
    void UnregisterOnEndOfDay(const OnEndOfDay& method, std::string_view layer);
    void RegisterOnDayStarted(OnDayStarted method, std::string_view layer, int32_t order);
    void UnregisterOnDayStarted(const OnDayStarted& method, std::string_view layer);

    // A routine that runs every end-of-day layer in its first step and never
    // waits, so the whole night passes within the frame that starts it.
    platform::Routine NotifyEndOfDay();
    void NotifyDayStarted();
    void UpdateVisualLayer();

private:
    // The refusal test of unforced registrations; logs the refusal.
    bool IsMethodAlreadyRegistered(std::string_view systemName, std::string_view layer, int32_t order);
    void CreateListenerLayers();
    template <typename Listener>
    static std::vector<Listener>&
    LayerOf(std::map<std::string, std::vector<Listener>, std::less<>>& listeners, std::string_view layer);
    template <typename Listener> static void RunLayer(const std::vector<Listener>& layer);

    std::vector<std::string> _layersOrder;
    std::vector<std::string> _dayStartedLayersOrder;
    std::map<std::string, std::vector<EndOfDayListener>, std::less<>> _eodListeners;
    std::map<std::string, std::vector<DayStartedListener>, std::less<>> _dayStartedListeners;
};

} // namespace quelvar
