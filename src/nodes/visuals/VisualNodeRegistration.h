/*
 * Declares the one call that adds the visual nodes to a registry.
 */
#pragma once

namespace quelvar {

class NodeRegistry;

void RegisterVisualNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
