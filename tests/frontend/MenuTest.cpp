/*
 * Tests what the main menu's actions and start-up do to scenes, shared variables, crew, sound and
 * saves. The base fixture runs the campaign with its menu already built; tests call MenuManager or
 * tap a button, then step frames until the requested scene is present and loading has ended. Most
 * results are read from assets that the run looks up by id, which tests also write to set up a
 * case. MenuStartupTest adds audio, a renderer and key input after that first menu exists, so its
 * tests enter the menu again to see start-up use them.
 */
#include "frontend/menu/MenuManager.h"

#include "frontend/menu/ExitPromptPanel.h"
#include "frontend/menu/IconManager.h"
#include "frontend/menu/PickDeruviridodo.h"
#include "frontend/pause/PauseMenu.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/files/Files.h"
#include "platform/input/IInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Find.h"
#include "support/CampaignRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace quelvar {
namespace {

using platform::LogLevel;
using testing::CampaignRun;

// The game's main menu on the fixture campaign. The captain panel, enabled with
// the menu, makes the last candidate (Cy, third of the set) the captain.
class MenuTest : public ::testing::Test {
protected:
    static constexpr int CY = 2;

    // Registers a scene with one object under this name, so a start that asks for it ends in a
    // scene StepUntilScene can find, without playing that part of the game.
    MenuTest() {
        run.engine.Scenes().RegisterScene(
            "Scavenge_start", [](platform::Scene& scene) { scene.CreateObject("ScavengeStandIn"); });
    }

    // Looks the manager up on each call, so tests should call it again after a menu load rather
    // than keep an old reference. It throws because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    MenuManager& Menu() {
        auto* menu = platform::FindFirst<MenuManager>();
        if (!menu) throw platform::EngineException("no menu");
        return *menu;
    }

    // Steps at least once before looking, and also waits for the loader to finish. That second
    // condition matters when the menu is reloaded from the menu, since a scene of that name may be
    // present from the start. Returns false once the frame limit is used up.
    bool StepUntilScene(const char* name) {
        for (int frame = 0; frame < CampaignRun::MAX_FRAMES; ++frame) {
            run.Step();
            if (run.engine.Scenes().FindScene(name) && !run.Game().LoadingManager()->CurrentlyLoading())
                return true;
        }
        return false;
    }

    // A few seconds in which nothing may leave the menu.
    void StaysInMenu() {
        run.StepSeconds(3);
        EXPECT_NE(run.engine.Scenes().FindScene("Menu"), nullptr);
        EXPECT_EQ(run.engine.Scenes().FindScene("Survival"), nullptr);
        EXPECT_EQ(run.engine.Scenes().FindScene("Scavenge_start"), nullptr);
    }

    // Returns the run's own variable by reference, so assigning to its Value changes what the menu
    // reads.
    GlobalBoolVariable& Flag(const char* guid) { return run.Get<GlobalBoolVariable>(guid); }
    int PreviousCaptain() { return run.Get<GlobalIntVariable>("previous_captain").Value; }

    TempFolder folder;
    CampaignRun run{folder.Path(), CampaignRun::WITH_MENU};
};

// One way to start a run, with the scene and the two flags it must leave behind.
struct StartCase {
    const char* name;
    std::function<void(MenuManager&)> start;
    const char* scene;
    bool tutorial;
    bool survivalOnly;
};

class MenuStartTest : public MenuTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MenuStartTest, RequestsItsSceneWithTheRunsFlags) {
    const auto& c = GetParam();
    // Starts from another mission, so finding ms_survival at the end proves that the start action
    // changed it.
    run.Get<MissionManagerData>("mmd_campaign").SetCurrentMission(&run.Get<Mission>("ms_campaign"));
    c.start(Menu());
    ASSERT_TRUE(StepUntilScene(c.scene));
    // The menu made Cy captain, so index 2 must have been recorded by the time the scene is up.
    EXPECT_EQ(PreviousCaptain(), CY);
    EXPECT_EQ(Flag("is_tutorial").Value, c.tutorial);
    EXPECT_EQ(Flag("survival_only").Value, c.survivalOnly);
    EXPECT_EQ(run.Get<MissionManagerData>("mmd_campaign").CurrentMission(), &run.Get<Mission>("ms_survival"));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, MenuStartTest,
    ::testing::Values(
        StartCase{"NewGame", [](MenuManager& m) { m.StartNewGame(); }, "Scavenge_start", false, false},
        StartCase{"Tutorial", [](MenuManager& m) { m.LoadTutorial(); }, "Scavenge_start", true, false},
        StartCase{"SurvivalOnly", [](MenuManager& m) { m.StartSurvival(); }, "Survival", false, true}),
    [](const auto& info) { return info.param.name; });

// The button name serves both as the last part of the UI path and as the test's name, so it may
// hold only characters gtest accepts there.
struct ButtonCase {
    const char* button;
    EGameModes mode;
    const char* scene;
};

class MenuModeButtonTest : public MenuTest, public ::testing::WithParamInterface<ButtonCase> {};

