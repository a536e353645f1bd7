#pragma once

#include "graph/runtime/SceneService.h"

#include <string_view>

namespace quelvar {

class IItem;
// Declared only: graphs hand the action on without knowing the workshop's list.
enum class EPlannedCraftingAction;

// What graphs need of the survival scene's workshop.
class ICraftingManagerService {
public:
    static constexpr std::string_view MANAGER_NAME = "crafting manager";

    virtual ~ICraftingManagerService() = default;

    virtual bool IsCraftingOngoing() const = 0;
    // Ends the ongoing job only when it works on this item, remembering its
    // action and scheduling the item's interrupt event; true when it did.
    virtual bool InterruptCraftingIfOngoing(IItem& item) = 0;
    // The action of the last job interrupted.
    virtual EPlannedCraftingAction GetInterruptedOperation() const = 0;
};

// The crafting manager installs itself here for as long as it lives; a scene
// without one has no job going on.
using CraftingManagerService = SceneService<ICraftingManagerService>;

} // namespace quelvar
