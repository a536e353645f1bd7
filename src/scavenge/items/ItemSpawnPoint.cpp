/*
 * Places an item in the scene, reports it to the avatar while in reach, and handles its pick-up
 * and return. AssignItem creates the item and hangs the point under it; the trigger callbacks then
 * add the point to the avatar's range or remove it. Collect empties the point but keeps a second
 * reference to the item, which Restore needs to bring the same item back. The three FirstFrame
 * routines differ in whether they register with a room and when they hide the marker.
 */
#include "scavenge/items/ItemSpawnPoint.h"

#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/sprites/SpriteRenderer.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/generation/Module.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ScavengeItem.h"
#include "survival/items/IItem.h"

#include <array>

namespace quelvar {

using platform::SceneObject;

namespace {

// The search starts at the parent, so a Room on the object itself is not considered.
Room* NearestRoomAbove(const SceneObject& object) {
    for (auto* parent = object.Parent(); parent; parent = parent->Parent())
        if (auto* room = parent->GetComponent<Room>()) return room;
    return nullptr;
}

} // namespace

// An item that is present but barred from collection counts as unavailable, and the range
// callbacks then ignore the point.
bool ItemSpawnPoint::IsItemAvailable() const {
    auto* item = _currentItem.Get();
    return item && item->CanBeCollected();
}

void ItemSpawnPoint::AssignItem(const ScavangeItemData& data, platform::IRandomSource& random) {
    Place(data, std::nullopt, random);
}

void ItemSpawnPoint::AssignItem(const ScavangeItemData& data, platform::Vector3 rotation,
                                platform::IRandomSource& random) {
    Place(data, rotation, random);
}

void ItemSpawnPoint::Place(const ScavangeItemData& data, std::optional<platform::Vector3> rotation,
                           platform::IRandomSource& random) {
    // The template must match this point's kind; when several do, the stream picks one.
    const auto templateName = data.GetItemRepresentation(SpawnType, random);
    if (templateName.empty()) return;
    auto& templates = platform::Engine::Current().Templates();
    // A Standard item lies on the scene root, any other beside the point.
    SceneObject* parent = SpawnType == ESpawnPointType::Standard ? nullptr : Object().Parent();
    SceneObject& item = parent ? templates.Instantiate(templateName, *parent)
                               : templates.Instantiate(templateName, Object().OwningScene());
    item.Transform().SetPosition(Object().Transform().Position());
    // Our world turns about the height axis only: the rotated form's last angle is its turn.
    if (rotation) item.Transform().SetAngle(rotation->Z);
    // The point becomes the item's child, reversing the usual relation. For a Standard item, which
    // lies on the scene root, this also takes the point out of its room's hierarchy.
    Object().SetParent(&item, true);
    auto* scavengeItem = item.GetComponent<ScavengeItem>();
    if (!scavengeItem) {
        platform::Log::Error("Template '{0}' has no ScavengeItem", templateName);
        return;
    }
    // Collect clears only the first reference; the second still tells Restore which item was here.
    _currentItem = _exItem = scavengeItem;
    scavengeItem->SetScavengeItemData(&data);
    // Each crew member placed records its room type, which GetBestSpawnPointForMe reads to keep
    // later crew out of such rooms.
    if (data.IsCrewMember())
        if (auto* generator = ShipGenerator::I()) generator->RoomsWithCharacters().push_back(_roomType);
}

void PriorityItemSpawnPoint::AssignItem(platform::IRandomSource& random) {
    if (SpawnItem) ItemSpawnPoint::AssignItem(*SpawnItem, random);
    SetRoomType(SpawnRoomType);
}

void ItemSpawnPoint::HighLight(int freeHands) const {
    if (auto* item = _currentItem.Get()) item->Highlight(freeHands);
}

void ItemSpawnPoint::DeHighLight() const {
    if (auto* item = _currentItem.Get()) item->DeHighLight();
}

void ItemSpawnPoint::Collect(float pickUpDelay) {
    auto* item = _currentItem.Get();
    if (!item) return;
    // The survival item is credited here, and Restore takes it back; the two must stay paired or
    // the store's count drifts.
    if (const auto* data = item->ScavengeItemData(); data && data->survivalItemRef)
        data->survivalItemRef->Add();
    // OnTriggerExit ignores a point without an available item, so the point has to leave the
    // avatar's range here.
    if (auto* avatar = PlayerController::Instance()) avatar->RemoveSpawnPointFromRange(this);
    item->Collect(pickUpDelay);
    _currentItem.Reset();
}

void ItemSpawnPoint::Restore(const ScavangeItemData& data) {
    auto* ex = _exItem.Get();
    const auto* exData = ex ? ex->ScavengeItemData() : nullptr;
    // Data is compared by address, not by content. A point that never held an item, or whose old
    // item has been destroyed, gives null and fails too, so the item is known to exist below.
    if (exData != &data) {
        platform::Log::Error("Restoring item into wrong spawn point {0} : {1} : {2}",
                             exData ? exData->itemName : "", data.itemName, Object().Name());
        return;
    }
    _currentItem = ex;
    ex->Restore();
    if (data.survivalItemRef) data.survivalItemRef->Remove();
}

// Adds the point for an avatar already standing in the circle. OnTriggerEnter does nothing while
// no item is available, so an avatar that came in earlier would otherwise have to leave and enter
// again.
void ItemSpawnPoint::CheckIfInPlayerRange() {
    if (!IsItemAvailable()) return;
    if (!Collider) Collider = Object().GetComponent<platform::CircleCollider>();
    auto* sphere = Collider.Get();
    if (!sphere) {
        platform::Log::Error("ItemSpawnPoint SphereCollider is not assigned {0}", Object().Name());
        return;
    }
    const auto position = Object().Transform().Position();
    const platform::Vector2 centre{position.X + sphere->Offset.X, position.Y + sphere->Offset.Y};
    // One slot is enough, since only the presence of an overlap matters and the avatar comes from
    // PlayerController.
    std::array<platform::Collider*, 1> overlaps{};
    if (platform::PhysicsWorld::Current().OverlapCircle(centre, sphere->Radius, CharacterMask, overlaps) > 0)
        if (auto* avatar = PlayerController::Instance()) avatar->AddSpawnPointInRange(this);
}

void ItemSpawnPoint::OnTriggerEnter(platform::Collider&) {
    if (!IsItemAvailable()) return;
    if (auto* avatar = PlayerController::Instance()) avatar->AddSpawnPointInRange(this);
}

void ItemSpawnPoint::OnTriggerExit(platform::Collider&) {
    if (!IsItemAvailable()) return;
    if (auto* avatar = PlayerController::Instance()) avatar->RemoveSpawnPointFromRange(this);
}

void ItemSpawnPoint::CustomStart() {
    StartRoutine(FirstFrame());
}

void ItemSpawnPoint::HideMarker() {
    if (auto* marker = Marker.Get()) marker->SetEnabled(false);
}

platform::Routine ItemSpawnPoint::FirstFrame() {
    // Registration comes a frame after the start. The walk to the room needs the point still in
    // its place in the hierarchy: once a Standard item is assigned, the point hangs under an item
    // on the scene root and finds no room.
    co_await platform::NextFrame();
    if (auto* room = NearestRoomAbove(Object())) room->RegisterSpawnPoint(*this);
    HideMarker();
}

platform::Routine PriorityItemSpawnPoint::FirstFrame() {
    co_await platform::NextFrame();
    HideMarker();
}

platform::Routine RuntimeItemSpawnPoint::FirstFrame() {
    // The marker goes before the wait here, whereas the other two routines hide it after a frame.
    HideMarker();
    // This wait also makes the function a coroutine; without it there would be no Routine to
    // return.
    co_await platform::NextFrame();
}

} // namespace quelvar
