/*
 * Builds the whole main menu in code: buttons, captain panel, options, credits, missions, exit
 * prompt and save notice. MenuManager is the hub: it receives its assets as links, then the
 * builder adds the panels and buttons it has to control, and button taps go back to it or to the
 * mode picker through weak handles. Work that must wait for the first frame is queued in
 * StartWiring, in a fixed order: the continue flag is recovered, then the outdated save is
 * checked. When the manager reports completion, the settings are applied and the captain panel is
 * shown.
 */
#include "scenes/menu/MenuScene.h"

#include "core/flow/SceneNames.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/save/SaveEvent.h"
#include "core/version/GameVersion.h"
#include "core/version/ResetSurvivalSaveOnNewVersion.h"
#include "core/version/SetGameVersion.h"
#include "frontend/adaptation/PostprocessSwapper.h"
#include "frontend/adaptation/SceneAdaptation.h"
#include "frontend/menu/CadetPickers.h"
#include "frontend/menu/ExitPromptPanel.h"
#include "frontend/menu/IconManager.h"
#include "frontend/menu/MenuFieldOfView.h"
#include "frontend/menu/MenuManager.h"
#include "frontend/menu/MenuServices.h"
#include "frontend/menu/MenuSwitches.h"
#include "frontend/menu/ModePicker.h"
#include "frontend/menu/OptionsPanel.h"
#include "frontend/menu/SaveNoticePanel.h"
#include "frontend/menu/SkewedImage.h"
#include "frontend/missions/MissionScreen.h"
#include "frontend/options/InputMapStore.h"
#include "frontend/options/OptionsManager.h"
#include "frontend/pause/SetMenuState.h"
#include "frontend/settings/SettingsSO.h"
#include "graph/variables/GlobalVariables.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayer.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/scheduler/Scheduler.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SCENE_FILE = "Menu";
constexpr float BUTTON_LEFT = 160;
constexpr float BUTTON_WIDTH = 520;
constexpr float BUTTON_HEIGHT = 90;
constexpr float PANEL_LEFT = 1000;
constexpr float PANEL_WIDTH = 760;
constexpr Color PANEL_COLOR{24, 30, 56, 255};
constexpr Color PROMPT_SHADE{0, 0, 0, 200};
constexpr Color BANNER_COLOR{70, 40, 110, 255};
constexpr Color COMMAND_CHECK_COLOR{220, 200, 120, 255};
constexpr int BUTTON_TEXT_SIZE = 44;
constexpr int STAT_SLOTS = 5;
// The slots span the card between the steps' column and its right margin.
constexpr float STAT_SLOT_WIDTH = 112;

// The scene's wiring on its first frame, ahead of the menu's start-up.
class StartWiring : public Component {
public:
    // Runs from front to back, so the position in the list is the order of the start-up steps.
    std::vector<std::function<void()>> OnStart;

protected:
    void Start() override {
        for (const auto& call : OnStart)
            call();
    }
};

