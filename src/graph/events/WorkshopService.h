#pragma once

#include "graph/runtime/SceneService.h"

namespace quelvar {

class IItem;

// What item nodes need of the survival scene's workshop.
class IWorkshopService {
public:
    static constexpr std::string_view MANAGER_NAME = "crafting manager";

    virtual ~IWorkshopService() = default;

    virtual bool IsCraftingOngoing() const = 0;
    // Stops the job in progress when it works on the item; false otherwise.
    virtual bool InterruptCraftingIfOngoing(IItem& item) = 0;
};

// The crafting manager installs itself here for as long as it lives.
using WorkshopService = SceneService<IWorkshopService>;

} // namespace quelvar
