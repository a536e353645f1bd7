/*
 * Adds a resource to the player's store or removes it, and reports the result as an icon line. One
 * Execute serves both directions, asking the virtual Adds for the direction and HasStarlogSwitch
 * for whether the line can be suppressed.
 */
#include "nodes/world/ResourceNodes.h"

#include "graph/runtime/SceneService.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/ItemManager.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <stdexcept>

namespace quelvar {

void ResourceChangeNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_resource", _resource);
    _value = reader.Optional<int>("_value", 0);
    // Kinds without the switch have no such input, so the field keeps its initial true.
    if (HasStarlogSwitch()) _showStarlogGraphic = reader.Optional<bool>("_showStarlogGraphic", true);
}

void ResourceChangeNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(RESOURCE_INPUT_INDEX), _resource, canvas);
    GetInputValue(Input(VALUE_INPUT_INDEX), _value, canvas);
    if (HasStarlogSwitch()) GetInputValue(Input(SHOW_IN_STARLOG_INPUT_INDEX), _showStarlogGraphic, canvas);
    // Comes after the inputs, which may supply the resource, and before the store is touched.
    if (!_resource) throw std::runtime_error(platform::Log::Format(NO_RESOURCE_ERROR, GetID()));

    ItemManager* items = ItemManager::Instance();
    if (!items) ThrowSceneServiceMissing("ItemManager", GetID());
    PlayerResources& store = items->GetPlayerResources();
    // The line shows what the store reports, not what was asked: if 10 are requested and 4 are
    // reported removed, it shows 4.
    const int changed = Adds() ? store.AddResource(*_resource, _value)
                               : store.RemoveResourceAndGetRemovedAmount(*_resource, _value);
    if (!HasStarlogSwitch() || _showStarlogGraphic) {
        const auto kind = Adds() ? ETextIconContentType::ADDITION : ETextIconContentType::SUBTRACTION;
        QuelvarEventManager::Get(GetID()).DisplayTextIconContent(&canvas, kind, static_cast<float>(changed),
                                                                 *_resource, false);
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

} // namespace quelvar