// Links are looked up by the field names used in the scene file, which is why their spelling
// varies; renaming a key here without the file would lose the link.
MenuManager::Links ReadLinks(const AssetDatabase& assets) {
    const SceneSettings file(SCENE_FILE, "MenuManager");
    MenuManager::Links links;
    links.itsTutorial = file.Asset<GlobalBoolVariable>(assets, "itsTutorial");
    links.tutorialCompleted = file.Asset<GlobalBoolVariable>(assets, "tutorialCompleted");
    links.continueAvailable = file.Asset<GlobalBoolVariable>(assets, "continueAvailable");
    links.onlySurvival = file.Asset<GlobalBoolVariable>(assets, "onlySurvival");
    links.fromStartup = file.Asset<GlobalBoolVariable>(assets, "_fromStartup");
    links.menuFirstTime = file.Asset<GlobalBoolVariable>(assets, "menuFirstTime");
    links.PreviousCaptain = file.Asset<GlobalIntVariable>(assets, "PreviousCaptain");
    links.gameSaveEvent = file.Asset<SaveEvent>(assets, "gameSaveEvent");
    links.characterList = file.Asset<CharacterList>(assets, "_characterList");
    links.survivalData = file.Asset<SurvivalData>(assets, "_survivalData");
    links.scheduler = file.Asset<Scheduler>(assets, "_scheduler");
    links.missionData = file.Asset<MissionManagerData>(assets, "_missionManagerData");
    links.survivalMission = file.Asset<Mission>(assets, "_survivalMission");
    // The scene file's own survival mission wins; the mission data supplies one only when the file
    // gave none. With neither, the link stays null.
    if (!links.survivalMission && links.missionData)
        links.survivalMission = links.missionData->SurvivalMission();
    file.Read("_exitButtonDelay", links.exitButtonDelay);
    file.Read("mainMenuTheme", links.mainMenuTheme);
    file.Read("MASTER_BUS", links.MASTER_BUS);
    file.Read("_discordUrl", links.discordUrl);
    return links;
}

// A button of the menu with its IconManager; a tap clicks the manager.
template <typename Icon = IconManager>
Icon& AddIconButton(SceneObject& owner, Widget& parent, const char* name, Rect rect, const char* term) {
    // A child object for each button, so that its icon component and its localized text do not
    // share an owner with those of the other buttons.
    auto& object = owner.CreateChild(name);
    auto& icon = object.AddComponent<Icon>();
    auto& button = parent.AddChild<Button>(name, rect);
    button.Color = BUTTON_COLOR;
    icon.TextLabel =
        &AddText(object, button, "Text", Rect{0, 0, rect.Width, rect.Height}, term, BUTTON_TEXT_SIZE);
    // A half-width button gives the languages of longer words a smaller size; English keeps its own.
    if (rect.Width < BUTTON_WIDTH) AddLanguageTextSize(object, *icon.TextLabel, "HalfButtonTextSize");
    // The listener holds a weak handle, so a tap after the icon is gone does nothing.
    const Weak<Icon> target(&icon);
    button.OnClick.AddListener([target] {
        if (target) target->Click();
    });
    return icon;
}

// The shown candidate takes command when it is switched on; usable only while captains may be picked.
void AddCommandToggle(SceneObject& panel, Widget& frame, const AssetDatabase& assets,
                      const Weak<CadetPanelIcon>& target) {
    // Exclusive, so a second tap leaves the shown candidate in command instead of unticking it.
    auto& group = frame.AddChild<ToggleGroup>("CommandGroup", Rect{170, 530, 420, 80});
    auto& toggle = group.AddChild<Toggle>("Command", Rect{0, 0, 420, 80});
    toggle.Color = BUTTON_COLOR;
    auto& check = toggle.AddChild<Image>("Checkmark", Rect{16, 20, 40, 40});
    check.Color = COMMAND_CHECK_COLOR;
    toggle.Checkmark = &check;
    auto& text = AddText(panel, toggle, "Text", Rect{64, 0, 340, 80}, "MENU_TAKE_COMMAND", 36);
    AddLanguageTextSize(panel.CreateChild("TakeCommandSize"), text, "TakeCommandTextSize");
    // A longer language's words may still need a second line.
    text.Wrap = true;
    // Ticked without notice and before the listener is added, so building the panel does not
    // itself put a candidate in command.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetGroup(&group);
    // Only switching on counts; a change to off leaves the captain as it was.
    toggle.OnValueChanged.AddListener([target](bool on) {
        if (on && target) target->SetCaptain();
    });
    // The component gets the flag from the scene file and a weak handle to the toggle, and ties
    // the one to the other.
    panel.AddComponent<IsCaptainAvailable>(
        SceneSettings(SCENE_FILE, "IsCaptainAvailable").Asset<GlobalBoolVariable>(assets, "_variable"),
        Weak<Toggle>(&toggle));
}

