// A second hunt in one sitting, as a player reaches it: through the pause menu's way to the menu and
// New game, through the lost summary's Try again, and through the pause menu's Restart. The
// second ship shows its pictures as the first did, and a station's hand cursor stays off the hunt.
#include "GameRegistration.h"

#include "support/CampaignRun.h"
#include "support/HuntFromMenu.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/input/IInput.h"
#include "platform/input/SdlInput.h"
#include "platform/lifetime/Weak.h"
#include "platform/sprites/SceneLayer.h"
#include "platform/sprites/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scavenge/actor/AvatarAnimator.h"
#include "scavenge/actor/HandUI.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/items/GlobalScavengeItemEventsHub.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scenes/scavenge/ScavengeScene.h"
#include "station/cursor/HandCursor.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterSet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <thread>

using namespace quelvar;
using namespace quelvar::testing;
using platform::Key;

namespace {

constexpr int LOAD_FRAMES = 3000;
// The exploration and the whole hunt, with room for the outro.
constexpr int LOST_RUN_FRAMES = 9000;

// Public: the table's ways play through it.
class SecondHunt : public ::testing::Test {
public:
    SecondHunt() { RegisterHuntScenes(run.engine, run.database); }

    ScavengeManager* Manager() const { return RunningScavengeManager(); }
    // A hunt other than the one left, exploring once its transition is over: the ship is built and
    // the hand slots shown.
    bool Exploring(const platform::Weak<ScavengeManager>& left) {
        auto* manager = Manager();
        return manager && manager != left.Get() && manager->ScavengeState() == ScavengeState::Exploration &&
               platform::FindFirst<PlayerController>() && !run.Game().LoadingManager()->CurrentlyLoading();
    }
    void StartFromMenu() {
        ASSERT_TRUE(loop.StepUntil(
            [this] {
                return !run.Game().LoadingManager()->CurrentlyLoading() && run.screen.Find("Menu/NewGame");
            },
            LOAD_FRAMES));
        // The menu's buttons take taps once its opening fade is over.
        run.StepSeconds(2);
        pilot.TapWidget("Menu", "NewGame");
    }
    void TapButton(const char* name) {
        auto* button = run.screen.Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->Tap()) << name;
    }
    void OpenPauseMenu() {
        loop.keys.Press(Key::Escape);
        ASSERT_TRUE(loop.StepUntil(
            [this] {
                const auto* panel = run.screen.Find("QuitToMenu");
                return panel && panel->IsVisibleInHierarchy();
            },
            60));
    }

    // What draws without its picture: items, hand slots and the captain whose atlas is missing.
    static std::vector<std::string> WithoutPictures() {
        std::vector<std::string> missing;
        for (const auto* item : platform::FindAll<ScavengeItem>()) {
            if (dynamic_cast<const GlobalScavengeItemEventsHub*>(item)) continue;
            const auto* sprite = item->Object().GetComponent<platform::SpriteRenderer>();
            if (!sprite || !sprite->Picture) missing.push_back("item " + item->Object().Name());
        }
        for (const auto* slot : platform::FindAll<HandUI>()) {
            const auto* image = slot->_img.Get();
            if (image && image->IsVisibleInHierarchy() && !image->Sprite) missing.push_back("hand slot");
        }
        const auto captain = platform::FindAll<StatePicture>();
        if (captain.empty()) missing.push_back("no captain picture");
        for (const auto* picture : captain) {
            const auto* sprite = picture->Object().GetComponent<platform::SpriteRenderer>();
            if (!sprite || !sprite->Picture) missing.push_back("captain " + picture->Object().Name());
        }
        return missing;
    }

    // With QUELVAR_SCREENSHOT_DIR set and a display, the hunts are drawn in a window and kept, and
    // each frame stays up a moment for a look.
    void Keep(const std::string& name) {
        if (!windowOpen) return;
        // The window's own events first, so a resized window draws at its new size.
        platform::SdlInput().BeginFrame();
        platform::SceneLayer scene;
        window.DrawFrame(scene, run.screen, name);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }

    TempFolder folder;
    ScreenWindow window;
    const bool windowOpen = std::getenv("QUELVAR_SCREENSHOT_DIR") && !window.Open();
    CampaignRun run{folder.Path(), GameContent(), CampaignRun::WITH_MENU,
                    windowOpen ? &window.Renderer() : nullptr};
    SurvivalAutopilot pilot{run, {}};
    // Made after the autopilot's tap input, so the game reads its keys from this one.
    KeyboardLoop loop{run};
};

struct Way {
    const char* Name;
    const char* Shot;
    std::function<void(SecondHunt&)> Leave;
};

TEST_F(SecondHunt, EveryWayToASecondHuntShowsItsPicturesWithoutAnErrorOrACursor) {
    const Way ways[] = {
        {"quit to the menu, then New game", "menu",
         [](SecondHunt& test) {
             test.OpenPauseMenu();
             test.TapButton("QuitToMenu");
             test.StartFromMenu();
         }},
        {"the pause menu's Restart", "restart",
         [](SecondHunt& test) {
             test.OpenPauseMenu();
             test.TapButton("Restart");
         }},
        // Lost in the corridor: the summary has Try again selected, and Return presses it.
        {"Return on the lost summary", "replay",
         [](SecondHunt& test) {
             ASSERT_TRUE(test.loop.StepUntil(
                 [&test] {
                     const auto* manager = test.Manager();
                     return manager && manager->ScavengeState() == ScavengeState::Summary;
                 },
                 LOST_RUN_FRAMES));
             // The summary fills itself on its first frame.
             test.loop.StepUntil([&test] { return test.run.screen.Selected() != nullptr; }, 5);
             auto* replay = dynamic_cast<platform::Button*>(test.run.screen.Find("Summary/Replay"));
             ASSERT_NE(replay, nullptr);
             EXPECT_EQ(test.run.screen.Selected(), replay);
             EXPECT_TRUE(replay->Selected());
             EXPECT_FALSE(test.run.screen.Find("Summary/Survive")->Visible);
             test.Keep("lost-summary.png");
             test.loop.keys.Press(Key::Return);
         }},
    };
    pilot.OpenMenu();
    run.Get<GlobalBoolVariable>("var_tutorial_completed").Value = true;
    // The hand cursor a station left behind, showing its captain over the menu.
    auto& cursor = run.engine.Scenes()
                       .ActiveScene()
                       ->CreateObject("HandCursor")
                       .AddComponent<HandCursor>(&run.Get<CharacterSet>("character_set"),
                                                 &run.Get<GlobalIntVariable>("var_previous_captain"));
    cursor.ShowCaptainCursor(run.Get<Character>("char_captain"));
    ASSERT_TRUE(run.screen.Cursor().Visible);

    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        StartFromMenu();
        ASSERT_TRUE(loop.StepUntil([this] { return Exploring({}); }, LOAD_FRAMES));
        EXPECT_EQ(WithoutPictures(), std::vector<std::string>{});
        EXPECT_FALSE(run.screen.Cursor().Visible) << "the hunt's load hides the hand cursor";
        Keep(std::string("first-hunt-") + way.Shot + ".png");
        const platform::Weak<ScavengeManager> first(Manager());
        way.Leave(*this);
        ASSERT_TRUE(loop.StepUntil([this, &first] { return Exploring(first); }, LOAD_FRAMES)) << [this] {
            std::string all;
            for (const auto& entry : run.log.Entries())
                all += entry.Text + "\n";
            return all;
        }();
        EXPECT_EQ(WithoutPictures(), std::vector<std::string>{});
        EXPECT_FALSE(run.screen.Cursor().Visible);
        Keep(std::string("second-hunt-") + way.Shot + ".png");
        for (const auto& entry : run.log.Entries())
            if (entry.Level == platform::LogLevel::Error) ADD_FAILURE() << entry.Text;
        run.log.Clear();
        // Back to the menu for the next way.
        OpenPauseMenu();
        TapButton("QuitToMenu");
    }
}

} // namespace
