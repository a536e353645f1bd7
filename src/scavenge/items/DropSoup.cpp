/*
 * Drops an extra soup when the avatar touches the machine and the soup inside can no longer be
 * collected. A collision passes the checks in OnCollisionEnter, then Drop makes a spawn point,
 * fills it with the soup and counts it against the limit. ResetDroppedSoups destroys what was
 * dropped and gives the machine its full count back.
 */
#include "scavenge/items/DropSoup.h"

#include "graph/variables/GlobalVariables.h"
#include "platform/loop/Engine.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "scavenge/actor/PlayerController.h"
#include "scavenge/generation/ShipGenerator.h"
#include "scavenge/items/ItemSpawnPoint.h"
#include "scavenge/items/ScavengeItem.h"

namespace quelvar {

namespace {

// The collider may sit on a child of the avatar, so the object and its ancestors are searched.
bool CarriesAvatar(const platform::SceneObject& object) {
    for (const auto* at = &object; at; at = at->Parent())
        if (at->GetComponent<PlayerController>()) return true;
    return false;
}

} // namespace

void DropSoup::CustomStart() {
    _insideSoup = Object().GetComponentInChildren<ItemSpawnPoint>(true);
    _droppedSoups.clear();
    if (auto* generator = ShipGenerator::I()) generator->AddSoupMachine(*this);
}

void DropSoup::OnCollisionEnter(platform::Collider& other) {
    if (!CarriesAvatar(other.Object())) return;
    // A machine with no inner spawn point passes this check as if its soup were gone.
    if (auto* inside = _insideSoup.Get(); inside && inside->IsItemAvailable()) return;
    if (_soupDropped >= _maxSoupsToDrop || !_soup || _itemSpawnPoint.empty()) return;
    Drop();
}

void DropSoup::Drop() {
    auto* generator = ShipGenerator::I();
    auto& object =
        platform::Engine::Current().Templates().Instantiate(_itemSpawnPoint, Object().OwningScene());
    object.Transform().SetPosition(Object().Transform().Position() + _offset);
    object.Transform().SetAngle(Object().Transform().Angle());
    auto* point = object.GetComponent<ItemSpawnPoint>();
    if (!point) return;
    // With a generator the draw comes from the item placement's stream, so a drop also shifts the
    // draws that follow it there.
    auto& stream = generator ? generator->Distribute().Stream() : platform::Random::Source();
    point->AssignItem(*_soup, {0, 0, 90}, stream);
    ++_soupDropped;
    // AssignItem has hung the point under the new item, so the parent is the soup itself;
    // destroying that takes the point with it.
    if (auto* soup = point->Object().Parent()) _droppedSoups.emplace_back(soup);
    if (generator) generator->SpawnPoints().emplace_back(point);
    const bool tutorial = _isTutorial && _isTutorial->Value;
    // During the tutorial the soup can be seen but not picked up until items are enabled or soups
    // are being collected.
    if (tutorial && generator && !generator->ItemsEnabled() && !generator->CollectingSoups())
        if (auto* item = point->Item()) item->SetCanBeCollected(false);
}

void DropSoup::ResetDroppedSoups() {
    for (auto& soup : _droppedSoups)
        if (auto* object = soup.Get()) platform::Destroy(*object);
    _droppedSoups.clear();
    _soupDropped = 0;
}

} // namespace quelvar
