#pragma once

#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/loop/Engine.h"
#include "platform/render/PostProcess.h"
#include "scavenge/generation/ShipDatabases.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ScavangeItemData.h"
#include "scavenge/scenes/SceneFile.h"
#include "scavenge/scenes/ShipSceneRegistration.h"
#include "scavenge/walls/Material.h"
#include "scavenge/walls/RoomMaterialsDatabase.h"
#include "survival/items/PlayerResources.h"

#include <filesystem>
#include <memory>

namespace quelvar::testing {

// Where the shipped ship puts its pod and its captain.
inline constexpr platform::Vector3 SHIP_POD{0, -10.2f, 0};
inline constexpr platform::Vector3 SHIP_SPAWN{0, 2, 0};

// The shipped ship without its items (stand-ins for the soup and the tutorial flag its soup machines name,
// and the resource store the scavenge scene's station shows): its assets into the database, its scene files
// into the engine, and generator settings with fixed seeds.
inline ShipGeneratorSettings LoadShipContent(platform::AssetDatabase& assets, platform::Engine& engine,
                                             int streamSeed = 7) {
    const std::filesystem::path content(QUELVAR_CONTENT_DIR);
    if (!assets.Find("ship_modules")) {
        // A campaign's database may already know the scavenge types.
        if (!assets.HasType("RoomData")) RegisterScavengeAssetTypes(assets);
        assets.LoadFolder(content / "assets" / "ship");
    }
    // The ship camera's grading names its profiles.
    if (!assets.Find("pp_scavenge_low")) {
        if (!assets.HasType("PostProcessProfile"))
            assets.RegisterType<platform::PostProcessProfile>("PostProcessProfile");
        assets.LoadFolder(content / "assets" / "grading");
    }
    // The rooms' soup machines name the items' soup and the tutorial flag: stand-ins where the items are not
    // loaded.
    if (!assets.Find("scavenge_item_soup")) {
        auto soup = std::make_unique<ScavangeItemData>();
        soup->SetIdentity("ScavangeItemData", "scavenge_item_soup", "SoupItem");
        soup->itemName = "Soup";
        assets.Add(std::move(soup));
    }
    if (!assets.Find("var_is_tutorial")) {
        auto tutorial = std::make_unique<GlobalBoolVariable>();
        tutorial->SetIdentity("GlobalBoolVariable", "var_is_tutorial", "IsTutorial");
        assets.Add(std::move(tutorial));
    }
    if (!assets.Find("player_resources")) {
        auto store = std::make_unique<PlayerResources>();
        store->SetIdentity("PlayerResources", "player_resources", "PlayerResources");
        assets.Add(std::move(store));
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

// Lets the item lie on the floor or a wall of any room, with the pictures it has.
inline void LikeAnyRoom(ScavangeItemData& item) {
    item.ItemLikesToSpawn = {{{RoomType::CommandCentre, 1},
                              {RoomType::Cafeteria, 1},
                              {RoomType::Bathroom, 1},
                              {RoomType::ScienceRoom, 1},
                              {RoomType::SleepingQuaters, 1},
                              {RoomType::EngineeringRoom, 1}},
                             {{ESpawnPointType::Standard, 1}, {ESpawnPointType::Wall, 1}}};
}

// Lets the item lie on the floor or a wall of any room, pictured as supplies in every spawn kind.
inline void SpawnAnywhere(ScavangeItemData& item) {
    for (auto kind :
         {ESpawnPointType::Standard, ESpawnPointType::Wall, ESpawnPointType::Container_soup,
          ESpawnPointType::Container_gun, ESpawnPointType::Container_book, ESpawnPointType::Container_armor})
        item.templateRepresentations.push_back({kind, "item_supplies"});
    LikeAnyRoom(item);
}

} // namespace quelvar::testing
