/*
 * Connects the item classes to the asset database and to the event system. Each class is
 * registered under a string that content uses to name it, so that string must stay stable even if
 * the class is renamed. It also installs the conversion from a general asset to an item, which
 * yields null for an asset of another kind.
 */
#include "survival/items/ItemRegistration.h"

#include "graph/events/EventParameterKinds.h"
#include "platform/assets/AssetDatabase.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/IItem.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/ItemVariables.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Remedium.h"
#include "survival/items/Resource.h"

namespace quelvar {

void RegisterItemTypes(platform::AssetDatabase& database) {
    database.RegisterType<Item>("Item");
    database.RegisterType<ConsumableRemedium>("ConsumableRemedium");
    database.RegisterType<Remedium>("Remedium");
    database.RegisterType<Resource>("Resource");
    database.RegisterType<PlayerResources>("PlayerResources");
    database.RegisterType<ItemList>("ItemList");
    database.RegisterType<GlobalItemVariable>("GlobalItemVariable");
    database.RegisterType<LocalItemVariable>("LocalItemVariable");
    // Events read their parameters through this.
    EventParameterKinds::AS_ITEM = [](platform::DataAsset* asset) { return dynamic_cast<IItem*>(asset); };
}

} // namespace quelvar
