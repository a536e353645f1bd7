/*
 * Builds the survival scene by reading each component's settings from one JSON file, turning guids
 * into assets and handing the results to managers and windows as link structs. BuildSurvivalScene
 * drives the work and its order matters: the planet slot is bound before it is read, music
 * precedes the day cycle, and the managers precede the station props. The end-of-day pipeline, the
 * survival data and the current planet are shared by several managers. Where one part needs
 * another that is built later, it gets a callback or a shared slot that is read at call time.
 */
#include "scenes/survival/SurvivalScene.h"

#include "core/content/ContentManager.h"
#include "core/design/DesignStackManager.h"
#include "core/flow/LoadingObscurer.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/save/SaveEvent.h"
#include "core/sound/SoundSlot.h"
#include "frontend/adaptation/SceneAdaptation.h"
#include "frontend/menu/CaptainsRoom.h"
#include "frontend/pause/SetMenuState.h"
#include "frontend/tooltips/StationTooltips.h"
#include "graph/events/EventTagList.h"
#include "graph/functions/NodeFunction.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/achievements/Achievement.h"
#include "outcomes/achievements/AchievementManager.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameManager.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/goals/GoalManager.h"
#include "outcomes/goals/GoalsUpdateLocalization.h"
#include "outcomes/missions/MissionManager.h"
#include "outcomes/missions/MissionManagerData.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/FadedGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"
#include "sharing/capture/GrabRecorderAdder.h"
#include "sharing/capture/GrabRecorderDataSystem.h"
#include "station/caption/AlphaFadeController.h"
#include "station/cursor/HandCursor.h"
#include "station/expedition/EndOfDayExpeditionPaper.h"
#include "station/expedition/PlanetLandingController.h"
#include "station/expedition/PlanetLandingScreen.h"
#include "station/helpers/LocalizationGlobalVariables.h"
#include "station/helpers/NewRun.h"
#include "station/helpers/ResetSystem.h"
#include "station/lamps/ComputerLampsListenerList.h"
#include "station/props/StationProps.h"
#include "station/shipview/ShipViewScene.h"
#include "station/starlog/GoalsGlowController.h"
#include "station/visuals/SceneVisualProps.h"
#include "station/workshop/EndOfDayCraftingPaper.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crafting/CraftingManager.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterManager.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterSet.h"
#include "survival/crew/CharacterStatusList.h"
#include "survival/daycycle/Director.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/daycycle/MusicManager.h"
#include "survival/daycycle/SaveManager.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionManager.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/pipeline/CustomEndOfDayProcessingRegistrationData.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/rationing/RationingData.h"
#include "survival/rationing/RationingListenerList.h"
#include "survival/rationing/RationingManager.h"
#include "survival/scheduler/Scheduler.h"
#include "survival/scheduler/SchedulerManager.h"
#include "survival/systems/ShipSystem.h"
#include "survival/systems/SuitData.h"

#include <memory>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

// Given without its extension; the log messages add ".json" themselves.
constexpr const char* SETTINGS_FILE = "Survival";
// The two orders belong together: the caption's must stay the higher one, or the curtain would
// cover the day's text while it is closed.
constexpr int CURTAIN_SORT_ORDER = 900;
constexpr int CAPTION_SORT_ORDER = 901;

// One component's settings in Survival.json; assets are named by guid.
class ComponentSettings {
public:
    // Members are initialised in the order they are declared, so _settings takes its copy of the
    // name before _component moves it away. Declaring _component ahead of _settings would hand the
    // settings an emptied name.
    ComponentSettings(const AssetDatabase& assets, std::string component)
        : _assets(assets), _settings(SETTINGS_FILE, component), _component(std::move(component)) {}

    // Looks an asset up by the guid stored under the key. Null has two meanings: an empty guid is
    // a reference left unset and passes silently, while a guid the database doesn't know is also
    // logged. Callers therefore test for null where they need the asset and needn't log an unknown
    // guid again.
    template <typename T> T* Asset(const char* key) const {
        std::string guid;
        _settings.Read(key, guid);
        if (guid.empty()) return nullptr;
        auto* asset = _assets.Find<T>(guid);
        if (!asset)
            Log::Error("{0}.json: {1}.{2}: there is no such asset '{3}'", SETTINGS_FILE, _component, key,
                       guid);
        return asset;
    }

    // Resolves a list of guids in file order. An unknown guid is logged and dropped, so the result
    // can be shorter than the list and later entries move up: with "a", "bad", "c", where "bad" is
    // unknown, "c" ends at index 1. Don't match the result by index with another list from the
    // file.
    template <typename T> std::vector<T*> Assets(const char* key) const {
        std::vector<std::string> guids;
        _settings.Read(key, guids);
        std::vector<T*> assets;
        for (const auto& guid : guids) {
            auto* asset = _assets.Find<T>(guid);
            if (!asset)
                Log::Error("{0}.json: {1}.{2}: there is no such asset '{3}'", SETTINGS_FILE, _component, key,
                           guid);
            // Keeps nulls out of the list, so callers can use the entries without testing them.
            if (asset) assets.push_back(asset);
        }
        return assets;
    }

    // Reads plain values. Callers with a default of their own put it in the variable first, as
    // BuildSurvivalScene does with the caption's lerp speed.
    template <typename T> void Read(const char* key, T& value) const { _settings.Read(key, value); }

private:
    // Held by reference: the database must outlive this object. The builders below keep it as a
    // short-lived local and pass on the assets themselves.
    const AssetDatabase& _assets;
    SceneSettings _settings;
    std::string _component;
};

