#pragma once

#include "core/base/TZBehaviour.h"
#include "core/flow/GameManager.h"
#include "platform/lifetime/Weak.h"
#include "platform/loop/Routine.h"
#include "platform/math/Vector.h"
#include "platform/random/MersenneTwisterRandom.h"
#include "scavenge/generation/RoomTypes.h"
#include "scavenge/items/ItemsDistribute.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quelvar {

class BottomCorridorWall;
class DropSoup;
class Material;
class ModuleLoader;
class Module;
class RescurePodEntrance;
class Room;
class RoomMaterialsDatabase;
class RoomSlot;
class RoomsDatabase;
class ScavangeItemData;
class ScavengeTutorialDriver;
class ShipModule;
class ShipModulesDatabase;
class Wall;
class RoomData;
struct SceneField;

// The generator's authored settings (the scavenge scene's file gives them).
struct ShipGeneratorSettings {
    BaseSeed Seed;
    // Seeds the generator's own stream; -1 seeds it from the clock.
    int StreamSeed = -1;
    bool TransparentWalls = true;
    const quelvar::ShipModulesDatabase* ShipModulesDatabase = nullptr;
    const quelvar::RoomsDatabase* RoomsDatabase = nullptr;
    const quelvar::RoomMaterialsDatabase* RoomMaterialsDatabase = nullptr;
    const quelvar::RoomMaterialsDatabase* RoomTransparentMaterialsDatabase = nullptr;
    const quelvar::RoomMaterialsDatabase* RoomFloorMaterialsDatabase = nullptr;
    const Material* OutsideMaterial = nullptr;
    platform::Vector3 Pivot;
    const ScavangeItemData* _soup = nullptr;
    ScavangeItemsDatabase* ItemsDatabase = nullptr;
    // The tutorial's scene, loaded first in a tutorial generation.
    std::string TutorialAddon;
};

// Builds the ship of a run from module and room scenes, dresses it and has its
// items placed. Module, corridor and room picks, the order search and a drawn
// item seed come from its own stream; wall pieces, materials and damaged door
// groups from the process generator.
class ShipGenerator : public TZBehaviour {
public:
    explicit ShipGenerator(ShipGeneratorSettings settings = {});
    ~ShipGenerator() override;

    static ShipGenerator* I() { return _instance.Get(); }

    const ShipGeneratorSettings& Settings() const { return _settings; }
    bool TransparentWalls() const { return _settings.TransparentWalls; }
    const BaseSeed& RuntimeSeed() const { return _runtimeSeed; }
    int RuntimeLeftModuleSeed() const { return _runtimeLeftModuleSeed; }
    int RuntimeRightModuleSeed() const { return _runtimeRightModuleSeed; }
    int RuntimeItemSeed() const { return _runtimeItemSeed; }
    // Whether the generation ended for want of its modules; the run then fails.
    bool GenerationFailed() const { return _generationFailed; }

    // Replaces the seeded stream (tests watch or script its draws).
    void SetStream(platform::IRandomSource& stream) { _streamOverride = &stream; }
    platform::IRandomSource& Stream() { return _streamOverride ? *_streamOverride : _stream; }

