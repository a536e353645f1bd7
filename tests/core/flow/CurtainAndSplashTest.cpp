/*
 * Steps the loading curtain and the opening splash frame by frame. The curtain tests start its
 * show and hide routines and watch the animator state. The splash test sends a scene change over
 * the opening scene with a load step it holds open itself, and feeds key presses through a fake
 * input. The splash has to stay until the load steps are done and a key is pressed after that, and
 * the target scene waits for it.
 */
#include "core/content/StorageManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/LoadingObscurer.h"
#include "core/flow/SplashManager.h"
#include "platform/animation/Animator.h"
#include "platform/files/DataFolders.h"
#include "platform/input/IInput.h"
#include "platform/l10n/Localization.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "platform/ui/UiRoot.h"
#include "scenes/flow/FlowScenes.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::platform;

namespace {

class CurtainTest : public platform::testing::EngineTest {
protected:
    CurtainTest() {
        LoadNow("Scene", [this](Scene& scene) {
            curtain = &BuildLoadingObscurer(scene.CreateObject("Curtain"), {}, 0);
        });
        // LoadNow has run the builder by the time it returns, so curtain is already set here.
        animator = curtain->Object().GetComponent<Animator>();
    }

    UiRoot screen;
    LoadingObscurerController* curtain = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CurtainTest, ShowingACoveredCurtainEndsInTheSameFrame) {
    curtain->InstantlyShowObscurer();
    engine.Step(FRAME_SECONDS);
    // No frame is stepped after the start, so the routine must finish inside StartRoutine itself.
    const auto show = curtain->StartRoutine(curtain->ShowObscurer());
    EXPECT_EQ(show.Status(), RoutineStatus::Completed);
}

TEST_F(CurtainTest, HidingACoveredCurtainEndsWhenTheHiddenClipPlays) {
    curtain->InstantlyShowObscurer();
    engine.Step(FRAME_SECONDS);
    const auto hide = curtain->StartRoutine(curtain->HideObscurer());
    int frames = 0;
    // The limit of 100 frames keeps a stuck routine from hanging the test; the status check after
    // the loop then fails.
    while (hide.IsRunning() && frames < 100) {
        engine.Step(FRAME_SECONDS);
        ++frames;
        // While the routine runs, the hidden state must not have been reached, which catches a
        // routine that ends late. The state check after the loop catches one that ends early.
        if (hide.IsRunning()) {
            EXPECT_NE(animator->CurrentStateName(), "LoadingObscurer_Hidden");
        }
    }
    EXPECT_EQ(hide.Status(), RoutineStatus::Completed);
    EXPECT_EQ(animator->CurrentStateName(), "LoadingObscurer_Hidden");
    // At least half a second must pass, so a curtain that jumps straight to hidden fails.
    EXPECT_GE(frames * FRAME_SECONDS, 0.5);
}

// Any key this frame, when asked for.
class PressInput : public IInput {
public:
    bool PressNext = false;

protected:
    void CollectEvents() override {
        // The flag is cleared as it is read, so one request gives a press in one frame only.
        if (std::exchange(PressNext, false)) PressOtherKeyOrButton();
    }
};

// A game manager whose transition into "Target" runs over the real "Opening"
// with a load step that lasts until the test lets it end.
class SplashTest : public platform::testing::EngineTest {
protected:
    SplashTest() {
        StorageManager::ResetState();
        files::SetReadOnlyDataFolder(QUELVAR_CONTENT_DIR);
        Localization::Instance().LoadTerms(QUELVAR_CONTENT_DIR "/l10n/terms.json");
        RegisterOpeningScene(engine.Scenes(), input);
        engine.Scenes().RegisterScene("Target", [](Scene&) {});
        // Built as the template builds it: the game manager finds its neighbours once they are all there.
        LoadNow("Old", [this](Scene& scene) {
            auto& manager = scene.CreateObject("GameManager");
            manager.AddComponent<GameManager>(GameManager::Settings{});
            // Long enough to watch the opening's loading screen appear.
            LoadingManager::Settings settings;
            settings.TimeToUnload = 3;
            loading = &manager.AddComponent<LoadingManager>(settings);
            loading->SetObscurerController(BuildLoadingObscurer(manager.CreateChild("Curtain"), {}, 1000));
        });
        // One frame lets the new managers start before a scene change is asked of them.
        engine.Step(FRAME_SECONDS);
        // SlowStep goes in as a load step bound to this fixture, and the opening scene is shown in
        // between while Old is given up for Target.
        loading->LoadScene("Target", {Weak<Scene>(engine.Scenes().FindScene("Old"))}, {},
                           AssetLoadEventHandler::Bind<&SplashTest::SlowStep>(*this), {},
                           SceneNames::OPENING);
    }
    // The storage state and the data folder are shared by all tests in the process, so both are
    // reset for the next one.
    ~SplashTest() override {
        StorageManager::ResetState();
        files::SetReadOnlyDataFolder({});
    }

