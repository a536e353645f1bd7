/*
 * Carries the survival scene through its opening and through each night. Waking adds the listeners
 * to the end-of-day pipeline and teardown takes them out again; starting drops the curtain over
 * the scene and shows the first caption. A request to end the day starts one long routine that
 * awaits each step before the next: curtain, day count, pipeline, landing if due, caption, new
 * day. The caption variables are shared with the graphs and are used up as they are shown. A
 * missing view or setting skips its step, so the night still runs to its end.
 */
#include "survival/daycycle/EndOfDayManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingObscurerController.h"
#include "core/flow/RaycastCatcher.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Bus.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/ui/Label.h"
#include "survival/daycycle/DayRange.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/pipeline/CustomEndOfDayProcessingRegistrationData.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/scheduler/SchedulerManager.h"
#include "survival/stats/LifetimeStatKeys.h"
#include "survival/stats/StatsRecorder.h"

namespace quelvar {

using platform::Log;
using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

namespace {

// The localised text of a term, empty when it has none.
std::string Localized(const std::string& term) {
    // Callers read an empty result as "nothing to show", so an unset term and a term without a
    // translation are treated alike.
    if (term.empty()) return {};
    return platform::Localization::Instance().GetTranslation(term).value_or(std::string());
}

// The translated text is itself the format string and the day is its argument, so a custom caption
// can place the number where it likes.
std::string FormatDay(const std::string& term, int32_t day) {
    return Log::Format(Localized(term), day);
}

// Matches on the deck's name. Another planet gets an empty key, which tells the caller to leave
// out the per-planet counter.
std::string PlanetDaysKey(const PlanetDeck& planet) {
    if (planet.Name() == "Planet1") return std::string(LifetimeStatKeys::DAYS_ON_PLANET1);
    if (planet.Name() == "Planet2") return std::string(LifetimeStatKeys::DAYS_ON_PLANET2);
    if (planet.Name() == "Planet3") return std::string(LifetimeStatKeys::DAYS_ON_PLANET3);
    return {};
}

} // namespace

void EndOfDayManager::CustomAwake() {
    _instance = platform::Weak<EndOfDayManager>(this);
    // Graphs read the day through the seam as long as this manager is the one named.
    EndOfDayManagerService::Install(*this, LifetimeToken());
    // The service is installed before this test, so graphs can read the day even when there is no
    // pipeline to register with.
    auto* pipeline = _settings.ListenerList;
    if (!pipeline) return;
    if (_settings.ComputerLampsUpdate)
        pipeline->RegisterOnEndOfDay(_settings.ComputerLampsUpdate, EndOfDayListenerList::VISUALS_LAYER,
                                     COMPUTER_LAMPS_PRIORITY, "ComputerLampsListenerList");
    if (auto* rationing = _settings.RationingListenerList)
        pipeline->RegisterOnEndOfDay(
            OnEndOfDay::Bind<&RationingListenerList::UpdateRationingOnEndOfDay>(*rationing),
            EndOfDayListenerList::VISUALS_LAYER, RATIONING_LISTENERS_PRIORITY, "RationingListenerList");
    // Teardown filters the entries by the same test, so null or invalid ones are skipped on both
    // sides.
    for (auto* registration : _settings.EventRegistrationData)
        if (registration && registration->IsValid()) registration->RegisterInEndOfDayListenerList(*pipeline);
}

// Mirrors CustomAwake: each removal names the same callback and layer as its registration, so a
// change to one must be made in the other.
void EndOfDayManager::CustomTeardown() {
    EndOfDayManagerService::Uninstall(*this);
    auto* pipeline = _settings.ListenerList;
    if (!pipeline) return;
    if (_settings.ComputerLampsUpdate)
        pipeline->UnregisterOnEndOfDay(_settings.ComputerLampsUpdate, EndOfDayListenerList::VISUALS_LAYER);
    if (auto* rationing = _settings.RationingListenerList)
        pipeline->UnregisterOnEndOfDay(
            OnEndOfDay::Bind<&RationingListenerList::UpdateRationingOnEndOfDay>(*rationing),
            EndOfDayListenerList::VISUALS_LAYER);
    for (auto* registration : _settings.EventRegistrationData)
        if (registration && registration->IsValid())
            registration->UnregisterFromEndOfDayListenerList(*pipeline);
}

// The curtain goes up at once, without its animation, so the scene stays covered until
// InitializeEndOfDay lowers it.
void EndOfDayManager::CustomStart() {
    if (auto* curtain = _settings.Obscurer.Get()) curtain->InstantlyShowObscurer();
    StartRoutine(InitializeEndOfDay());
}

// Gives 0 without session data, a value below the first valid day.
int32_t EndOfDayManager::AcutalDay() const {
    return _settings.Data ? _settings.Data->CurrentDay : 0;
}

void EndOfDayManager::EndOfDay() {
    // The end-of-day button is disabled after one press; a second request
    // from elsewhere must not start a second night over the first.
    if (_nightRunning) {
        Log::Warning("The end of the day was asked for while the night runs; it is ignored");
        return;
    }
    // The calendar is asked before the night starts and the answer is passed by value, because the
    // pipeline moves the calendar while the routine still needs to know what kind of night it is.
    const auto* scheduler = _settings.MainScheduler;
    const auto* day = scheduler ? scheduler->CurrentScheduledDay() : nullptr;
    const bool severalEvents = day && day->HasSurvivalEventToCome();
    _nightRunning = true;
    // Only the end of the routine clears the flag otherwise, so a routine that fails to start must
    // give it back or later requests would all be ignored.
    if (!StartRoutine(ProcessEndOfDay(severalEvents))) _nightRunning = false;
}

platform::Routine EndOfDayManager::InitializeEndOfDay() {
    while (!SchedulerManager::Instance())
        co_await platform::NextFrame();
    // The instance is looked up again each frame, since it can go away during the wait; the wait
    // then simply ends.
    while (SchedulerManager::Instance() && !SchedulerManager::Instance()->FinishedStartingDay())
        co_await platform::NextFrame();

    std::string caption;
    // A missing variable counts as interactable, which leads to the ordinary day caption.
    const bool interactable = !_settings.IsSurvivalInteractable || _settings.IsSurvivalInteractable->Value;
    // The ending text needs both a non-interactable scene and a translation. On this path
    // DayCaption is not called, so a custom day string stays unused.
    if (!interactable && !Localized(_settings.EndGameText).empty()) {
        caption = Localized(_settings.EndGameText);
    } else {
        caption = DayCaption(AcutalDay());
    }
    ApplyDayTitleInsteadOfNumber(caption);
    SetCaption(caption);

    // The caption fades in over the closed curtain, stays through the curtain's fall and fades out
    // only then; a title that did not replace it follows last.
    co_await platform::WaitForSeconds(_settings.PostLoadingObscurerFadeoutDelay);
    co_await StartRoutine(Fade(true));
    co_await platform::WaitForSeconds(_settings.TextDisplayTime);
    co_await StartRoutine(Curtain(false));
    co_await StartRoutine(Fade(false));
    co_await StartRoutine(ShowDayTitleAfterNumber());
}

// With severalEvents set, the day still has an event to come: the curtain, pipeline and caption
// run, but the day is neither counted nor advanced.
platform::Routine EndOfDayManager::ProcessEndOfDay(bool severalEvents) {
    auto* data = _settings.Data;
    // Counted before the pipeline runs, so the finished day goes to the planet that was current
    // before the night's changes.
    if (!severalEvents) AddLifetimeDayCounters();
    co_await StartRoutine(Curtain(true));
    // Also with a skip pending: the calendar moves its own day by one tonight
    // and both add the skipped days at "PrepareSystem" 0, so the two counts
    // stay equal whether the skip was ordered during the day or the night.
    if (!severalEvents && data) data->CurrentDay = NextDayWithinRange(data->CurrentDay);
    if (_settings.ListenerList) co_await StartRoutine(_settings.ListenerList->NotifyEndOfDay());

    // Read after the pipeline so that skipped days are included: day 7 becomes 8 above, and a skip
    // of 2 makes it 10. The text is fixed here, before the landing plays.
    std::string caption = DayCaption(data ? data->DisplayDay() : 0);
    if (data && data->ShouldLandOnPlanet) co_await StartRoutine(LandOnPlanet(severalEvents));
    ApplyDayTitleInsteadOfNumber(caption);
    SetCaption(caption);

    co_await platform::WaitForSeconds(BEFORE_TEXT_DELAY);
    co_await StartRoutine(Fade(true));
    co_await platform::WaitForSeconds(OBSCURER_SHOW_TIME);
    // The clock turns back while the curtain still hides it, and spins once the caption is gone.
    if (auto* clock = DayClock()) clock->UpdateClockBack();
    co_await StartRoutine(Curtain(false));
    co_await StartRoutine(Fade(false));
    if (auto* clock = DayClock()) clock->SpinClocks();
    co_await StartRoutine(ShowDayTitleAfterNumber());

    // Cleared before the day-started layer runs, so a listener there that asks for the end of the
    // day is not turned away.
    _nightRunning = false;
    if (_settings.ListenerList) _settings.ListenerList->NotifyDayStarted();
    if (auto* gameManager = GameManager::Instance())
        if (auto* catcher = gameManager->RaycastCatcher()) catcher->SetClickawayBlocked(false);
}

// A day on "Planet2" adds one to the survived days, the days on all planets and that planet's own
// counter; a day with no planet adds to the survived days and the days in space.
void EndOfDayManager::AddLifetimeDayCounters() const {
    auto* stats = StatsRecorder::Find();
    if (!stats) return;
    stats->AddGlobalData(LifetimeStatKeys::SURVIVED_DAYS, 1);
    const PlanetDeck* planet = _settings.CurrentPlanet ? _settings.CurrentPlanet() : nullptr;
    if (!planet) {
        stats->AddGlobalData(LifetimeStatKeys::DAYS_IN_SPACE, 1);
        return;
    }
    stats->AddGlobalData(LifetimeStatKeys::DAYS_ON_ALL_PLANET, 1);
    if (const auto key = PlanetDaysKey(*planet); !key.empty()) stats->AddGlobalData(key, 1);
}

std::string EndOfDayManager::DayCaption(int32_t defaultDay) {
    auto* customSet = _settings.CustomDayNumberStringSetVariable;
    auto* custom = _settings.CustomDayNumberStringVariable;
    // The custom text needs its flag set and a non-empty string; otherwise the default day is
    // formatted.
    if (!customSet || !customSet->Value || !custom || custom->Value.empty())
        return FormatDay(_settings.TextDay, defaultDay);
    // Clearing the flag is what makes the string single-use; the string itself stays. It is
    // formatted with the actual day, not with defaultDay.
    customSet->Value = false;
    return FormatDay(custom->Value, AcutalDay());
}

// The caption is left as it was unless the flag is set and the title has a translation.
void EndOfDayManager::ApplyDayTitleInsteadOfNumber(std::string& caption) {
    auto* replaces = _settings.DayTitleReplacesDayNumberVariable;
    auto* title = _settings.DayTitleVariable;
    if (!replaces || !replaces->Value || !title) return;
    const auto text = Localized(title->Value.Term);
    if (text.empty()) return;
    caption = text;
    // Both are reset together: with the flag alone cleared, ShowDayTitleAfterNumber would show the
    // same title a second time.
    replaces->Value = false;
    title->Value = {};
}

platform::Routine EndOfDayManager::ShowDayTitleAfterNumber() {
    auto* replaces = _settings.DayTitleReplacesDayNumberVariable;
    auto* title = _settings.DayTitleVariable;
    // While the flag is set the title is reserved for replacing the caption, so it is not shown as
    // a second one.
    if ((replaces && replaces->Value) || !title) co_return;
    const auto text = Localized(title->Value.Term);
    if (text.empty()) co_return;
    SetCaption(text);
    co_await StartRoutine(Fade(true));
    co_await platform::WaitForSeconds(DAY_TITLE_DISPLAY_TIME);
    co_await StartRoutine(Fade(false));
    title->Value = {};
}

// The curtain object is switched off to uncover the landing view, and the effects bus is muted
// until the landing is over.
platform::Routine EndOfDayManager::LandOnPlanet(bool severalEvents) {
    auto effects = platform::AudioSystem::Main().GetBus(SFX_BUS);
    auto* pause = _settings.PauseButton.Get();
    auto* landing = _settings.PlanetLanding.Get();
    const PlanetDeck* planet = _settings.CurrentPlanet ? _settings.CurrentPlanet() : nullptr;
    auto* curtain = _settings.Obscurer.Get();
    if (pause && !severalEvents) pause->Visible = false;
    if (landing) landing->SetShown(true);
    if (curtain) curtain->Object().SetActive(false);
    effects.SetMute(true);
    if (landing && planet) {
        const auto handle = landing->StartLanding(*planet);
        co_await handle;
    } else {
        Log::Warning(
            landing
                ? "The landing is due but no planet is current; it is not shown"
                : "There is no planet landing controller in the survival scene; the landing is not shown");
    }
    // The object is switched on before Curtain(true), which runs its routine on the curtain
    // itself. The landing view is hidden only after that, so the scene does not show in between.
    if (curtain) curtain->Object().SetActive(true);
    co_await StartRoutine(Curtain(true));
    if (landing) landing->SetShown(false);
    if (pause && !severalEvents) pause->Visible = true;
    effects.SetMute(false);
    // Cleared even when the landing could not be shown, so the next night does not try it again.
    if (_settings.Data) _settings.Data->ShouldLandOnPlanet = false;
}

// Waits for the whole fade; without a fader it ends at once and the caller goes on.
platform::Routine EndOfDayManager::Fade(bool in) {
    auto* fader = _settings.Text.Get();
    if (!fader) co_return;
    const auto handle = fader->StartFade(in);
    co_await handle;
}

platform::Routine EndOfDayManager::Curtain(bool show) {
    auto* curtain = _settings.Obscurer.Get();
    if (!curtain) co_return;
    auto move = show ? curtain->ShowObscurer() : curtain->HideObscurer();
    // The routine is started on the curtain rather than on this manager, which only waits for its
    // handle.
    const auto handle = curtain->StartRoutine(std::move(move));
    co_await handle;
}

void EndOfDayManager::SetCaption(const std::string& text) {
    if (auto* label = _settings.ObscurerText.Get()) label->Text = text;
}

} // namespace quelvar