// The current planet is the expedition bay's, which the event manager's deck
// links switch; a scene without a bay keeps it here.
PlanetDeck** CurrentPlanetSlot = nullptr;

// Returns a reference to the pointer, so a caller can switch the planet as well as read it. The
// slot is chosen at each call, which makes the result depend on BindCurrentPlanet having run for
// this scene. A null planet means the ship is not on one, as the IsOnPlanet callbacks below read
// it.
PlanetDeck*& CurrentPlanet() {
    static PlanetDeck* withoutBay = nullptr;
    return CurrentPlanetSlot ? *CurrentPlanetSlot : withoutBay;
}

// Keeps the address of the bay's own field and not a copy of its value, so a planet switched
// elsewhere is seen here at once. It must run before AddEventManager, which reads the slot while
// it is being built.
void BindCurrentPlanet(const AssetDatabase& assets) {
    const ComponentSettings file(assets, "ExpeditionManager");
    auto* bay = file.Asset<ExpeditionData>("_expeditionData");
    // Without a bay the slot is set back to null, so that one bound by an earlier build isn't used
    // again.
    CurrentPlanetSlot = bay ? &bay->RuntimeData().CurrentPlanetDeck : nullptr;
}

// Returns null when the settings give no bay; the scene then has no expedition manager, and
// AddExpeditionWindow tests for that. The remaining links are passed on as found, null included.
ExpeditionManager* AddExpeditionManager(SceneObject& managers, const AssetDatabase& assets) {
    const ComponentSettings file(assets, "ExpeditionManager");
    auto* bay = file.Asset<ExpeditionData>("_expeditionData");
    if (!bay) return nullptr;
    ExpeditionManagerLinks links;
    links.Expedition = bay;
    links.Survival = file.Asset<SurvivalData>("_survivalData");
    links.Suit = file.Asset<SuitData>("_suitData");
    links.EndOfDay = file.Asset<EndOfDayListenerList>("_endOfDayListenerList");
    return &managers.AddComponent<ExpeditionManager>(std::move(links));
}

// Kept inactive; the night shows it while the ship lands.
PlanetLandingController& AddPlanetLanding(Scene& scene, Weak<MusicManager> music) {
    // A JSON array is read into a vector, whose length the file decides, so the length is checked
    // before the two elements are used.
    std::vector<float> aspect{19, 9};
    SceneSettings(SETTINGS_FILE, "PlanetLandingController").Read("_aspectRatioMaxForNormalScreens", aspect);
    // A list such as [19] or [16, 9, 1] is logged and replaced by 19 to 9. Without this check the
    // indexing below could run past the end of a short list.
    if (aspect.size() != 2) {
        Log::Error(
            "{0}.json: PlanetLandingController._aspectRatioMaxForNormalScreens needs a width and a height",
            SETTINGS_FILE);
        aspect = {19, 9};
    }
    return BuildPlanetLanding(scene.CreateObject("PlanetLanding"), std::move(music), {aspect[0], aspect[1]});
}

// The survival scene's own curtain and the day caption above it.
struct Curtain {
    // The handles are weak because the scene's objects own the parts. The struct itself is a local
    // of BuildSurvivalScene; DayCycleSettings copies its handles into the day cycle's settings.
    Weak<LoadingObscurerController> Obscurer;
    Weak<Label> Caption;
    Weak<AlphaFadeController> Fader;
};

// Makes two children of the root, each with its own layer, so that the caption can stay readable
// while the curtain is closed. The label sits inside a faded group, and the group's alpha
// therefore governs the text.
Curtain BuildCurtain(SceneObject& root, float captionLerpSpeed) {
    Curtain curtain;
    curtain.Obscurer = &BuildLoadingObscurer(root.CreateChild("Obscurer"), {}, CURTAIN_SORT_ORDER);
    auto& captionObject = root.CreateChild("Caption");
    auto& layer = captionObject.AddComponent<UiLayer>("SurvivalCaption", CAPTION_SORT_ORDER).Root();
    auto& group = layer.AddChild<FadedGroup>("Fade", layer.Rect);
    // Starts transparent, so the caption stays out of sight until something raises the alpha.
    group.Alpha = 0;
    // The box spans the layer's width, and with the middle alignment set below the text is centred
    // at y = 440 + 200 / 2 = 540.
    auto& label = group.AddChild<Label>("Text", Rect{0, 440, layer.Rect.Width, 200});
    label.Style.FontSize = 96;
    label.Style.Horizontal = HorizontalAlignment::Center;
    label.Style.Vertical = VerticalAlignment::Middle;
    curtain.Caption = &label;
    curtain.Fader = &captionObject.AddComponent<AlphaFadeController>(captionLerpSpeed);
    return curtain;
}

