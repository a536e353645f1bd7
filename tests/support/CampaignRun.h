#pragma once

#include "core/content/ContentManager.h"
#include "core/content/StorageManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/save/ConsoleUser.h"
#include "core/save/SaveNotices.h"
#include "core/save/StorageDataManager.h"
#include "graph/model/NodeRegistry.h"
#include "main/GameTypes.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/bundles/AssetBundles.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioOutput.h"
#include "platform/errors/EngineException.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRoot.h"
#include "scenes/endgame/EndOfGameScene.h"
#include "scenes/flow/FlowScenes.h"
#include "scenes/flow/ManagerTemplates.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/survival/SurvivalScene.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/scheduler/ScheduledDay.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/scheduler/SchedulerManager.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::testing {

inline const std::filesystem::path CAMPAIGN = QUELVAR_FIXTURES_DIR "/campaign";

// Where a campaign's files are: the read-only data folder (scene settings,
// bundles), the folders of its data assets and its terms.
struct CampaignContent {
    std::filesystem::path Root;
    std::vector<std::filesystem::path> AssetFolders;
    std::filesystem::path Terms;
    // Loaded as the game's start-up does: bundles and sound table of its own, and the
    // common pack before the menu.
    bool AsStartUp = false;
};

inline CampaignContent FixtureCampaign() {
    return {CAMPAIGN, {CAMPAIGN / "assets"}, CAMPAIGN / "terms.json"};
}

#ifdef QUELVAR_CONTENT_DIR
// The game's own content under content/, with the content-pack lists beside the bundles.
inline CampaignContent GameContent() {
    const std::filesystem::path root = QUELVAR_CONTENT_DIR;
    return {root, {root / "assets", root / "bundles"}, root / "l10n" / "terms.json", true};
}
#endif

// The game on a campaign (by default the fixture of tests/fixtures/campaign), headless: the
// persistent services from their templates, the save store opened on a data
// folder of the test's, and the "Loading" and "Survival" scenes. One lives at
// a time; a second one after the first is gone is a fresh start of the game.
// Tests and benchmarks share it.
class CampaignRun {
public:
    static constexpr double FRAME = platform::Time::FIXED_STEP_SECONDS;
    static constexpr int MAX_FRAMES = 5000;
    // The first caption's delay, fades and display, with room to spare.
    static constexpr double FIRST_CAPTION_SECONDS = 8;

    // The menu is a bare scene, or the game's main menu with WITH_MENU.
    static constexpr bool WITH_MENU = true;

    explicit CampaignRun(const std::filesystem::path& dataFolder, bool withMenu = false)
        : CampaignRun(dataFolder, FixtureCampaign(), withMenu) {}

    // The content's pictures go to `textures` when given (a window's renderer), else to a headless one.
    CampaignRun(const std::filesystem::path& dataFolder, const CampaignContent& content,
                bool withMenu = false, platform::IRenderer* textures = nullptr) {
        if (content.AsStartUp) {
            bundles.emplace(textures ? *textures : renderer);
            mainBundles.emplace(*bundles);
            auto output = std::make_unique<platform::HeadlessAudioOutput>();
            audioOutput = output.get();
            audio.emplace(platform::SoundTable::Load(content.Root / "audio" / "events.json"),
                          std::move(output));
            mainAudio.emplace(*audio);
        }
        platform::files::SetWritableDataFolder(dataFolder);
        platform::files::SetReadOnlyDataFolder(content.Root);
        StorageManager::ResetState();
        ContentManager::ResetState();
        // A fresh start of the game: no notice of an earlier one is waiting.
        SaveNotices::TakeAll();
        platform::Localization::Instance().LoadTerms(content.Terms);
        RegisterGameTypes(database);
        for (const auto& folder : content.AssetFolders)
            database.LoadFolder(folder);

        RegisterManagerTemplates(engine.Templates(), database);
        RegisterLoadingScene(engine.Scenes(), PosterLinks(database));
        RegisterSurvivalScene(engine.Scenes(), database);
        RegisterEndOfGameScene(engine.Scenes(), database);
        if (withMenu) {
            RegisterMenuScene(engine.Scenes(), database);
        } else {
            engine.Scenes().RegisterScene("Menu", [](platform::Scene&) {});
        }
        // The persistent services are there before the menu's first frame, as start-up
        // spawns them before it loads the menu.
        engine.Scenes().LoadScene("Menu", platform::LoadSceneMode::Single);
        engine.Scenes().RunPendingOperations();
        auto& menu = *engine.Scenes().FindScene("Menu");
        engine.Templates().Instantiate(STORAGE_MANAGER_TEMPLATE, menu);
        engine.Templates().Instantiate(GAME_MANAGER_TEMPLATE, menu);
        engine.Templates().Instantiate(PAUSE_MENU_TEMPLATE, menu);
        Step();
        auto& store = Store();
        store.SetEncryptionSettings({"campaignPass14", "salt012345"});
        store.Initialize(ConsoleUser(-1), [] {});
        if (content.AsStartUp) LoadCommonPack();
    }

