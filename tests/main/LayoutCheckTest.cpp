// Every screen a player reaches, at three window shapes and in every language of the terms,
// laid out with the real font and checked against the layout rules. Set QUELVAR_SCREENSHOT_DIR to
// keep the frames.
#include "main/LayoutFindings.h"
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/HuntFromMenu.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "core/flow/DisplayPoster.h"
#include "core/flow/PosterController.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "frontend/pause/PauseMenu.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/l10n/Localization.h"
#include "platform/random/Random.h"
#include "platform/ui/UiInputRouter.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scenes/flow/FlowScenes.h"
#include "station/helpers/SetScrollRectPosition.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/ItemList.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

constexpr int DAYS = 60;
// The hunt's load, and its whole clock with room for the outro.
constexpr int HUNT_FRAMES = 9000;
// The last night, the ending's slides and the summary's fade.
constexpr double SUMMARY_SECONDS = 60;
constexpr int STARVING_NIGHTS = 10;
// The ending's first slide fading in, and each next one.
constexpr double ENDING_FADE_SECONDS = 6;
constexpr double SLIDE_SECONDS = 2;
constexpr int MAX_SLIDES = 8;
const std::vector<Size> WINDOW_SIZES{{1920, 1080}, {1440, 1080}, {2520, 1080}};

// The languages the game's terms list, so a language added there is checked too.
std::vector<std::string> TermLanguages() {
    std::ifstream file(std::string(QUELVAR_CONTENT_DIR) + "/l10n/terms.json");
    const auto terms = nlohmann::json::parse(file, nullptr, false);
    if (terms.is_discarded() || !terms.contains("languages")) return {"English"};
    return terms["languages"].get<std::vector<std::string>>();
}

using Shape = std::tuple<Size, std::string>;