// Collects what the day cycle takes from the file plus the curtain and the music. Two parts are
// left to BuildSurvivalScene: the planet landing, added to these settings before the manager is
// made, and the rationing manager, set on the manager afterwards.
EndOfDayManagerSettings DayCycleSettings(const AssetDatabase& assets, const Curtain& curtain,
                                         Weak<MusicManager> music) {
    const ComponentSettings file(assets, "EndOfDayManager");
    EndOfDayManagerSettings settings;
    settings.Data = file.Asset<SurvivalData>("Data");
    settings.ListenerList = file.Asset<EndOfDayListenerList>("ListenerList");
    settings.MainScheduler = file.Asset<Scheduler>("MainScheduler");
    settings.Obscurer = curtain.Obscurer;
    settings.ObscurerText = curtain.Caption;
    settings.Text = curtain.Fader;
    // A callback and not a pointer taken now, because the planet can change between one day and
    // the next.
    settings.CurrentPlanet = [] { return CurrentPlanet(); };
    settings.SurvivalMusicManager = music;
    // Binding needs a real object, so without the lamps list the callback keeps its default state.
    if (auto* lamps = file.Asset<ComputerLampsListenerList>("ComputerLampsListenerList"))
        settings.ComputerLampsUpdate =
            EndOfDayListenerList::OnEndOfDay::Bind<&ComputerLampsListenerList::UpdateLampsOnEndOfDay>(*lamps);
    settings.RationingListenerList = file.Asset<RationingListenerList>("RationingListenerList");
    settings.DayTitleVariable = file.Asset<GlobalLocalizedStringVariable>("DayTitleVariable");
    settings.DayTitleReplacesDayNumberVariable =
        file.Asset<GlobalBoolVariable>("DayTitleReplacesDayNumberVariable");
    settings.CustomDayNumberStringVariable =
        file.Asset<GlobalStringVariable>("CustomDayNumberStringVariable");
    settings.CustomDayNumberStringSetVariable =
        file.Asset<GlobalBoolVariable>("CustomDayNumberStringSetVariable");
    settings.IsSurvivalInteractable = file.Asset<GlobalBoolVariable>("_isSurvivalInteractable");
    file.Read("_textDay", settings.TextDay);
    file.Read("_endGameText", settings.EndGameText);
    settings.EventRegistrationData =
        file.Assets<CustomEndOfDayProcessingRegistrationData>("EventRegistrationData");
    file.Read("PostLoadingObscurerFadeoutDelay", settings.PostLoadingObscurerFadeoutDelay);
    file.Read("TextDisplayTime", settings.TextDisplayTime);
    return settings;
}

// Sounds and variables are passed on as they are found: one the settings leave out reaches
// MusicManager as null.
MusicManagerSettings MusicSettings(const AssetDatabase& assets) {
    const ComponentSettings file(assets, "MusicManager");
    MusicManagerSettings settings;
    settings.Music = file.Asset<SoundSlot>("_music");
    settings.TovinMusic = file.Asset<SoundSlot>("_tovinMusic");
    settings.PellrikMusic = file.Asset<SoundSlot>("_pellrikMusic");
    settings.PipkinMusic = file.Asset<SoundSlot>("_pipkinMusic");
    settings.Ambient = file.Asset<SoundSlot>("_ambient");
    file.Read("_musicBus", settings.MusicBus);
    file.Read("_animationBus", settings.AnimationBus);
    file.Read("_sfxBus", settings.SfxBus);
    settings.TovinActiveVariable = file.Asset<GlobalBoolVariable>("_tovinActiveVariable");
    settings.PellrikActiveVariable = file.Asset<GlobalBoolVariable>("_pellrikActiveVariable");
    settings.PipkinActiveVariable = file.Asset<GlobalBoolVariable>("_pipkinActiveVariable");
    settings.CurrentPlanetVariable = file.Asset<GlobalIntVariable>("_currentPlanetVariable");
    return settings;
}

// The links are filled by position. The first two are both save events, so swapping them would
// still compile and would exchange the run's save with the global data.
SaveManagerLinks SaveSettings(const AssetDatabase& assets, EndOfDayListenerList* pipeline) {
    const ComponentSettings file(assets, "SaveManager");
    return {file.Asset<SaveEvent>("_saveEvent"), file.Asset<SaveEvent>("_globalData"), pipeline,
            file.Asset<EndGameData>("_endGameData"), file.Asset<GlobalBoolVariable>("_isGameContinue")};
}

// Adds the manager only if the pipeline, the active decks and the survival data are all there,
// since the links dereference the first two and the day callback dereferences the third. The save
// event and the crew list may be null.
void AddEventManager(SceneObject& managers, const AssetDatabase& assets, EndOfDayListenerList* pipeline,
                     SurvivalData* data) {
    const ComponentSettings file(assets, "QuelvarEventManager");
    auto* decks = file.Asset<ActiveDecksListenerList>("_activeDecks");
    if (!pipeline || !decks || !data) {
        Log::Error("{0}.json: QuelvarEventManager needs the pipeline, the active decks and the survival data",
                   SETTINGS_FILE);
        return;
    }
    ChoiceIcons icons;
    file.Read("_yesIcon", icons.YesIcon);
    file.Read("_noIcon", icons.NoIcon);
    file.Read("_noChoiceIcon", icons.NoChoiceIcon);
    // CurrentPlanet() is evaluated here, during the build, so BindCurrentPlanet must already have
    // chosen the slot. The day is different: its callback reads CurrentDay anew at each call.
    QuelvarEventManagerLinks links{*pipeline,
                                   *decks,
                                   CurrentPlanet(),
                                   [data] { return data->CurrentDay; },
                                   file.Asset<SaveEvent>("_saveEvent"),
                                   file.Asset<CharacterList>("_characterList"),
                                   [] {
                                       // SchedulerManager is added later in the build, so it is
                                       // looked up when the question is asked. Until there is one,
                                       // the answer is false.
                                       const auto* scheduler = SchedulerManager::Instance();
                                       return scheduler &&
                                              scheduler->DoesCurrentDayHasMultipleSurvivalEvents();
                                   }};
    managers.AddComponent<QuelvarEventManager>(std::move(links), std::move(icons));
}

