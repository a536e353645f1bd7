#include "outcomes/endgame/EndGameRegistration.h"

#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/EndGameData.h"
#include "outcomes/endgame/EndGameTexts.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterEndGameTypes(platform::AssetDatabase& database) {
    database.RegisterType<EndGameData>("EndGameData");
    database.RegisterType<EndGameCanvas>("EndGameCanvas");
    database.RegisterType<EndGameTextId>("EndGameTextId");
    database.RegisterType<DynamicEndGameText>("DynamicEndGameText");
}

} // namespace quelvar
