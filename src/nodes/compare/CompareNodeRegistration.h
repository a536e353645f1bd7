#pragma once

namespace quelvar {

class NodeRegistry;

// Equal, Not Equal and Switch: their modes compare crew members, items and
// statuses too, so they sit above the survival types.
void RegisterCompareNodeClasses(NodeRegistry& nodes);

} // namespace quelvar