// New game (with the tutorial done) and Survival go through the menu's mode picker.
TEST_P(MenuModeButtonTest, StartsItsModeThroughTheModePicker) {
    const auto& c = GetParam();
    // Set before the tap, since the New game case expects the classic mode rather than the
    // tutorial.
    Flag("tutorial_completed").Value = true;
    run.StepSeconds(2);
    auto* picker = platform::FindFirst<PickDeruviridodo>();
    ASSERT_NE(picker, nullptr);
    auto* button = run.screen.Find(std::string("Menu/") + c.button);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Tap());
    // Checked before any further frame, so the mode has to be set by the tap itself.
    EXPECT_EQ(picker->Mode(), c.mode);
    ASSERT_TRUE(StepUntilScene(c.scene));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuModeButtonTest,
                         ::testing::Values(ButtonCase{"NewGame", EGameModes::Classic, "Scavenge_start"},
                                           ButtonCase{"Survival", EGameModes::Survival, "Survival"}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(MenuTest, ASurvivalOnlyRunIsPlayedAndThenContinuedFromItsSave) {
    Menu().StartSurvival();
    run.WaitUntilDayStarted();
    const auto& crew = run.Get<CharacterList>("crew_list").CharactersInGame();
    // A survival-only run starts with the captain alone, here Cy.
    ASSERT_EQ(crew.size(), 1u);
    EXPECT_EQ(crew.front(), &run.Get<Character>("char_cy"));
    EXPECT_EQ(PauseMenu::Instance()->CurrentGameState(), PauseMenu::EGameState::GamePlay);
    run.AcceptCard(0);
    run.EndDay();
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);

    run.Game().LoadMenu();
    ASSERT_TRUE(StepUntilScene("Menu"));
    EXPECT_EQ(PauseMenu::Instance()->CurrentGameState(), PauseMenu::EGameState::Menu);
    // The flag must be set by the run just played; ContinueGame below relies on it and on the
    // saved file.
    ASSERT_TRUE(Flag("is_game_continue").Value);
    Menu().ContinueGame();
    run.WaitUntilDayStarted();
    // Day 2 with a crew of one shows that the run was resumed and not started afresh.
    EXPECT_EQ(run.Get<SurvivalData>("survival_data").CurrentDay, 2);
    EXPECT_EQ(run.Get<CharacterList>("crew_list").CharactersInGame().size(), 1u);
}

TEST_F(MenuTest, ContinueWithoutTheRunsFileClearsTheFlagAndStays) {
    Flag("is_game_continue").Value = true;
    // Guards the setup: the flag claims a run to continue while its file is absent, the mismatch
    // this test is about.
    ASSERT_FALSE(platform::files::Exists(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME)));
    Menu().ContinueGame();
    EXPECT_TRUE(
        run.log.Contains(LogLevel::Error, "Cannot continue the run: there is no file survivalGameplay"));
    EXPECT_FALSE(Flag("is_game_continue").Value);
    StaysInMenu();
}

TEST_F(MenuTest, SurvivalOnlyWithoutACaptainStays) {
    // Undoes the captain choice made when the menu was enabled, leaving nobody flagged.
    for (auto* character : run.Get<CharacterList>("crew_list").AllCharacters())
        character->RuntimeData().SetIsCaptain(false);
    Menu().StartSurvival();
    EXPECT_TRUE(run.log.Contains(LogLevel::Error, "no character is flagged captain"));
    // The refusal has to come before any change: no crew member is added and the flag stays false.
    EXPECT_TRUE(run.Get<CharacterList>("crew_list").CharactersInGame().empty());
    EXPECT_FALSE(Flag("survival_only").Value);
    StaysInMenu();
}

// Escape presses delivered in the next frame.
class EscapeInput : public platform::IInput {
public:
    bool Next = false;

protected:
    // A press lasts one frame. With Next set, the first call moves it into _held, clears it and
    // presses Escape; the second call releases the key and, with Next now false, presses nothing.
    void CollectEvents() override {
        if (_held) ReleaseKey(platform::Key::Escape);
        _held = std::exchange(Next, false);
        if (_held) PressKey(platform::Key::Escape);
    }

private:
    bool _held = false;
};

// The menu entered again with sound and a renderer: what its start-up sets up.
class MenuStartupTest : public MenuTest {
protected:
    // The base class has built the run and its first menu by now, so only a later menu entry can
    // apply anything to this renderer.
    MenuStartupTest() { platform::SetActiveRenderer(&renderer); }
    // The destructor's body runs before the members are destroyed, so the pointer is cleared while
    // the renderer still exists.
    ~MenuStartupTest() override { platform::SetActiveRenderer(nullptr); }

    void EnterMenu() {
        run.Game().LoadMenu();
        ASSERT_TRUE(StepUntilScene("Menu"));
    }
    // Input is collected before the step, so a key pressed through Next is seen by the game in
    // that same frame.
    void Frame() {
        input.BeginFrame();
        run.Step();
    }
    platform::SceneObject& Prompt() { return Menu().exitPromptPanel->Object(); }

