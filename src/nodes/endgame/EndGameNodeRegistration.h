/*
 * Declares the one call that enters the end-game node classes in a registry.
 */
#pragma once

namespace quelvar {

class NodeRegistry;

void RegisterEndGameNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
