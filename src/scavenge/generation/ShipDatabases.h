#pragma once

#include "core/base/TZAsset.h"
#include "scavenge/generation/RoomTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class IRandomSource;
}

// A scene by its name (the scene file's name).
struct SceneField {
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }
};

// One room scene and the slot shape it fills.
class RoomData : public TZAsset {
public:
    quelvar::RoomShape RoomShape = RoomShape::RectangleLeft;
    SceneField Scene;

    void Load(platform::AssetReader& reader) override;
};

struct RandomRoomData {
    const quelvar::RoomData* RoomData = nullptr;
    int Seed = 0;
};

// The room scenes of each type. Lookups draw from the stream they are given.
class RoomsDatabase : public TZAsset {
public:
    std::vector<RoomData*> CommandCentre;
    std::vector<RoomData*> Cafeteria;
    std::vector<RoomData*> Bathroom;
    std::vector<RoomData*> ScienceRoom;
    std::vector<RoomData*> SleepingQuaters;
    std::vector<RoomData*> EngineeringRoom;
    std::vector<RoomData*> Corridor;

    void Load(platform::AssetReader& reader) override;

    const std::vector<RoomData*>& RoomsOf(RoomType type) const;
    // Logs what it cannot find (shape misses only when verbose).
    std::optional<RandomRoomData> GetRoom(RoomShape shape, RoomType type, bool verbose, int seed,
                                          platform::IRandomSource& random) const;
    static std::optional<RandomRoomData> GetRandomMatchingShape(const std::vector<RoomData*>& rooms,
                                                                RoomShape shape, int seed,
                                                                platform::IRandomSource& random);
    // Whether every i-th shape has a room of the i-th type.
    bool CanGenerate(const std::vector<RoomShape>& shapes, const std::vector<RoomType>& types,
                     platform::IRandomSource& random) const;
};

// The candidate scenes of each half of the ship.
class ShipModulesDatabase : public TZAsset {
public:
    std::vector<SceneField> Left;
    std::vector<SceneField> Right;

    void Load(platform::AssetReader& reader) override;
};

} // namespace quelvar
