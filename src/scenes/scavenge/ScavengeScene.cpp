/*
 * Builds the scavenging run as a scene made in code, from values and asset guids kept in
 * Scavenge_start.json. Reading comes first: the Read functions fill a ScavengeSceneAssets from the
 * settings and the database. BuildScavengeScene then makes the objects from it and joins them with
 * plain pointers and weak handles. The order matters, since event hubs must exist before the
 * components that subscribe to them, and the ScavengeManager component comes last because its
 * Links point at nearly everything built before it. The two RegisterScavengeScene overloads differ
 * in whether the assets are resolved by the caller or on each build.
 */
#include "scenes/scavenge/ScavengeScene.h"

#include "platform/ui/Label.h"
#include "scavenge/items/ScavengeItemKinds.h"
#include "scavenge/run/ScavengeSummaryScreen.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/PlayerResources.h"

#include "core/flow/GameManager.h"
#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/hubs/GlobalEventHubResolver.h"
#include "core/save/SaveEvent.h"
#include "frontend/adaptation/SceneAdaptation.h"
#include "frontend/pause/SetMenuState.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/achievements/Achievement.h"
#include "scavenge/items/RunAchievements.h"
#include "outcomes/stats/GlobalStats.h"
#include "outcomes/stats/StatsManager.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/Camera2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"
#include "scavenge/actions/AnimationActions.h"
#include "scavenge/actor/CustomMouseController.h"
#include "scavenge/actor/GlobalActorEventsHub.h"
#include "scavenge/actor/HandUI.h"
#include "scavenge/actor/HandsController.h"
#include "scavenge/bridges/ScavengeBridges.h"
#include "scavenge/generation/ShipDatabases.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/GlobalScavengeItemEventsHub.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/items/ScavangeItemsDatabase.h"
#include "scavenge/run/GlobalScavengeManagerEventsHub.h"
#include "scavenge/run/ScavengeClock.h"
#include "scavenge/run/ScavengeManager.h"
#include "scavenge/run/ScavengeTimeline.h"
#include "scavenge/seethrough/CameraTransparency.h"
#include "scavenge/tutorial/RunPanels.h"
#include "scavenge/tutorial/RunPanelsScene.h"
#include "scavenge/walls/Material.h"
#include "scavenge/walls/RoomMaterialsDatabase.h"
#include "scavenge/world/CameraFollow.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"