class LayoutCheck : public ::testing::TestWithParam<Shape> {
public:
    void SetUp() override {
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
        const auto& [size, language] = GetParam();
        window.Renderer().SetWindowSize(size);
        Random::Seed(1);
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU, &window.Renderer());
        ASSERT_TRUE(Localization::Instance().SetCurrentLanguage(language)) << language;
        pilot.emplace(*run, SurvivalAutopilotLinks{&run->Get<SurvivalData>("survival_data"),
                                                   &run->Get<CharacterList>("crew_list"),
                                                   &run->Get<ItemList>("item_list")});
    }

    // Lays the screen out as the window draws it, then checks it.
    void Look(const std::string& screen) {
        const auto& [size, language] = GetParam();
        // Laid out once and the scrollbars refreshed, as the next frame's update does, so a
        // scrollbar for content grown since is there as a player sees it; the game is not stepped.
        run->screen.Layout(window.Renderer());
        for (auto* scrollbar : FindAll<SetScrollRectPosition>())
            scrollbar->RefreshScrollBarVisibility();
        window.DrawFrame(pilot->Screen().sceneLayer, run->screen,
                         fmt::format("layout-{}-{}x{}-{}.png", screen, size.Width, size.Height, language));
        std::vector<LayoutFinding> fresh;
        for (auto& finding : CheckLayout(run->screen, window.Renderer()))
            if (reported.insert(finding.Path + finding.Rule).second) fresh.push_back(std::move(finding));
        if (!fresh.empty()) report += screen + ":\n" + Describe(fresh);
        ++looked;
    }

    // A widget by its layer's name and its path under that layer.
    Widget* Find(const std::string& path) const {
        const auto slash = path.find('/');
        for (const auto& layer : run->screen.Layers().Children())
            if (layer->Name == path.substr(0, slash))
                return slash == std::string::npos ? layer.get() : layer->Find(path.substr(slash + 1));
        return nullptr;
    }

    // The open station window, by its close button.
    void CloseWindow() {
        const auto open = StationScene::OpenWindow();
        ASSERT_NE(open, "none");
        pilot->TapWidget(open, open.starts_with("StarlogWindow") ? "Panel/Close" : "Close");
        run->Step();
    }

    // The loading screen's poster view of that name, shown alone as the screen picks it.
    PosterController* ShowPosterView(const std::string& name) {
        // Found while the screen's own pick is active; the views hidden since are found through it.
        if (!posterScreen)
            for (auto* controller : FindAll<PosterController>())
                if (controller->Object().Name() == "Poster") posterScreen = controller->Object().Parent();
        if (!posterScreen) return nullptr;
        PosterController* shown = nullptr;
        for (auto* controller : posterScreen->GetComponentsInChildren<PosterController>(true)) {
            const bool it = controller->Object().Name() == name;
            controller->Object().SetActive(it);
            if (it) shown = controller;
        }
        return shown;
    }

    // Each poster of the loading screen's pool in turn, then every mission's and the tutorial's,
    // each in the view the screen shows it in.
    void LookAtEveryPoster() {
        const auto pool = ReadSceneSettings<DisplayPoster::Settings>(SceneNames::LOADING, "DisplayPoster");
        auto* view = ShowPosterView("Poster");
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(pool.Posters.empty());
        for (size_t index = 0; index < pool.Posters.size(); ++index) {
            view->SetPoster(pool.Posters[index]);
            Look(fmt::format("loading{}", index));
        }
        auto* missionView = ShowPosterView("MissionPoster");
        ASSERT_NE(missionView, nullptr);
        int missionPosters = 0;
        for (const auto* mission : run->Get<MissionManagerData>("mission_data").GetAllMissions())
            if (const auto* poster = mission ? mission->Poster() : nullptr) {
                missionView->SetPoster(*poster);
                Look(fmt::format("mission-loading{}", missionPosters++));
            }
        EXPECT_GT(missionPosters, 0) << "no mission has a loading poster";
        ASSERT_NE(ShowPosterView("TutorialPoster"), nullptr);
        Look("tutorial-loading");
    }

    // The loading screen once its poster shows.
    void LookAtLoading() {
        for (int frame = 0;
             frame < CampaignRun::MAX_FRAMES && run->Game().LoadingManager()->CurrentlyLoading(); ++frame) {
            run->Step();
            for (const char* poster : {"Poster/TopText", "MissionPoster/TopText"})
                if (const auto* top = run->screen.Find(poster); top && top->IsVisibleInHierarchy()) {
                    LookAtEveryPoster();
                    return;
                }
        }
        ADD_FAILURE() << "no loading poster showed";
    }

    // The bay's destinations, its crew page for the first shown point and its equipment page for
    // the first shown member; then back to the destinations with nothing picked, so the day's
    // plan is the autopilot's.
    void LookAtTheBaysPages() {
        Look("bay-destinations");
        const auto firstShown = [this](const std::string& group) -> Widget* {
            if (auto* parent = Find("ExpeditionWindow/Panel/" + group))
                for (const auto& child : parent->Children())
                    if (child->IsVisibleInHierarchy()) return child.get();
            return nullptr;
        };
        auto* point = firstShown("DestinationPage/Map/Points");
        ASSERT_NE(point, nullptr) << "no destination shown";
        pilot->TapWidget("ExpeditionWindow", "DestinationPage/Map/Points/" + point->Name);
        pilot->TapWidget("ExpeditionWindow", "Accept");
        Look("bay-crew");
        auto* slot = firstShown("CharacterPage/Slots");
        ASSERT_NE(slot, nullptr) << "no member shown";
        pilot->TapWidget("ExpeditionWindow", "CharacterPage/Slots/" + slot->Name);
        pilot->TapWidget("ExpeditionWindow", "Accept");
        const auto* equipment = Find("ExpeditionWindow/Panel/EquipmentPage");
        EXPECT_TRUE(equipment && equipment->IsVisibleInHierarchy()) << "the bay's equipment page";
        Look("bay-equipment");
        pilot->TapWidget("ExpeditionWindow", "Back");
        pilot->TapWidget("ExpeditionWindow", "Back");
        pilot->TapWidget("ExpeditionWindow", "DestinationPage/Map/Points/" + point->Name);
    }

    bool ShareShown() const {
        const auto* share = Find("EndOfGameButtons/Share");
        return share && share->IsVisibleInHierarchy();
    }

    // The ending follows the last night's journal; its summary is done once it offers to share.
    void LookAtTheEnding(const std::string& screen) {
        if (StationScene::OpenWindow() != "StarlogWindow") pilot->TapProp("StarlogComputer");
        CloseWindow();
        // A won ending's slides wait for the player: each is looked at with its text shown, before
        // Next passes it; the last one's button leads to the summary.
        const auto usable = [this](const char* path) {
            const auto* button = Find(path);
            return button && button->IsVisibleInHierarchy() && button->IsInteractableInHierarchy();
        };
        run->StepSeconds(ENDING_FADE_SECONDS);
        for (int slide = 0; slide < MAX_SLIDES && !ShareShown(); ++slide) {
            const bool next = usable("EndOfGameEnding/Next");
            if (!next && !usable("EndOfGameEnding/HideEnding")) break;
            // Its text shows when asked for.
            if (usable("EndOfGameEnding/ShowText")) {
                pilot->TapWidget("EndingPanel", "ShowText");
                run->StepSeconds(SLIDE_SECONDS);
            }
            Look(fmt::format("{}-slide{}", screen, slide));
            pilot->TapWidget("EndingPanel", next ? "Next" : "HideEnding");
            run->StepSeconds(SLIDE_SECONDS);
        }
        for (double seconds = 0; seconds < SUMMARY_SECONDS && !ShareShown(); seconds += CampaignRun::FRAME)
            run->Step();
        Look(screen);
        EXPECT_TRUE(ShareShown()) << screen << ": the summary's share button never showed";
    }

    void Tap(const std::string& path) {
        auto* widget = Find(path);
        ASSERT_NE(widget, nullptr) << path;
        ASSERT_TRUE(widget->Tap()) << path;
        run->Step();
    }

    ScreenWindow window;
    TempFolder folder;
    std::optional<CampaignRun> run;
    std::optional<SurvivalAutopilot> pilot;
    // Each finding once, at the first screen that shows it.
    std::set<std::string> reported;
    std::string report;
    int looked = 0;
    const SceneObject* posterScreen = nullptr;
};

} // namespace

