/*
 * Runs the end of a game on screen: first the slides of a won run, if there are any, then the
 * summary with its panels, save and buttons. Text slots are registered by id on waking, ahead of
 * the first slide. The slide buttons move the current index and start a routine that covers the
 * screen, swaps the slide and uncovers it. Both routes end in the same summary routine, which a
 * flag lets through once. Scene objects are held weakly and looked up at each use, so a missing
 * button or panel is skipped.
 */
#include "station/endgame/EndOfGameViewManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingObscurerController.h"
#include "core/save/StorageDataManager.h"
#include "core/sound/SoundSlot.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameTexts.h"
#include "outcomes/missions/MissionManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadedGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"
#include "station/endgame/EndGameTextControllers.h"
#include "station/endgame/SummaryPanelAnimationController.h"
#include "station/helpers/NewRun.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

#include <exception>
#include <functional>

namespace quelvar {

using platform::Log;

namespace {

void SetVisible(const platform::Weak<platform::Widget>& widget, bool visible) {
    if (auto* found = widget.Get()) found->Visible = visible;
}

void SetActive(const platform::Weak<platform::SceneObject>& object, bool active) {
    if (auto* found = object.Get()) found->SetActive(active);
}

// Gives null for a missing panel and for one without an animation; callers then go on without
// waiting.
SummaryPanelAnimationController* PanelAnimation(const platform::Weak<platform::SceneObject>& panel) {
    auto* object = panel.Get();
    return object ? object->GetComponent<SummaryPanelAnimationController>() : nullptr;
}

void SetBackgroundAlpha(const platform::Weak<platform::Image>& background, float alpha) {
    if (auto* image = background.Get()) image->Color.A = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
}

} // namespace

// Hashes the id's text rather than its address, so a lookup through another object with the same
// id finds the same slot. Ids that TextIdEqual treats as equal must therefore return the same
// Id().
size_t EndOfGameViewManager::TextIdHash::operator()(const EndGameTextId* id) const {
    return std::hash<std::string>{}(id ? id->Id() : std::string());
}

bool EndOfGameViewManager::TextIdEqual::operator()(const EndGameTextId* a, const EndGameTextId* b) const {
    return a && b ? *a == *b : a == b;
}

EndOfGameViewManager* EndOfGameViewManager::Get() {
    if (auto* manager = _instance.Get()) return manager;
    // The weak reference reads as unset once the manager is gone, so the next call searches the
    // scene again.
    _instance = platform::FindFirst<EndOfGameViewManager>();
    if (!_instance) Log::Error("No EndOfGameViewManager in scene!");
    return _instance.Get();
}

void EndOfGameViewManager::CustomAwake() {
    // A manager already registered keeps its place when a second one wakes.
    if (!_instance) _instance = this;
    RegisterTextControllers();
}

void EndOfGameViewManager::CustomTeardown() {
    // The instance may be another manager, which must not be cleared by this one's teardown.
    if (_instance.Get() == this) _instance.Reset();
}

void EndOfGameViewManager::CustomStart() {
    // Missing data counts as a lost run.
    const bool won = _settings.Data && _settings.Data->IsGameWon();
    if (won && _settings.SlideshowsEnabled) {
        SetupSlideList();
        // A won run with nothing to show goes straight to its summary.
        if (!_slideList.empty()) {
            SetActive(_settings.EndingPanel, true);
            StartSlideshow();
            return;
        }
    }
    StartSummary();
    // The summary is started but not awaited, so the jingle does not wait for the panel animations
    // to finish. A run that began its slideshow has returned above and gets no jingle here.
    if (won) {
        if (_settings.PlayWinJingle && IsSoundSlotValid(_settings.SoundSlotForGameWonJingle))
            PlayJingle(_settings.SoundSlotForGameWonJingle);
    } else if (_settings.PlayLoseJingle && IsSoundSlotValid(_settings.SoundSlotForGameLostJingle)) {
        PlayJingle(_settings.SoundSlotForGameLostJingle);
    }
}

void EndOfGameViewManager::RegisterTextControllers() {
    for (auto* controller : Object().GetComponentsInChildren<EndGameTextController>(true)) {
        const auto* id = controller->TextId();
        if (!id) {
            Log::Error("EndGameTextController on {0} has no text id", controller->Object().Name());
            continue;
        }
        // An existing entry is not replaced, so the first controller found for an id keeps it. The
        // map stores the id's pointer as its key, so the id object must outlive the map.
        if (!_textControllers.emplace(id, platform::Weak<EndGameTextController>(controller)).second) {
            Log::Error("Text id {0} is already in the dictionary; the one on {1} is left out", id->Id(),
                       controller->Object().Name());
            continue;
        }
        Log::Info("Added text with id {0} to dictionary", id->Id());
    }
}

void EndOfGameViewManager::DisplayText(const EndGameTextId& textId, const std::string& text) {
    const auto found = _textControllers.find(&textId);
    // A controller destroyed after registration is treated like an id that was never registered.
    auto* controller = found == _textControllers.end() ? nullptr : found->second.Get();
    if (!controller) {
        Log::Warning("Trying to display text for EndGameTextId {0} thats not registered in dictionary",
                     textId.Id());
        return;
    }
    controller->SetText(text);
}

// Rebuilds the slides in playing order: main quest, crew epilogues, captain, session summary. The
// additional summary goes into the one gap its order value names; with AfterCharacterSlides it
// stands between the crew and the captain. Null slides are dropped, so the list holds only slides
// that can run.
void EndOfGameViewManager::SetupSlideList() {
    _slideList.clear();
    if (!_settings.Data) return;
    const auto& data = _settings.Data->RuntimeData();
    const auto add = [this](EndGameCanvas* slide) {
        if (slide) _slideList.push_back(slide);
    };
    const auto addAdditional = [&data, &add](EAdditionalSummaryOrder order) {
        if (data.AdditionalEndingSummaryOrder == order) add(data.AdditionalEndingSummary);
    };
    add(data.MainQuestSummary);
    addAdditional(EAdditionalSummaryOrder::AfterMainQuest);
    const Character* captain = _settings.Crew ? _settings.Crew->GetCaptain() : nullptr;
    if (_settings.Crew) {
        for (const auto* member : _settings.Crew->CharactersInGame()) {
            // The captain is passed over here because that slide has its own place after the crew.
            if (member == captain || !member->RuntimeData().ShowsEndOfGameSlide()) continue;
            add(member->StaticData().PersonalEpilogue());
        }
    }
    addAdditional(EAdditionalSummaryOrder::AfterCharacterSlides);
    // A set CaptainsFate replaces the captain's own epilogue; both depend on the captain being due
    // a slide.
    if (captain && captain->RuntimeData().ShowsEndOfGameSlide())
        add(data.CaptainsFate ? data.CaptainsFate : captain->StaticData().CaptainEpilogue());
    addAdditional(EAdditionalSummaryOrder::AfterCaptainSlide);
    add(data.SessionSummary);
}

void EndOfGameViewManager::RefreshEndingButtons() {
    // An empty list makes this -1, which hides the next button too. With three slides, index 0
    // shows only next, index 1 previous and next, and index 2 previous and the button that ends
    // the show.
    const int last = static_cast<int>(_slideList.size()) - 1;
    SetVisible(_settings.PreviousButton, _currentSlide > 0);
    SetVisible(_settings.NextButton, _currentSlide < last);
    SetVisible(_settings.HideEndingButton, !_slideList.empty() && _currentSlide == last);
}

void EndOfGameViewManager::StartSlideshow() {
    StartRoutine(RefreshEndingSlideshowDisplay());
}

platform::Routine EndOfGameViewManager::RefreshEndingSlideshowDisplay() {
    // The swap below waits until the obscurer has finished showing, so the half-built slide stays
    // covered.
    co_await StartRoutine(ShowObscurer());
    const int last = static_cast<int>(_slideList.size()) - 1;
    // Only the first slide hides the text again and rearms its button. Later slides leave the text
    // interface as it was, shown or hidden.
    if (_currentSlide == 0) {
        if (auto* button = _settings.ShowTextButton.Get()) button->Interactable = true;
        _showTextButtonClicked = false;
        if (auto* group = _settings.EndingUiCanvasGroup.Get()) group->Alpha = 0;
        SetBackgroundAlpha(_settings.QuestSlideTextBackground, TEXT_BACKGROUND_ALPHA);
    } else {
        // After the first slide the text background is transparent, except on a closing session
        // summary.
        const bool sessionLast = _currentSlide == last && _settings.Data &&
                                 _settings.Data->RuntimeData().SessionSummary != nullptr;
        SetBackgroundAlpha(_settings.QuestSlideTextBackground, sessionLast ? TEXT_BACKGROUND_ALPHA : 0.0f);
    }
    // The order matters: clearing after the slide has run would wipe the texts it set, and a slot
    // it does not fill would keep the previous slide's text without this. Visuals are likewise
    // reset before the run and refreshed after it.
    ClearTexts();
    ResetVisuals();
    if (!_slideList.empty()) RunCurrentSlide();
    UpdateVisuals();
    RefreshEndingButtons();
    co_await StartRoutine(HideObscurer());
}

void EndOfGameViewManager::ShowStageOf(const EndGameCanvas* slide) {
    bool staged = false;
    for (const auto& stage : _settings.SlideStages) {
        // A stage with no slide stays off, even when null is passed to switch every stage off.
        const bool shown = stage.Slide && stage.Slide == slide;
        staged = staged || shown;
        if (auto* object = stage.Stage.Get()) object->SetActive(shown);
    }
    SetVisible(_settings.SlideBackdrop, !staged);
    // Without the backdrop the interface of the scenes below would show over the stage's sprites.
    for (auto& layer : _layersHiddenForStage)
        SetVisible(layer, true);
    _layersHiddenForStage.clear();
    if (!staged) return;
    // Layers hidden for the previous stage are visible again by now. Were they still hidden, this
    // search would pass over them and nothing would restore them later. Layers that were already
    // invisible are not recorded, so they are not shown by mistake afterwards. The manager's own
    // scene is exempt.
    for (auto* layer : platform::FindAll<platform::UiLayer>()) {
        auto* root = layer->Layer();
        if (!root || !root->Visible || &layer->Object().OwningScene() == &Object().OwningScene()) continue;
        root->Visible = false;
        _layersHiddenForStage.emplace_back(root);
    }
}

void EndOfGameViewManager::RunCurrentSlide() {
    // The list must not be empty here; the caller checks that, and the button handlers keep the
    // index in range.
    auto* slide = _slideList[static_cast<size_t>(_currentSlide)];
    ShowStageOf(slide);
    // A failing slide would otherwise leave the curtain down and the player stuck.
    try {
        slide->Run();
    } catch (const std::exception& error) {
        Log::Error("Ending slide {0} failed: {1}", slide->Name(), error.what());
    }
}

void EndOfGameViewManager::ClearTexts() {
    for (auto& [id, controller] : _textControllers) {
        if (auto* found = controller.Get()) found->SetText({});
    }
}

void EndOfGameViewManager::ResetVisuals() const {
    if (_settings.ResetAllVisuals) _settings.ResetAllVisuals();
}

void EndOfGameViewManager::UpdateVisuals() const {
    if (_settings.UpdateAllVisuals) _settings.UpdateAllVisuals();
}

platform::Routine EndOfGameViewManager::ShowObscurer() {
    // Without an obscurer this finishes at once and the slideshow runs uncovered.
    if (auto* obscurer = _settings.ObscurerController.Get())
        co_await obscurer->StartRoutine(obscurer->ShowObscurer());
}

platform::Routine EndOfGameViewManager::HideObscurer() {
    if (auto* obscurer = _settings.ObscurerController.Get())
        co_await obscurer->StartRoutine(obscurer->HideObscurer());
}

void EndOfGameViewManager::OnPreviousButtonClick() {
    // Both buttons stay hidden until RefreshEndingButtons runs behind the obscurer, which keeps a
    // second click from moving the index in the middle of a change.
    SetVisible(_settings.PreviousButton, false);
    SetVisible(_settings.NextButton, false);
    if (_currentSlide > 0) --_currentSlide;
    StartSlideshow();
}

void EndOfGameViewManager::OnNextButtonClick() {
    SetVisible(_settings.PreviousButton, false);
    SetVisible(_settings.NextButton, false);
    // On the last slide the index stays put and the same slide is run again.
    if (_currentSlide < static_cast<int>(_slideList.size()) - 1) ++_currentSlide;
    StartSlideshow();
}

void EndOfGameViewManager::OnShowTextButtonClicked() {
    // One reveal runs at a time; two together would add to the same alpha and fade twice as fast.
    if (_showTextButtonClicked) return;
    _showTextButtonClicked = true;
    StartRoutine(RevealText());
}

platform::Routine EndOfGameViewManager::RevealText() {
    auto& clock = platform::Engine::Current().Clock();
    while (true) {
        // The group is looked up anew each frame because it can disappear while the routine waits.
        auto* group = _settings.EndingUiCanvasGroup.Get();
        if (!group || group->Alpha >= TEXT_SHOWN_ALPHA) break;
        // A fade time of zero or less becomes one second, which avoids dividing by zero. With a
        // time of 2 and frames of 0.5 seconds, each pass adds 0.25, so the text is shown after
        // four frames.
        const double fadeTime = _settings.TextFadeInTime > 0 ? _settings.TextFadeInTime : 1.0;
        group->Alpha += static_cast<float>(clock.DeltaTime() / fadeTime);
        co_await platform::EndOfFrame();
    }
    // The loop can stop just short of 1 or beyond it, so the final value is set exactly.
    if (auto* group = _settings.EndingUiCanvasGroup.Get()) group->Alpha = 1;
    if (auto* button = _settings.ShowTextButton.Get()) button->Interactable = false;
    _showTextButtonClicked = false;
}

void EndOfGameViewManager::OnHideEndingButtonClick() {
    StartRoutine(HideEndingAndShowSummary());
}

platform::Routine EndOfGameViewManager::HideEndingAndShowSummary() {
    // The obscurer covers the slide before the panels change; ShowWinLoseSummary lifts it again.
    co_await StartRoutine(ShowObscurer());
    co_await StartRoutine(ShowWinLoseSummary());
}

void EndOfGameViewManager::TurnOnWinLosePanel() {
    StartSummary();
}

void EndOfGameViewManager::StartSummary() {
    StartRoutine(ShowWinLoseSummary());
}

platform::Routine EndOfGameViewManager::ShowWinLoseSummary() {
    // Several paths lead here, and a second pass would replay the animations and save again.
    if (_summaryStarted) co_return;
    _summaryStarted = true;
    const bool won = _settings.Data && _settings.Data->IsGameWon();
    SetActive(won ? _settings.WinPanel : _settings.LostPanel, true);
    SetActive(won ? _settings.LostPanel : _settings.WinPanel, false);
    // A null slide turns off every stage and brings back the backdrop and the interface layers
    // hidden for the last one.
    ShowStageOf(nullptr);
    SetActive(_settings.EndingPanel, false);
    ResetVisuals();
    UpdateVisuals();
    co_await StartRoutine(HideObscurer());
    // Each panel's animation is awaited before the next panel appears: result, then days, then
    // medals.
    if (auto* animation = PanelAnimation(won ? _settings.WinPanel : _settings.LostPanel))
        co_await animation->StartRoutine(animation->RunShowAnimation());
    if (_settings.DaysSurvivedPanelEnabled) {
        SetActive(_settings.DayCountPanel, true);
        if (auto* animation = PanelAnimation(_settings.DayCountPanel))
            co_await animation->StartRoutine(animation->RunShowAnimation());
    }
    if (_settings.MedalsEnabled) {
        const auto* missions = MissionManager::Instance();
        // With no mission under way the medal panel is hidden and the summary goes on to the save.
        if (missions && missions->IsMissionOngoing()) {
            SetActive(_settings.MedalPanel, true);
            if (auto* animation = PanelAnimation(_settings.MedalPanel))
                co_await animation->StartRoutine(animation->RunShowAnimation());
        } else {
            SetActive(_settings.MedalPanel, false);
        }
    }
    if (auto* store = StorageDataManager::TheInstance()) {
        store->Save(
            _settings.GlobalDataFile, [] { Log::Info("Saved global game data"); },
            [] { Log::Error("Failed to save global game data"); }, true, false);
    } else {
        Log::Error("Failed to save global game data");
    }
    // The buttons appear only after the save has been requested, so leaving through them cannot
    // come before that request.
    SetVisible(_settings.ExitToMenuButton, true);
    SetVisible(_settings.PlayAgainButton, true);
    SetVisible(_settings.ShareToSocialButton, true);
    SetActive(_settings.StatsPanel, true);
    co_await platform::NextFrame();
}

GameManager::SceneList EndOfGameViewManager::ScenesToUnload() const {
    auto& scenes = platform::Engine::Current().Scenes();
    GameManager::SceneList unload;
    for (const auto& name : _settings.ScenesToUnload) {
        // A listed scene that is not found is left out, so the list may name scenes that are not
        // loaded.
        if (auto* scene = scenes.FindScene(name)) unload.emplace_back(scene);
    }
    return unload;
}

void EndOfGameViewManager::OnReturnToMenuButtonClick() {
    auto* game = GameManager::Instance();
    if (!game) {
        Log::Error("There is no game manager to return to the menu");
        return;
    }
    game->LoadMenu(ScenesToUnload());
}

void EndOfGameViewManager::OnPlayAgainButtonClick() {
    auto* game = GameManager::Instance();
    if (!game) {
        Log::Error("There is no game manager to start a new run");
        return;
    }
    // The request is made before the survival start is asked for, and not at all when there is no
    // game manager.
    RequestNewRun();
    game->StartSurvival(ScenesToUnload());
}

void EndOfGameViewManager::PlayJingle(const SoundSlot* slot) {
    // Repeats the callers' check because this method is public and reads the slot's event name.
    if (!IsSoundSlotValid(slot)) return;
    auto instance = platform::AudioSystem::Main().CreateInstance(slot->SoundEventName());
    instance.Start();
    instance.Release();
}

bool EndOfGameViewManager::IsSoundSlotValid(const SoundSlot* slot) {
    return slot && !slot->SoundEventName().empty();
}

} // namespace quelvar
