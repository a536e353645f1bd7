#include "outcomes/endgame/EndGameRegistration.h"

#include "outcomes/endgame/EndGameData.h"
#include "platform/assets/AssetDatabase.h"

namespace quelvar {

void RegisterEndGameTypes(platform::AssetDatabase& database) {
    database.RegisterType<EndGameData>("EndGameData");
}

} // namespace quelvar