    ~CampaignRun() {
        engine.Scenes().UnloadAll();
        StorageManager::ResetState();
        ContentManager::ResetState();
        platform::files::SetReadOnlyDataFolder({});
    }

    template <typename T> T& Get(std::string_view guid) const {
        auto* asset = database.Find<T>(guid);
        if (!asset) throw platform::EngineException("campaign asset missing: " + std::string(guid));
        return *asset;
    }

    StorageDataManager& Store() const { return *StorageDataManager::TheInstance(); }
    GameManager& Game() const { return *GameManager::Instance(); }
    EndOfDayManager& DayCycle() const { return *EndOfDayManager::Instance(); }

    // The guid of the survival event the event window asks about today, or "none".
    std::string TodaysEvent() const {
        const auto* day = Get<Scheduler>("scheduler").CurrentScheduledDay();
        const auto index = static_cast<size_t>(SchedulerManager::Instance()->GetCurrentSurvivalEventIndex());
        if (!day || index >= day->SurvivalEvents().size() || !day->SurvivalEvents()[index].Event)
            return "none";
        return day->SurvivalEvents()[index].Event->Guid();
    }

    void Step() { engine.Step(FRAME); }

    // What start-up does before the menu: the loading screen's posters come from this pack.
    void LoadCommonPack() {
        auto* content = Game().ContentManager();
        if (!content) throw platform::EngineException("the game manager has no content manager");
        const auto loading = content->StartRoutine(content->LoadCommonAsset());
        for (int frame = 0; frame < MAX_FRAMES && loading.IsRunning(); ++frame)
            Step();
        if (loading.IsRunning()) throw platform::EngineException("the common pack did not load");
    }

    // Until the scene transition has ended, then as long as the first caption shows.
    void WaitUntilDayStarted() {
        int frame = 0;
        for (; frame < MAX_FRAMES; ++frame) {
            Step();
            const auto* scheduler = SchedulerManager::Instance();
            if (!Game().LoadingManager()->CurrentlyLoading() && scheduler && scheduler->FinishedStartingDay())
                break;
        }
        if (frame == MAX_FRAMES) throw platform::EngineException("the survival day did not start");
        StepSeconds(FIRST_CAPTION_SECONDS);
    }

    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds; t += FRAME)
            Step();
    }

    // A new survival-only run with the first crew members aboard, as the menu starts one.
    void StartNewGame(int crewCount = 2) {
        auto& crew = Get<CharacterList>("crew_list");
        const auto all = crew.AllCharacters();
        for (int i = 0; i < crewCount; ++i)
            crew.AddCharToList(all[static_cast<size_t>(i)]);
        all.front()->RuntimeData().SetIsCaptain(true);
        Game().StartSurvival();
        WaitUntilDayStarted();
    }

    void Continue() {
        Game().StartSurvival(std::string(StorageDataManager::SURVIVAL_FILENAME));
        WaitUntilDayStarted();
    }

    // What accepting a card does: the day's event is resolved and the card logged.
    void AcceptCard(int32_t choice) {
        Get<SurvivalData>("survival_data").DailyEventResolved = true;
        QuelvarEventManager::Instance()->SetDaysChoiceForStarlog(
            choice, SchedulerManager::Instance()->GetCurrentSurvivalEventIndex());
    }

    // Ends the day and runs the night to its day-started layer.
    void EndDay() {
        DayCycle().EndOfDay();
        for (int frame = 0; frame < MAX_FRAMES && DayCycle().NightRunning(); ++frame)
            Step();
        if (DayCycle().NightRunning()) throw platform::EngineException("the night did not end");
        Step();
    }

    // The run's file as its event wrote it.
    std::string RunFileText() const {
        const auto bytes =
            platform::files::ReadFile(StorageDataManager::PathOf(StorageDataManager::SURVIVAL_FILENAME));
        return bytes ? Store().Decrypt(*bytes) : std::string();
    }

    platform::CapturingLogSink log;
    platform::UiRoot screen;
    // With content loaded as start-up does: bundles of this run only (a later run in the
    // same process loads them afresh) and the content's sound events.
    platform::HeadlessRenderer renderer;
    std::optional<platform::AssetBundles> bundles;
    std::optional<platform::ScopedMainBundles> mainBundles;
    std::optional<platform::AudioSystem> audio;
    // What the run's sounds reached, for a run started as the game starts; owned by `audio`.
    platform::HeadlessAudioOutput* audioOutput = nullptr;
    std::optional<platform::ScopedMainAudio> mainAudio;
    platform::AssetDatabase database;
    platform::Engine engine;
};

} // namespace quelvar::testing
