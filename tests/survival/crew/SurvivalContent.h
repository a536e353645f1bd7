#pragma once

#include "core/save/SaveEvent.h"
#include "core/sound/SoundRegistration.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneObject.h"
#include "station/registry/RegistryRegistration.h"
#include "survival/crew/Character.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/items/ItemRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quelvar::testing {

// The small authored survival content of tests/fixtures/survival, loaded
// fresh for each test, with its terms. The log is declared first so that it
// hears the assets' teardown too.
class SurvivalContentTest : public ::testing::Test {
protected:
    SurvivalContentTest() {
        RegisterCrewTypes(database);
        RegisterItemTypes(database);
        RegisterRegistryTypes(database);
        RegisterSoundTypes(database);
        database.RegisterType<SaveEvent>("SaveEvent");
        platform::Localization::Instance().LoadTerms(QUELVAR_FIXTURES_DIR "/survival/terms.json");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/assets");
    }

    template <typename T> T& Get(std::string_view guid) const {
        auto* asset = database.Find<T>(guid);
        if (!asset) throw platform::EngineException("fixture asset missing: " + std::string(guid));
        return *asset;
    }

    Character& Ada() const { return Get<Character>("char_ada"); }
    Character& Bo() const { return Get<Character>("char_bo"); }
    SaveEvent& Save() const { return Get<SaveEvent>("save_survival"); }

    platform::CapturingLogSink log;
    platform::AssetDatabase database;
};

// A running engine with a loaded scene holding the statistics manager, as the survival scene does.
struct SurvivalScene {
    SurvivalScene() {
        engine.Scenes().RegisterScene("Survival", [](platform::Scene&) {});
        engine.Scenes().LoadScene("Survival");
        Step();
        scene = engine.Scenes().FindScene("Survival");
        stats = &scene->CreateObject("Stats").AddComponent<StatsManager>();
    }

    void Step() { engine.Step(platform::Time::FIXED_STEP_SECONDS); }

    platform::Engine engine;
    platform::Scene* scene = nullptr;
    StatsManager* stats = nullptr;
};

} // namespace quelvar::testing
