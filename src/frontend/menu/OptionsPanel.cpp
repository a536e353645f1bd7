/*
 * Builds the options screen and, above it, the key remapping screen, both as hidden objects laid
 * out in code. Widgets are created row by row and their addresses stored in OptionsManager's
 * fields, while their listeners call back into that manager through weak references. Texts,
 * quality names and keyboard schemes come from the Menu settings, read before any widget is made.
 * The Remap button opens the second screen, and the Back button of the options saves through the
 * menu manager before hiding the panel.
 */
#include "frontend/menu/OptionsPanel.h"

#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/version/GameVersion.h"
#include "frontend/menu/MenuManager.h"
#include "frontend/options/InputButtonRemapper.h"
#include "frontend/options/KeyboardSchema.h"
#include "frontend/options/LanguagesTranslations.h"
#include "frontend/options/OptionsManager.h"
#include "frontend/pause/PauseMenu.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayer.h"

#include <memory>
#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SCENE_FILE = "Menu";
constexpr float PANEL_LEFT = 360;
constexpr float PANEL_TOP = 60;
constexpr float PANEL_WIDTH = 1200;
constexpr float PANEL_HEIGHT = 960;
constexpr float ROW_LEFT = 60;
// 1200 - 2 * 60 = 1080, which keeps the same margin at both sides of the panel.
constexpr float ROW_WIDTH = PANEL_WIDTH - 2 * ROW_LEFT;
constexpr float LABEL_WIDTH = 380;
// Controls start at 380 + 40 = 420 within a row, which leaves them 1080 - 420 = 660 of width.
constexpr float CONTROL_LEFT = LABEL_WIDTH + 40;
constexpr float CONTROL_WIDTH = ROW_WIDTH - CONTROL_LEFT;
constexpr Color PANEL_COLOR{24, 30, 56, 255};
constexpr Color SHADE{0, 0, 0, 200};
constexpr Color TRACK_COLOR{40, 48, 80, 255};
constexpr Color HANDLE_COLOR{220, 200, 120, 255};
constexpr Color CHECK_COLOR{220, 200, 120, 255};
// The checkmark is a box at the toggle's left, its label beside it.
constexpr ToggleLook TOGGLE_LOOK{BUTTON_COLOR, CHECK_COLOR, [](Rect toggle) {
                                     // In a toggle 90 high this gives a box 50 wide and 70 high
                                     // that ends at x = 60; the texts beside it start at 70 to
                                     // clear it.
                                     return Rect{10, 10, 50, toggle.Height - 20};
                                 }};

struct Scheme {
    std::string map;
    std::string term;
};

struct Settings {
    std::string langLocales;
    std::vector<std::string> qualityLocales;
    std::vector<Scheme> schemes;
    std::string clickEvent;

    void Read(const SceneSettings& file) {
        file.Read("langLocales", langLocales);
        file.Read("qualityLocales", qualityLocales);
        file.Read("clickEvent", clickEvent);
        std::vector<std::string> maps;
        std::vector<std::string> terms;
        file.Read("schemeMaps", maps);
        file.Read("schemeTerms", terms);
        // Maps and terms are parallel lists joined by index, and the maps decide the count. With
        // three maps and two terms the third scheme gets an empty term; a term beyond the last map
        // is dropped.
        for (size_t i = 0; i < maps.size(); ++i)
            schemes.push_back({maps[i], i < terms.size() ? terms[i] : std::string()});
    }
};

float RowTop(int row) {
    // Row 0 starts at 130, below the title, which ends at 120. Row 3 starts at 445 and row 6 at
    // 760. The step of 105 leaves a gap of 15 between rows 90 high.
    return 130 + static_cast<float>(row) * 105;
}

Widget& AddRow(Widget& panel, const char* name, int row) {
    return panel.AddChild<Widget>(name, Rect{ROW_LEFT, RowTop(row), ROW_WIDTH, 90});
}

Label& AddRowLabel(SceneObject& owner, Widget& row, const char* term, float top = 0) {
    auto& label = AddText(owner, row, "Label", Rect{0, top, LABEL_WIDTH, 90}, term, 40);
    label.Style.Horizontal = HorizontalAlignment::Left;
    return label;
}

// A button whose label the screen fills in.
Label& AddValueButton(Widget& row, const char* name, Button*& button) {
    // The button goes back through the reference parameter because the return value is the label;
    // callers pass in a null pointer and may use it as soon as this returns.
    button = &row.AddChild<Button>(name, Rect{CONTROL_LEFT, 0, CONTROL_WIDTH, 90});
    button->Color = BUTTON_COLOR;
    auto& label = button->AddChild<Label>("Text", Rect{0, 0, CONTROL_WIDTH, 90});
    label.Style.FontSize = 40;
    label.Style.Horizontal = HorizontalAlignment::Center;
    label.Style.Vertical = VerticalAlignment::Middle;
    return label;
}

