/*
 * Builds the end-of-game screen in code when the scene manager asks for it: slides, a won and a
 * lost summary, day count, medals, statistics, buttons and the share screen. The builders gather
 * their widgets, together with flags and assets from the settings file, into one
 * EndOfGameViewSettings. That is moved into EndOfGameViewManager near the end, and the buttons are
 * wired after it because they need the finished view. Panels start inactive and most buttons
 * hidden, which leaves it to the view to show them.
 */
#include "scenes/endgame/EndOfGameScene.h"

#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/LoadingObscurerController.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/sound/SoundSlot.h"
#include "frontend/settings/SettingsSO.h"
#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementsSystem.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameTexts.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FadedGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "sharing/capture/GrabRecorderDataSystem.h"
#include "sharing/share/Share2SocialsManager.h"
#include "sharing/share/ShareScreen.h"
#include "station/endgame/ConcertStage.h"
#include "station/endgame/CrewLineupStage.h"
#include "station/endgame/EndGameTextControllers.h"
#include "station/endgame/EndOfGameStatsViewManager.h"
#include "station/endgame/EndOfGameViewManager.h"
#include "station/endgame/MedalIconController.h"
#include "station/endgame/SummaryPanelAnimationController.h"
#include "station/visuals/VisualsManager.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

// One settings file serves the whole screen; the second argument of each SceneSettings picks the
// section.
constexpr const char* SETTINGS_FILE = "EndOfGame";
// Over the station's windows and under the pause menu and the curtain.
constexpr int END_OF_GAME_LAYER = ScreenLayers::WINDOWS + 100;
constexpr int MEDAL_COUNT = 3;
// An alpha of 235 is about 92 percent, so a little of the scene below shines through.
constexpr Color PANEL_COLOR{8, 10, 24, 235};
// Fully transparent, so the text background cannot be seen until its colour is changed.
constexpr Color TEXT_BACKGROUND_COLOR{0, 0, 0, 0};
constexpr Color MEDAL_COLOR{210, 180, 90, 255};

// Saving or posting the run's image unlocks the achievement once; none is unlocked without it.
std::function<void()> SelfieUnlock(Achievement* achievement) {
    // An empty function, so whoever receives it must test it before the call.
    if (!achievement) return {};
    return [achievement] {
        // Tested at the time of the call, so a second saved or posted image unlocks nothing again.
        // The plain pointer means the achievement must outlive the callback.
        if (!achievement->IsAchieved()) AchievementsSystem::UnlockAchievement(*achievement);
    };
}

// A panel of its own: its object is what the view shows and hides.
Widget& AddPanel(SceneObject& parent, const std::string& name, int order, bool active) {
    // The object becomes the last child of parent, and the caller gets only the root widget.
    // Callers fetch the object with Children().back(), so they must do that before they add
    // another child to the same parent.
    auto& object = parent.CreateChild(name);
    auto& root = object.AddComponent<UiLayer>("EndOfGame" + name, END_OF_GAME_LAYER + order).Root();
    object.AddComponent<SummaryPanelAnimationController>(SummaryPanelAnimationController::Settings{});
    object.SetActive(active);
    return root;
}

// Sets the look only; the text comes later from a controller or the statistics manager.
Label& AddValueLabel(Widget& parent, const std::string& name, Rect rect, int fontSize,
                     HorizontalAlignment alignment = HorizontalAlignment::Center) {
    auto& label = parent.AddChild<Label>(name, rect);
    label.Style.FontSize = fontSize;
    label.Style.Horizontal = alignment;
    label.Style.Vertical = VerticalAlignment::Middle;
    return label;
}

template <typename Method> void Wire(Button& button, EndOfGameViewManager& view, Method method) {
    // Holds the view weakly, so a click after the view is gone does nothing.
    button.OnClick.AddListener([target = Weak<EndOfGameViewManager>(&view), method] {
        if (auto* found = target.Get()) (found->*method)();
    });
}

// Handles the view needs from the slide panel. Backdrop fills the layer behind the slide, while
// Background is the box behind its text.
struct SlidePanel {
    Weak<FadedGroup> Text;
    Weak<Image> Background;
    Weak<Widget> ShowText, Previous, Next, HideEnding;
    Weak<Widget> Backdrop;
};