// Returns the manager so that the caller can hand it to the day cycle, or null after logging when
// one of the four parts is missing. All four are dereferenced for the constructor, so none is
// optional.
RationingManager* AddRationingManager(SceneObject& managers, const AssetDatabase& assets,
                                      EndOfDayListenerList* pipeline) {
    const ComponentSettings file(assets, "RationingManager");
    auto* crew = file.Asset<CharacterList>("_characterList");
    auto* rations = file.Asset<RationingData>("_rationingData");
    auto* listeners = file.Asset<RationingListenerList>("_rationingListenerList");
    if (!crew || !rations || !listeners || !pipeline) {
        Log::Error(
            "{0}.json: RationingManager needs the crew list, the ration plan, its listeners and the pipeline",
            SETTINGS_FILE);
        return nullptr;
    }
    return &managers.AddComponent<RationingManager>(*crew, *rations, *listeners, *pipeline);
}

// Gives the statistics callbacks and not values, since the day, the planet and the mission change
// after the scene is built. Each callback has an answer for a missing source: day 0, or false.
void AddStatsManager(Scene& scene, const AssetDatabase& assets, SurvivalData* data) {
    const ComponentSettings file(assets, "StatsManager");
    StatsManagerLinks links;
    links.Global = file.Asset<GlobalStats>("_globalStats");
    links.Save = file.Asset<SaveEvent>("_saveEvent");
    links.IsTutorial = file.Asset<GlobalBoolVariable>("_isTutorial");
    // This day comes from the day cycle manager, while SurvivalDay below comes from the survival
    // data. They are separate sources, so one shouldn't be put in place of the other.
    links.ActualDay = [] {
        const auto* dayCycle = EndOfDayManager::Instance();
        return dayCycle ? dayCycle->AcutalDay() : 0;
    };
    links.IsOnPlanet = [] { return CurrentPlanet() != nullptr; };
    links.IsMissionOngoing = [] {
        const auto* missions = MissionManager::Instance();
        return missions && missions->IsMissionOngoing();
    };
    // Captures the pointer to the data, not the day: a scene built on day 1 still answers 5 once
    // CurrentDay is 5.
    links.SurvivalDay = [data] { return data ? data->CurrentDay : 0; };
    // Its object's name is part of its key in the run's file.
    scene.CreateObject("StatsManager").AddComponent<StatsManager>(std::move(links));
}

// The journal's goals-tab glow, built with the station props after the goal manager.
using GoalsGlowSlot = std::shared_ptr<Weak<GoalsGlowController>>;

// Both managers work on the same mission data, which is read once from MissionManager's settings
// and then passed to the goals. A missing asset is not rejected here; the managers receive null.
void AddGoalsAndMissions(SceneObject& managers, const AssetDatabase& assets, EndOfDayListenerList* pipeline,
                         SurvivalData* data, const GoalsGlowSlot& glow) {
    const ComponentSettings missionFile(assets, "MissionManager");
    auto* missions = missionFile.Asset<MissionManagerData>("_missionManagerData");
    managers.AddComponent<MissionManager>(missions, missionFile.Asset<Scheduler>("_scheduler"));
    const ComponentSettings file(assets, "GoalManager");
    GoalManagerLinks links;
    links.Save = file.Asset<SaveEvent>("_saveEvent");
    links.Missions = missions;
    links.Survival = data;
    links.EndOfDay = pipeline;
    links.Terms = file.Asset<GoalsUpdateLocalization>("_goalsUpdateLocalization");
    links.Crew = file.Asset<CharacterList>("_characterList");
    file.Read("_shouldShowUpdateIntial", links.ShouldShowUpdateInitial);
    // The lambda shares ownership of the slot and reads it at each call. The journal's glow is
    // built later, in AddStationProps, so until then the goal manager gets null.
    links.Glow = [glow]() -> IGoalsGlow* { return glow->Get(); };
    managers.AddComponent<GoalManager>(std::move(links));
}

// The form a setup has in the file, with sprites given by name. ReadGoalPips turns it into the
// GoalSpriteSetup that the journal uses.
struct GoalSpriteSetupSetting {
    int MaxGoalStepsToUseThis = 0;
    std::vector<std::string> GoalFillSprites;
    std::string GoalBorderSprite;

    QUELVAR_JSON_RECORD(GoalSpriteSetupSetting, MaxGoalStepsToUseThis, GoalFillSprites, GoalBorderSprite)
};

// The journal's personal-goal pips: the two variables the goal's graph sets and the pictures.
void ReadGoalPips(const AssetDatabase& assets, StationPropsLinks& links) {
    const ComponentSettings file(assets, "GoalsPanelController");
    links.PersonalGoalProgress = file.Asset<GlobalIntVariable>("_personalGoalCurrentValue");
    links.PersonalGoalSteps = file.Asset<GlobalIntVariable>("_personalGoalMaxValue");
    std::vector<GoalSpriteSetupSetting> setups;
    file.Read("_goalsSpriteSetupList", setups);
    // Setups and their fill pictures keep the file's order. Each name becomes one sprite, so three
    // fill names give three entries in GoalFillSprites.
    for (const auto& setup : setups) {
        GoalSpriteSetup pips{
            setup.MaxGoalStepsToUseThis, {}, ContentManager::GetSprite(setup.GoalBorderSprite)};
        for (const auto& fill : setup.GoalFillSprites)
            pips.GoalFillSprites.push_back(ContentManager::GetSprite(fill));
        links.GoalSpriteSetups.push_back(std::move(pips));
    }
}