    Routine SlowStep() {
        // The flag is polled, so the load step stays unfinished, and BundlesLoaded false, until
        // the test sets it.
        co_await WaitUntil([this] { return stepMayEnd; });
    }

    // The press is set before BeginFrame, which collects it, and Step comes last so that the scene
    // sees it in this same frame.
    void Frame(bool press = false) {
        input.PressNext = press;
        input.BeginFrame();
        engine.Step(FRAME_SECONDS);
    }
    void FramesFor(double seconds) {
        // A part of a frame counts as a whole one, so at least the given time passes.
        for (double passed = 0; passed < seconds; passed += FRAME_SECONDS)
            Frame();
    }
    bool IsLoaded(const char* scene) { return engine.Scenes().FindScene(scene) != nullptr; }
    // The opening scene must be loaded, and only its root objects are searched. A missing name
    // throws with that name in the message.
    SceneObject& OpeningObject(const char* name) {
        for (auto* root : engine.Scenes().FindScene(SceneNames::OPENING)->Roots())
            if (root->Name() == name) return *root;
        throw EngineException(std::string("no ") + name);
    }

    std::string Prompt() {
        auto* layer = OpeningObject("SplashScreen").GetComponent<UiLayer>();
        const auto* label = layer ? dynamic_cast<const Label*>(layer->Root().Find("Prompt")) : nullptr;
        // A missing layer or label gives a text of its own, so a comparison fails readably instead
        // of reading through a null pointer.
        return label ? label->Text : "(no prompt)";
    }

    UiRoot screen;
    PressInput input;
    LoadingManager* loading = nullptr;
    bool stepMayEnd = false;
};

TEST_F(SplashTest, TheSplashWaitsForTheAssetStepsAndThenForAPress) {
    FramesFor(1.5);
    ASSERT_TRUE(IsLoaded(SceneNames::OPENING));
    ASSERT_FALSE(loading->BundlesLoaded());
    EXPECT_EQ(Prompt(), "Loading...") << "no press is taken yet, so none is asked for";
    Frame(true);
    EXPECT_TRUE(SplashManager::Instance()->SplashVisible()) << "a press during the asset steps is ignored";
    EXPECT_EQ(Prompt(), "Loading...");

    stepMayEnd = true;
    FramesFor(0.2);
    ASSERT_TRUE(loading->BundlesLoaded());
    // A full second without a press: had the press made during the load step been remembered, the
    // splash would be gone by now.
    FramesFor(1);
    EXPECT_FALSE(IsLoaded("Target")) << "the target waits for the splash";
    EXPECT_EQ(Prompt(), "Press any key");

    Frame(true);
    EXPECT_FALSE(SplashManager::Instance()->SplashVisible());
    EXPECT_FALSE(OpeningObject("SplashScreen").ActiveSelf());
    FramesFor(1);
    EXPECT_FALSE(OpeningObject("OpeningLoadingScreen").ActiveSelf());
    // The delay runs from the press and one second of it has already been stepped, so the rest is
    // the delay minus one, plus a frame of margin.
    FramesFor(SplashManager::LOADING_SCREEN_DELAY_SECONDS - 1 + FRAME_SECONDS);
    EXPECT_TRUE(OpeningObject("OpeningLoadingScreen").ActiveSelf());
    EXPECT_TRUE(IsLoaded("Target"));
}

} // namespace