namespace quelvar {

using namespace platform;

namespace {

// Names the settings file for each SceneSettings and timeline read here, and is also the name
// shown in the error messages, so both change together.
constexpr const char* SCENE_FILE = "Scavenge_start";
// Serves both as the distance of the ray origin from the camera and as the ray's length, so the
// two stay equal when it is changed.
constexpr float RAY_ORIGIN_DEPTH = 8;
constexpr Color CLOCK_FACE{30, 34, 52, 230};
constexpr Color CLOCK_RED{200, 40, 40, 200};
constexpr Color CLOCK_HAND{235, 235, 235, 255};

// Starts from the defaults of the Settings struct and reads each field by its key in the
// ScavengeManager section. The keys are spelled as the fields are, so renaming one side alone
// breaks the link with the file.
ScavengeManager::Settings ReadManagerSettings() {
    ScavengeManager::Settings settings;
    const SceneSettings file(SCENE_FILE, "ScavengeManager");
    file.Read("ScavengeTime", settings.ScavengeTime);
    file.Read("BaseExplorationTime", settings.BaseExplorationTime);
    file.Read("MusicSoundPath", settings.MusicSoundPath);
    file.Read("AlarmSoundPath", settings.AlarmSoundPath);
    file.Read("LostStopMovementDelay", settings.LostStopMovementDelay);
    file.Read("AllowJumpSecondsLeft", settings.AllowJumpSecondsLeft);
    return settings;
}

// One name does two jobs: it is the child object's name and the section from which both clips and
// cues are read. The required action goes to the clip reading alone; the callers pass START for
// the intro and SHOW_SUMMARY for both outros.
ScavengeTimeline& Timeline(SceneObject& owner, const char* name, std::optional<ScavangeAction> required) {
    auto& timeline = owner.CreateChild(name).AddComponent<ScavengeTimeline>();
    timeline.Clips = ScavengeTimeline::ReadClips(SCENE_FILE, name, required);
    timeline.Cues = ScavengeTimeline::ReadCues(SCENE_FILE, name);
    return timeline;
}

// The component and its layer share one object, so the pointers it keeps to the red indicator and
// the hand refer to widgets of that same object. The positions inside the dial are relative to it:
// the red disc is inset by 10 on each side (180 - 2 * 10 = 160), and the hand's middle falls on
// the dial's centre, 86 + 8 / 2 = 90 across and 20 + 140 / 2 = 90 down.
ScavengeClock& BuildClock(SceneObject& hud) {
    auto& object = hud.CreateChild("Clock");
    auto& clock = object.AddComponent<ScavengeClock>();
    auto& face = object.AddComponent<UiLayer>("Clock", ScreenLayers::SCENE + 1).Root();
    auto& dial = face.AddChild<Image>("Dial", Rect{1700, 40, 180, 180});
    dial.Color = CLOCK_FACE;
    auto& red = dial.AddChild<Image>("RedIndicator", Rect{10, 10, 160, 160});
    red.Color = CLOCK_RED;
    red.Fill = Image::FillMethod::Radial;
    // An empty radial fill shows no red until the amount is raised.
    red.SetFillAmount(0);
    auto& hand = dial.AddChild<Image>("Hand", Rect{86, 20, 8, 140});
    hand.Color = CLOCK_HAND;
    clock.RedIndicator = &red;
    clock.Hand = &hand;
    // Hides the component and the dial together, so the clock stays out of sight until its object
    // is activated.
    object.SetActive(false);
    return clock;
}

constexpr float HAND_SLOT_SIZE = 110;
constexpr float HAND_SLOT_GAP = 16;
constexpr const char* HAND_PULSE_STATE = "Pulse";
constexpr float HAND_PULSE_SECONDS = 0.3f;
constexpr float HAND_PULSE_ALPHA = 0.6f;

// The slots stand in a row at the bottom centre; a slot the captain lacks stays hidden. A slot
// flashes once as an item lands in it.
HandsController& BuildHandBar(SceneObject& hud, int slots) {
    auto& bar = hud.CreateChild("HandsController");
    auto& layer = bar.AddComponent<UiLayer>("Hands", ScreenLayers::SCENE + 1).Root();
    auto& hands = bar.AddComponent<HandsController>();
    AnimatorLayer pulsing;
    // The layer rests in Still, and its one transition leads from Pulse back to it, so a flash
    // ends by itself. Nothing in the layer leads into Pulse; that state is entered from outside,
    // through the blink action made for each slot below.
    pulsing.States = {{"Still", 0, std::nullopt, false, {}},
                      {HAND_PULSE_STATE, HAND_PULSE_SECONDS, std::nullopt, false, {}}};
    pulsing.Transitions = {{HAND_PULSE_STATE, "Still", {}, 1.0f, 0}};
    pulsing.DefaultState = "Still";
    // There is one gap fewer than there are slots. For 4 slots the width is 4 * 110 + 3 * 16 =
    // 488, so the first slot starts at (1920 - 488) / 2 = 716 and the next at 716 + 126 = 842. The
    // numbers assume a 1920 by 1080 layout.
    const float width =
        static_cast<float>(slots) * HAND_SLOT_SIZE + static_cast<float>(slots - 1) * HAND_SLOT_GAP;
    for (int index = 0; index < slots; ++index) {
        const auto name = "Hand" + std::to_string(index);
        auto& slotObject = bar.CreateChild(name);
        const float x = (1920 - width) / 2 + static_cast<float>(index) * (HAND_SLOT_SIZE + HAND_SLOT_GAP);
        const Rect area{x, 1080 - HAND_SLOT_SIZE - 30, HAND_SLOT_SIZE, HAND_SLOT_SIZE};
        auto& picture = layer.AddChild<Image>(name, area);
        picture.Color = HandUI::OPAQUE_WHITE;
        auto& slot = slotObject.AddComponent<HandUI>();
        slot._img = &picture;
        // Slots are added from left to right, so an index in _hands is also the position on
        // screen.
        hands._hands.emplace_back(&slot);
        auto& flash = layer.AddChild<Image>(name + "Pulse", area);
        // White with zero alpha: the flash covers the slot's area but can't be seen until the
        // blink raises its alpha.
        flash.Color = {255, 255, 255, 0};
        auto& pulse = AddAlphaBlink(slotObject, flash, pulsing, HAND_PULSE_STATE, HAND_PULSE_ALPHA);
        // Sits on the same object as the slot's HandUI and runs the pulse on SetHands, which is
        // how one slot can flash without the others.
        auto& landed = slotObject.AddComponent<ActionOnHandUIEvent>();
        landed.Event = HandUIEvents::SetHands;
        landed.Actions.emplace_back(&pulse);
    }
    // The bar is handed over hidden, slots and all, and has to be activated before anything of it
    // shows.
    bar.SetActive(false);
    return hands;
}

constexpr float SUMMARY_ICON = 96;
constexpr float SUMMARY_GAP = 20;
constexpr int SUMMARY_CREW_ICONS = 3;
constexpr Color SUMMARY_ICON_BACK{60, 60, 70, 255};

Image& SummaryIcon(Widget& layer, const std::string& name, float x, float y) {
    auto& icon = layer.AddChild<Image>(name, Rect{x, y, SUMMARY_ICON, SUMMARY_ICON});
    icon.Color = SUMMARY_ICON_BACK;
    return icon;
}

constexpr float SUMMARY_ITEMS_Y = 200;
constexpr float SUMMARY_RESOURCES_Y = 370;
constexpr float SUMMARY_CREW_Y = 540;
constexpr float SUMMARY_CAPTION_HEIGHT = 50;

// Places the caption from the row it belongs to, 50 high with a gap of 6: the items row at 200
// gets its caption at 144, ending at 194. Moving a row constant therefore moves its caption too.
void SummaryCaption(SceneObject& owner, Widget& layer, const char* name, float rowY, const char* term) {
    auto& caption =
        AddText(owner, layer, name,
                Rect{300, rowY - SUMMARY_CAPTION_HEIGHT - 6, 1320, SUMMARY_CAPTION_HEIGHT}, term, 34);
    caption.Style.Horizontal = HorizontalAlignment::Left;
}

// The title, then a row of the database's item kinds, the soup count and the resources, and the
// captain and the crew, each under its caption.
void BuildSummaryContents(SceneObject& owner, Widget& layer, ScavengeSummaryScreen& screen,
                          const ScavangeItemsDatabase* database) {
    AddText(owner, layer, "Title", Rect{0, 50, layer.Rect.Width, 90}, "SCAVENGE_SUMMARY_TITLE", 64);
    // Without a database the screen has a title and no rows, and the fields filled below keep
    // their initial values.
    if (!database) return;
    SummaryCaption(owner, layer, "ItemsCaption", SUMMARY_ITEMS_Y, "SCAVENGE_SUMMARY_ITEMS");
    SummaryCaption(owner, layer, "ResourcesCaption", SUMMARY_RESOURCES_Y, "SCAVENGE_SUMMARY_RESOURCES");
    SummaryCaption(owner, layer, "CrewCaption", SUMMARY_CREW_Y, "SCAVENGE_SUMMARY_CREW");
    float x = 300;
    // Sorts each entry into one of three places: the soup has its own counter, resources go to the
    // resource row, and the rest get an icon.
    for (const auto& entry : database->scavangeItems) {
        const auto* data = entry.scavangeItems;
        if (!data || data == database->Soup) continue;
        // A null survivalItemRef makes the cast null as well, so such an item is still shown as an
        // ordinary icon.
        if (const auto* pickUp = dynamic_cast<const ScavangeResource*>(data->survivalItemRef)) {
            // The first resource item that has a resources file supplies it for the whole row;
            // later ones are not consulted once it is set.
            if (!screen.playerResources) screen.playerResources = pickUp->resourcesFile;
            continue;
        }
        // itemIcons and ScavangeItemDatas grow together, so the same index means the same item in
        // both. Keep the two additions side by side, after the skips.
        screen.itemIcons.emplace_back(&SummaryIcon(layer, "Item" + data->itemName, x, SUMMARY_ITEMS_Y));
        screen.ScavangeItemDatas.push_back(data);
        // Advances only after an icon is placed, so skipped entries leave no hole: the icons stand
        // at 300, 416, 532 and so on.
        x += SUMMARY_ICON + SUMMARY_GAP;
    }
    screen.soupEntry = database->Soup;
    auto& soupNumber = layer.AddChild<Label>("SoupNumber", Rect{300, SUMMARY_RESOURCES_Y, 200, 60});
    soupNumber.Style.Color = HandUI::OPAQUE_WHITE;
    screen.soupNumber = &soupNumber;
    if (screen.playerResources)
        for (size_t index = 0; index < screen.playerResources->RuntimeResources().size(); ++index) {
            // Each resource takes a step of 192, twice the icon size: the first icon is at 600
            // with its amount at 704, the second icon at 792. The pairs follow the order of
            // RuntimeResources, so their indexes match.
            const float left = 600 + static_cast<float>(index) * (SUMMARY_ICON * 2);
            auto& icon = SummaryIcon(layer, "Resource" + std::to_string(index), left, SUMMARY_RESOURCES_Y);
            auto& amount =
                layer.AddChild<Label>("ResourceAmount" + std::to_string(index),
                                      Rect{left + SUMMARY_ICON + 8, SUMMARY_RESOURCES_Y, SUMMARY_ICON, 60});
            amount.Style.Color = HandUI::OPAQUE_WHITE;
            screen.resourceIcons.push_back({&icon, &amount});
        }
    // A missing crew list is allowed and gives a null character set too, while the captain and
    // crew icons are made regardless.
    screen.crew = database->CrewList();
    screen.availableCharacters = screen.crew ? screen.crew->GetCharacterSet() : nullptr;
    screen.captainIcon = &SummaryIcon(layer, "Captain", 300, SUMMARY_CREW_Y);
    // The crew icons stand at 450, 570 and 690, to the right of the captain at 300.
    for (int index = 0; index < SUMMARY_CREW_ICONS; ++index)
        screen.crewIcons.emplace_back(&SummaryIcon(layer, "Crew" + std::to_string(index),
                                                   450 + static_cast<float>(index) * 120, SUMMARY_CREW_Y));
}

// Assembles the scene from assets that are already resolved. Objects are made before whatever
// points at them, so a block can be moved only if the references it uses still come earlier.
void BuildScavengeScene(Scene& scene, const ScavengeSceneAssets& assets) {
    // Sources subscribe as they are made: the resolver and the hubs come first.
    auto& hubs = scene.CreateObject("GlobalHubs");
    hubs.AddComponent<GlobalEventHubResolver>();
    hubs.AddComponent<GlobalActorEventsHub>();
    hubs.AddComponent<GlobalScavengeItemEventsHub>();
    hubs.AddComponent<GlobalScavengeManagerEventsHub>();

    // The same save event is passed to the ScavengeManager further down, so both work on one
    // asset.
    StatsManagerLinks statsLinks;
    statsLinks.Save = assets.StatsSaveEvent;
    statsLinks.Global = assets.Global;
    auto& stats = scene.CreateObject("StatsManager").AddComponent<StatsManager>(statsLinks);

    auto& generator = scene.CreateObject("ShipGenerator").AddComponent<ShipGenerator>(assets.Generator);

    auto& camera = scene.CreateObject("Camera");
    camera.AddComponent<Camera2D>();
    auto& follow = camera.AddComponent<CameraFollow>();

    // The links of this component are completed in steps: the camera parts here, the
    // HandsController only once the HUD exists.
    auto& players = scene.CreateObject("ScavengePlayersManager").AddComponent<ScavengePlayersManager>();
    players.AvailableCharacters = assets.AvailableCharacters;
    players.VirtualCamera = &follow;
    // Rays start in front of the captain, so what stands between camera and captain fades.
    auto& rayOrigin = camera.CreateChild("RaycastOrigin");
    rayOrigin.Transform().LocalPosition = {0, -RAY_ORIGIN_DEPTH, 0};
    auto& transparency = camera.AddComponent<CameraTransparency>();
    transparency._raycastOrigin = &rayOrigin;
    transparency._raycastLength = RAY_ORIGIN_DEPTH;
    players.CameraTransparency = &transparency;

    // Authored effects: the pool and the bridges that play them, the clock's ticks, the resource
    // station before the pod and the camera's colour grading.
    auto& templates = Engine::Current().Templates();
    // Each template is optional: Contains is asked first, and without it the scene is built with
    // that part left out. The parent differs by purpose, as the grading hangs on the camera and
    // the ticks on the clock's object.
    if (templates.Contains("scavenge_effects")) templates.Instantiate("scavenge_effects", scene);
    if (templates.Contains("resource_station")) templates.Instantiate("resource_station", scene);
    if (templates.Contains("scavenge_grading")) templates.Instantiate("scavenge_grading", camera);
    auto& hud = scene.CreateObject("Hud");
    auto& clock = BuildClock(hud);
    if (templates.Contains("clock_ticks")) templates.Instantiate("clock_ticks", clock.Object());
    // The slot count was settled while reading the assets, from the strength levels of the
    // possible captains, so the bar is sized once for the whole scene.
    players.HandsController = &BuildHandBar(hud, assets.HandSlots);
    hud.AddComponent<CustomMouseController>();
    auto& pauseObject = hud.CreateChild("PauseButton");
    auto& pauseLayer = pauseObject.AddComponent<UiLayer>("PauseButton", ScreenLayers::SCENE + 1).Root();
    auto& pauseButton = pauseLayer.AddChild<Button>("PauseButton", Rect{40, 40, 100, 100});
    pauseButton.Color = BUTTON_COLOR;
    AddPauseButtonPositioner(pauseObject, pauseButton);
    // The click handler holds a weak handle and tests it before the call, so a click after the
    // component is gone does nothing.
    const Weak<CallPauseMenu> callPause(&pauseObject.AddComponent<CallPauseMenu>());
    pauseButton.OnClick.AddListener([callPause] {
        if (callPause) callPause->OpenPauseMenu();
    });

    auto& summary = scene.CreateObject("ScavengeSummaryScreen");
    // One layer above the clock, the hands and the pause button, which use SCENE + 1, so the
    // summary covers them when shown.
    auto& summaryLayer = summary.AddComponent<UiLayer>("Summary", ScreenLayers::SCENE + 2).Root();
    AddBackground(summaryLayer);
    // Only the object is made here, as a parent for the timelines and the achievement checks; its
    // ScavengeManager component has to wait until the links are complete.
    auto& manager = scene.CreateObject("ScavengeManager");
    // Shared by the three button handlers. Each asks the generator for its scenes at the moment of
    // the click, not at build time, and does nothing if the generator or the GameManager is gone.
    const Weak<ShipGenerator> ship(&generator);
    auto& replay =
        AddTextButton(summary, summaryLayer, "Replay", Rect{610, 700, 300, 90}, "SCAVENGE_SUMMARY_REPLAY");
    replay.OnClick.AddListener([ship] {
        if (auto* game = GameManager::Instance(); game && ship)
            game->StartScavenge(ship->GetScavangeScenes());
    });
    auto& menu =
        AddTextButton(summary, summaryLayer, "Menu", Rect{1010, 700, 300, 90}, "SCAVENGE_SUMMARY_MENU");
    menu.OnClick.AddListener([ship] {
        if (auto* game = GameManager::Instance(); game && ship) game->LoadMenu(ship->GetScavangeScenes());
    });
    auto& survive =
        AddTextButton(summary, summaryLayer, "Survive", Rect{810, 820, 300, 90}, "SCAVENGE_SUMMARY_SURVIVE");
    survive.OnClick.AddListener([ship] {
        if (auto* game = GameManager::Instance(); game && ship)
            game->StartSurvival(ship->GetScavangeScenes());
    });
    auto& screen = summary.AddComponent<ScavengeSummaryScreen>();
    // Needs the component to exist, because it stores the widgets it makes in the screen's fields.
    BuildSummaryContents(summary, summaryLayer, screen, assets.Generator.ItemsDatabase);
    screen.SurviveButton = &survive;
    screen.ReplayButton = &replay;
    // The finished screen is hidden here; the manager receives this object as its SummaryScreen
    // link.
    summary.SetActive(false);

    ScavengeManager::Links links;
    links.PlayersManager = &players;
    links.Generator = &generator;
    links.Clock = &clock;
    links.IntroTimeline = &Timeline(manager, "IntroTimeline", ScavangeAction::START);
    links.WinOutroTimeline = &Timeline(manager, "WinOutroTimeline", ScavangeAction::SHOW_SUMMARY);
    links.LoseOutroTimeline = &Timeline(manager, "LoseOutroTimeline", ScavangeAction::SHOW_SUMMARY);
    links.SummaryScreen = &summary;
    links.PauseButton = &pauseObject;
    links.Stats = &stats;
    links.GameProgressSaveEvent = assets.GameProgressSaveEvent;
    links.StatsSaveEvent = assets.StatsSaveEvent;
    links.IsContinueAvailable = assets.IsContinueAvailable;
    links.IsTutorial = assets.IsTutorial;
    links.TutorialCompleted = assets.TutorialCompleted;
    // The crew list is found through the item database, so the panels get null when that database
    // is missing.
    const auto panels = BuildRunPanels(
        hud, assets.Generator.ItemsDatabase ? assets.Generator.ItemsDatabase->CrewList() : nullptr);
    links.CrewList = panels.CrewList;
    links.AlertPanel = panels.AlertPanel;
    // With no achievements listed the component is not added and the link keeps its default, so
    // that default must be read as having no checks.
    if (!assets.Achievements.empty())
        links.Achievements = &manager.AddComponent<RunAchievements>(assets.Achievements).Checks();
    // The constructor receives the links, so each pointer has to be set before this line. The
    // result is also stored in the summary screen, which closes the circle between the two.
    screen.scavengeManager = &manager.AddComponent<ScavengeManager>(ReadManagerSettings(), links);
}

// Turns a guid from the settings into an asset. An empty guid counts as a reference left out on
// purpose and gives null silently; a guid that is set but not found gives null with an error in
// the log. Callers get null in both cases and have to cope with it. The pointer is borrowed from
// the database and must not be deleted.
template <typename T>
T* ContentAsset(const AssetDatabase& database, std::string_view component, const char* key) {
    std::string guid;
    SceneSettings(SCENE_FILE, component).Read(key, guid);
    if (guid.empty()) return nullptr;
    auto* asset = database.Find<T>(guid);
    if (!asset)
        Log::Error("{0}.json: {1}.{2}: there is no such asset '{3}'", SCENE_FILE, component, key, guid);
    return asset;
}

// The slots the strongest captain fills: the largest hands count of the strength levels.
int LargestHandsCount(const Character& character, int current) {
    // Takes the best count so far and returns it raised or unchanged, so calling it for one
    // character after another gives the maximum over them all. A character without the strength
    // attribute changes nothing.
    const auto* strength = character.StaticData().GetAttributeById(ActorBrain::STRENGTH_ATTRIBUTE);
    if (!strength || !strength->Attribute()) return current;
    for (const auto& level : strength->Attribute()->Levels())
        current = std::max(current, static_cast<int>(std::trunc(level.ScavengeValue())));
    return current;
}

// Scavenge_start.json names the achievements of the run's checks by guid.
void ReadRunAchievements(const AssetDatabase& database, ScavengeSceneAssets& assets) {
    json::Json list = json::Json::array();
    SceneSettings(SCENE_FILE, "ScavengeManager").Read("achievements", list);
    // A value of another kind than an array is ignored and leaves the run without achievements.
    if (!list.is_array()) return;
    for (const auto& entry : list) {
        // Checks the type first, since get would throw on an entry that is not a string.
        const auto guid = entry.is_string() ? entry.get<std::string>() : std::string();
        if (auto* achievement = database.Find<Achievement>(guid)) {
            assets.Achievements.push_back(achievement);
        } else {
            // A failed lookup costs only its own entry; the loop goes on with the rest.
            Log::Error("{0}.json: ScavengeManager.achievements: there is no such achievement '{1}'",
                       SCENE_FILE, guid);
        }
    }
}

// One template per character that can be captain; without a list the stand-in captain stays.
void ReadAvatarTemplates(const AssetDatabase& database, ScavengeSceneAssets& assets) {
    json::Json list = json::Json::array();
    SceneSettings(SCENE_FILE, "ScavengePlayersManager").Read("availableCharacters", list);
    if (!list.is_array() || list.empty()) return;
    // Cleared only after the early return above, so the default captain survives a missing or
    // empty list but never mixes with the listed characters.
    assets.AvailableCharacters.clear();
    int slots = 0;
    for (const auto& entry : list) {
        AvatarTemplate avatar;
        // Reading by key with a fallback works on JSON objects only, so each entry of the list has
        // to be one.
        const auto guid = entry.value("character", std::string());
        avatar.Character = database.Find<Character>(guid);
        if (!avatar.Character) {
            Log::Error(
                "{0}.json: ScavengePlayersManager.availableCharacters: there is no such character '{1}'",
                SCENE_FILE, guid);
            continue;
        }
        avatar.Name = avatar.Character->Name();
        avatar.Surname = avatar.Character->Name();
        avatar.handSprite = AuthoredSprite(entry.value("handSprite", std::string()));
        // The fallback is the template's own default, so a key left out of the entry keeps it.
        avatar.JumpDelay = entry.value("JumpDelay", avatar.JumpDelay);
        avatar.JumpTweenDuration = entry.value("JumpTweenDuration", avatar.JumpTweenDuration);
        // Entries dropped for an unknown guid never get here, so the hand bar is sized by the
        // captains that are really available.
        slots = LargestHandsCount(*avatar.Character, slots);
        assets.AvailableCharacters.push_back(std::move(avatar));
    }
    // Zero means no strength level gave a positive count, in which case the default number of
    // slots stays.
    if (slots > 0) assets.HandSlots = slots;
}

} // namespace

// Collects all that the generator needs from the ShipGenerator section: plain values directly,
// assets by guid through ContentAsset, where a missing one leaves a null pointer in the settings.
ShipGeneratorSettings ReadShipGeneratorSettings(const AssetDatabase& database) {
    ShipGeneratorSettings settings;
    const SceneSettings file(SCENE_FILE, "ShipGenerator");
    json::Json seed = json::Json::object();
    file.Read("Seed", seed);
    // Pairs each key with the address of the field it fills, so a new seed needs one more row.
    // Only whole numbers are taken: 7 is stored, while 7.5 or a quoted 7 leaves the default.
    for (auto [key, target] : {std::pair{"RoomSeed", &settings.Seed.RoomSeed},
                               {"CorridorSeed", &settings.Seed.CorridorSeed},
                               {"LeftModuleSeed", &settings.Seed.LeftModuleSeed},
                               {"RightModuleSeed", &settings.Seed.RightModuleSeed},
                               {"ItemSeed", &settings.Seed.ItemSeed}})
        if (seed.contains(key) && seed[key].is_number_integer()) *target = seed[key].get<int>();
    file.Read("StreamSeed", settings.StreamSeed);
    file.Read("TransparentWalls", settings.TransparentWalls);
    std::vector<float> pivot;
    file.Read("Pivot", pivot);
    // The pivot is taken whole or not at all: a list of two or four numbers leaves the default in
    // place instead of filling some axes.
    if (pivot.size() == 3) settings.Pivot = {pivot[0], pivot[1], pivot[2]};
    settings.ShipModulesDatabase =
        ContentAsset<ShipModulesDatabase>(database, "ShipGenerator", "ShipModulesDatabase");
    settings.RoomsDatabase = ContentAsset<RoomsDatabase>(database, "ShipGenerator", "RoomsDatabase");
    settings.RoomMaterialsDatabase =
        ContentAsset<RoomMaterialsDatabase>(database, "ShipGenerator", "RoomMaterialsDatabase");
    settings.RoomTransparentMaterialsDatabase =
        ContentAsset<RoomMaterialsDatabase>(database, "ShipGenerator", "RoomTransparentMaterialsDatabase");
    settings.RoomFloorMaterialsDatabase =
        ContentAsset<RoomMaterialsDatabase>(database, "ShipGenerator", "RoomFloorMaterialsDatabase");
    settings.OutsideMaterial = ContentAsset<Material>(database, "ShipGenerator", "OutsideMaterial");
    settings._soup = ContentAsset<ScavangeItemData>(database, "ShipGenerator", "_soup");
    settings.ItemsDatabase = ContentAsset<ScavangeItemsDatabase>(database, "ShipGenerator", "itemsDatabase");
    file.Read("TutorialAddon", settings.TutorialAddon);
    return settings;
}

// Gathers the input of one scene build. Values come from several sections, each named after the
// component that uses them, and the two list readers at the end fill the same struct in place.
ScavengeSceneAssets ReadScavengeSceneAssets(const AssetDatabase& database) {
    ScavengeSceneAssets assets;
    assets.Generator = ReadShipGeneratorSettings(database);
    assets.StatsSaveEvent = ContentAsset<SaveEvent>(database, "StatsManager", "_saveEvent");
    assets.GameProgressSaveEvent =
        ContentAsset<SaveEvent>(database, "ScavengeManager", "gameProgressSaveEvent");
    assets.IsContinueAvailable =
        ContentAsset<GlobalBoolVariable>(database, "ScavengeManager", "isContinueAvailable");
    assets.IsTutorial = ContentAsset<GlobalBoolVariable>(database, "ScavengeManager", "IsTutorial");
    assets.TutorialCompleted =
        ContentAsset<GlobalBoolVariable>(database, "ScavengeManager", "TutorialCompleted");
    assets.Global = ContentAsset<GlobalStats>(database, "StatsManager", "_globalStats");
    ReadAvatarTemplates(database, assets);
    ReadRunAchievements(database, assets);
    return assets;
}

// For assets resolved beforehand: the handler keeps its own copy of the struct, so each build of
// the scene starts from the same values. The assets it points to are not copied and must stay
// alive as long as the scene can be built.
void RegisterScavengeScene(SceneManager& scenes, ScavengeSceneAssets assets) {
    scenes.RegisterScene(SceneNames::SCAVENGE, [assets](Scene& scene) { BuildScavengeScene(scene, assets); });
}

// Keeps a reference to the database, not a copy, so it must outlive the registration. The settings
// and guids are read anew for each build.
void RegisterScavengeScene(SceneManager& scenes, const AssetDatabase& database) {
    // Resolved when the scene is built: the content is loaded by then.
    scenes.RegisterScene(SceneNames::SCAVENGE, [&database](Scene& scene) {
        BuildScavengeScene(scene, ReadScavengeSceneAssets(database));
    });
}

} // namespace quelvar