TEST_P(LayoutCheck, EveryScreenFits) {
    // The splash as the game opens with it, over the menu scene the run starts in.
    RegisterOpeningScene(run->engine.Scenes(), *IInput::Current(), PosterLinks(run->database));
    run->engine.Scenes().LoadScene(SceneNames::OPENING, LoadSceneMode::Additive);
    run->engine.Scenes().RunPendingOperations();
    run->Step();
    Look("splash");
    run->engine.Scenes().UnloadScene(SceneNames::OPENING);
    run->Step();

    pilot->OpenMenu();
    Look("menu");
    Tap("Menu/Options");
    Look("options");
    Tap("OptionsPanel/Panel/Remap");
    Look("keys");
    Tap("RemapPanel/Panel/Back");
    Tap("OptionsPanel/Panel/Back");

    Tap("Menu/Credits");
    for (int page = 0; Find(fmt::format("CreditsScreen{}", page)); ++page) {
        run->StepSeconds(0.1);
        Look(fmt::format("credits{}", page));
        Tap("Credits/Skip");
    }
    const auto* credits = Find("Credits");
    EXPECT_FALSE(credits && credits->IsVisibleInHierarchy())
        << "the arrow closes the credits on the last page";

    Tap("Menu/Missions");
    Look("missions");
    Tap("MissionScreen/Close");

    pilot->TapWidget("Menu", "Survival");
    LookAtLoading();
    run->WaitUntilDayStarted();
    Look("station");
    pilot->TapProp("StarlogComputer");
    for (const char* tab : {"Report", "Crew", "Goals", "Stats"}) {
        if (auto* toggle = Find(std::string("StarlogWindow/Panel/PanelToggles/") + tab)) {
            toggle->Tap();
            run->Step();
            Look(std::string("journal-") + tab);
        }
    }
    pilot->TapWidget("StarlogWindow", "Panel/Close");
    for (const char* prop : {"Rations0", "Workshop", "Map", "DayDisplay"}) {
        pilot->TapProp(prop);
        Look(prop);
        CloseWindow();
    }
    pilot->TapProp("Workshop");
    pilot->TapWidget("WorkshopWindow", "Panel/Repaired/ActionPage/Actions/Craft");
    pilot->TapWidget("WorkshopWindow", "Panel/Repaired/ActionPage/Decision");
    Look("workshop-list");
    CloseWindow();
    auto* pause = FindFirst<PauseMenu>();
    ASSERT_NE(pause, nullptr);
    pause->TogglePauseGame();
    run->Step();
    Look("pause");
    pause->TogglePauseGame();
    run->Step();

    // The seeded run's days, each event in its window, until the run ends.
    // As the playthrough plays: a workshop job whenever it is idle, expeditions when the bay takes them.
    pilot->CraftWhenIdle("ITEM_PATCH_KIT");
    pilot->SetSendsExpeditions(true);
    const auto& ending = run->Get<EndGameData>("end_game_data");
    bool bayLooked = false;
    for (int day = 1; day <= DAYS && !ending.ShouldEndGame(); ++day) {
        if (StationScene::OpenWindow() == "StarlogWindow") CloseWindow();
        pilot->TapProp("EventComputer");
        Look("event-" + run->TodaysEvent());
        CloseWindow();
        if (!bayLooked) {
            // The bay's destinations, once it is back on line.
            pilot->TapProp("Map");
            const auto* page = Find("ExpeditionWindow/Panel/DestinationPage");
            bayLooked = page && page->IsVisibleInHierarchy();
            if (bayLooked) LookAtTheBaysPages();
            CloseWindow();
        }
        pilot->PlayDay();
        pilot->TapProp("DayDisplay");
        Look(fmt::format("end-of-day{}", day));
        CloseWindow();
        pilot->EndDay();
    }
    EXPECT_TRUE(bayLooked) << "the bay never offered its destinations";
    // The crew starves: the lost run's summary.
    for (int night = 0; night < STARVING_NIGHTS && !ending.ShouldEndGame(); ++night) {
        for (auto* member : run->Get<CharacterList>("crew_list").CharactersInGame()) {
            for (const char* need : {"need_food", "need_water"})
                member->RuntimeData().SetNeedValue(need, 0);
            member->RuntimeData().SetNeedValue("need_health", 0.05f);
        }
        run->AcceptCard(0);
        run->EndDay();
    }
    LookAtTheEnding("end-of-game");
    if (ShareShown()) {
        Tap("EndOfGameButtons/Share");
        Look("share");
    }

    EXPECT_GT(looked, 20);
    EXPECT_TRUE(report.empty()) << report;
}

