#pragma once

#include "core/base/TZBehaviour.h"
#include "graph/runtime/EndOfDayManagerService.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "survival/daycycle/NightViews.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quelvar {

class CustomEndOfDayProcessingRegistrationData;
class EndOfDayListenerList;
class GlobalBoolVariable;
class GlobalLocalizedStringVariable;
class GlobalStringVariable;
class LoadingObscurerController;
class MusicManager;
class PlanetDeck;
class RationingListenerList;
class RationingManager;
class Scheduler;
class SurvivalData;

namespace platform {
class Label;
class Widget;
} // namespace platform

// The day display's clock, as the day transition turns it.
class IDayClock {
public:
    // The day before the current one, while the curtain is up.
    virtual void UpdateClockBack() = 0;
    // Turns to the current day once the curtain is down.
    virtual void SpinClocks() = 0;

protected:
    ~IDayClock() = default;
};

struct EndOfDayManagerSettings {
    SurvivalData* Data = nullptr;
    EndOfDayListenerList* ListenerList = nullptr;
    Scheduler* MainScheduler = nullptr;
    platform::Weak<LoadingObscurerController> Obscurer;
    platform::Weak<platform::Label> ObscurerText;
    platform::Weak<IDayCaptionFade> Text;
    platform::Weak<platform::Widget> PauseButton;
    // The planet the ship is at, as the expedition data knows it; none in space.
    std::function<PlanetDeck*()> CurrentPlanet;
    platform::Weak<quelvar::MusicManager> SurvivalMusicManager;
    // Plays the landing on the night the ship reaches a planet.
    platform::Weak<IPlanetLandingView> PlanetLanding;
    // The computer lamps' update, run with the night's visuals.
    EndOfDayListenerList::OnEndOfDay ComputerLampsUpdate;
    quelvar::RationingListenerList* RationingListenerList = nullptr;
    GlobalLocalizedStringVariable* DayTitleVariable = nullptr;
    GlobalBoolVariable* DayTitleReplacesDayNumberVariable = nullptr;
    GlobalStringVariable* CustomDayNumberStringVariable = nullptr;
    GlobalBoolVariable* CustomDayNumberStringSetVariable = nullptr;
    GlobalBoolVariable* IsSurvivalInteractable = nullptr;
    std::string TextDay = "DAY_CAPTION";
    std::string EndGameText;
    std::vector<CustomEndOfDayProcessingRegistrationData*> EventRegistrationData;
    float PostLoadingObscurerFadeoutDelay = 4;
    float TextDisplayTime = 1;
};

// Moves the survival phase from one day to the next: behind the scene's
// curtain it counts the day, advances it, runs the end-of-day pipeline,
// shows the caption and runs the day-started layer.
class EndOfDayManager : public TZBehaviour, public IEndOfDayManagerService {
public:
    static constexpr const char* SFX_BUS = "bus:/Master/SFX";
    static constexpr int32_t COMPUTER_LAMPS_PRIORITY = 2;
    static constexpr int32_t RATIONING_LISTENERS_PRIORITY = 3;
    static constexpr float BEFORE_TEXT_DELAY = 1;
    static constexpr float OBSCURER_SHOW_TIME = 1.5f;
    static constexpr float DAY_TITLE_DISPLAY_TIME = 1;

    explicit EndOfDayManager(EndOfDayManagerSettings settings) : _settings(std::move(settings)) {}

    // The live manager; none once it is destroyed.
    static EndOfDayManager* Instance() { return _instance.Get(); }
    // The scene's day display, held for as long as the lifetime token lives.
    void SetDayDisplayView(IDayClock& clock, std::weak_ptr<const void> lifetime) {
        _dayDisplayView = &clock;
        _dayDisplayLifetime = std::move(lifetime);
    }

    // Starts the night; a request while one runs is ignored.
    void EndOfDay();
    bool NightRunning() const { return _nightRunning; }
    int32_t AcutalDay() const override;
    RationingManager* GetRationingManager() const override { return _rationingManager.Get(); }
    // The scene's rationing manager, made after this manager; may stay unset.
    void SetRationingManager(platform::Weak<RationingManager> manager) {
        _rationingManager = std::move(manager);
    }
    quelvar::MusicManager* SurvivalMusicManager() const override {
        return _settings.SurvivalMusicManager.Get();
    }
    const EndOfDayManagerSettings& Settings() const { return _settings; }

protected:
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    static inline platform::Weak<EndOfDayManager> _instance;

    platform::Routine InitializeEndOfDay();
    platform::Routine ProcessEndOfDay(bool severalEvents);
    void AddLifetimeDayCounters() const;
    // The caption of a day number; the custom string is used once.
    std::string DayCaption(int32_t defaultDay);
    // Replaces the caption by the day title when one is set to.
    void ApplyDayTitleInsteadOfNumber(std::string& caption);
    platform::Routine ShowDayTitleAfterNumber();
    platform::Routine LandOnPlanet(bool severalEvents);
    platform::Routine Fade(bool in);
    platform::Routine Curtain(bool show);
    void SetCaption(const std::string& text);
    IDayClock* DayClock() const { return _dayDisplayLifetime.expired() ? nullptr : _dayDisplayView; }

    EndOfDayManagerSettings _settings;
    platform::Weak<RationingManager> _rationingManager;
    bool _nightRunning = false;
    IDayClock* _dayDisplayView = nullptr;
    std::weak_ptr<const void> _dayDisplayLifetime;
};

} // namespace quelvar
