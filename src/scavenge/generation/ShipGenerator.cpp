/*
 * Builds a ship in stages that run as routines over many frames: two module scenes, then a
 * corridor and one room scene per slot, then the items. Each stage reads what the one before left
 * in the members: LoadModules yields the modules, LoadRooms takes their slots and collects rooms
 * and spawn points, and the item calls work on those points. Room loads report back through
 * OnModuleLoaded, which empties the list LoadRooms waits on. Loaded objects are held weakly and
 * tested before use, because their scenes may go at another time than the generator.
 */
#include "scavenge/generation/ShipGenerator.h"

#include "core/random/RandomCollectionOperations.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/generation/Module.h"
#include "scavenge/generation/ModuleLoader.h"
#include "scavenge/generation/RoomSlot.h"
#include "scavenge/generation/ShipDatabases.h"
#include "scavenge/generation/ShipModule.h"
#include "scavenge/items/DropSoup.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/items/ScavengeItem.h"
#include "scavenge/seethrough/CameraTransparency.h"
#include "scavenge/tutorial/ScavengeTutorialDriver.h"
#include "scavenge/walls/RoomMaterialsDatabase.h"
#include "scavenge/walls/SpaceDoors.h"
#include "scavenge/walls/Wall.h"

#include <algorithm>
#include <chrono>