// One pair as the file holds it, both sides guids; AddAchievementManager resolves them into a
// GoalAchievementConnection.
struct GoalAchievementSetting {
    std::string Goal;
    std::string Achievement;

    QUELVAR_JSON_RECORD(GoalAchievementSetting, Goal, Achievement)
};

// Resolves the goal and achievement pairs one by one, so a bad pair costs that pair alone. The
// manager is added even when no pair is left.
void AddAchievementManager(SceneObject& managers, const AssetDatabase& assets) {
    const ComponentSettings file(assets, "AchievementManager");
    std::vector<GoalAchievementSetting> pairs;
    file.Read("_goalAchievementConnections", pairs);
    std::vector<GoalAchievementConnection> connections;
    for (const auto& pair : pairs) {
        auto* goal = assets.Find<Goal>(pair.Goal);
        auto* achievement = assets.Find<Achievement>(pair.Achievement);
        // Either side may be the unknown one, so the message gives both guids.
        if (!goal || !achievement) {
            Log::Error("{0}.json: AchievementManager._goalAchievementConnections: there is no such pair "
                       "'{1}', '{2}'",
                       SETTINGS_FILE, pair.Goal, pair.Achievement);
            continue;
        }
        connections.push_back({goal, achievement});
    }
    managers.AddComponent<AchievementManager>(file.Assets<Achievement>("_achievementsList"),
                                              std::move(connections));
}

// Adds the manager without checking its assets, so those the settings leave out arrive as null.
// The ending's function is read whether or not the flag that asks for it is set.
void AddEndGameManager(SceneObject& managers, const AssetDatabase& assets, EndOfDayListenerList* pipeline,
                       Weak<MusicManager> music) {
    const ComponentSettings file(assets, "EndGameManager");
    EndGameManagerSettings settings;
    file.Read("_endOfGameSceneName", settings.EndOfGameSceneName);
    // Asked at call time, because the ship may land or leave after the scene is built.
    settings.IsOnPlanet = [] { return CurrentPlanet() != nullptr; };
    file.Read("_checkCustomFunctionForEndgameCondition", settings.CheckCustomFunctionForEndgameCondition);
    settings.FunctionCheckingEndgameCondition = file.Asset<NodeFunction>("_functionCheckingEndgameCondition");
    settings.Data = file.Asset<EndGameData>("_endGameData");
    settings.Crew = file.Asset<CharacterList>("_characterList");
    settings.EndOfDay = pipeline;
    file.Read("_theEndDayTitle", settings.TheEndDayTitle.Term);
    settings.MusicManager = std::move(music);
    settings.ShouldCheckAskForRatingConditions =
        file.Asset<GlobalBoolVariable>("_shouldCheckAskForRatingConditions");
    settings.TotalWonSurvivalsCount = file.Asset<GlobalIntVariable>("_totalWonSurvivalsCount");
    managers.AddComponent<EndGameManager>(std::move(settings));
}

// The crew list is needed for the character manager, while its status list may be null. The item
// manager needs both of its assets. When a needed one is missing, that manager is left out and the
// build goes on.
void AddCrewAndItems(Scene& scene, SceneObject& managers, const AssetDatabase& assets) {
    const ComponentSettings crewFile(assets, "CharacterManager");
    if (auto* crew = crewFile.Asset<CharacterList>("_characterList"))
        managers.AddComponent<CharacterManager>(*crew,
                                                crewFile.Asset<CharacterStatusList>("_characterStatusList"));
    const ComponentSettings itemFile(assets, "ItemManager");
    auto* items = itemFile.Asset<ItemList>("_itemList");
    auto* resources = itemFile.Asset<PlayerResources>("_playerResources");
    // A persistent single instance takes its whole object along: it stands alone.
    if (items && resources) scene.CreateObject("ItemManager").AddComponent<ItemManager>(*items, *resources);
}

