#pragma once

namespace quelvar {

// What a workshop job does to its item or ship system.
enum class EPlannedCraftingAction { NONE = 0, CRAFT = 1, RECYCLE = 2, REPAIR = 3, UPGRADE = 4 };

} // namespace quelvar
