#pragma once

#include "core/base/TZBehaviour.h"
#include "platform/lifetime/Weak.h"
#include "scavenge/generation/RoomTypes.h"

#include <vector>

namespace quelvar {

class Material;
class MaterialRenderer;
class RandomTemplateSpawner;
class Wall;

// Where a room scene goes in a ship module: its shape, and the wall spawners
// and floor the room type dresses.
class RoomSlot : public TZBehaviour {
public:
    quelvar::RoomShape RoomShape = RoomShape::RectangleLeft;
    platform::Weak<platform::SceneObject> Centre;
    bool TopWallTransparent = false;
    bool BottomWallTransparent = false;
    std::vector<platform::Weak<RandomTemplateSpawner>> TopWalls;
    std::vector<platform::Weak<RandomTemplateSpawner>> RightWalls;
    std::vector<platform::Weak<RandomTemplateSpawner>> BottomWalls;
    std::vector<platform::Weak<RandomTemplateSpawner>> LeftWalls;
    platform::Weak<MaterialRenderer> Floor;

    // Once, when its room scene has arrived.
    void SetInsideMaterial(const Material* material, const Material* transparent);
    void SetFloorMaterial(const Material* material);
    void OnBottomWallTransparent(Wall* wall);

    const std::vector<platform::Weak<Wall>>& BottomWallList() const { return _bottomWalls; }
    const std::vector<platform::Weak<Wall>>& TopWallList() const { return _topWalls; }

private:
    std::vector<platform::Weak<Wall>> _topWalls;
    std::vector<platform::Weak<Wall>> _rightWalls;
    std::vector<platform::Weak<Wall>> _bottomWalls;
    std::vector<platform::Weak<Wall>> _leftWalls;
};

// The walls on the spawners' current instances, in spawner order.
std::vector<platform::Weak<Wall>>
CollectWalls(const std::vector<platform::Weak<RandomTemplateSpawner>>& spawners);

} // namespace quelvar