// The workshop's window and, once it is built, the manager that runs its jobs.
void AddWorkshop(Scene& scene, const AssetDatabase& assets, StationPropsLinks& links) {
    // Prepares the window's links and two callbacks that finish the job once the widgets exist:
    // one adds the crafting paper to the end-of-day desk, the other creates CraftingManager. It
    // copies links.Lamps and links.EndOfDay, so both must be set before the call.
    const ComponentSettings file(assets, "CraftingView");
    auto* workshop = file.Asset<CraftingData>("_craftingData");
    auto* resources = file.Asset<PlayerResources>("_playerResources");
    // Leaving here keeps links.Workshop and both callbacks unset, and with them the window, the
    // paper and the manager. AddExpeditionWindow allows for the empty desk callback.
    if (!workshop || !resources) return;
    WorkshopWindowLinks window;
    window.View.State = {workshop, resources, file.Asset<ExpeditionData>("_expeditionData")};
    window.View.Items = file.Asset<ItemList>("_itemList");
    window.View.Systems = file.Assets<ShipSystem>("_shipSystems");
    window.View.CounterResources = file.Assets<Resource>("_counterResources");
    window.ListedItems = file.Assets<IItem>("_listedItems");
    window.ListedSystems = file.Assets<ShipSystem>("_listedSystems");
    window.SystemsIgnoringSystemLevel = file.Assets<ShipSystem>("_systemsIgnoringSystemLevel");
    window.Lengths = file.Asset<LengthsRanges>("_lengthsRanges");
    window.Lamps = links.Lamps;
    // Holds copies of the asset pointers, as the locals here are gone by the time the desk is
    // built.
    links.OnEndOfDayWindowBuilt = [workshop, resources, lengths = window.Lengths](WindowView& desk,
                                                                                  Widget& root) {
        AddCraftingPaperToEndOfDayWindow(desk, root,
                                         {workshop, lengths, resources, {}, std::nullopt, {}, {}});
    };
    links.Workshop = std::move(window);
    const ComponentSettings managerFile(assets, "CraftingManager");
    auto* scheduler = managerFile.Asset<Scheduler>("_scheduler");
    // CraftingManager needs delegates into the view, so it can't be made before the view. The
    // scene is captured by reference and must still exist when this runs; the pipeline is the
    // value links.EndOfDay has now.
    links.OnWorkshopWindowBuilt = [&scene, workshop, resources, scheduler,
                                   pipeline = links.EndOfDay](CraftingView& view) {
        CraftingManagerLinks manager;
        manager.Workshop = workshop;
        manager.EndOfDay = pipeline;
        manager.Scheduler = scheduler;
        manager.AvailableResources = resources;
        manager.CraftingDisplayPaper = view.EndOfDayPaper();
        // The delegates point at this view, so the view has to live as long as the manager may
        // call them.
        manager.RepairCrafting = Delegate<void()>::Bind<&CraftingView::RepairCrafting>(view);
        manager.ResetCraftingView = Delegate<void()>::Bind<&CraftingView::ResetCraftingView>(view);
        scene.CreateObject("CraftingManager").AddComponent<CraftingManager>(std::move(manager));
    };
}

// The bay's window; the manager runs its night operations.
void AddExpeditionWindow(const AssetDatabase& assets, StationPropsLinks& links, ExpeditionManager* manager) {
    // Must follow AddWorkshop, because it wraps the desk callback set there. The two callbacks it
    // installs share one slot: the first stores the paper it adds to the desk, and the second
    // gives that paper to the bay's window.
    const ComponentSettings file(assets, "ExpeditionView");
    ExpeditionWindowLinks window;
    window.Planner.Expedition = file.Asset<ExpeditionData>("_expeditionData");
    window.Planner.Workshop = file.Asset<CraftingData>("_craftingData");
    window.Planner.Suit = file.Asset<SuitData>("_suitData");
    window.Planner.Crew = file.Asset<CharacterList>("_characterList");
    window.Planner.Items = file.Asset<ItemList>("_itemList");
    file.Read("_itemSlotRequiredSuitLevels", window.Planner.ItemSlotSuitLevels);
    window.Lengths = file.Asset<LengthsRanges>("_lengthsRanges");
    window.Lamps = links.Lamps;
    window.Resources = file.Asset<PlayerResources>("_playerResources");
    file.Read("_animationOffset", window.MarkBlinkSeconds);
    // Leaves before the desk callback is touched, so without a bay, crew or items the workshop's
    // paper is still added.
    if (!window.Planner.Expedition || !window.Planner.Crew || !window.Planner.Items) return;
    // The desk is built before the bay's window, which shows and hides the desk's paper.
    auto deskPaper = std::make_shared<Weak<Widget>>();
    // The workshop's callback is taken out before its place is reused. The new callback runs it
    // first and then adds the bay's paper; assigning straight over it would lose the crafting
    // paper.
    auto workshopPaper = std::move(links.OnEndOfDayWindowBuilt);
    // The pointers are copied into the callback because window is moved into links further down.
    // The workshop's callback may be empty, so it is tested before it is called.
    links.OnEndOfDayWindowBuilt = [workshopPaper, deskPaper, bay = window.Planner.Expedition,
                                   lengths = window.Lengths](WindowView& desk, Widget& root) {
        if (workshopPaper) workshopPaper(desk, root);
        *deskPaper = AddExpeditionPaperToEndOfDayWindow(desk, root, bay, lengths);
    };
    links.Expedition = std::move(window);
    // The manager is not awake yet while the scene is built: it is handed over, not looked up.
    links.OnExpeditionWindowBuilt = [deskPaper, manager](ExpeditionView& view) {
        // The slot was filled when the desk was built; if the bay's window came first, the view
        // would get an empty handle.
        view.SetExpeditionPaper(*deskPaper);
        if (manager)
            manager->SetPlanningWindow(Delegate<void()>::Bind<&ExpeditionView::ResetView>(view),
                                       Delegate<void()>::Bind<&ExpeditionView::HideExpeditionPaper>(view));
    };
}

