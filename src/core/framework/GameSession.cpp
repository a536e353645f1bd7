/*
 * Builds a play session from a template, then starts and ends it through the link kept in the
 * session data. SpawnPlaySession has to set a current play session before StartPlaySession can
 * succeed. An engine exception during the build is logged and turned into false.
 */
#include "core/framework/GameSession.h"

#include "core/framework/DebugManager.h"
#include "core/framework/PlaySession.h"
#include "core/framework/TimeManager.h"
#include "platform/errors/EngineException.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"

namespace quelvar::framework {

void GameSession::EndGame() {
    // Tested first because EndPlaySession logs an error when nothing is current, and a game may
    // end without a play session.
    if (Data().CurrentPlaySession()) EndPlaySession();
    EndSession();
}

bool GameSession::SpawnPlaySession(std::string_view templateName) {
    platform::SceneObject* copy = nullptr;
    try {
        copy = &platform::Engine::Current().Templates().Instantiate(templateName, Object());
    } catch (const platform::EngineException& error) {
        DebugManager::LogError(error.what(), this);
        return false;
    }
    // Reached only after a successful build, so a failed one leaves the earlier current session in
    // place.
    Data().SetCurrentPlaySession(copy->GetComponent<PlaySession>());
    return true;
}

bool GameSession::StartPlaySession() {
    auto* session = Data().CurrentPlaySession();
    if (!session) {
        DebugManager::LogError("Play session to start not found.", this);
        return false;
    }
    session->StartSession();
    return true;
}

bool GameSession::EndPlaySession() {
    auto* session = Data().CurrentPlaySession();
    if (!session) {
        DebugManager::LogError("Play session to end not found.", this);
        return false;
    }
    session->EndSession();
    return true;
}

void GameSession::CustomStart() {
    // The timer runs from 0 with multiplier 1, so it reads the plain sum of frame times.
    if (auto* timeManager = TimeManager::TheInstance())
        timeManager->AddTimer(std::string(GAME_TIMER), false, 0, 1, {});
    StartSession();
}

void GameSession::CustomTeardown() {
    EndSession();
    TZBehaviourSingleton::CustomTeardown();
}

} // namespace quelvar::framework
