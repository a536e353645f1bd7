/*
 * Decides whether an achievement's icon shows and writes its tooltip text. The same validity check
 * serves the tooltip content and the icon, so both follow the achieved state.
 */
#include "frontend/tooltips/MenuTooltips.h"

#include "frontend/tooltips/TooltipText.h"
#include "outcomes/achievements/Achievement.h"

namespace quelvar {

using namespace tooltip_text;

bool AchievementTooltipContent::IsValid() const {
    return TheAchievement && TheAchievement->IsAchieved();
}

void AchievementTooltipContent::ShowIcon() const {
    auto* icon = Icon.Get();
    if (!icon) return;
    icon->Visible = IsValid();
    // A visible icon means IsValid() held, so TheAchievement cannot be null here.
    if (icon->Visible) icon->Sprite = TheAchievement->Icon().Get();
}

void AchievementTooltipContentHandler::HandleContent(const TooltipContent& content) {
    const auto* achievement = dynamic_cast<const AchievementTooltipContent*>(&content);
    // Content of another kind leaves the label as it was.
    if (!achievement || !achievement->TheAchievement) return;
    SetText(
        Format("<color=#FFFF00>{0}</color>\n{1}", {TermText(achievement->TheAchievement->Title()),
                                                   TermText(achievement->TheAchievement->Description())}));
}

} // namespace quelvar