SlidePanel BuildSlidePanel(SceneObject& root, const SceneSettings& file, const AssetDatabase& assets) {
    auto& object = root.CreateChild("EndingPanel");
    auto& layer = object.AddComponent<UiLayer>("EndOfGameEnding", END_OF_GAME_LAYER).Root();
    SlidePanel panel;
    auto& backdrop = AddBackground(layer);
    backdrop.Color = PANEL_COLOR;
    panel.Backdrop = &backdrop;
    auto& background = layer.AddChild<Image>("TextBackground", Rect{160, 560, 1600, 400});
    background.Color = TEXT_BACKGROUND_COLOR;
    panel.Background = &background;
    auto& group = layer.AddChild<FadedGroup>("SlideText", layer.Rect);
    // The title and body start invisible with their group, ready to be faded in.
    group.Alpha = 0;
    panel.Text = &group;
    auto& title = AddValueLabel(group, "SlideTitle", {200, 580, 1520, 90}, 56);
    title.Style.Bold = true;
    auto& body = AddValueLabel(group, "SlideBody", {220, 680, 1480, 260}, 36);
    body.Wrap = true;
    // A child of the layer and not of the group, so the headline does not follow the fade of the
    // slide text.
    auto& headline = AddValueLabel(layer, "SlideHeadline", {160, 120, 1600, 300}, 64);
    headline.Wrap = true;
    const auto* titleId = file.Asset<EndGameTextId>(assets, "_titleTextId");
    const auto* bodyId = file.Asset<EndGameTextId>(assets, "_bodyTextId");
    const auto* headlineId = file.Asset<EndGameTextId>(assets, "_headlineTextId");
    // Each text gets an object of its own with a controller that is tied to one label.
    object.CreateChild("TitleSlot").AddComponent<EndGameTextController>(titleId, Weak<Label>(&title));
    object.CreateChild("BodySlot").AddComponent<EndGameTextController>(bodyId, Weak<Label>(&body));
    object.CreateChild("HeadlineSlot")
        .AddComponent<EndGameTextController>(headlineId, Weak<Label>(&headline));
    panel.ShowText = &AddTextButton(object, layer, "ShowText", {810, 980, 300, 80}, "ENDING_SHOW_TEXT", 34);
    panel.Previous = &AddTextButton(object, layer, "Previous", {40, 980, 260, 80}, "ENDING_PREVIOUS", 34);
    panel.Next = &AddTextButton(object, layer, "Next", {1620, 980, 260, 80}, "ENDING_NEXT", 34);
    // Takes the same rectangle as Next, so the two must not be visible together.
    panel.HideEnding =
        &AddTextButton(object, layer, "HideEnding", {1620, 980, 260, 80}, "ENDING_TO_SUMMARY", 34);
    // ShowText is left out and keeps its visibility; these three wait for the view to show them.
    for (auto* button : {panel.Previous.Get(), panel.Next.Get(), panel.HideEnding.Get()})
        button->Visible = false;
    object.SetActive(false);
    return panel;
}

void BuildMedals(SceneObject& root, Widget& layer) {
    for (int index = 0; index < MEDAL_COUNT; ++index) {
        // The slots start at 660, 880 and 1100. Each is 200 wide, which leaves 20 between
        // neighbours.
        const float left = 660 + 220 * static_cast<float>(index);
        auto& slot = layer.AddChild<Widget>("Medal" + std::to_string(index), Rect{left, 520, 200, 200});
        auto& plain = slot.AddChild<Image>("Medal", Rect{50, 0, 100, 100});
        plain.Color = MEDAL_COLOR;
        // Reaches 10 beyond the plain medal on every side: 120 wide from 40, against 100 wide from
        // 50.
        auto& now = slot.AddChild<Image>("MedalAchievedNow", Rect{40, -10, 120, 120});
        now.Color = MEDAL_COLOR;
        auto& name = AddValueLabel(slot, "Name", {0, 110, 200, 80}, 24);
        name.Wrap = true;
        // The controller sits on a scene object beside the widgets and receives its medal index
        // and the handles to its slot.
        root.CreateChild("MedalIcon" + std::to_string(index))
            .AddComponent<MedalIconController>(MedalIconController::Settings{
                index, Weak<Image>(&plain), Weak<Image>(&now), Weak<Label>(&name), Weak<Widget>(&slot)});
    }
}

