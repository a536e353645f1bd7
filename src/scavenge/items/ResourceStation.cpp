/*
 * Copies the player's current amounts and icons onto the scene entries, pairing them by index; the
 * display changes only when Refresh is called.
 */
#include "scavenge/items/ResourceStation.h"

#include "platform/sprites/TextRenderer.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <string>

namespace quelvar {

void ResourceStation::Refresh() {
    if (!playerResFile) return;
    const auto& resources = playerResFile->RuntimeResources();
    // The shorter list sets the end: with five resources and three entries, indices 0 to 2 are
    // written.
    for (size_t index = 0; index < resources.size() && index < entries.size(); ++index) {
        const auto& resource = resources[index];
        auto& entry = entries[index];
        if (auto* amount = entry.amount.Get()) amount->Text = std::to_string(resource.Amount);
        if (auto* icon = entry.icon.Get(); icon && resource.Resource)
            icon->Picture = resource.Resource->Icon();
    }
}

} // namespace quelvar