// Gathers the links in a fixed order: the shared assets first, since AddWorkshop and
// AddExpeditionWindow copy some of them, then those two calls, and BuildStationProps last, when
// the links are complete.
void AddStationProps(Scene& scene, const AssetDatabase& assets, ExpeditionManager* expeditions,
                     const GoalsGlowSlot& glow) {
    const ComponentSettings file(assets, "StationProps");
    StationPropsLinks links;
    links.Data = file.Asset<SurvivalData>("_survivalData");
    links.Lamps = file.Asset<ComputerLampsListenerList>("_computerLampsListenerList");
    links.AllCharacters = file.Asset<CharacterSet>("_allCharacters");
    links.PreviousCaptain = file.Asset<GlobalIntVariable>("_previousCaptain");
    links.Resources = file.Asset<PlayerResources>("_playerResources");
    links.EndOfDay = file.Asset<EndOfDayListenerList>("_endOfDayListenerList");
    links.Crew = file.Asset<CharacterList>("_characterList");
    links.RationingListeners = file.Asset<RationingListenerList>("_rationingListenerList");
    links.RationItems = file.Assets<IItem>("_rationItems");
    links.Needs = file.Assets<CharacterNeed>("_needs");
    // Some values stand under the name of the component they belong to and not under StationProps,
    // hence the short-lived readers here and below.
    ComponentSettings(assets, "RationingView").Read("_needStatusDefaultText", links.NeedStatusDefaultText);
    links.Rations = file.Asset<RationingData>("_rationingData");
    file.Read("_endOfDayButtonOffset", links.EndOfDayButtonOffset);
    links.KnobClickSound = ComponentSettings(assets, "KnobController").Asset<SoundSlot>("_soundEmitter");
    links.EndOfDayClickSound =
        ComponentSettings(assets, "EndOfDayView").Asset<SoundSlot>("_endOfDayClickSound");
    links.CustomStarlogDayTitle =
        ComponentSettings(assets, "DayInfoController").Asset<GlobalStringVariable>("_customStarlogDayTitle");
    ReadGoalPips(assets, links);
    // Fills the slot that the goal manager's Glow callback reads; from then on the goals can reach
    // the journal's tab.
    links.OnGoalsGlowBuilt = [glow](GoalsGlowController& built) { *glow = &built; };
    const auto* endGame = file.Asset<EndGameData>("_endGameData");
    // Without end-game data the run is never reported as ending.
    links.IsRunEnding =
        Delegate<bool()>::FromFunction([endGame] { return endGame && endGame->ShouldEndGame(); });
    // The manager is looked up when the call comes; if there is none, the call does nothing.
    links.LoadEndGameScene = Delegate<void()>::FromFunction([] {
        if (auto* manager = EndGameManager::Get()) manager->LoadEndGameScene();
    });
    // The workshop goes first because the bay's step chains onto its desk callback. In the other
    // order, the workshop would overwrite the bay's.
    AddWorkshop(scene, assets, links);
    AddExpeditionWindow(assets, links, expeditions);
    BuildStationProps(scene, links);
}

// The capture camera renders only while its grabber takes the day's frame.
void AddFrameGrabber(Scene& scene, const AssetDatabase& assets, EndOfDayListenerList* pipeline,
                     SurvivalData* data) {
    // The grabber gets callbacks for whether the run came from a save, for the day and for the
    // ending, as these are known only while the scene runs. Without a scheduler or end-game data
    // the answers are false, and without survival data the day is 0.
    const ComponentSettings file(assets, "GrabRecorderAdder");
    auto* endGame = file.Asset<EndGameData>("EndGameData");
    sharing::GrabRecorderAdderLinks links{
        file.Asset<SaveEvent>("_saveEvent"),
        file.Asset<sharing::GrabRecorderDataSystem>("GrabRecorderDataSystem"),
        pipeline,
        [] {
            const auto* scheduler = SchedulerManager::Instance();
            return scheduler != nullptr && scheduler->FromSave();
        },
        [data] { return data ? data->CurrentDay : 0; },
        [endGame] { return endGame != nullptr && endGame->ShouldEndGame(); }};
    auto& capture = scene.CreateObject("CaptureCamera");
    // The station and its own interface; the windows, caption and curtains over them stay out.
    auto& camera = capture.AddComponent<Camera>();
    camera.InterfaceLayersBelow = ScreenLayers::WINDOWS;
    camera.SetEnabled(false);
    capture.AddComponent<sharing::GrabRecorderAdder>(std::move(links));
}

// A new run asked for on the end screen: the first object, so that the ended run's save is reset
// before anything of the scene's first frame reads it.
void AddNewRunReset(Scene& scene, const AssetDatabase& assets) {
    // Read on every build, so that the content check sees the setting checked.
    auto* save = ComponentSettings(assets, "ResetSystem").Asset<SaveEvent>("_resetSaveEvent");
    // With no new run asked for, the scene gets no ResetSystem object, and nothing below is read.
    if (!TakeNewRunRequest()) return;
    const ComponentSettings scheduler(assets, "SchedulerManager");
    // Filled by position from two components' settings. The same links serve both to read the
    // run's start and to write it back.
    const RunStartLinks links{
        scheduler.Asset<CharacterList>("_characterList"), scheduler.Asset<Scheduler>("_scheduler"),
        ComponentSettings(assets, "MissionManager").Asset<MissionManagerData>("_missionManagerData"),
        scheduler.Asset<GlobalBoolVariable>("_survivalOnly")};
    // ReadRunStart runs now, while the capture is made, and the callback writes that copy back
    // later. Reading inside the callback would be too late if the reset had already changed those
    // values.
    scene.CreateObject("ResetSystem").AddComponent<ResetSystem>(save, [links, start = ReadRunStart(links)] {
        RestoreRunStart(start, links);
    });
}

