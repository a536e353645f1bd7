#pragma once

#include "platform/assets/AssetDatabase.h"
#include "platform/loop/Engine.h"
#include "scavenge/generation/ShipDatabases.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scavenge/walls/Material.h"
#include "scavenge/walls/RoomMaterialsDatabase.h"

#include <filesystem>

namespace quelvar::testing {

// Where the shipped ship puts its pod and its captain.
inline constexpr platform::Vector3 SHIP_POD{0, -10.2f, 0};
inline constexpr platform::Vector3 SHIP_SPAWN{0, 2, 0};

// The shipped ship without its items: its assets into the database, its scene
// files into the engine, and generator settings with fixed seeds.
inline ShipGeneratorSettings LoadShipContent(platform::AssetDatabase& assets, platform::Engine& engine,
                                             int streamSeed = 7) {
    const std::filesystem::path content(QUELVAR_CONTENT_DIR);
    if (!assets.Find("ship_modules")) {
        // A campaign's database may already know the scavenge types.
        if (!assets.HasType("RoomData")) RegisterScavengeAssetTypes(assets);
        assets.LoadFolder(content / "assets" / "ship");
    }
    RegisterShipSceneComponents();
    RegisterShipSceneFiles(content / "scavenge", engine.Scenes(), engine.Templates(), assets);
    ShipGeneratorSettings settings;
    settings.Seed = {3, 0, 0, 1, 11};
    settings.StreamSeed = streamSeed;
    settings.ShipModulesDatabase = assets.Find<ShipModulesDatabase>("ship_modules");
    settings.RoomsDatabase = assets.Find<RoomsDatabase>("ship_rooms");
    settings.RoomMaterialsDatabase = assets.Find<RoomMaterialsDatabase>("ship_materials_inside");
    settings.RoomTransparentMaterialsDatabase =
        assets.Find<RoomMaterialsDatabase>("ship_materials_seethrough");
    settings.RoomFloorMaterialsDatabase = assets.Find<RoomMaterialsDatabase>("ship_materials_floor");
    settings.OutsideMaterial = assets.Find<Material>("mat_hull");
    return settings;
}

} // namespace quelvar::testing
