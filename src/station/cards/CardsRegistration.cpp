/*
 * Makes the choice-card conditions known to the asset database, the base type and its six concrete
 * kinds, each under a string equal to its class name. The base type is the one from
 * survival/events, which ActionConditions.h includes.
 */
#include "station/cards/CardsRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "station/cards/ActionConditions.h"

namespace quelvar {

void RegisterActionConditionTypes(platform::AssetDatabase& database) {
    database.RegisterType<BaseActionCondition>("BaseActionCondition");
    database.RegisterType<CharacterActionCondition>("CharacterActionCondition");
    database.RegisterType<ConsumableActionCondition>("ConsumableActionCondition");
    database.RegisterType<FunctionActionCondition>("FunctionActionCondition");
    database.RegisterType<ItemActionCondition>("ItemActionCondition");
    database.RegisterType<MultipleActionCondition>("MultipleActionCondition");
    database.RegisterType<ResourceActionCondition>("ResourceActionCondition");
}

} // namespace quelvar