void BuildStats(SceneObject& root, Widget& layer, SurvivalData* data, bool useDayCount, Label& dayCount) {
    EndOfGameStatsViewManager::Settings stats;
    stats.Data = data;
    stats.UseDayCountValueText = useDayCount;
    // This label belongs to the day count panel, although the statistics manager receives it.
    stats.DayCountValueText = &dayCount;
    for (size_t index = 0; index < EndGameStatSet::STAT_COUNT; ++index) {
        // Rows are 50 high and 56 apart: the first starts at 160, the second at 216. Names end at
        // 1700, where the values begin.
        const float top = 160 + 56 * static_cast<float>(index);
        stats.StatNames[index] = &AddValueLabel(layer, "StatName" + std::to_string(index),
                                                {1240, top, 460, 50}, 28, HorizontalAlignment::Left);
        stats.StatValues[index] = &AddValueLabel(layer, "StatValue" + std::to_string(index),
                                                 {1700, top, 160, 50}, 28, HorizontalAlignment::Right);
    }
    root.AddComponent<EndOfGameStatsViewManager>(std::move(stats));
}

// The summary's title colours and the ending's line under the title.
struct SummaryTitleSettings {
    // These colours stay in force when the file has no usable entry for them.
    Color WonTitleColor{250, 210, 90, 255};
    Color LostTitleColor{230, 110, 90, 255};
    const DynamicEndGameText* LogLine = nullptr;

    static SummaryTitleSettings Read(const AssetDatabase& assets) {
        SummaryTitleSettings read;
        const SceneSettings colours(SETTINGS_FILE, "FontColorSetter");
        ReadColor(colours, "_wonTitleColor", read.WonTitleColor);
        ReadColor(colours, "_lostTitleColor", read.LostTitleColor);
        // The line comes from another section of the file than the colours.
        read.LogLine = SceneSettings(SETTINGS_FILE, "DynamicEndGameTextController")
                           .Asset<DynamicEndGameText>(assets, "_dynamicText");
        return read;
    }

private:
    static void ReadColor(const SceneSettings& file, const char* key, Color& colour) {
        std::vector<int> channels;
        file.Read(key, channels);
        // No channels is a normal case and keeps the default without a message; any other count
        // than three is logged and keeps it too.
        if (channels.empty()) return;
        if (channels.size() != 3) {
            Log::Error("{0}.json: FontColorSetter.{1} needs red, green and blue", SETTINGS_FILE, key);
            return;
        }
        // Clamped before the narrowing cast, which would otherwise wrap 256 round to 0. So 300
        // becomes 255 and -5 becomes 0.
        const auto channel = [](int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); };
        colour = {channel(channels[0]), channel(channels[1]), channel(channels[2]), 255};
    }
};

void AddSummaryTitle(SceneObject& owner, Widget& panel, const char* term, Color colour,
                     const SummaryTitleSettings& texts) {
    // The left column, clear of the statistics on the right.
    auto& title = AddText(owner, panel, "Title", {80, 40, 1100, 110}, term, 72);
    // The colour is applied by a component of its own, on a child of the owner.
    owner.CreateChild("TitleColour").AddComponent<FontColorSetter>(Weak<Label>(&title), colour);
    auto& line = AddValueLabel(panel, "LogLine", {80, 150, 1100, 80}, 32);
    line.Wrap = true;
    // Without a text asset the label is still there, but no controller fills it.
    if (texts.LogLine)
        owner.CreateChild("LogLineText")
            .AddComponent<DynamicEndGameTextController>(texts.LogLine, Weak<Label>(&line));
}