// Creates the scene's objects in the order their links need. References to managers made early are
// kept and passed to later ones, and assets used by several managers are read once here.
void BuildSurvivalScene(Scene& scene, const AssetDatabase& assets) {
    AddNewRunReset(scene, assets);
    // Gameplay once the loading routine has brought the scene in: the pause action works from then on.
    scene.CreateObject("SetMenuState").AddComponent<SetMenuState>(PauseMenu::EGameState::GamePlay);
    // Comes before AddEventManager, which needs the slot during the build.
    BindCurrentPlanet(assets);
    auto& managers = scene.CreateObject("SurvivalManagers");
    managers.AddComponent<DesignStackManager>(
        ReadSceneSettings<DesignStackManager::Settings>(SETTINGS_FILE, "DesignStackManager"));
    float captionLerpSpeed = AlphaFadeController::DEFAULT_LERP_SPEED;
    SceneSettings(SETTINGS_FILE, "AlphaFadeController").Read("LerpSpeed", captionLerpSpeed);
    const Curtain curtain = BuildCurtain(managers, captionLerpSpeed);
    // The pipeline and the survival data are taken from the day cycle's settings and shared with
    // the managers below, so that they work on the same day. Either may be null, and each builder
    // deals with that itself.
    const ComponentSettings dayCycle(assets, "EndOfDayManager");
    auto* pipeline = dayCycle.Asset<EndOfDayListenerList>("ListenerList");
    auto* data = dayCycle.Asset<SurvivalData>("Data");

    // Made before the day cycle, the planet landing and the end-game manager, because all three
    // take a weak handle to it.
    auto& music = managers.AddComponent<MusicManager>(MusicSettings(assets));
    auto dayCycleSettings = DayCycleSettings(assets, curtain, Weak<MusicManager>(&music));
    // The landing needs the scene, which DayCycleSettings doesn't have, so it is added here,
    // before the settings are moved into the manager.
    dayCycleSettings.PlanetLanding =
        Weak<PlanetLandingController>(&AddPlanetLanding(scene, Weak<MusicManager>(&music)));
    auto& dayCycleManager = managers.AddComponent<EndOfDayManager>(std::move(dayCycleSettings));
    auto& save = managers.AddComponent<SaveManager>(SaveSettings(assets, pipeline));
    {
        const ComponentSettings file(assets, "Director");
        managers.AddComponent<Director>(file.Asset<GlobalIntVariable>("_currentMainStoryActVariable"),
                                        file.Asset<GlobalIntVariable>("_currentMainStoryStageVariable"));
    }
    AddEventManager(managers, assets, pipeline, data);
    // The day cycle manager exists before the rationing manager, so the link is set afterwards. If
    // rationing couldn't be built, the link is left alone.
    if (auto* rationing = AddRationingManager(managers, assets, pipeline))
        dayCycleManager.SetRationingManager(Weak<RationingManager>(rationing));
    // One slot shared by two builders: the goals read it and the station props fill it. It is made
    // here because neither of them exists yet.
    const auto goalsGlow = std::make_shared<Weak<GoalsGlowController>>();
    AddGoalsAndMissions(managers, assets, pipeline, data, goalsGlow);
    AddAchievementManager(managers, assets);
    AddEndGameManager(managers, assets, pipeline, Weak<MusicManager>(&music));
    AddStatsManager(scene, assets, data);
    AddCrewAndItems(scene, managers, assets);
    auto* expeditions = AddExpeditionManager(managers, assets);
    {
        const ComponentSettings file(assets, "SchedulerManager");
        // Needs the save manager made above. The personal goal check looks GoalManager up when it
        // is called.
        managers.AddComponent<SchedulerManager>(SchedulerManagerLinks{
            file.Asset<Scheduler>("_scheduler"), pipeline, file.Asset<GlobalBoolVariable>("_survivalOnly"),
            Weak<SaveManager>(&save), file.Asset<CharacterList>("_characterList"),
            file.Asset<EventTagList>("_forbiddenTags"),
            [] { GoalManager::RequireInstance([](GoalManager& goals) { goals.CheckPersonalGoal(); }); }});
    }
    // Follows the managers because it takes the expedition manager and fills the slot the goal
    // manager already holds.
    AddStationProps(scene, assets, expeditions, goalsGlow);
    BuildShipView(scene, assets);
    BuildCaptainsRoom(scene, assets);
    BuildStationTooltips(scene, assets);
    {
        // The list is passed on even when the file names no props, so BuildSceneVisuals must cope
        // with an empty one.
        std::vector<SceneVisualPropRecord> props;
        SceneSettings(SETTINGS_FILE, "VisualsManager").Read("_props", props);
        BuildSceneVisuals(scene, assets, pipeline, props);
    }
    {
        // This component's keys have no leading underscore, unlike StationProps' "_allCharacters"
        // and "_previousCaptain".
        const ComponentSettings file(assets, "HandCursor");
        scene.CreateObject("HandCursor")
            .AddComponent<HandCursor>(file.Asset<CharacterSet>("allCharacters"),
                                      file.Asset<GlobalIntVariable>("previousCaptain"));
    }
    // Answers the report texts' "RANDOMIZE|a/b/c" wordings.
    scene.CreateObject("LocalizationGlobalVariables").AddComponent<LocalizationGlobalVariables>();
    AddFrameGrabber(scene, assets, pipeline, data);
    // After the props: the station camera is sized to their wall.
    AddStationAdaptation(scene);
}

} // namespace

// Registers a builder; nothing is read or created until the scene manager runs it, and each run
// reads the settings again. The lambda holds the database by reference, so the database must
// outlive the registration.
void RegisterSurvivalScene(SceneManager& scenes, const AssetDatabase& assets) {
    scenes.RegisterScene(SceneNames::SURVIVAL,
                         [&assets](Scene& scene) { BuildSurvivalScene(scene, assets); });
}

} // namespace quelvar