Slider& AddSlider(Widget& parent, const char* name, Rect rect) {
    auto& slider = parent.AddChild<Slider>(name, rect);
    slider.Color = TRACK_COLOR;
    // The handle's width and the size set below use the same fraction, 0.05, and have to change
    // together. On a track 660 wide the handle is 33 wide.
    auto& handle = slider.AddChild<Image>("Handle", Rect{0, 0, rect.Width * 0.05f, rect.Height});
    handle.Color = HANDLE_COLOR;
    slider.Handle = &handle;
    slider.SetHandleSize(0.05f);
    return slider;
}

// A labelled slider on a row of its own height within the row.
Slider& AddSliderLine(SceneObject& owner, Widget& row, const char* name, const char* term, float top,
                      const Weak<OptionsManager>& options, void (OptionsManager::*update)(float)) {
    AddRowLabel(owner, row, term, top).Style.FontSize = 34;
    // An offset of 25 centres the 40 high track on its 90 high label: 25 + 20 = 45, half of 90.
    auto& slider = AddSlider(row, name, Rect{CONTROL_LEFT, top + 25, CONTROL_WIDTH, 40});
    // The member pointer picks which setting the slider changes, so one helper serves volumes and
    // gamma alike. Both captures are copies and stay valid after the row is built.
    slider.OnValueChanged.AddListener([options, update](float value) {
        if (options) (options.Get()->*update)(value);
    });
    return slider;
}

// The remapping screen over the options: a row per remappable action pole and the key panel.
void BuildRemapPanel(Scene& scene, Button& opener) {
    auto& object = scene.CreateObject("RemapPanel");
    auto& layer = object.AddComponent<UiLayer>("RemapPanel", ScreenLayers::SCENE + 6).Root();
    layer.AddChild<Image>("Shade", layer.Rect).Color = SHADE;
    auto& panel = layer.AddChild<Image>("Panel", Rect{PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT});
    panel.Color = PANEL_COLOR;
    AddText(object, panel, "Title", Rect{0, 20, PANEL_WIDTH, 100}, "OPTIONS_REMAP_TITLE", 60);

    // The key prompt is a child of the remapping screen but has a layer of its own one step
    // higher, so it covers the rows while it is shown.
    auto& keyPanel = object.CreateChild("PoolButtonPanel");
    auto& keyLayer = keyPanel.AddComponent<UiLayer>("PoolButtonPanel", ScreenLayers::SCENE + 7).Root();
    keyLayer.AddChild<Image>("Shade", keyLayer.Rect).Color = SHADE;
    AddText(keyPanel, keyLayer, "Prompt", Rect{0, 480, keyLayer.Rect.Width, 120}, "OPTIONS_PRESS_A_KEY", 60);
    auto& pool = keyPanel.AddComponent<PoolButtonPanel>();

    // The row count is shared with the factory below, which may still be called after this
    // function has returned, when a plain local would be gone. It is not reset, so every further
    // row lands below the ones before.
    auto rows = std::make_shared<int>(0);
    const Weak<Widget> rowParent(&panel);
    object.AddComponent<InputButtonRemapper>(
        [rows, rowParent](SceneObject& parent) -> AssignableButtonTemplate& {
            auto& rowObject = parent.CreateChild("Row" + std::to_string(*rows));
            auto& row = rowObject.AddComponent<AssignableButtonTemplate>();
            // The factory must return a row even when the panel is gone; that row has no widgets,
            // and the count stays as it was.
            if (!rowParent) return row;
            auto& line =
                rowParent->AddChild<Widget>(rowObject.Name(), Rect{ROW_LEFT, RowTop(*rows), ROW_WIDTH, 80});
            // Counted up only after the row's name and position have used the old value. Seven
            // rows fit above the Back button: row 6 ends at 760 + 80 = 840, exactly where the
            // button starts.
            ++*rows;
            auto& name = line.AddChild<Label>("Action", Rect{0, 0, LABEL_WIDTH + 200, 80});
            name.Style.FontSize = 38;
            name.Style.Vertical = VerticalAlignment::Middle;
            row.actionName = &name;
            // The key button starts at 620, clear of the action name that ends at 580, and its
            // width of 460 takes it to the row's right edge at 1080.
            auto& key = line.AddChild<Button>("Key", Rect{CONTROL_LEFT + 200, 0, CONTROL_WIDTH - 200, 80});
            key.Color = BUTTON_COLOR;
            auto& keyName = key.AddChild<Label>("Text", Rect{0, 0, CONTROL_WIDTH - 200, 80});
            keyName.Style.FontSize = 38;
            keyName.Style.Horizontal = HorizontalAlignment::Center;
            keyName.Style.Vertical = VerticalAlignment::Middle;
            row.actionButton = &keyName;
            key.OnClick.AddListener([target = Weak<AssignableButtonTemplate>(&row)] {
                if (target) target->Click();
            });
            return row;
        },
        &pool);
    const Weak<SceneObject> self(&object);
    AddTextButton(object, panel, "Back", Rect{ROW_LEFT, PANEL_HEIGHT - 120, 360, 90}, "OPTIONS_BACK")
        .OnClick.AddListener([self] {
            if (self) self->SetActive(false);
        });
    opener.OnClick.AddListener([self] {
        if (self) self->SetActive(true);
    });
    // Switched off on its own as well, so that opening the remapping screen does not bring up the
    // key prompt with it.
    keyPanel.SetActive(false);
    object.SetActive(false);
}

} // namespace

