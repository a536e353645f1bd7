/*
 * Keeps lists of wall materials per room type and draws one at random on request. Load fills the
 * lists from asset references, and GetMaterial picks the list by type. Tops is loaded alongside
 * but is not among the lists GetMaterial draws from.
 */
#include "scavenge/walls/RoomMaterialsDatabase.h"

#include "core/random/RandomCollectionOperations.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "scavenge/walls/Material.h"

namespace quelvar {

void RoomMaterialsDatabase::Load(platform::AssetReader& reader) {
    reader.ReferenceList("CommandCentre", CommandCentre);
    reader.ReferenceList("Cafeteria", Cafeteria);
    reader.ReferenceList("Bathroom", Bathroom);
    reader.ReferenceList("ScienceRoom", ScienceRoom);
    reader.ReferenceList("SleepingQuaters", SleepingQuaters);
    reader.ReferenceList("EngineeringRoom", EngineeringRoom);
    reader.ReferenceList("Tops", Tops);
}

// Each call draws anew, so a caller that wants one look for a whole room must keep the result. It
// can be null, after an error is logged, and callers must allow for that.
const Material* RoomMaterialsDatabase::GetMaterial(RoomType type) const {
    const std::vector<Material*>* list = nullptr;
    switch (type) {
    case RoomType::CommandCentre:
        list = &CommandCentre;
        break;
    case RoomType::Cafeteria:
        list = &Cafeteria;
        break;
    case RoomType::Bathroom:
        list = &Bathroom;
        break;
    case RoomType::ScienceRoom:
        list = &ScienceRoom;
        break;
    case RoomType::SleepingQuaters:
        list = &SleepingQuaters;
        break;
    case RoomType::EngineeringRoom:
        list = &EngineeringRoom;
        break;
    case RoomType::Corridor:
        break;
    }
    // The corridor has no list, so asking for it is an error of the caller and throws.
    if (!list) throw platform::EngineException("RoomMaterialsDatabase: no materials for the corridor");
    // An empty list is caught before the draw, which needs an element to pick.
    const Material* material = list->empty() ? nullptr : RandomCollectionOperations::RandomElement(*list);
    if (!material) platform::Log::Error("No material found for {0}.", RoomTypeName(type));
    return material;
}

} // namespace quelvar
