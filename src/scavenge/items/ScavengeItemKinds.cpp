/*
 * Defines what the scavenge-only items read at load and what adding, removing or renewing them
 * does to the stores they point to. The base Load reads the shared static data and then hands over
 * to the LoadOwn of the concrete kind. Neither kind keeps a tally itself: crew goes into a
 * CharacterList, resources into PlayerResources.
 */
#include "scavenge/items/ScavengeItemKinds.h"

#include "core/random/RandomCollectionOperations.h"
#include "platform/assets/AssetReader.h"
#include "platform/errors/EngineException.h"
#include "platform/random/Random.h"
#include "scavenge/generation/ShipGenerator.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

namespace quelvar {

namespace {

// Being noreturn, it lets the bool methods below end without returning a value.
[[noreturn]] void NotImplemented(const char* operation) {
    throw platform::EngineException(std::string("Scavenge items do not support ") + operation);
}

// While a ShipGenerator exists, draws come from its distribution stream and so move that stream on
// for whatever draws next.
platform::IRandomSource& PlacementStream() {
    if (auto* generator = ShipGenerator::I()) return generator->Distribute().Stream();
    return platform::Random::Source();
}

} // namespace

void ScavengeOnlyItem::Load(platform::AssetReader& reader) {
    _staticData.Load(*reader.Nested("_staticData"));
    LoadOwn(reader);
}

bool ScavengeOnlyItem::IsUpgradable() const {
    NotImplemented("IsUpgradable");
}
void ScavengeOnlyItem::Lock() {
    NotImplemented("Lock");
}
void ScavengeOnlyItem::Unlock() {
    NotImplemented("Unlock");
}
bool ScavengeOnlyItem::IsLockable() const {
    NotImplemented("IsLockable");
}

void ScavengeCharacterItem::LoadOwn(platform::AssetReader& reader) {
    reader.Reference("character", character, true);
    amount = reader.Optional<int>("amount", 1);
    reader.Reference("characterList", characterList, true);
}

void ScavengeCharacterItem::CreateNewRuntimeData() {
    if (characterList) characterList->ResetCharFromList();
}

void ScavengeCharacterItem::Add() {
    if (characterList) characterList->AddCharToList(character);
}

void ScavengeCharacterItem::Remove() {
    if (characterList) characterList->RemoveCharFromList(character);
}

void ScavangeResource::LoadOwn(platform::AssetReader& reader) {
    reader.ReferenceList("resources", resources);
    // Looks at the field as written, so a missing field and an empty one are both reported.
    if (!reader.Field("resources") || reader.Field("resources")->empty())
        reader.Error("resources", "a resource pick-up needs at least one resource");
    amount = IntRange::Read(*reader.Nested("amount"));
    reader.Reference("resourcesFile", resourcesFile, true);
}

void ScavangeResource::CreateNewRuntimeData() {
    if (!resourcesFile) return;
    // A store not yet filled for the run has nothing to empty.
    for (const auto* resource : resources)
        if (resource && resourcesFile->GetGameResourceById(resource->ID()))
            resourcesFile->SetResource(*resource, 0);
}

void ScavangeResource::Add() {
    if (resources.empty() || !resourcesFile) return;
    auto& stream = PlacementStream();
    // The resource is drawn first, then the amount; swapping them would change the outcome for a
    // given stream. The amount is drawn even if the chosen resource is null, so the stream
    // advances the same way.
    const auto* resource = RandomCollectionOperations::RandomElement(stream, resources);
    const int drawn = amount.RandomValue(stream);
    if (resource) resourcesFile->AddResource(*resource, drawn);
}

} // namespace quelvar
