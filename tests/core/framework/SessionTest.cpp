/*
 * Follows a game session through its life: it starts a timer, spawns a play session from a
 * template, starts it, and ends it together with its scene session. Recording subclasses count the
 * calls that reach them, so the tests can see control pass from game to play to scene session. The
 * fixture registers the templates and loads the game session before each test. Refusals are
 * checked through return values and the error log.
 */
#include "core/framework/GameSession.h"
#include "core/framework/PlaySession.h"
#include "core/framework/SceneSession.h"
#include "core/framework/TimeManager.h"
#include "platform/scene/EngineTest.h"
#include "platform/scene/SceneObject.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::framework;
using quelvar::platform::LogLevel;

namespace {

// Counts only how often it is ended; starting it does nothing.
class RecordingSceneSession : public SceneSession {
public:
    void StartSession() override {}
    void EndSession() override { ++Ended; }
    SceneSessionData& Data() override { return _data; }
    int Ended = 0;

private:
    SceneSessionData _data;
};

// Counts its starts but leaves ending to PlaySession, so the real path to the scene session is
// under test.
class RecordingPlaySession : public PlaySession {
public:
    void StartSession() override { ++Started; }
    PlaySessionData& Data() override { return _data; }
    int Started = 0;

private:
    PlaySessionData _data;
};

class SessionTest : public platform::testing::EngineTest {
protected:
    void SetUp() override {
        // "Play" builds an object with a play session and "Empty" one without. "Unknown", used
        // further down, is left unregistered on purpose.
        engine.Templates().Register(
            "Play", [](platform::SceneObject& root) { root.AddComponent<RecordingPlaySession>(); });
        engine.Templates().Register("Empty", [](platform::SceneObject&) {});
        LoadNow("Main", [&](platform::Scene& scene) {
            auto& object = scene.CreateObject("Session");
            // The sessions keep their timers in this manager, so the scene needs one beside the
            // game session.
            object.AddComponent<TimeManager>();
            game = &object.AddComponent<GameSession>();
        });
    }

    GameSession* game = nullptr;
};

TEST_F(SessionTest, TheGameSessionPersistsAndRunsTheGameTimer) {
    EXPECT_TRUE(game->Object().OwningScene().IsPersistent());
    engine.Step(FRAME_SECONDS);
    // Added at the session's start, in the first frame, which the timer runs too.
    EXPECT_NEAR(TimeManager::TheInstance()->GetTime("GameTimer"), 2 * FRAME_SECONDS, 1e-6);
}

TEST_F(SessionTest, ASpawnedPlaySessionBecomesCurrentStartsAndEndsItsSceneSession) {
    ASSERT_TRUE(game->SpawnPlaySession("Play"));
    // The data hands out the current session as a PlaySession; the cast gives access to the
    // counter and proves that the template's type was spawned.
    auto* play = dynamic_cast<RecordingPlaySession*>(game->Data().CurrentPlaySession());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->Object().Parent(), &game->Object());

    EXPECT_TRUE(game->StartPlaySession());
    EXPECT_EQ(play->Started, 1);
    // The recording StartSession adds no timer, so "PlayTimer" has to come from the framework
    // itself once a frame has run.
    engine.Step(FRAME_SECONDS);
    EXPECT_TRUE(TimeManager::TheInstance()->Data().Find("PlayTimer"));

    auto& sceneSession = play->Object().AddComponent<RecordingSceneSession>();
    // Ending goes by this link: EndGame ends the play session, which in turn ends the scene
    // session set here, exactly once.
    play->Data().SetCurrentSceneSession(&sceneSession);
    game->EndGame();
    EXPECT_EQ(sceneSession.Ended, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SessionTest, WithoutAPlaySessionStartAndEndAreRefused) {
    for (const char* templateName : {"Empty", "Unknown"}) {
        log.Clear();
        // Spawning "Empty" succeeds because its template exists, and "Unknown" fails. Neither
        // yields a play session, so everything after this line behaves the same for both.
        EXPECT_EQ(game->SpawnPlaySession(templateName), std::string(templateName) == "Empty") << templateName;
        EXPECT_EQ(game->Data().CurrentPlaySession(), nullptr);
        EXPECT_FALSE(game->StartPlaySession());
        EXPECT_FALSE(game->EndPlaySession());
        // EndGame has no result to check, so its refusal shows as the last error in the log.
        game->EndGame();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Play session to start not found."));
        EXPECT_EQ(log.Texts(LogLevel::Error).back(), game->Describe() + ": Play session to end not found.");
    }
}

TEST_F(SessionTest, ResettingASessionEmptiesItsValues) {
    game->Values().SetVarInt("score", 4);
    game->ResetData();
    EXPECT_EQ(game->Values().GetVarInt("score"), 0);
}

} // namespace
