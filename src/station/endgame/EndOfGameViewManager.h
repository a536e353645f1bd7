#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "station/endgame/ConcertStage.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quelvar {

class CharacterList;
class EndGameCanvas;
class EndGameData;
class EndGameTextController;
class EndGameTextId;
class LoadingObscurerController;
class SoundSlot;

namespace platform {
class FadedGroup;
class Image;
class Scene;
class SceneObject;
class Widget;
} // namespace platform

struct EndOfGameViewSettings {
    bool SlideshowsEnabled = true;
    bool DaysSurvivedPanelEnabled = true;
    bool MedalsEnabled = true;
    bool PlayWinJingle = true;
    bool PlayLoseJingle = true;
    EndGameData* Data = nullptr;
    CharacterList* Crew = nullptr;
    SoundSlot* SoundSlotForGameWonJingle = nullptr;
    SoundSlot* SoundSlotForGameLostJingle = nullptr;
    platform::Weak<platform::Widget> PreviousButton;
    platform::Weak<platform::Widget> NextButton;
    platform::Weak<platform::Widget> HideEndingButton;
    platform::Weak<platform::Widget> ExitToMenuButton;
    platform::Weak<platform::Widget> PlayAgainButton;
    // None until sharing exists.
    platform::Weak<platform::Widget> ShareToSocialButton;
    platform::Weak<LoadingObscurerController> ObscurerController;
    platform::Weak<platform::FadedGroup> EndingUiCanvasGroup;
    platform::Weak<platform::Widget> ShowTextButton;
    float TextFadeInTime = 1;
    platform::Weak<platform::SceneObject> EndingPanel;
    // The slide panel's own backdrop, hidden while a slide shows a stage of its own.
    platform::Weak<platform::Widget> SlideBackdrop;
    std::vector<SlideStage> SlideStages;
    platform::Weak<platform::SceneObject> WinPanel;
    platform::Weak<platform::SceneObject> LostPanel;
    platform::Weak<platform::SceneObject> StatsPanel;
    platform::Weak<platform::SceneObject> DayCountPanel;
    platform::Weak<platform::SceneObject> MedalPanel;
    platform::Weak<platform::Image> QuestSlideTextBackground;
    // The scene visuals' reset and refresh; none does nothing.
    std::function<void()> ResetAllVisuals;
    std::function<void()> UpdateAllVisuals;
    // The lifetime file saved at the end of the summary.
    std::string GlobalDataFile = "GlobalGameData";
    // The scenes the menu and play-again buttons unload.
    std::vector<std::string> ScenesToUnload;
};

// Drives the end-of-game scene: the ending slideshow of a won run, then the
// win or loss summary with its days, medals and statistics.
class EndOfGameViewManager : public TZBehaviour {
public:
    static constexpr float TEXT_BACKGROUND_ALPHA = 0.55f;
    static constexpr float TEXT_SHOWN_ALPHA = 0.99f;

    explicit EndOfGameViewManager(EndOfGameViewSettings settings) : _settings(std::move(settings)) {}

    // The instance, looked up when unset; none logs "No EndOfGameViewManager in scene!".
    static EndOfGameViewManager* Get();

    void DisplayText(const EndGameTextId& textId, const std::string& text);

    void OnPreviousButtonClick();
    void OnNextButtonClick();
    void OnShowTextButtonClicked();
    void OnHideEndingButtonClick();
    void OnReturnToMenuButtonClick();
    // The same mission with the same captain, started by the station scene itself.
    void OnPlayAgainButtonClick();
    void TurnOnWinLosePanel();

    void SetupSlideList();
    void RefreshEndingButtons();
    platform::Routine RefreshEndingSlideshowDisplay();
    platform::Routine ShowWinLoseSummary();
    void PlayJingle(const SoundSlot* slot);
    static bool IsSoundSlotValid(const SoundSlot* slot);

    const std::vector<EndGameCanvas*>& SlideList() const { return _slideList; }
    int CurrentSlide() const { return _currentSlide; }

protected:
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    struct TextIdHash {
        size_t operator()(const EndGameTextId* id) const;
    };
    struct TextIdEqual {
        bool operator()(const EndGameTextId* a, const EndGameTextId* b) const;
    };

    static inline platform::Weak<EndOfGameViewManager> _instance;

    std::vector<platform::Weak<platform::Scene>> ScenesToUnload() const;
    void RegisterTextControllers();
    void ClearTexts();
    void ResetVisuals() const;
    void UpdateVisuals() const;
    // Runs the current slide; a slide that fails is logged and the slideshow goes on.
    void RunCurrentSlide();
    void ShowStageOf(const EndGameCanvas* slide);
    platform::Routine ShowObscurer();
    platform::Routine HideObscurer();
    platform::Routine RevealText();
    platform::Routine HideEndingAndShowSummary();
    void StartSlideshow();
    void StartSummary();

    EndOfGameViewSettings _settings;
    std::vector<EndGameCanvas*> _slideList;
    int _currentSlide = 0;
    std::vector<platform::Weak<platform::Widget>> _layersHiddenForStage;
    bool _showTextButtonClicked = false;
    bool _summaryStarted = false;
    std::unordered_map<const EndGameTextId*, platform::Weak<EndGameTextController>, TextIdHash, TextIdEqual>
        _textControllers;
};

} // namespace quelvar
