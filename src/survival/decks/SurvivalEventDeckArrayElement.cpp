#include "survival/decks/SurvivalEventDeckArrayElement.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetReader.h"

namespace quelvar {

void SurvivalEventDeckArrayElement::Load(platform::AssetReader& reader) {
    reader.Reference("_survivalEvent", _survivalEvent);
    _probability = reader.Optional<float>("_probability");
    // The locked flag is authoring data only.
    reader.Field("_locked");
}

} // namespace quelvar
