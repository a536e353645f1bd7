/*
 * Fills a node's crew filter flags from its asset and then from its inputs, and applies the three
 * permission flags to a member. The captain and dead flags are not tested here; the code that
 * picks the members has to apply them.
 */
#include "nodes/crew/CrewFilterFlags.h"

#include "graph/runtime/QuelvarNode.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"

namespace quelvar {

void CrewFilterFlags::ReadInputs(QuelvarNode& node, int32_t firstIndex, NodeCanvas& canvas) {
    // The order of this list is the input order: with a first index of 1, captain is input 1 and
    // display is input 5. Reordering it would rewire existing graphs.
    for (bool* flag : {&IncludeCaptain, &ExcludeDead, &ExcludeNonExpeditable, &ExcludeNonSelectable,
                       &ExcludeNotDisplayed}) {
        node.GetInputValue(node.Input(firstIndex++), *flag, canvas);
    }
}

void CrewFilterFlags::Load(platform::AssetReader& reader, std::string_view deadField) {
    // The current value serves as the default, so a field absent from the asset leaves its flag
    // unchanged.
    IncludeCaptain = reader.Optional<bool>("_includeCaptain", IncludeCaptain);
    ExcludeDead = reader.Optional<bool>(deadField, ExcludeDead);
    ExcludeNonExpeditable =
        reader.Optional<bool>("_excludePreventedFromGoingOnExpedition", ExcludeNonExpeditable);
    ExcludeNonSelectable =
        reader.Optional<bool>("_excludePreventedFromSelectionInEvents", ExcludeNonSelectable);
    ExcludeNotDisplayed = reader.Optional<bool>("_excludePreventedFromDisplayingOnShip", ExcludeNotDisplayed);
}

bool PassesPermissions(const CrewFilterFlags& flags, const Character& member) {
    const auto& data = member.RuntimeData();
    // A flag that is off skips its test, so with all three off every member passes.
    return !(flags.ExcludeNonSelectable && data.HasStatusPreventingSelectionInEventChoices()) &&
           !(flags.ExcludeNotDisplayed && !data.IsDrawnOnShip()) &&
           !(flags.ExcludeNonExpeditable && data.HasStatusPreventingGoingOnExpeditions());
}

} // namespace quelvar