    // Runs to its end; throws EngineException when the modules cannot be had.
    platform::Routine GenerateShip();
    // The same with the tutorial scene first: its driver gives the seeds, three rooms and fixed item places.
    platform::Routine GenerateTutorialShip();
    ScavengeTutorialDriver* GetTutorialDriver() const { return _tutorialDriver.Get(); }
    void EnableItems();
    void EnableItems(const std::vector<const ScavangeItemData*>& items);
    void DisableItems();
    // Soup machines join on their first frame.
    void AddSoupMachine(DropSoup& machine);
    // The soup machines' drops go, then each pick-up's point takes its item back.
    void RestoreItems(const std::vector<std::pair<ItemSpawnPoint*, const ScavangeItemData*>>& pickUps);
    void CloseDors();
    void DoorsSetToFunctional();
    GameManager::SceneList GetScavangeScenes() const;
    RescurePodEntrance* GetRescurePodEntrance() const { return _rescurePodEntrance.Get(); }
    // Where the captain starts: the left module's "PlayerSpawn", or none.
    platform::SceneObject* SpawnPoint() const { return _playerSpawn.Get(); }
    std::vector<platform::Weak<ItemSpawnPoint>>& SpawnPoints() { return _spawnPoints; }
    const std::vector<platform::Weak<ShipModule>>& ShipModules() const { return _shipModules; }
    // Rooms in the order their scenes finished loading.
    const std::vector<std::pair<platform::Weak<Room>, RoomType>>& RoomList() const { return _roomList; }
    std::vector<RoomType>& RoomsWithCharacters() { return _roomsWithCharacters; }
    const ItemsDistribute& Distribute() const { return _itemsDistribute; }
    ItemsDistribute& Distribute() { return _itemsDistribute; }
    void itemStateSetter(int seed) { _runtimeItemSeed = seed; }
    void Unload() {}
    bool ItemsEnabled() const { return _itemsEnabled; }
    bool CollectingSoups() const { return _collectingSoups; }
    // A restart or quit from the pause menu is under way.
    bool IsUnloading() const { return _isUnloading; }
    void SetUnloading(bool unloading) { _isUnloading = unloading; }

    void RegisterCorridorWall(BottomCorridorWall& wall);
    void OnBottomWallTransparent(Wall* wall);

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    platform::Routine Generate();
    platform::Routine LoadTutorial();
    // The room of a type: the tutorial's own for its three, else drawn for the slot's shape.
    const RoomData* RoomFor(RoomShape shape, RoomType type);
    platform::Routine LoadModules(std::vector<platform::Weak<ShipModule>>& output);
    platform::Routine LoadRooms();
    std::optional<std::vector<RoomType>> ChooseOrder(const std::vector<RoomShape>& shapes);
    ModuleLoader& LoadRoom(const RoomData& room, RoomSlot& slot, RoomType type);
    void OnModuleLoaded(ModuleLoader& loader, Module* module, RoomType type,
                        const platform::Weak<RoomSlot>& slot);
    std::string PickModule(const std::vector<SceneField>& scenes, int seed, int& used, const char* side);
    void ForEachPlacedPoint(const std::function<void(ItemSpawnPoint&)>& action);

    inline static platform::Weak<ShipGenerator> _instance;

    ShipGeneratorSettings _settings;
    platform::MersenneTwisterRandom _stream;
    platform::IRandomSource* _streamOverride = nullptr;
    ItemsDistribute _itemsDistribute;
    BaseSeed _runtimeSeed;
    int _runtimeLeftModuleSeed = -1;
    int _runtimeRightModuleSeed = -1;
    int _runtimeItemSeed = -1;
    std::vector<RoomType> _roomsWithCharacters;
    bool _isUnloading = false;
    bool _itemsEnabled = false;
    bool _collectingSoups = false;
    bool _generationFailed = false;
    std::vector<std::unique_ptr<ModuleLoader>> _loaders;
    std::vector<ModuleLoader*> _stillLoading;
    std::vector<platform::Weak<platform::Scene>> _scenes;
    std::vector<platform::Weak<ItemSpawnPoint>> _spawnPoints;
    std::vector<platform::Weak<ShipModule>> _shipModules;
    std::vector<platform::Weak<DropSoup>> _soupMachines;
    platform::Weak<RescurePodEntrance> _rescurePodEntrance;
    platform::Weak<ScavengeTutorialDriver> _tutorialDriver;
    platform::Weak<platform::SceneObject> _playerSpawn;
    std::vector<std::pair<platform::Weak<Room>, RoomType>> _roomList;
    std::vector<platform::Weak<BottomCorridorWall>> _bottomCorridorWalls;
};

} // namespace quelvar
