/*
 * Builds the menu's services and its credits slideshow in code, with asset names and text terms
 * read from sections of the Menu settings. The rating prompt and its panel are wired together
 * here, so neither has to search for the other. The credits are one hidden object with a base
 * layer and a child object per screen, all handed to one CreditsManager. Its click listeners hold
 * weak references, so a click does nothing once its target is gone.
 */
#include "frontend/menu/MenuServices.h"

#include "core/content/ContentManager.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "frontend/dev/ScreenshotHelper.h"
#include "frontend/menu/CreditsManager.h"
#include "frontend/menu/MenuSwitches.h"
#include "frontend/store/AskForRatingManager.h"
#include "frontend/store/RateGamePanel.h"
#include "frontend/store/SocialPlatformManager.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiLayer.h"

#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SCENE_FILE = "Menu";
constexpr Color SHADE{0, 0, 0, 220};

} // namespace

void BuildMenuServices(Scene& scene, const AssetDatabase& assets) {
    // Checked first because the menu can be built again while an earlier instance still lives.
    if (!SocialPlatformManager::Instance())
        scene.CreateObject("SocialPlatformManager").AddComponent<SocialPlatformManager>();
    if (!FindFirst<ScreenshotHelper>()) ScreenshotHelper::Create(scene);

    const SceneSettings file(SCENE_FILE, "AskForRatingManager");
    // Looked up once and given to both the panel and the prompt, so the two work on the same flag.
    auto* canAsk = file.Asset<GlobalBoolVariable>(assets, "_canAskForRating");
    auto& panelObject = scene.CreateObject("RateGamePanel");
    auto& panel = panelObject.AddComponent<RateGamePanel>();
    panel._canAskForRating = canAsk;
    const SceneSettings panelFile(SCENE_FILE, "RateGamePanel");
    panelFile.Read("ANDROID_STORE_URL", panel.ANDROID_STORE_URL);
    panelFile.Read("IOS_STORE_URL", panel.IOS_STORE_URL);
    panelObject.SetActive(false);

    auto& prompt = scene.CreateObject("AskForRatingManager").AddComponent<AskForRatingManager>();
    prompt._canAskForRating = canAsk;
    prompt._shouldCheckAskConditions = file.Asset<GlobalBoolVariable>(assets, "_shouldCheckAskConditions");
    prompt._totalSurvivalsWon = file.Asset<GlobalIntVariable>(assets, "_totalSurvivalsWon");
    prompt._questionsCount = file.Asset<GlobalIntVariable>(assets, "_questionsCount");
    prompt._askForRatingPanel = &panel;
}

SceneObject& BuildCreditsPanel(Scene& scene) {
    // Each screen is a few localised lines.
    std::vector<std::vector<std::string>> screens;
    float timer = 4;
    const SceneSettings file(SCENE_FILE, "CreditsManager");
    file.Read("creditsScreens", screens);
    file.Read("timer", timer);

    auto& object = scene.CreateObject("CreditsPanel");
    auto& layer = object.AddComponent<UiLayer>("Credits", ScreenLayers::SCENE + 4).Root();
    auto& shade = layer.AddChild<Button>("Shade", layer.Rect);
    shade.Color = SHADE;
    auto& credits = object.AddComponent<CreditsManager>();
    credits.timer = timer;
    // Screens keep the file's order, in their names (Screen0, Screen1) and in creditsScreens. An
    // empty list leaves just the shade and the skip button.
    for (size_t i = 0; i < screens.size(); ++i) {
        auto& screen = object.CreateChild("Screen" + std::to_string(i));
        auto& screenLayer =
            screen.AddComponent<UiLayer>("CreditsScreen" + std::to_string(i), ScreenLayers::SCENE + 5).Root();
        // The text ends at 200 + 600 = 800, above the skip button's top at 900, with a margin of
        // 160 on either side.
        auto& text = screenLayer.AddChild<Label>("Text", Rect{160, 200, screenLayer.Rect.Width - 320, 600});
        text.Style.FontSize = 56;
        text.Wrap = true;
        auto& lines = screen.AddComponent<LocalizeMultiTexts>();
        // SetTexts gives up while label is unset and otherwise joins whatever content holds, so
        // both must be filled before the enable that is to show the text.
        lines.label = &text;
        for (const auto& term : screens[i])
            lines.content.push_back(LocalizedString{term});
        credits.creditsScreens.emplace_back(&screen);
    }
    auto& skip = layer.AddChild<Button>("Skip", Rect{1700, 900, 120, 120});
    skip.Color = BUTTON_COLOR;
    auto& arrow = skip.AddChild<Image>("Arrow", Rect{10, 10, 100, 100});
    arrow.Sprite = ContentManager::GetSprite("credits_skip");
    // Without its sprite the arrow turns fully transparent instead of showing as a white box; the
    // button behind it keeps its own colour.
    arrow.Color = {255, 255, 255, arrow.Sprite ? uint8_t{255} : uint8_t{0}};
    // Taps go to the button.
    arrow.BlocksPointer = false;
    credits.SkipButton = &skip;
    const Weak<CreditsManager> target(&credits);
    skip.OnClick.AddListener([target] {
        if (target) target->Skip();
    });
    // A tap beside the skip button closes the credits.
    const Weak<SceneObject> self(&object);
    shade.OnClick.AddListener([self] {
        if (self) self->SetActive(false);
    });
    // Hidden last, once everything is wired; the caller shows the credits by activating the
    // returned object.
    object.SetActive(false);
    return object;
}

} // namespace quelvar