    // The audio system below takes ownership; this raw pointer is kept only to read what was
    // played. It must be declared before audio, whose initializer uses it.
    platform::HeadlessAudioOutput* output = new platform::HeadlessAudioOutput();
    platform::AudioSystem audio{
        platform::SoundTable::Load(std::filesystem::path(QUELVAR_CONTENT_DIR) / "audio" / "events.json"),
        std::unique_ptr<platform::IAudioOutput>(output)};
    // Declared after audio so that it is destroyed first, while the system it refers to still
    // exists.
    platform::ScopedMainAudio mainAudio{audio};
    platform::HeadlessRenderer renderer;
    EscapeInput input;
};

TEST_F(MenuStartupTest, TheSavedVolumesAndGammaAreAppliedAndOnlyLaterVisitsPlayTheTheme) {
    EXPECT_FALSE(Flag("menu_first_time").Value) << "the first visit ended at construction";
    // Makes the next entry count as a first visit again, this time with sound and a renderer
    // present.
    run.Get<GlobalBoolVariable>("menu_first_time").Value = true;
    EnterMenu();
    // The saved settings give music 0.7 and the master bus 0.9, while the SFX, UIMenu and
    // Animation buses share 0.6.
    EXPECT_FLOAT_EQ(audio.GetBus("bus:/Master/Music").GetVolume(), 0.7f);
    EXPECT_FLOAT_EQ(audio.GetBus("bus:/Master/SFX").GetVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.GetBus("bus:/Master/UIMenu").GetVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.GetBus("bus:/Master/Animation").GetVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.GetBus("bus:/Master").GetVolume(), 0.9f);
    EXPECT_FLOAT_EQ(renderer.PostExposure(), 0.3f);
    EXPECT_TRUE(output->Played().empty()) << "no theme on the first visit";
    EXPECT_FALSE(Flag("menu_first_time").Value);

    // The flag is now false, so this entry plays the theme. The list was empty before, so exactly
    // one event also rules out a double start.
    EnterMenu();
    EXPECT_EQ(output->Played(), std::vector<std::string>{"event:/Menu/MainTheme"});
}

TEST_F(MenuStartupTest, TheBackKeyOpensTheExitPromptOnlyWhileNoPanelIsOpen) {
    EnterMenu();
    ASSERT_FALSE(Prompt().ActiveSelf());
    input.Next = true;
    Frame();
    EXPECT_TRUE(Prompt().ActiveSelf());
    Menu().exitPromptPanel->OnClickGoBackToGame();
    // Next was used up by the earlier frame, so this one only releases Escape and the prompt must
    // stay closed.
    Frame();
    EXPECT_FALSE(Prompt().ActiveSelf());
}

TEST_F(MenuStartupTest, FromStartupWithTheTutorialDoneTheExitButtonWaitsItsDelay) {
    // Set before the load because the menu reads the flag on its first frame and resets it.
    Flag("from_startup").Value = true;
    run.Game().LoadMenu();
    // The menu's first frame consumes the flag.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && Flag("from_startup").Value; ++frame)
        run.Step();
    ASSERT_FALSE(Flag("from_startup").Value);
    auto& menu = Menu();
    EXPECT_FALSE(menu.exitButtonIconManager->isInteractable);
    // The delay counts from when the curtain has lifted off the menu.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && run.Game().LoadingManager()->CurrentlyLoading();
         ++frame)
        run.Step();
    ASSERT_FALSE(run.Game().LoadingManager()->CurrentlyLoading());
    EXPECT_FALSE(menu.exitButtonIconManager->isInteractable);
    // The two steps bracket the delay: still off 1.9 s after loading ended, on at 2.1 s.
    run.StepSeconds(1.9);
    EXPECT_FALSE(menu.exitButtonIconManager->isInteractable);
    run.StepSeconds(0.2);
    EXPECT_TRUE(menu.exitButtonIconManager->isInteractable);
    EXPECT_FALSE(menu.continueIconManager->isInteractable) << "no run to continue";
    // The label must change colour along with the state, so the player can see that the button is
    // off.
    EXPECT_EQ(menu.continueIconManager->TextLabel->Style.Color,
              menu.continueIconManager->NotInteractableTextColor);
}

TEST_F(MenuStartupTest, TheOutdatedSaveCheckRunsBeforeTheContinueButtonIsRead) {
    // Both files claim a run to continue and differ only in their version number, so the outcome
    // depends on the version check alone.
    const struct {
        int fileVersion;
        bool continues;
    } cases[] = {{1, false}, {2, true}};
    for (const auto& c : cases) {
        auto& globalData = run.Get<SaveEvent>("save_global");
        globalData.SetLoadedData("{is_game_continue:{\"Value\":true},SAVE_VERSION:{\"Version\":" +
                                 std::to_string(c.fileVersion) + "}}");
        // Hands the loaded text to the variables before the menu is entered. For file version 1
        // the menu's start must then clear the continue flag before setting up the button; for 2
        // both stay on.
        globalData.SendData();
        EnterMenu();
        EXPECT_EQ(Flag("is_game_continue").Value, c.continues) << c.fileVersion;
        EXPECT_EQ(Menu().continueIconManager->isInteractable, c.continues) << c.fileVersion;
    }
}

} // namespace
} // namespace quelvar
