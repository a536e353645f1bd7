/*
 * Dresses the walls and floor around a room. SetInsideMaterial collects the walls from the four
 * spawner lists, marks those that may turn transparent and only then applies materials, because
 * Dress chooses its setter by that mark. Afterwards the bottom walls work as a group through their
 * transparency event: when one reports, the others are switched back.
 */
#include "scavenge/generation/RoomSlot.h"

#include "platform/scene/SceneObject.h"
#include "scavenge/seethrough/CameraTransparency.h"
#include "scavenge/walls/RandomTemplateSpawner.h"
#include "scavenge/walls/Wall.h"

namespace quelvar {

std::vector<platform::Weak<Wall>>
CollectWalls(const std::vector<platform::Weak<RandomTemplateSpawner>>& spawners) {
    std::vector<platform::Weak<Wall>> walls;
    walls.reserve(spawners.size());
    // A spawner that is gone, has no instance or has an instance without a Wall is skipped, so the
    // result can be shorter than the input and its indexes need not match.
    for (const auto& spawner : spawners)
        if (auto* instance = spawner ? spawner->Instance() : nullptr)
            if (auto* wall = instance->GetComponent<Wall>()) walls.emplace_back(wall);
    return walls;
}

namespace {

void Dress(const std::vector<platform::Weak<Wall>>& walls, bool front, const Material* material,
           const Material* transparent) {
    for (const auto& weak : walls) {
        auto* wall = weak.Get();
        if (!wall) continue;
        if (wall->CanBeTransparent())
            front ? wall->SetFrontMaterial(transparent, material)
                  : wall->SetBackMaterial(transparent, material);
        else
            front ? wall->SetFrontMaterial(material) : wall->SetBackMaterial(material);
    }
}

} // namespace

void RoomSlot::SetInsideMaterial(const Material* material, const Material* transparent) {
    _topWalls = CollectWalls(TopWalls);
    _leftWalls = CollectWalls(LeftWalls);
    _bottomWalls = CollectWalls(BottomWalls);
    _rightWalls = CollectWalls(RightWalls);
    if (TopWallTransparent)
        for (auto& wall : _topWalls)
            if (wall) wall->SetCanBeTransparent(true);
    if (BottomWallTransparent) {
        for (auto& wall : _bottomWalls) {
            if (!wall) continue;
            wall->SetCanBeTransparent(true);
            wall->OnTransparent.Add(
                GenericEvent<Wall*>::Handler::Bind<&RoomSlot::OnBottomWallTransparent>(*this));
        }
        for (auto& wall : _bottomWalls)
            if (wall) wall->RemoveSides();
    }
    // The room lies on the front side of the bottom and left walls and on the back side of the top
    // and right ones, so the flag differs.
    Dress(_bottomWalls, true, material, transparent);
    Dress(_leftWalls, true, material, transparent);
    Dress(_topWalls, false, material, transparent);
    Dress(_rightWalls, false, material, transparent);
}

void RoomSlot::SetFloorMaterial(const Material* material) {
    if (auto* floor = Floor.Get()) floor->SetSharedMaterials({material});
}

void RoomSlot::OnBottomWallTransparent(Wall* wall) {
    for (auto& other : _bottomWalls) {
        auto* bottom = other.Get();
        // The reporting wall keeps its state and inactive walls are left alone. With active walls
        // A, B and C, a report from B resets A and C.
        if (!bottom || bottom == wall || !bottom->Object().ActiveInHierarchy()) continue;
        if (auto* transparency = bottom->Transparency.Get()) transparency->SetTransparent(false);
    }
}

} // namespace quelvar
