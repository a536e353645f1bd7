/*
 * Declares the two registration entry points, with forward declarations in place of includes.
 */
#pragma once

namespace quelvar {

class NodeRegistry;

namespace platform {
class AssetDatabase;
}

void RegisterGoalTypes(platform::AssetDatabase& database);
void RegisterGoalNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