void BuildCaptainPanel(SceneObject& menu, Widget& layer, const AssetDatabase& assets, MenuManager& manager) {
    auto& object = menu.CreateChild("CadetPanel");
    auto& panel = object.AddComponent<CadetPanelIcon>();
    const SceneSettings file(SCENE_FILE, "CadetPanelIcon");
    // The list supplies the candidates that Cycle steps through; the panel's widgets are filled
    // from the one shown.
    panel.cadetList = file.AssetList<CadetPanelCharacter>(assets, "cadetList");
    file.Read("descriptionTemplate", panel.descriptionTemplate);
    file.Read("personalGoalText", panel.personalGoalText.Term);

    auto& frame = layer.AddChild<Image>("CadetPanel", Rect{PANEL_LEFT, 380, PANEL_WIDTH, 630});
    frame.Color = PANEL_COLOR;
    auto& posture = frame.AddChild<Image>("Posture", Rect{30, 30, 200, 300});
    posture.Color = {255, 255, 255, 255};
    panel.posture = &posture;
    auto& description = frame.AddChild<Label>("Description", Rect{260, 30, PANEL_WIDTH - 290, 350});
    description.Style.FontSize = 30;
    description.Wrap = true;
    panel.description = &description;
    // Made before addStep so that both arrows and the command toggle act on the same panel
    // component.
    const Weak<CadetPanelIcon> target(&panel);
    // The lambda itself captures by reference because it is used only inside this function. The
    // click listener within it copies the target and the step, since it lives on after the
    // function returns.
    const auto addStep = [&](const char* name, float left, int step, const char* term) {
        auto& button = frame.AddChild<Button>(name, Rect{left, 530, 120, 80});
        button.Color = BUTTON_COLOR;
        AddText(object, button, "Text", Rect{0, 0, 120, 80}, term, 48);
        // Cycling makes the candidate captain, which shows its cursor.
        button.OnClick.AddListener([target, step] {
            if (target) target->Cycle(step);
        });
    };
    // The arrows frame the command toggle: the left one spans 30 to 150, the toggle 170 to 590 and
    // the right one 610 to 730. In a panel 760 wide that leaves 30 at each edge and gaps of 20.
    addStep("PreviousCaptain", 30, -1, "MENU_PREVIOUS_CAPTAIN");
    addStep("NextCaptain", PANEL_WIDTH - 150, 1, "MENU_NEXT_CAPTAIN");
    for (int i = 0; i < STAT_SLOTS; ++i) {
        // Slot 0 starts at 170 and slot 4 at 170 + 4 * 112 = 618, ending at 730, so 30 remain to
        // the panel's edge. The icon is 56 wide and is centred by an inset of (112 - 56) / 2 = 28.
        // A sixth slot would overrun the panel.
        const float left = 170 + static_cast<float>(i) * STAT_SLOT_WIDTH;
        auto& icon = frame.AddChild<Image>("Stat" + std::to_string(i),
                                           Rect{left + (STAT_SLOT_WIDTH - 56) / 2, 400, 56, 56});
        icon.Color = {255, 255, 255, 255};
        // Hidden until there is a stat to show, as a slot has no picture yet. Icon and label are
        // pushed in the same pass, so the same index in both lists means the same slot.
        icon.Visible = false;
        panel.stats.emplace_back(&icon);
        auto& name =
            frame.AddChild<Label>("StatLabel" + std::to_string(i), Rect{left, 458, STAT_SLOT_WIDTH, 30});
        name.Style.FontSize = 20;
        name.Style.Horizontal = HorizontalAlignment::Center;
        panel.statsLabels.emplace_back(&name);
    }
    AddCommandToggle(object, frame, assets, target);
    // The panel is the computer's one screen, shown once the start-up has reset the run, so
    // that the captain it picks is the one the run starts with.
    manager.computerScreens.push_back(Weak<SceneObject>(&object));
    object.SetActive(false);
}

