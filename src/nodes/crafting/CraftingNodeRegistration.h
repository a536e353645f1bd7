#pragma once

namespace quelvar {

class NodeRegistry;

// The crafting, ship-system and item-use nodes.
void RegisterCraftingNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
