/*
 * Loads influences in two layers: a list passes its records to LoadRecords, and each record pairs
 * a need reference with a float value.
 */
#include "survival/items/Influence.h"

#include "survival/crew/AuthoredRecords.h"
#include "survival/crew/CharacterNeed.h"

namespace quelvar {

void Influence::Load(platform::AssetReader& reader) {
    reader.Reference("_need", _need, true);
    _value = reader.Optional<float>("_value");
}

void InfluencesList::Load(platform::AssetReader& reader) {
    LoadRecords(reader, "_influences", _influences);
}

} // namespace quelvar
