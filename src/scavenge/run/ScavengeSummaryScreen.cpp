/*
 * Fills the end-of-run screen once, when it starts, from the manager's result and the survival
 * data. Items and resources are paired with their pictures by position, while crew members take
 * the next free slot. Missing data leaves the matching part of the screen as it was laid out.
 */
#include "scavenge/run/ScavengeSummaryScreen.h"

#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRoot.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/run/ScavengeManager.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterSet.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace quelvar {

namespace {

// A picture shows in its own colours; a slot left without one keeps its colour.
void Show(platform::Image& icon, std::optional<platform::Sprite> picture) {
    if (picture) icon.Color = platform::Color{255, 255, 255, 255};
    icon.Sprite = std::move(picture);
}

} // namespace

void ScavengeSummaryScreen::CustomStart() {
    const auto* manager = scavengeManager.Get();
    // Without a manager the run counts as lost.
    const bool won = manager && manager->GameWon();
    // The button is hidden after a loss, so the selection below goes to the replay button instead.
    if (auto* survive = SurviveButton.Get()) survive->Visible = won;
    if (auto* screen = platform::UiRoot::Current())
        screen->Select(won ? SurviveButton.Get() : ReplayButton.Get());
    FillItems();
    FillResources();
    FillCrew();
}

void ScavengeSummaryScreen::FillItems() const {
    if (itemIcons.size() != ScavangeItemDatas.size()) platform::Log::Error("{0}", MISMATCH_ERROR);
    // The cast gives null when the entry's item is of another type, and the label then keeps its
    // text.
    const auto* soup =
        soupEntry ? dynamic_cast<const ConsumableRemedium*>(soupEntry->survivalItemRef) : nullptr;
    if (auto* label = soupNumber.Get(); label && soup)
        label->Text = fmt::format("{}", soup->RuntimeData().Amount());
    // Unequal lists are reported above but still shown as far as they match: 10 icons and 8 items
    // fill 8.
    const size_t pairs = std::min(itemIcons.size(), ScavangeItemDatas.size());
    for (size_t index = 0; index < pairs; ++index) {
        const auto* data = ScavangeItemDatas[index];
        auto* icon = itemIcons[index].Get();
        // An item that is not available leaves its icon untouched.
        if (!data || !icon || !data->survivalItemRef ||
            !data->survivalItemRef->BaseRuntimeData().IsAvailable())
            continue;
        Show(*icon, data->handSprite.Get());
    }
}

void ScavengeSummaryScreen::FillResources() const {
    if (!playerResources) return;
    const auto& resources = playerResources->RuntimeResources();
    // Resources beyond the icons, or icons beyond the resources, are left out.
    const size_t count = std::min(resources.size(), resourceIcons.size());
    for (size_t index = 0; index < count; ++index) {
        const auto& resource = resources[index];
        if (auto* icon = resourceIcons[index].icon.Get(); icon && resource.Resource)
            Show(*icon, resource.Resource->Icon());
        // Written even when the slot has no icon or the entry no resource.
        if (auto* amount = resourceIcons[index].amount.Get()) amount->Text = std::to_string(resource.Amount);
    }
}

void ScavengeSummaryScreen::FillCrew() const {
    // The captain has a picture apart from the crew slots, and the first one found is used.
    if (availableCharacters)
        for (const auto* character : availableCharacters->AllCharacters())
            if (character && character->RuntimeData().IsCaptain()) {
                if (auto* icon = captainIcon.Get()) Show(*icon, character->StaticData().Icons().ButtonIcon());
                break;
            }
    if (!crew) return;
    // Counts filled slots, not list positions: a sailor, the captain and another sailor take slots
    // 0 and 1, with no gap for the captain.
    size_t slot = 0;
    for (const auto* character : crew->CharactersInGame()) {
        if (slot >= crewIcons.size()) break;
        if (!character || character->RuntimeData().IsCaptain()) continue;
        if (auto* icon = crewIcons[slot].Get()) Show(*icon, character->StaticData().Icons().ButtonIcon());
        // Advances even when the slot has no icon, so that member is not moved to the next one.
        ++slot;
    }
}

} // namespace quelvar