void AddTitleBanner(Widget& layer) {
    const SceneSettings file(SCENE_FILE, "SkewedImage");
    // The width takes 460 off each side, which keeps the banner centred: a layer 1920 wide gives a
    // banner of 1000.
    auto& banner = layer.AddChild<SkewedImage>("TitleBanner", Rect{460, 110, layer.Rect.Width - 920, 160});
    banner.Color = BANNER_COLOR;
    file.Read("skewX", banner.skewX);
    file.Read("skewY", banner.skewY);
}

// Looks at root objects only, so a child with the name is not found. The first match wins when
// names repeat, and null means there is none.
SceneObject* RootNamed(const Scene& scene, std::string_view name) {
    const auto roots = scene.Roots();
    const auto found = std::find_if(roots.begin(), roots.end(),
                                    [name](const SceneObject* root) { return root->Name() == name; });
    return found != roots.end() ? *found : nullptr;
}

// The menu camera's field of view follows the window's shape; the camera carries the grading.
void AddMenuFraming(const Scene& scene, const AssetDatabase& assets) {
    // The camera is looked up, not created, so it must already be a root of the scene when this
    // runs. Without it the menu is still built, but with neither framing nor grading.
    auto* object = RootNamed(scene, "MenuCamera");
    auto* camera = object ? object->GetComponent<Camera>() : nullptr;
    if (!camera) {
        Log::Error("{0}: there is no menu camera to frame", SCENE_FILE);
        return;
    }
    object->AddComponent<FixMenuAspectRatio>(Weak<Camera>(camera));
    AddMenuPostProcessing(*object, assets);
}

// Objects named in the scene file, switched for the platform the game is built for.
void AddPlatformSwitches(Scene& scene) {
    const SceneSettings file(SCENE_FILE, "DisableOnMobiles");
    std::vector<std::string> enabled;
    std::vector<std::string> disabled;
    file.Read("ObjectsToEnable", enabled);
    file.Read("ObjectsToDisable", disabled);
    // A name without a root object is logged and left out, so one wrong entry does not keep the
    // others from being switched.
    const auto find = [&scene](const std::vector<std::string>& names) {
        std::vector<Weak<SceneObject>> objects;
        for (const auto& name : names) {
            if (auto* object = RootNamed(scene, name))
                objects.emplace_back(object);
            else
                Log::Error("{0}: DisableOnMobiles: there is no object '{1}'", SCENE_FILE, name);
        }
        return objects;
    };
    auto& switches = scene.CreateObject("DisableOnMobiles").AddComponent<DisableOnMobiles>();
    switches.ObjectsToEnable = find(enabled);
    switches.ObjectsToDisable = find(disabled);
}

ExitPromptPanel& BuildExitPrompt(Scene& scene) {
    auto& object = scene.CreateObject("ExitPromptPanel");
    auto& prompt = object.AddComponent<ExitPromptPanel>();
    // Five layers above the menu, so that the shade covers the menu's own widgets while the
    // question is open.
    auto& layer = object.AddComponent<UiLayer>("ExitPrompt", ScreenLayers::SCENE + 5).Root();
    layer.AddChild<Image>("Shade", layer.Rect).Color = PROMPT_SHADE;
    AddText(object, layer, "Question", Rect{0, 380, layer.Rect.Width, 120}, "MENU_EXIT_PROMPT", 72);
    const Weak<ExitPromptPanel> target(&prompt);
    auto& yes = layer.AddChild<Button>("Yes", Rect{560, 600, 360, 90});
    yes.Color = BUTTON_COLOR;
    AddText(object, yes, "Text", Rect{0, 0, 360, 90}, "MENU_EXIT_YES", 44);
    yes.OnClick.AddListener([target] {
        if (target) target->OnClickExitGame();
    });
    auto& no = layer.AddChild<Button>("No", Rect{1000, 600, 360, 90});
    no.Color = BUTTON_COLOR;
    AddText(object, no, "Text", Rect{0, 0, 360, 90}, "MENU_EXIT_NO", 44);
    no.OnClick.AddListener([target] {
        if (target) target->OnClickGoBackToGame();
    });
    // Built hidden; the manager gets the returned component and shows the prompt when it is
    // needed.
    object.SetActive(false);
    return prompt;
}

