#include "scavenge/generation/ShipGenerator.h"

#include "platform/loop/Awaitables.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/SceneObject.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/items/RescurePodEntrance.h"
#include "scavenge/world/SpriteZOrder.h"

namespace quelvar {

using platform::SceneObject;

namespace {

constexpr float ROOM_WIDTH = 12;
constexpr float ROOM_DEPTH = 8;
constexpr float WALL_THICKNESS = 0.5f;
constexpr float WALL_HEIGHT = 1.5f;

SceneObject& Place(SceneObject& parent, std::string name, platform::Vector3 at) {
    auto& object = parent.CreateChild(std::move(name));
    object.Transform().LocalPosition = at;
    return object;
}

platform::SpriteRenderer& Paint(SceneObject& object, platform::Size size, platform::Color tint, int layer,
                                float anchor = 0) {
    auto& sprite = object.AddComponent<platform::SpriteRenderer>();
    sprite.InWorld = true;
    sprite.Size = size;
    sprite.Tint = tint;
    sprite.SortingLayer = layer;
    auto& order = object.AddComponent<SpriteZOrder>();
    order.IsStatic = true;
    order.AnchorOffset = anchor;
    return sprite;
}

void Wall(SceneObject& ship, std::string name, platform::Vector3 at, float width, float depth) {
    auto& wall = Place(ship, std::move(name), at);
    wall.AddComponent<platform::BoxCollider>().Size = {width, depth};
    // Drawn standing: its face rises from its front edge.
    auto& face = Place(wall, "Face", {0, -depth / 2, 0});
    Paint(face, {width, WALL_HEIGHT}, {89, 102, 128, 255}, 0).Pivot = {0.5f, 0};
}

} // namespace

GeneratedShip ShipGenerator::BuildTestShip(SceneObject& ship) {
    GeneratedShip built;
    auto& floor = Place(ship, "Floor", {0, 0, 0});
    Paint(floor, {ROOM_WIDTH, ROOM_DEPTH}, {46, 51, 64, 255}, -2).Flat = true;
    const float x = ROOM_WIDTH / 2 + WALL_THICKNESS / 2;
    const float y = ROOM_DEPTH / 2 + WALL_THICKNESS / 2;
    Wall(ship, "WallBack", {0, y, 0}, ROOM_WIDTH + 2 * WALL_THICKNESS, WALL_THICKNESS);
    Wall(ship, "WallFront", {0, -y, 0}, ROOM_WIDTH + 2 * WALL_THICKNESS, WALL_THICKNESS);
    Wall(ship, "WallLeft", {-x, 0, 0}, WALL_THICKNESS, ROOM_DEPTH);
    Wall(ship, "WallRight", {x, 0, 0}, WALL_THICKNESS, ROOM_DEPTH);

    auto& crate = Place(ship, "Crate", {0, 1.5f, 0});
    crate.SetLayer(12);
    crate.AddComponent<platform::BoxCollider>().Size = {1, 1};
    Paint(crate, {1, 1}, {153, 102, 51, 255}, 0, -0.5f).Pivot = {0.5f, 0};

    auto& pod = Place(ship, "RescuePod", {4, 0, 0});
    Paint(pod, {2, 2}, {51, 153, 89, 255}, -2).Flat = true;
    auto& entrance = Place(pod, "PodEntrance", {0, 0, 0});
    auto& volume = entrance.AddComponent<platform::BoxCollider>();
    volume.Size = {2, 2};
    volume.IsTrigger = true;
    built.Pod = &entrance.AddComponent<RescurePodEntrance>();
    built.SpawnPoint = &Place(ship, "SpawnPoint", {-4, 0, 0});
    return built;
}

platform::Routine ShipGenerator::GenerateShip() {
    auto& ship = Object().OwningScene().CreateObject("Ship");
    // Built inactive, so every collider reads its settings once it is complete.
    ship.SetActive(false);
    _ship = Builder(ship);
    ship.SetActive(true);
    co_await platform::NextFrame();
}

GameManager::SceneList ShipGenerator::GetScavangeScenes() const {
    return {&Object().OwningScene()};
}

} // namespace quelvar
