/*
 * Reads the room and module scene lists from asset files and answers which room scene can fill a
 * slot. GetRoom finds the list for a room type, GetRandomMatchingShape narrows it to one shape and
 * picks an entry, and CanGenerate runs the same lookup over a whole ship. Load must have run
 * first, since the lookups read the lists it fills. The lookups change nothing in the database;
 * what moves on is the random stream passed in.
 */
#include "scavenge/generation/ShipDatabases.h"

#include "core/random/RandomCollectionOperations.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/random/IRandomSource.h"

namespace quelvar {

using platform::Log;

namespace {

std::vector<SceneField> ReadScenes(platform::AssetReader& reader, std::string_view field) {
    std::vector<SceneField> scenes;
    for (const auto& name : reader.Optional<std::vector<std::string>>(field)) {
        if (name.empty()) reader.Error(field, "holds an empty scene name");
        scenes.push_back({name});
    }
    return scenes;
}

} // namespace

void RoomData::Load(platform::AssetReader& reader) {
    // An unknown shape name is reported against its field, and the member is not assigned.
    const auto shape = RoomShapeNamed(reader.Required<std::string>("RoomShape"));
    if (shape)
        RoomShape = *shape;
    else
        reader.Error("RoomShape", "is not a room shape");
    Scene.m_SceneName = reader.Optional<std::string>("Scene");
}

void RoomsDatabase::Load(platform::AssetReader& reader) {
    reader.ReferenceList("CommandCentre", CommandCentre);
    reader.ReferenceList("Cafeteria", Cafeteria);
    reader.ReferenceList("Bathroom", Bathroom);
    reader.ReferenceList("ScienceRoom", ScienceRoom);
    reader.ReferenceList("SleepingQuaters", SleepingQuaters);
    reader.ReferenceList("EngineeringRoom", EngineeringRoom);
    reader.ReferenceList("Corridor", Corridor);
}

// Returns a reference into the database, so it lasts no longer than the database does. The throw
// after the switch catches an integer cast to a RoomType outside the enumeration.
const std::vector<RoomData*>& RoomsDatabase::RoomsOf(RoomType type) const {
    switch (type) {
    case RoomType::CommandCentre:
        return CommandCentre;
    case RoomType::Cafeteria:
        return Cafeteria;
    case RoomType::Bathroom:
        return Bathroom;
    case RoomType::ScienceRoom:
        return ScienceRoom;
    case RoomType::SleepingQuaters:
        return SleepingQuaters;
    case RoomType::EngineeringRoom:
        return EngineeringRoom;
    case RoomType::Corridor:
        return Corridor;
    }
    throw platform::EngineException("RoomsDatabase: no such room type " +
                                    std::to_string(static_cast<int>(type)));
}

std::optional<RandomRoomData> RoomsDatabase::GetRandomMatchingShape(const std::vector<RoomData*>& rooms,
                                                                    RoomShape shape, int seed,
                                                                    platform::IRandomSource& random) {
    // Null entries are dropped here, so seeds count only the live rooms of the wanted shape, in
    // list order.
    std::vector<const RoomData*> matches;
    for (const auto* room : rooms)
        if (room && room->RoomShape == shape) matches.push_back(room);
    if (matches.empty()) return std::nullopt;
    int index = 0;
    const auto* room = RandomCollectionOperations::RandomElement(random, matches, seed, index);
    // An index past the end is wrapped by the seed: seed 7 with three matches gives 7 % 3 = 1, and
    // the room is taken again from there. The index returned is the wrapped one.
    if (index >= static_cast<int>(matches.size())) {
        Log::Warning("No room {0} of shape {1}: there are {2}; taking {3}", seed, RoomShapeName(shape),
                     matches.size(), seed % static_cast<int>(matches.size()));
        index = seed % static_cast<int>(matches.size());
        room = matches[static_cast<size_t>(index)];
    }
    return RandomRoomData{room, index};
}

std::optional<RandomRoomData> RoomsDatabase::GetRoom(RoomShape shape, RoomType type, bool verbose, int seed,
                                                     platform::IRandomSource& random) const {
    auto found = GetRandomMatchingShape(RoomsOf(type), shape, seed, random);
    if (!found) {
        if (verbose) Log::Error("No room found for {0} : {1}.", RoomShapeName(shape), RoomTypeName(type));
        return std::nullopt;
    }
    // A room without a scene name could not be loaded, so it counts as not found and is logged
    // even when verbose is off.
    if (found->RoomData->Scene.SceneName().empty()) {
        Log::Error("Looking for {0} found {1}. result.SceneSceneName is null or empty.", RoomShapeName(shape),
                   found->RoomData->Name());
        return std::nullopt;
    }
    return found;
}

bool RoomsDatabase::CanGenerate(const std::vector<RoomShape>& shapes, const std::vector<RoomType>& types,
                                platform::IRandomSource& random) const {
    // Seed -1 asks for a drawn room for each pair, so this check shares the caller's stream with
    // the real picks.
    for (size_t i = 0; i < shapes.size() && i < types.size(); ++i)
        if (!GetRoom(shapes[i], types[i], false, -1, random)) return false;
    // Spare types are fine, but each shape needs one: five shapes pass with six types, seven do
    // not.
    return shapes.size() <= types.size();
}

void ShipModulesDatabase::Load(platform::AssetReader& reader) {
    Left = ReadScenes(reader, "Left");
    Right = ReadScenes(reader, "Right");
}

} // namespace quelvar