// Over every menu panel, the exit prompt too: a notice must be read before anything else.
SceneObject& BuildSaveNotice(Scene& scene) {
    auto& object = scene.CreateObject("SaveNotice");
    auto& panel = object.CreateChild("Panel");
    auto& layer = panel.AddComponent<UiLayer>("SaveNotice", ScreenLayers::SCENE + 6).Root();
    layer.AddChild<Image>("Shade", layer.Rect).Color = PROMPT_SHADE;
    auto& frame = layer.AddChild<Image>("Frame", Rect{260, 250, 1400, 580});
    frame.Color = SCREEN_BACKGROUND;
    AddText(panel, frame, "Title", Rect{0, 30, 1400, 90}, "MENU_SAVE_NOTICE_TITLE", 56);
    auto& text = frame.AddChild<Label>("Text", Rect{70, 140, 1260, 290});
    text.Style.FontSize = 34;
    text.Style.Horizontal = HorizontalAlignment::Center;
    text.Style.Vertical = VerticalAlignment::Middle;
    text.Wrap = true;
    // The component sits on the parent, which stays active, and holds the child panel by weak
    // handle. Hiding the panel therefore does not switch off the component that has to show it.
    auto& notice = object.AddComponent<SaveNoticePanel>(Weak<SceneObject>(&panel), Weak<Label>(&text));
    auto& ok = AddTextButton(panel, frame, "Ok", Rect{520, 460, 360, 90}, "MENU_SAVE_NOTICE_OK", 44);
    ok.OnClick.AddListener([target = Weak<SaveNoticePanel>(&notice)] {
        if (target) target->OnClickOk();
    });
    panel.SetActive(false);
    // Returns the child and not the parent, because the caller lists it among the menu panels and
    // it is the part that is shown and hidden.
    return panel;
}