OptionsManager& BuildOptionsPanel(Scene& scene, const AssetDatabase& assets, SettingsSO* settings,
                                  MenuManager& manager) {
    auto config = ReadSceneSettings<Settings>(SCENE_FILE, "OptionsScreen");

    auto& object = scene.CreateObject("OptionsPanel");
    auto& layer = object.AddComponent<UiLayer>("OptionsPanel", ScreenLayers::SCENE + 4).Root();
    layer.AddChild<Image>("Shade", layer.Rect).Color = SHADE;
    auto& panel = layer.AddChild<Image>("Panel", Rect{PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT});
    panel.Color = PANEL_COLOR;
    AddText(object, panel, "Title", Rect{0, 20, PANEL_WIDTH, 100}, "OPTIONS_TITLE", 64);

    auto& options = object.AddComponent<OptionsManager>(settings);
    const Weak<OptionsManager> target(&options);
    // A copy for the listeners, since config is destroyed when this function returns.
    const auto click = config.clickEvent;

    // The rows this game does not offer are built as authored and hidden by the screen.
    auto& resolution = AddRow(panel, "Resolution", 0);
    AddRowLabel(object, resolution, "OPTIONS_RESOLUTION");
    options.resolutionObject = &resolution;
    auto& controls = AddRow(panel, "Controls", 1);
    AddRowLabel(object, controls, "OPTIONS_CONTROLS");
    options.controlsObject = &controls;
    auto& quality = AddRow(panel, "Quality", 2);
    AddRowLabel(object, quality, "OPTIONS_QUALITY");
    Button* qualityButton = nullptr;
    options.currentQualityLabel = &AddValueButton(quality, "Next", qualityButton);
    qualityButton->OnClick.AddListener([target] {
        if (target) target->UpdateNextQuality();
    });
    options.qualityObject = &quality;
    for (const auto& term : config.qualityLocales)
        options.qualityLocales.push_back(LocalizedString{term});
    auto& fullscreen = AddRow(panel, "Fullscreen", 3);
    AddRowLabel(object, fullscreen, "OPTIONS_FULLSCREEN");
    auto& fullscreenToggle = AddToggle(fullscreen, "Toggle", Rect{CONTROL_LEFT, 0, 200, 90}, TOGGLE_LOOK);
    options.fullscreenToggle = &fullscreenToggle;
    // On and Off fill the same rectangle, 70 to 200 in the toggle, so they would be drawn over
    // each other if both were visible. The manager gets both labels to switch between them.
    options.toggleOn = &AddText(object, fullscreenToggle, "On", Rect{70, 0, 130, 90}, "OPTIONS_ON", 36);
    options.toggleOff = &AddText(object, fullscreenToggle, "Off", Rect{70, 0, 130, 90}, "OPTIONS_OFF", 36);
    // The new value is ignored here; the manager is only told that the toggle changed.
    fullscreenToggle.OnValueChanged.AddListener([target](bool) {
        if (target) target->UpdateToggleFullscreen();
    });
    options.fullscreenObject = &fullscreen;

    // The volume row takes the resolution row's place; it is three sliders high.
    auto& volume = AddRow(panel, "Volume", 6);
    // Three slider lines of 90 each, at tops 0, 90 and 180 within the row.
    volume.Rect.Height = 270;
    options.masterSlider = &AddSliderLine(object, volume, "Master", "OPTIONS_MASTER_VOLUME", 0, target,
                                          &OptionsManager::UpdateMasterVolume);
    options.musicSlider = &AddSliderLine(object, volume, "Music", "OPTIONS_MUSIC_VOLUME", 90, target,
                                         &OptionsManager::UpdateMusicVolume);
    options.soundSlider = &AddSliderLine(object, volume, "Sound", "OPTIONS_SOUND_VOLUME", 180, target,
                                         &OptionsManager::UpdateSoundVolume);
    options.volumeObject = &volume;

    // Shares row 3 with Fullscreen, so the two would overlap if both were shown.
    auto& gamma = AddRow(panel, "Gamma", 3);
    options.gammaSlider =
        &AddSliderLine(object, gamma, "Slider", "OPTIONS_GAMMA", 0, target, &OptionsManager::UpdateGamma);

    auto& language = AddRow(panel, "Language", 4);
    AddRowLabel(object, language, "OPTIONS_LANGUAGE");
    Button* languageButton = nullptr;
    options.currentLang = &AddValueButton(language, "Next", languageButton);
    // An empty name skips the lookup and leaves the manager without a language list.
    options.langLocales =
        config.langLocales.empty() ? nullptr : assets.Find<LanguagesTranslations>(config.langLocales);
    languageButton->OnClick.AddListener([target, click] {
        if (!target) return;
        target->PlayAudio(click);
        target->NextLanguage();
    });

    auto& schemes = AddRow(panel, "Schemes", 5);
    AddRowLabel(object, schemes, "OPTIONS_KEYBOARD");
    auto& group = schemes.AddChild<ToggleGroup>("Group", Rect{CONTROL_LEFT, 0, CONTROL_WIDTH, 90});
    // The schemes share the control width evenly, and none gives 0 instead of a division by zero.
    // Three schemes get 660 / 3 = 220 each: toggles 200 wide at 0, 220 and 440, with a gap of 20.
    const float schemeWidth =
        config.schemes.empty() ? 0 : CONTROL_WIDTH / static_cast<float>(config.schemes.size());
    for (size_t i = 0; i < config.schemes.size(); ++i) {
        const auto& scheme = config.schemes[i];
        auto& toggle = AddToggle(group, scheme.map.c_str(),
                                 Rect{static_cast<float>(i) * schemeWidth, 0, schemeWidth - 20, 90},
                                 TOGGLE_LOOK, &group);
        AddText(object, toggle, "Text", Rect{70, 0, schemeWidth - 90, 90}, scheme.term, 36);
        // Each scheme gets a child object with its own KeyboardSchema, tied to its toggle and
        // sharing the settings with the manager.
        auto& schema = object.CreateChild("KeyboardSchema_" + scheme.map)
                           .AddComponent<KeyboardSchema>(Weak<Toggle>(&toggle), scheme.map, settings);
        schema.menuManager = &manager;
        // The map name is captured by value because scheme refers into config, which does not
        // outlive this function. The listener runs for switching on and off alike, so isOn is
        // passed along with the name.
        toggle.OnValueChanged.AddListener(
            [target, map = scheme.map, schemaRef = Weak<KeyboardSchema>(&schema), click](bool isOn) {
                if (schemaRef) schemaRef->PlayAudo(click);
                if (target) target->SetControlsScheme(map, isOn);
            });
    }

    // Row 6 holds both bottom buttons: Remap spans 60 to 580 and Back 780 to 1140. The version
    // label starts lower, at 870, below their bottom edge at 850.
    auto& remap = AddTextButton(object, panel, "Remap", Rect{ROW_LEFT, RowTop(6), 520, 90}, "OPTIONS_REMAP");
    BuildRemapPanel(scene, remap);

    auto& versionLabel =
        panel.AddChild<Label>("Version", Rect{PANEL_WIDTH - 500, PANEL_HEIGHT - 90, 460, 80});
    versionLabel.Style.FontSize = 28;
    versionLabel.Style.Horizontal = HorizontalAlignment::Right;
    options._versionLabel = &versionLabel;
    options._gameVersionData =
        SceneSettings(SCENE_FILE, "SetGameVersion").Asset<GameVersion>(assets, "GameVersion");

    // Leaving the screen is when the menu writes the settings file.
    const Weak<SceneObject> self(&object);
    const Weak<MenuManager> menu(&manager);
    AddTextButton(object, panel, "Back", Rect{PANEL_WIDTH - 420, RowTop(6), 360, 90}, "OPTIONS_BACK")
        .OnClick.AddListener([self, menu] {
            // Saving comes before hiding, and the two are checked apart, so the screen still
            // closes when the manager is gone.
            if (menu) menu->SaveSettings();
            if (self) self->SetActive(false);
        });
    // Hidden only after all rows and listeners exist. The returned manager sits on this object,
    // which belongs to the scene, so callers should not hold it past the scene's life.
    object.SetActive(false);
    return options;
}

} // namespace quelvar