void BuildEndOfGameScene(Scene& scene, const AssetDatabase& assets) {
    const SceneSettings file(SETTINGS_FILE, "EndOfGameViewManager");
    EndOfGameViewSettings settings;
    file.Read("_slideshowsEnabled", settings.SlideshowsEnabled);
    file.Read("_daysSurvivedPanelEnabled", settings.DaysSurvivedPanelEnabled);
    file.Read("_medalsEnabled", settings.MedalsEnabled);
    file.Read("_playWinJingle", settings.PlayWinJingle);
    file.Read("_playLoseJingle", settings.PlayLoseJingle);
    file.Read("_textFadeInTime", settings.TextFadeInTime);
    settings.Data = file.Asset<EndGameData>(assets, "_endGameData");
    settings.Crew = file.Asset<CharacterList>(assets, "_characterList");
    settings.SoundSlotForGameWonJingle = file.Asset<SoundSlot>(assets, "_soundSlotForGameWonJingle");
    settings.SoundSlotForGameLostJingle = file.Asset<SoundSlot>(assets, "_soundSlotForGameLostJingle");
    // The survival scene stays loaded beneath this one, so both are named for unloading.
    settings.ScenesToUnload = {SceneNames::SURVIVAL, SceneNames::END_OF_GAME};
    // The survival scene's props show each slide's variants under the end-of-game panels.
    settings.ResetAllVisuals = [] {
        // Looked up at each call and not while building, so the callback does nothing when there
        // is no manager at that moment.
        if (auto* visuals = VisualsManager::Instance()) visuals->ResetAllVisuals();
    };
    settings.UpdateAllVisuals = [] {
        if (auto* visuals = VisualsManager::Instance()) visuals->UpdateAllVisuals();
    };
    // Without a game or loading manager the obscurer keeps its initial value.
    if (auto* game = GameManager::Instance(); game && game->LoadingManager())
        settings.ObscurerController = game->LoadingManager()->ObscurerController();

    auto& root = scene.CreateObject("EndOfGameView");
    root.AddComponent<EndGameRaycastCatcher>();
    const auto slides = BuildSlidePanel(root, file, assets);
    // BuildSlidePanel has just added this object as the last child of root, so it must be read
    // before the next panel is made.
    settings.EndingPanel = root.Children().back();
    settings.SlideBackdrop = slides.Backdrop;
    // The stages are built inside the ending panel, so EndingPanel has to be set first. The
    // concert stage comes before the crew line-up in the list.
    settings.SlideStages.push_back(BuildConcertStage(*settings.EndingPanel.Get(), assets));
    settings.SlideStages.push_back(BuildCrewLineupStage(*settings.EndingPanel.Get(), assets));
    settings.EndingUiCanvasGroup = slides.Text;
    settings.QuestSlideTextBackground = slides.Background;
    settings.ShowTextButton = slides.ShowText;
    settings.PreviousButton = slides.Previous;
    settings.NextButton = slides.Next;
    settings.HideEndingButton = slides.HideEnding;

    const auto summaryTexts = SummaryTitleSettings::Read(assets);
    // The won and lost panels share order 1 and the same layout, as alternatives. Days, medals and
    // statistics use order 2 and lie over either one.
    auto& win = AddPanel(root, "WinPanel", 1, false);
    AddBackground(win).Color = PANEL_COLOR;
    AddSummaryTitle(*root.Children().back(), win, "ENDING_WON_TITLE", summaryTexts.WonTitleColor,
                    summaryTexts);
    // The title's objects went under the panel and not under root, so the panel is still the last
    // child here.
    settings.WinPanel = root.Children().back();
    auto& lost = AddPanel(root, "LostPanel", 1, false);
    AddBackground(lost).Color = PANEL_COLOR;
    AddSummaryTitle(*root.Children().back(), lost, "ENDING_LOST_TITLE", summaryTexts.LostTitleColor,
                    summaryTexts);
    settings.LostPanel = root.Children().back();

    auto& days = AddPanel(root, "DayCountPanel", 2, false);
    AddText(*root.Children().back(), days, "Caption", {80, 240, 1000, 70}, "ENDING_DAYS_SURVIVED", 40);
    // Kept by reference because BuildStats further down hands it to the statistics manager.
    auto& dayCount = AddValueLabel(days, "DayCount", {80, 310, 1000, 140}, 120);
    settings.DayCountPanel = root.Children().back();

    auto& medals = AddPanel(root, "MedalPanel", 2, false);
    AddText(*root.Children().back(), medals, "Caption", {80, 460, 1000, 60}, "ENDING_MEDALS", 36);
    BuildMedals(*root.Children().back(), medals);
    settings.MedalPanel = root.Children().back();

    auto& stats = AddPanel(root, "StatsPanel", 2, false);
    AddText(*root.Children().back(), stats, "Caption", {1240, 90, 620, 60}, "ENDING_STATISTICS", 36);
    const SceneSettings statsFile(SETTINGS_FILE, "EndOfGameStatsViewManager");
    bool useDayCount = true;
    statsFile.Read("_useDayCountValueText", useDayCount);
    // Here the statistics panel is the root, so the manager lives on it and not on the view's
    // object.
    BuildStats(*root.Children().back(), stats, statsFile.Asset<SurvivalData>(assets, "_survivalData"),
               useDayCount, dayCount);
    settings.StatsPanel = root.Children().back();

    auto& buttonsObject = root.CreateChild("SummaryButtons");
    // Order 3 puts the buttons above all the summary panels, so none of those covers them.
    auto& buttons = buttonsObject.AddComponent<UiLayer>("EndOfGameButtons", END_OF_GAME_LAYER + 3).Root();
    auto& exit =
        AddTextButton(buttonsObject, buttons, "ExitToMenu", {810, 960, 300, 90}, "ENDING_TO_MENU", 34);
    exit.Visible = false;
    settings.ExitToMenuButton = &exit;
    // The three buttons stand in a row, 300 wide and 50 apart, from 460, 810 and 1160.
    auto& playAgain =
        AddTextButton(buttonsObject, buttons, "PlayAgain", {460, 960, 300, 90}, "ENDING_PLAY_AGAIN", 34);
    playAgain.Visible = false;
    settings.PlayAgainButton = &playAgain;
    auto& shareButton =
        AddTextButton(buttonsObject, buttons, "Share", {1160, 960, 300, 90}, "ENDING_SHARE", 34);
    shareButton.Visible = false;
    settings.ShareToSocialButton = &shareButton;
    const SceneSettings shareFile(SETTINGS_FILE, "Share2SocialsManager");
    // Order 4 puts the share screen over the buttons. The last value is the unlock callback, which
    // is empty when the achievement is not found.
    auto& share =
        AddShareScreen(root, END_OF_GAME_LAYER + 4,
                       {shareFile.Asset<sharing::GrabRecorderDataSystem>(assets, "GrabRecorderDataSystem"),
                        shareFile.Asset<SettingsSO>(assets, "settings"), SharingKeys::Load(),
                        SelfieUnlock(shareFile.Asset<Achievement>(assets, "SpaceSelfieAchievement"))});
    // Goes to the share manager and not to the view, so Wire does not fit; the weak handle serves
    // the same purpose.
    shareButton.OnClick.AddListener([target = Weak<Share2SocialsManager>(&share)] {
        if (auto* found = target.Get()) found->ShareAdventure();
    });

    // The settings are moved away here, so every field must be filled before this line and none
    // read after it.
    auto& view = root.AddComponent<EndOfGameViewManager>(std::move(settings));
    Wire(exit, view, &EndOfGameViewManager::OnReturnToMenuButtonClick);
    Wire(playAgain, view, &EndOfGameViewManager::OnPlayAgainButtonClick);
    // The slide panel keeps its buttons as plain widgets. The cast back is valid because
    // AddTextButton made them.
    Wire(static_cast<Button&>(*slides.ShowText.Get()), view, &EndOfGameViewManager::OnShowTextButtonClicked);
    Wire(static_cast<Button&>(*slides.Previous.Get()), view, &EndOfGameViewManager::OnPreviousButtonClick);
    Wire(static_cast<Button&>(*slides.Next.Get()), view, &EndOfGameViewManager::OnNextButtonClick);
    Wire(static_cast<Button&>(*slides.HideEnding.Get()), view,
         &EndOfGameViewManager::OnHideEndingButtonClick);
}

} // namespace

void RegisterEndOfGameScene(SceneManager& scenes, const AssetDatabase& assets) {
    // Only stores the builder; nothing is created until the manager runs it. The assets are
    // captured by reference, so the database must outlive the registration.
    scenes.RegisterScene(SceneNames::END_OF_GAME,
                         [&assets](Scene& scene) { BuildEndOfGameScene(scene, assets); });
}

} // namespace quelvar
