/*
 * Builds a row of achievement slots and gives each a tooltip. The list comes from the scene
 * settings; one panel and one handler are made first, then each achievement gets a socket image,
 * an icon above it, a content and a controller tying slot, content and handler together. The
 * contents belong to the tooltip owner, while the icons component keeps plain pointers to them and
 * shows the icons when it starts.
 */
#include "frontend/tooltips/MenuAchievements.h"

#include "core/content/ContentManager.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "frontend/adaptation/RatioCorrectors.h"
#include "frontend/tooltips/MenuTooltips.h"
#include "frontend/tooltips/TooltipController.h"
#include "frontend/tooltips/TooltipOwner.h"
#include "frontend/tooltips/TooltipPanelWidget.h"
#include "outcomes/achievements/Achievement.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"

#include <string>
#include <vector>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SCENE_FILE = "Menu";
constexpr const char* COMPONENT = "AchievementTooltips";
// Beside the missions screen's back button.
constexpr Rect ROW{520, 960, 1240, 80};
constexpr float SLOT = 80;
constexpr float SLOT_SPACING = 20;
constexpr Color SLOT_COLOR{40, 46, 70, 255};
constexpr Color WHITE{255, 255, 255, 255};
constexpr float ICON_INSET = 8;

// Each icon shows on the row's first frame, once the screen first opens.
class AchievementIcons : public Component {
public:
    // Not owned: the tooltip owner on the same scene object holds these contents.
    std::vector<const AchievementTooltipContent*> Contents;

protected:
    void Start() override {
        for (const auto* content : Contents)
            content->ShowIcon();
    }
};

} // namespace

void BuildAchievementsRow(SceneObject& screen, Widget& layer, const AssetDatabase& assets) {
    auto* list = SceneSettings(SCENE_FILE, COMPONENT).Asset<AchievementList>(assets, "_achievementsList");
    // Without a list nothing is created, not even an empty holder.
    if (!list) return;
    auto& object = screen.CreateChild("Achievements");
    auto& holder = layer.AddChild<Widget>("Achievements", Rect{0, 0, layer.Rect.Width, layer.Rect.Height});
    object.AddComponent<AchievementsScreenRectCorrector>(&holder);
    auto& tooltips = object.AddComponent<UiLayer>("AchievementTooltips", ScreenLayers::WINDOWS).Root();
    auto& owner = object.AddComponent<TooltipOwner>();
    Widget* panel = nullptr;
    // Sets panel by reference, so it must run before the handler is made from *panel.
    auto& text = AddTooltipPanel(tooltips, "AchievementTooltip", panel);
    auto& handler = owner.AddHandler(std::make_unique<AchievementTooltipContentHandler>(*panel, &text));
    auto& icons = object.AddComponent<AchievementIcons>();
    auto& row = holder.AddChild<Widget>("Row", ROW);
    float x = 0;
    for (auto* achievement : list->Achievements()) {
        // A null entry is skipped before x moves on, so it leaves no gap in the row.
        if (!achievement) continue;
        auto& slot = row.AddChild<Image>(achievement->Guid(), Rect{x, 0, SLOT, SLOT});
        // An empty socket until the achievement's icon covers it; flat while no atlas is loaded.
        slot.Sprite = ContentManager::GetSprite("achievement_slot");
        slot.Color = slot.Sprite ? WHITE : SLOT_COLOR;
        // The icon is 80 - 2 * 8 = 64 units square, leaving 8 units of the socket on each side.
        auto& icon = slot.AddChild<Image>(
            "Icon", Rect{ICON_INSET, ICON_INSET, SLOT - 2 * ICON_INSET, SLOT - 2 * ICON_INSET});
        icon.Color = {255, 255, 255, 255};
        // The slot hears the pointer come and go.
        icon.BlocksPointer = false;
        auto content = std::make_unique<AchievementTooltipContent>();
        content->TheAchievement = achievement;
        content->Icon = &icon;
        // The pointer is taken before the content is moved to the owner; moving the unique_ptr
        // leaves the object at the same address.
        icons.Contents.push_back(content.get());
        TooltipControllerSettings settings;
        settings.Trigger = &slot;
        settings.Content = &owner.AddContent(std::move(content));
        settings.Panel = &handler;
        object.AddComponent<TooltipController>(std::move(settings));
        // Slots start at 0, 100, 200 and so on. Twelve of them end at 1180, inside the row's width
        // of 1240; a thirteenth would end at 1280.
        x += SLOT + SLOT_SPACING;
    }
}

} // namespace quelvar