// A full crew of four: the station, the journal's crew tab and the end of day's rows.
TEST_P(LayoutCheck, AFullCrewFits) {
    pilot->OpenMenu();
    run->StartNewGame(4);
    ASSERT_EQ(run->Get<CharacterList>("crew_list").GetCharacterCount(), 4);
    Look("crew4-station");
    if (StationScene::OpenWindow() != "StarlogWindow") pilot->TapProp("StarlogComputer");
    pilot->TapWidget("StarlogWindow", "Panel/PanelToggles/Crew");
    run->Step();
    Look("crew4-journal-Crew");
    CloseWindow();
    pilot->TapProp("DayDisplay");
    Look("crew4-end-of-day");
    CloseWindow();

    EXPECT_TRUE(report.empty()) << report;
}

// The hunt from the menu's New game: exploring, paused, and its lost summary once the clock runs out.
TEST_P(LayoutCheck, TheHuntFits) {
    RegisterHuntScenes(run->engine, run->database);
    ScriptedKeyboard keys;
    UiInputRouter router;
    const auto frame = [&] {
        keys.BeginFrame();
        router.Route(keys, run->screen);
        run->Step();
    };
    const auto stepUntil = [&](const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i)
            frame();
        return condition();
    };
    pilot->OpenMenu();
    run->Get<GlobalBoolVariable>("var_tutorial_completed").Value = true;
    Tap("Menu/NewGame");
    const auto state = [] {
        const auto* manager = RunningScavengeManager();
        return manager ? manager->ScavengeState() : ScavengeState::Intro;
    };
    ASSERT_TRUE(stepUntil(
        [&] {
            return state() == ScavengeState::Exploration && !run->Game().LoadingManager()->CurrentlyLoading();
        },
        HUNT_FRAMES));
    Look("hunt");
    keys.Press(Key::Escape);
    ASSERT_TRUE(stepUntil(
        [this] {
            const auto* quit = run->screen.Find("QuitToMenu");
            return quit && quit->IsVisibleInHierarchy();
        },
        60));
    Look("hunt-pause");
    keys.Press(Key::Escape);
    frame();
    ASSERT_TRUE(stepUntil([&] { return state() == ScavengeState::Summary; }, HUNT_FRAMES));
    stepUntil([this] { return run->screen.Selected() != nullptr; }, 5);
    Look("hunt-lost");

    EXPECT_TRUE(report.empty()) << report;
}