void BuildMenuScene(Scene& scene, const AssetDatabase& assets) {
    scene.CreateObject("SetMenuState").AddComponent<SetMenuState>(PauseMenu::EGameState::Menu);
    auto* settings = SceneSettings(SCENE_FILE, "OptionsManager").Asset<SettingsSO>(assets, "settings");

    // The outdated-save check runs before the menu reads the continue flag.
    const SceneSettings checkFile(SCENE_FILE, "ResetSurvivalSaveOnNewVersion");
    // The default is set before the read, so it stands when the read leaves the variable
    // unchanged.
    int deletedVersion = ResetSurvivalSaveOnNewVersion::DEFAULT_SAVE_VERSION_THAT_SHOULD_BE_DELETED;
    checkFile.Read("_saveVersionThatShouldBeDeleted", deletedVersion);
    auto& wiring = scene.CreateObject("Wiring").AddComponent<StartWiring>();
    auto* continueFlag = checkFile.Asset<GlobalBoolVariable>(assets, "_isContinueAvailableVariable");
    auto* globalData = checkFile.Asset<SaveEvent>(assets, "_globalGameDataSaveEvent");
    // The check needs both the flag and the save event. If either is missing it is not added at
    // all, and the recovery of the continue flag is the only start-up step queued.
    if (continueFlag && globalData) {
        auto& check = wiring.Object().AddComponent<ResetSurvivalSaveOnNewVersion>(continueFlag, globalData,
                                                                                  deletedVersion);
        // Capturing by reference holds because the check is a component of the same object as the
        // wiring that calls it.
        wiring.OnStart.push_back([&check] { check.CheckIfShouldDeleteSurvivalSave(); });
    }

    auto& menu = scene.CreateObject("Menu");
    auto& layer = menu.AddComponent<UiLayer>("Menu", ScreenLayers::SCENE).Root();
    AddBackground(layer);
    AddTitleBanner(layer);
    auto& title = AddText(menu, layer, "Title", Rect{0, 80, layer.Rect.Width, 220}, "GAME_TITLE", 140);

    // The store outlives the menu, so pads connected during a run are stored too.
    if (!FindFirst<InputMapStore>()) {
        auto& store = scene.CreateObject("InputMapStore");
        store.AddComponent<InputMapStore>(settings);
        store.MarkPersistent();
    }
    auto& gamma = menu.CreateChild("Gamma").AddComponent<GammaValue>(settings);
    auto links = ReadLinks(assets);
    // Copied out before the links are moved into the manager, since the New Game button needs the
    // flag further down.
    auto* tutorialCompleted = links.tutorialCompleted;
    // Created before the panels and buttons because they take the manager or a handle to it; its
    // own pointers to them are filled in afterwards.
    auto& manager = menu.AddComponent<MenuManager>(std::move(links));
    // Before the outdated-save check, which may still clear what it recovers.
    wiring.OnStart.insert(wiring.OnStart.begin(), [target = Weak<MenuManager>(&manager)] {
        if (target) target->RecoverContinueFlag();
    });
    auto& options = BuildOptionsPanel(scene, assets, settings, manager);
    manager.optionsManager = &options;
    manager.menuPanels.push_back(Weak<SceneObject>(&options.Object()));
    // The slider can be missing, in which case there is nothing to connect. The new value is
    // ignored here, as UpdateGamma takes no argument.
    if (options.gammaSlider)
        options.gammaSlider->OnValueChanged.AddListener([target = Weak<GammaValue>(&gamma)](float) {
            if (target) target->UpdateGamma();
        });
    manager.onComplete.AddListener([target = Weak<OptionsManager>(&options)] {
        if (target) target->SetAllSettings();
    });
    // Screen 0 is the captain panel, which BuildCaptainPanel adds to computerScreens further down.
    // The index is used only when the manager completes, so the list must be filled before then.
    manager.onComplete.AddListener([target = Weak<MenuManager>(&manager)] {
        if (target) target->ShowComputerScreen(0);
    });

    const Weak<MenuManager> target(&manager);
    // Rows are 110 apart and the buttons 90 high, which leaves gaps of 20: row 0 starts at 380 and
    // row 3 at 710.
    const auto rect = [](int row) {
        return Rect{BUTTON_LEFT, 380 + row * 110.0f, BUTTON_WIDTH, BUTTON_HEIGHT};
    };
    const Weak<PickDeruviridodo> picker(&AddModePicker(menu, manager));
    // This button has two outcomes, the classic mode or the tutorial, and the icon is given the
    // tutorial flag to choose between them.
    auto& newGame = AddIconButton<IconManagerNewGameClick>(menu, layer, "NewGame", rect(0), "MENU_NEW_GAME");
    newGame.tutorialCompleted = tutorialCompleted;
    newGame.OnClick.AddListener([picker] { StartMode(picker, EGameModes::Classic); });
    newGame.OnClickTutorial.AddListener([target] {
        if (target) target->LoadTutorial();
    });
    AddIconButton(menu, layer, "Tutorial", rect(1), "MENU_TUTORIAL").OnClick.AddListener([target] {
        if (target) target->LoadTutorial();
    });
    // Goes through the picker like a new classic game; only the mode passed differs.
    AddIconButton(menu, layer, "Survival", rect(2), "MENU_SURVIVAL").OnClick.AddListener([picker] {
        StartMode(picker, EGameModes::Survival);
    });
    auto& continueButton = AddIconButton(menu, layer, "Continue", rect(3), "MENU_CONTINUE");
    continueButton.OnClick.AddListener([target] {
        if (target) target->ContinueGame();
    });
    // The manager keeps a plain pointer to this icon, so it can change the button along with the
    // continue flag.
    manager.continueIconManager = &continueButton;
    // Missions and quit share a row, options and credits the one under it.
    auto halfRect = [&rect](int row, int half) {
        // Each half is (520 - 10) / 2 = 255 wide. Half 0 starts at 160 and half 1 at 160 + 265 =
        // 425, ending at 680, exactly where a full-width button ends. As 255 is below
        // BUTTON_WIDTH, AddIconButton also gives these buttons the language text size.
        auto box = rect(row);
        box.Width = (BUTTON_WIDTH - 10) / 2;
        box.X += static_cast<float>(half) * (box.Width + 10);
        return box;
    };
    AddIconButton(menu, layer, "Options", halfRect(5, 0), "MENU_OPTIONS")
        .OnClick.AddListener([panel = Weak<SceneObject>(&options.Object())] {
            // The panel is switched on directly, without the manager, which knows it only through
            // the menuPanels entry added above.
            if (panel) panel->SetActive(true);
        });
    auto& creditsPanel = BuildCreditsPanel(scene);
    manager.menuPanels.push_back(Weak<SceneObject>(&creditsPanel));
    AddIconButton(menu, layer, "Credits", halfRect(5, 1), "MENU_CREDITS")
        .OnClick.AddListener([panel = Weak<SceneObject>(&creditsPanel)] {
            if (panel) panel->SetActive(true);
        });
    auto& missionScreen = BuildMissionScreen(scene, assets);
    manager.menuPanels.push_back(Weak<SceneObject>(&missionScreen));
    AddIconButton(menu, layer, "Missions", halfRect(4, 0), "MENU_MISSIONS")
        .OnClick.AddListener([panel = Weak<SceneObject>(&missionScreen)] {
            if (panel) panel->SetActive(true);
        });
    auto& quit = AddIconButton(menu, layer, "Quit", halfRect(4, 1), "MENU_QUIT");
    quit.OnClick.AddListener([target] {
        if (target) target->ExitGame();
    });
    manager.exitButtonIconManager = &quit;

    // Needs the manager, to which it adds its panel as a computer screen.
    BuildCaptainPanel(menu, layer, assets, manager);

    auto& version = menu.CreateChild("Version");
    auto& versionLabel = layer.AddChild<Label>("Version", Rect{1400, 960, 480, 100});
    versionLabel.Style.FontSize = 28;
    versionLabel.Style.Horizontal = HorizontalAlignment::Right;
    version.AddComponent<SetGameVersion>(
        SceneSettings(SCENE_FILE, "SetGameVersion").Asset<GameVersion>(assets, "GameVersion"),
        Weak<Label>(&versionLabel));
    // Comes after the title and the version label, because it takes both by reference to adapt
    // them.
    AddMenuAdaptation(scene, menu, title, versionLabel, assets);
    AddMenuFraming(scene, assets);

    BuildMenuServices(scene, assets);
    auto& prompt = BuildExitPrompt(scene);
    manager.exitPromptPanel = &prompt;
    manager.menuPanels.push_back(Weak<SceneObject>(&prompt.Object()));
    // Listed as a menu panel like the exit prompt, so the manager can take an open notice into
    // account.
    manager.menuPanels.push_back(Weak<SceneObject>(&BuildSaveNotice(scene)));
    // Last on purpose: names are looked up among the roots that exist at this moment, so an object
    // created after this call would be reported as missing.
    AddPlatformSwitches(scene);
}

} // namespace

// The builder keeps the database by reference and reads it each time it runs, so the database must
// outlive the registered scene.
void RegisterMenuScene(SceneManager& scenes, const AssetDatabase& assets) {
    scenes.RegisterScene(SceneNames::MENU, [&assets](Scene& scene) { BuildMenuScene(scene, assets); });
}

} // namespace quelvar
