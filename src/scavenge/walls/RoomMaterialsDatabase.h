#pragma once

#include "core/base/TZAsset.h"
#include "scavenge/generation/RoomTypes.h"

#include <vector>

namespace quelvar {

class Material;

// The materials of each room type, and the wall tops.
class RoomMaterialsDatabase : public TZAsset {
public:
    std::vector<Material*> CommandCentre;
    std::vector<Material*> Cafeteria;
    std::vector<Material*> Bathroom;
    std::vector<Material*> ScienceRoom;
    std::vector<Material*> SleepingQuaters;
    std::vector<Material*> EngineeringRoom;
    std::vector<Material*> Tops;

    void Load(platform::AssetReader& reader) override;
    // A random one from the process generator; none, logged, when the type has
    // none. Throws EngineException for Corridor.
    const Material* GetMaterial(RoomType type) const;
};

} // namespace quelvar