// A won run's summary: the distress call on day one, and yes to it and to its reply, the rescue.
TEST_P(LayoutCheck, TheWonRunFits) {
    pilot->AnswerYesTo({"event_distress_call", "event_distress_reply"});
    StartWithFirstDay(
        *run, [this] { pilot->StartSurvivalFromMenu(); }, "event_distress_call");
    const auto& ending = run->Get<EndGameData>("end_game_data");
    for (int day = 1; day <= DAYS && !ending.ShouldEndGame(); ++day) {
        pilot->PlayDay();
        pilot->EndDay();
    }
    ASSERT_TRUE(ending.ShouldEndGame()) << "no rescue in " << DAYS << " days";
    ASSERT_TRUE(ending.IsGameWon());
    LookAtTheEnding("end-of-game-won");

    EXPECT_TRUE(report.empty()) << report;
}

// The hunt won: the captain waits in the pod until the clock runs out, then its summary.
TEST_P(LayoutCheck, TheWonHuntFits) {
    RegisterHuntScenes(run->engine, run->database);
    KeyboardLoop loop(*run);
    pilot->OpenMenu();
    run->Get<GlobalBoolVariable>("var_tutorial_completed").Value = true;
    Tap("Menu/NewGame");
    const auto state = [] {
        const auto* manager = RunningScavengeManager();
        return manager ? manager->ScavengeState() : ScavengeState::Intro;
    };
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            return state() == ScavengeState::Exploration &&
                   !run->Game().LoadingManager()->CurrentlyLoading() && FindFirst<PlayerController>() &&
                   FindFirst<RescurePodEntrance>();
        },
        HUNT_FRAMES));
    FindFirst<PlayerController>()->Object().Transform().SetPosition(
        FindFirst<RescurePodEntrance>()->Object().Transform().Position());
    ASSERT_TRUE(loop.StepUntil([&] { return state() == ScavengeState::Summary; }, HUNT_FRAMES));
    ASSERT_TRUE(RunningScavengeManager()->GameWon());
    loop.StepUntil([this] { return run->screen.Selected() != nullptr; }, 5);
    Look("hunt-won");

    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(, LayoutCheck,
                         ::testing::Combine(::testing::ValuesIn(WINDOW_SIZES),
                                            ::testing::ValuesIn(TermLanguages())),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             const Size size = std::get<0>(info.param);
                             return fmt::format("{}x{}_{}", size.Width, size.Height, std::get<1>(info.param));
                         });
