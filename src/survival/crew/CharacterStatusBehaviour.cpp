/*
 * Reads which status the behaviour belongs to and the three event graphs tied to it. It only fills
 * in the references; running the graphs is left to the user of the getters.
 */
#include "survival/crew/CharacterStatusBehaviour.h"

#include "graph/events/QuelvarEvent.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/CharacterStatus.h"

namespace quelvar {

void CharacterStatusBehaviour::Load(platform::AssetReader& reader) {
    reader.Reference("_status", _status, true);
    reader.Reference("_onStatusEnterEvent", _onStatusEnterEvent);
    reader.Reference("_onStatusPersistEvent", _onStatusPersistEvent);
    reader.Reference("_onStatusExitEvent", _onStatusExitEvent);
}

} // namespace quelvar
