#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class AssetReader;
}

class Character;
class NodeCanvas;
class QuelvarNode;

// The five Bool inputs by which the crew pick and the crew lists choose
// members, stored on the node: a connected input overwrites its flag at each
// read, an unconnected one leaves it as authored.
struct CrewFilterFlags {
    bool IncludeCaptain = true;
    bool ExcludeDead = true;
    bool ExcludeNonExpeditable = true;
    bool ExcludeNonSelectable = true;
    bool ExcludeNotDisplayed = true;

    // The inputs come in the order captain, dead, expedition, selection,
    // display from the first index on.
    void ReadInputs(QuelvarNode& node, int32_t firstIndex, NodeCanvas& canvas);
    // The authored flags; the nodes name the dead flag differently.
    void Load(platform::AssetReader& reader, std::string_view deadField);
};

// The three permission filters, each kept member passing every test that applies.
bool PassesPermissions(const CrewFilterFlags& flags, const Character& member);

} // namespace quelvar