namespace quelvar {

using platform::Log;
using platform::Weak;

namespace {

// Frames LoadRooms still lets pass after the last room has reported, before it reads the rooms'
// spawn points.
constexpr int ROOM_SETTLE_FRAMES = 10;

// Starts counting when constructed. The steady clock never runs backwards, so a change of the
// system time cannot spoil the figure.
class Stopwatch {
public:
    long long ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     _start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The mask keeps the low 31 bits, so the seed fits an int and is never negative.
int ClockSeed() {
    return static_cast<int>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff);
}

RescurePodEntrance* FirstActivePod(const Weak<ShipModule>& module) {
    return module ? module->Object().GetComponentInChildren<RescurePodEntrance>() : nullptr;
}

// Searches depth first, testing a node before its children, so the first match in that order wins.
// Returns null when no node has the name.
platform::SceneObject* FindNamed(platform::SceneObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (auto* child : root.Children())
        if (auto* found = FindNamed(*child, name)) return found;
    return nullptr;
}

} // namespace

ShipGenerator::ShipGenerator(ShipGeneratorSettings settings)
    : _settings(settings), _stream(settings.StreamSeed == -1 ? ClockSeed() : settings.StreamSeed) {
    _itemsDistribute.itemsDatabase = settings.ItemsDatabase;
}

// Defined here, where ModuleLoader is a complete type; the header only declares it, and the
// unique_ptrs in _loaders need the full type to delete it.
ShipGenerator::~ShipGenerator() = default;

void ShipGenerator::CustomAwake() {
    _instance = this;
    _itemsDistribute.Reset();
    _soupMachines.clear();
}

void ShipGenerator::CustomTeardown() {
    // Only the registered generator clears the instance, so tearing down an old one leaves a newer
    // one in place.
    if (_instance.Get() == this) _instance.Reset();
    _bottomCorridorWalls.clear();
    _tutorialDriver.Reset();
}

// Returns the scene name and writes the index really taken to used. A negative seed draws an index
// from the stream, any other is the index itself. An empty list throws, which also keeps the
// modulo below from dividing by zero.
std::string ShipGenerator::PickModule(const std::vector<SceneField>& scenes, int seed, int& used,
                                      const char* side) {
    if (scenes.empty())
        throw platform::EngineException(std::string("the ship has no ") + side + " module scenes");
    if (seed < 0) {
        used = static_cast<int>(RandomCollectionOperations::RandomIndex(Stream(), scenes.size()));
        return scenes[static_cast<size_t>(used)].SceneName();
    }
    used = seed;
    // Seed 5 with three scenes wraps to 5 % 3 = 2.
    if (seed >= static_cast<int>(scenes.size())) {
        Log::Warning("{0} module seed {1} is beyond its {2} scenes; taking {3}", side, seed, scenes.size(),
                     seed % static_cast<int>(scenes.size()));
        used = seed % static_cast<int>(scenes.size());
    }
    return scenes[static_cast<size_t>(used)].SceneName();
}

platform::Routine ShipGenerator::GenerateShip() {
    _runtimeSeed = _settings.Seed;
    co_await StartRoutine(Generate());
}

// The tutorial scene has to be loaded before Generate starts, because its driver supplies the
// seeds here and the three special rooms in RoomFor. Without a driver the generation goes on with
// the authored seeds.
platform::Routine ShipGenerator::GenerateTutorialShip() {
    co_await StartRoutine(LoadTutorial());
    auto* driver = _tutorialDriver.Get();
    _runtimeSeed = driver ? driver->BaseSeed : _settings.Seed;
    co_await StartRoutine(Generate());
}

platform::Routine ShipGenerator::LoadTutorial() {
    auto& loader = *_loaders.emplace_back(std::make_unique<ModuleLoader>(_settings.TutorialAddon));
    StartRoutine(loader.Load(_settings.Pivot));
    // The load runs as a routine of its own and is polled once a frame, whether it ends well or
    // not.
    while (!loader.IsDone())
        co_await platform::NextFrame();
    if (auto* scene = loader.Scene()) _scenes.emplace_back(scene);
    // The cast gives null both for a missing module and for one of another class, so one test
    // covers both.
    _tutorialDriver = dynamic_cast<ScavengeTutorialDriver*>(loader.GetModule());
    if (!_tutorialDriver)
        Log::Error("Ship generation: the tutorial scene '{0}' has no tutorial driver",
                   _settings.TutorialAddon);
}

// May return null, and the caller then leaves the slot empty. Needs a rooms database, which
// LoadRooms checks before it gets here.
const RoomData* ShipGenerator::RoomFor(RoomShape shape, RoomType type) {
    if (auto* driver = _tutorialDriver.Get()) {
        // Taken as they are: the tutorial's rooms are made for their slots.
        if (type == RoomType::Bathroom) return driver->TutorialBathroom;
        if (type == RoomType::EngineeringRoom) return driver->TutorialEngineering;
        if (type == RoomType::SleepingQuaters) return driver->TutorialSleepingQuater;
    }
    const auto room = _settings.RoomsDatabase->GetRoom(shape, type, false, -1, Stream());
    return room ? room->RoomData : nullptr;
}

// LoadModules reports failure through _generationFailed, and this routine turns that into an
// exception. A failure in LoadRooms is only logged, so the outside materials are still set.
platform::Routine ShipGenerator::Generate() {
    _roomsWithCharacters.clear();
    _generationFailed = false;
    const Stopwatch watch;
    std::vector<Weak<ShipModule>> modules;
    co_await StartRoutine(LoadModules(modules));
    if (_generationFailed) throw platform::EngineException("the ship's modules could not be loaded");
    // LoadRooms gathers its slots from this member, so it must be set before that routine starts.
    _shipModules = modules;
    co_await StartRoutine(LoadRooms());
    co_await platform::NextFrame();
    for (auto& module : _shipModules)
        if (module) module->SetOutsideMaterial(_settings.OutsideMaterial);
    Log::Info("Ship generation: {0} ms", watch.ElapsedMilliseconds());
}

// The output is a reference used after suspensions, so the caller must keep the vector alive until
// the routine ends; Generate does so by awaiting it.
platform::Routine ShipGenerator::LoadModules(std::vector<Weak<ShipModule>>& output) {
    const auto* database = _settings.ShipModulesDatabase;
    std::string left;
    std::string right;
    try {
        // Both names are picked before either load starts, so an empty list on one side ends the
        // stage with nothing loading.
        if (!database) throw platform::EngineException("the generator has no ship modules database");
        left = PickModule(database->Left, _runtimeSeed.LeftModuleSeed, _runtimeLeftModuleSeed, "Left");
        right = PickModule(database->Right, _runtimeSeed.RightModuleSeed, _runtimeRightModuleSeed, "Right");
    } catch (const platform::EngineException& error) {
        Log::Error("Ship generation: {0}", error.what());
        _generationFailed = true;
        co_return;
    }
    // The reference stays good when the next emplace_back moves the vector's storage, since the
    // vector holds pointers and the loaders stay where they are.
    auto& leftLoader = *_loaders.emplace_back(std::make_unique<ModuleLoader>(left));
    auto& rightLoader = *_loaders.emplace_back(std::make_unique<ModuleLoader>(right));
    StartRoutine(leftLoader.Load(_settings.Pivot));
    StartRoutine(rightLoader.Load(_settings.Pivot));
    // The two scenes load side by side, and the wait ends with the slower one.
    while (!leftLoader.IsDone() || !rightLoader.IsDone())
        co_await platform::NextFrame();
    for (auto* loader : {&leftLoader, &rightLoader}) {
        auto* module = dynamic_cast<ShipModule*>(loader->GetModule());
        if (!loader->IsLoaded() || !module) {
            if (loader->IsLoaded()) Log::Error("Module scene '{0}' has no ShipModule", loader->SceneName());
            _generationFailed = true;
        }
        // Scenes are recorded even when their module is unusable, so GetScavangeScenes lists them
        // after a failure too.
        if (auto* scene = loader->Scene()) _scenes.emplace_back(scene);
        // A null module is pushed as well, which keeps index 0 for the left half and 1 for the
        // right.
        output.emplace_back(module);
    }
    if (_generationFailed) co_return;
    // The left module's pod wins when both have one. Both entries are non-null here, because the
    // failure test above has passed.
    _rescurePodEntrance = FirstActivePod(output[0]);
    if (!_rescurePodEntrance) _rescurePodEntrance = FirstActivePod(output[1]);
    if (!_rescurePodEntrance) {
        Log::Error("Ship generation: neither module has a rescue pod entrance");
        _generationFailed = true;
        co_return;
    }
    _playerSpawn = FindNamed(output[0]->Object(), "PlayerSpawn");
}

// Finds an order of room types in which the i-th type has a room for the i-th shape. A set
// RoomSeed names one order and is never swapped for another; otherwise orders are tried at random
// until one fits. Returns none when nothing fits.
std::optional<std::vector<RoomType>> ShipGenerator::ChooseOrder(const std::vector<RoomShape>& shapes) {
    const auto& sequence = RoomTypeSequence();
    const int n = static_cast<int>(sequence.size());
    const auto& rooms = *_settings.RoomsDatabase;
    if (_runtimeSeed.RoomSeed >= 0) {
        auto order = perm(sequence, _runtimeSeed.RoomSeed, n);
        if (!rooms.CanGenerate(shapes, order, Stream())) {
            Log::Error("Can not generate ship for this seed. Seed {0} : Rooms {1} RoomTypes : {2}",
                       _runtimeSeed.RoomSeed, RoomTypesListPrint(order), n);
            return std::nullopt;
        }
        Log::Info("Generating Seed {0} : Rooms {1} RoomTypes : {2}", _runtimeSeed.RoomSeed,
                  RoomTypesListPrint(order), n);
        return order;
    }
    const Stopwatch watch;
    // One entry per order: six types give 6! = 720 candidates, numbered 0 to 719.
    std::vector<int> candidates(static_cast<size_t>(factorial(n)));
    for (size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = static_cast<int>(i);
    int tries = 0;
    while (!candidates.empty()) {
        const auto at = RandomCollectionOperations::RandomIndex(Stream(), candidates.size());
        const int candidate = candidates[at];
        // A tried order is removed, so none comes up twice and the search ends after 720 tries at
        // the latest.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        ++tries;
        auto order = perm(sequence, candidate, n);
        // The check draws from the same stream as the later room picks, so the number of tries
        // affects which rooms follow.
        if (rooms.CanGenerate(shapes, order, Stream())) {
            Log::Info("Seed: {0}. Tries: {1}. Elapsed: {2}ms", candidate, tries, watch.ElapsedMilliseconds());
            return order;
        }
    }
    Log::Info("No legal seed found in {0} tries", factorial(n));
    return std::nullopt;
}

// Fills the slots, waits for their scenes, then gathers spawn points and has the items placed.
// Needs _shipModules and _runtimeSeed to be set.
platform::Routine ShipGenerator::LoadRooms() {
    if (!_settings.RoomsDatabase) {
        Log::Error("Ship generation: the generator has no rooms database");
        co_return;
    }
    std::vector<Weak<RoomSlot>> slots;
    for (auto& module : _shipModules)
        if (module)
            for (auto& slot : module->RoomSlots)
                if (slot) slots.push_back(slot);
    // The first vertical corridor is taken out of the list, because its room comes from the
    // Corridor type and not from the order of the six others.
    const auto corridor = std::find_if(slots.begin(), slots.end(), [](const auto& slot) {
        return slot->RoomShape == RoomShape::VerticalCorridor;
    });
    Weak<RoomSlot> corridorSlot;
    if (corridor != slots.end()) {
        corridorSlot = *corridor;
        slots.erase(corridor);
    } else {
        Log::Error("Ship generation: the modules have no VerticalCorridor slot");
    }
    // Shapes stay in slot order, since the order chosen below is matched to the slots by position.
    std::vector<RoomShape> shapes;
    for (auto& slot : slots)
        shapes.push_back(slot->RoomShape);
    const auto order = ChooseOrder(shapes);
    // Without an order no room is loaded and no item placed.
    if (!order) co_return;
    _roomList.clear();

    if (corridorSlot) {
        const auto room = _settings.RoomsDatabase->GetRoom(corridorSlot->RoomShape, RoomType::Corridor, true,
                                                           _runtimeSeed.CorridorSeed, Stream());
        if (room) LoadRoom(*room->RoomData, *corridorSlot, RoomType::Corridor);
    }
    for (RoomType type : *order) {
        // With fewer slots than types, the types left over get no room.
        if (slots.empty()) break;
        auto slot = slots.front();
        const auto* room = RoomFor(slot->RoomShape, type);
        Log::Info("Loading Shape {0} : Rooms {1}", RoomShapeName(slot->RoomShape), RoomTypeName(type));
        // The slot is used up even when no room was found; otherwise the remaining types would
        // shift against the shapes they were checked for. The weak copy above outlives the erase.
        slots.erase(slots.begin());
        if (room) LoadRoom(*room, *slot, type);
    }
    co_await platform::NextFrame();
    // LoadRoom lists each loader before returning, so an empty list means that every room has
    // reported, loaded or not.
    while (!_stillLoading.empty())
        co_await platform::NextFrame();
    for (int i = 0; i < ROOM_SETTLE_FRAMES; ++i)
        co_await platform::NextFrame();

    for (auto& [room, type] : _roomList) {
        if (!room) continue;
        for (const auto& point : room->SpawnPoints()) {
            if (!point) continue;
            // The type is set before the points are handed to the distributor, so it is in place
            // when items are spawned.
            point->SetRoomType(type);
            _spawnPoints.push_back(point);
        }
    }
    _itemsDistribute.AddSpawnPoints(_spawnPoints);
    int itemSeed = _runtimeSeed.ItemSeed;
    // Only -1 is replaced by a draw; any other value, negative ones included, goes on as it is.
    if (itemSeed == -1) itemSeed = Stream().Range(0, 100000);
    // Keeps the seed really used, so a drawn one can be read back through RuntimeItemSeed.
    _runtimeItemSeed = itemSeed;
    auto* driver = _tutorialDriver.Get();
    // Named first: a temporary inside co_await is mis-destroyed by GCC 12.
    std::vector<Weak<PriorityItemSpawnPoint>> priority;
    if (driver) priority = driver->SpawnPoints;
    auto spawning = StartRoutine(_itemsDistribute.SpawnItems(itemSeed, std::move(priority)));
    co_await spawning;
    // The fixed places join only now, so the free-place search never offered them.
    if (driver)
        for (const auto& point : driver->SpawnPoints)
            _spawnPoints.emplace_back(point.Get());
    co_await platform::NextFrame();
}

// Starts the load at the slot's position and returns without waiting; the loader stays owned by
// _loaders.
ModuleLoader& ShipGenerator::LoadRoom(const RoomData& room, RoomSlot& slot, RoomType type) {
    auto& loader = *_loaders.emplace_back(std::make_unique<ModuleLoader>(room.Scene.SceneName()));
    // Listed before it starts: a load that fails at once reports before LoadRoom returns.
    _stillLoading.push_back(&loader);
    // The slot may be gone when the load ends, so the callback holds it weakly and OnModuleLoaded
    // tests it.
    const Weak<RoomSlot> target(&slot);
    StartRoutine(loader.Load(slot.Object().Transform().Position(),
                             [this, type, target](ModuleLoader& done, Module* module) {
                                 OnModuleLoaded(done, module, type, target);
                             }));
    return loader;
}

void ShipGenerator::OnModuleLoaded(ModuleLoader& loader, Module* module, RoomType type,
                                   const Weak<RoomSlot>& slot) {
    if (auto* scene = loader.Scene()) _scenes.emplace_back(scene);
    // Taken off the list before the early returns, or a failed room would keep LoadRooms waiting
    // for ever.
    std::erase(_stillLoading, &loader);
    // A room that could not load leaves its slot empty.
    if (!module) return;
    if (auto* room = dynamic_cast<Room*>(module)) _roomList.emplace_back(room, type);
    // The corridor counts as a room in _roomList, but its slot is given no materials here.
    if (type == RoomType::Corridor || !slot) return;
    // A database that is not set yields a null material, which is passed on to the slot.
    const auto* inside =
        _settings.RoomMaterialsDatabase ? _settings.RoomMaterialsDatabase->GetMaterial(type) : nullptr;
    const auto* seeThrough = _settings.RoomTransparentMaterialsDatabase
                                 ? _settings.RoomTransparentMaterialsDatabase->GetMaterial(type)
                                 : nullptr;
    slot->SetInsideMaterial(inside, seeThrough);
    slot->SetFloorMaterial(_settings.RoomFloorMaterialsDatabase
                               ? _settings.RoomFloorMaterialsDatabase->GetMaterial(type)
                               : nullptr);
}

// Visits the live points that hold an item, so the actions may use Item() without testing it. They
// must not add or remove spawn points, as the list is being walked.
void ShipGenerator::ForEachPlacedPoint(const std::function<void(ItemSpawnPoint&)>& action) {
    for (auto& weak : _spawnPoints)
        if (auto* point = weak.Get(); point && point->Item()) action(*point);
}

void ShipGenerator::EnableItems() {
    ForEachPlacedPoint([](ItemSpawnPoint& point) {
        point.Item()->SetCanBeCollected(true);
        point.CheckIfInPlayerRange();
    });
    _itemsEnabled = true;
}

// Makes just the listed kinds collectable and switches the other placed items off. Unlike the
// version without a list, it leaves _itemsEnabled alone.
void ShipGenerator::EnableItems(const std::vector<const ScavangeItemData*>& items) {
    ForEachPlacedPoint([this, &items](ItemSpawnPoint& point) {
        const auto* data = point.Item()->ScavengeItemData();
        // Once set, the flag stays until DisableItems clears it.
        if (data && data == _settings._soup) _collectingSoups = true;
        if (std::find(items.begin(), items.end(), data) != items.end()) {
            point.Item()->SetCanBeCollected(true);
            point.CheckIfInPlayerRange();
        } else {
            point.Item()->SetCanBeCollected(false);
            // A point whose item is no longer collectable is also taken out of the player's range
            // list; there may be no player yet.
            if (auto* avatar = PlayerController::Instance()) avatar->RemoveSpawnPointFromRange(&point);
        }
    });
}

void ShipGenerator::DisableItems() {
    ForEachPlacedPoint([](ItemSpawnPoint& point) {
        point.Item()->SetCanBeCollected(false);
        if (auto* avatar = PlayerController::Instance()) avatar->RemoveSpawnPointFromRange(&point);
    });
    _itemsEnabled = false;
    _collectingSoups = false;
}

void ShipGenerator::AddSoupMachine(DropSoup& machine) {
    _soupMachines.emplace_back(&machine);
}

void ShipGenerator::RestoreItems(
    const std::vector<std::pair<ItemSpawnPoint*, const ScavangeItemData*>>& pickUps) {
    for (auto& machine : _soupMachines)
        if (machine) machine->ResetDroppedSoups();
    // Pairs with a null point or null data are skipped.
    for (const auto& [point, data] : pickUps)
        if (point && data) point->Restore(*data);
}

void ShipGenerator::CloseDors() {
    // Works by putting the door groups into the Damaged state rather than a closed one.
    for (auto& module : _shipModules)
        if (module) module->SetDoorGroupStatus(DoorOperationalState::Damaged);
}

void ShipGenerator::DoorsSetToFunctional() {
    for (auto& module : _shipModules)
        if (module) module->ResetDoors();
}

GameManager::SceneList ShipGenerator::GetScavangeScenes() const {
    GameManager::SceneList scenes;
    for (const auto& scene : _scenes)
        if (scene) scenes.push_back(scene.Get());
    // The generator's own scene comes last and is there even when nothing has been loaded, so the
    // list is never empty.
    scenes.push_back(&Object().OwningScene());
    return scenes;
}

void ShipGenerator::RegisterCorridorWall(BottomCorridorWall& wall) {
    _bottomCorridorWalls.emplace_back(&wall);
    wall.OnTransparent.Add(
        GenericEvent<Wall*>::Handler::Bind<&ShipGenerator::OnBottomWallTransparent>(*this));
    wall.RemoveSides();
}

// Runs when a bottom wall turns transparent and makes the other active ones opaque again. The wall
// that raised the event is skipped, or it would be turned back at once.
void ShipGenerator::OnBottomWallTransparent(Wall* wall) {
    for (auto& other : _bottomCorridorWalls) {
        auto* bottom = other.Get();
        if (!bottom || bottom == wall || !bottom->Object().ActiveInHierarchy()) continue;
        if (auto* transparency = bottom->Transparency.Get()) transparency->SetTransparent(false);
    }
}

} // namespace quelvar
