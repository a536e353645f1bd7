/*
 * Nodes that hand out a resource, read the amount held and set it. The last two pull their inputs
 * into their own fields, check the resource and then go to the store found by StoreOf.
 */
#include "nodes/items/ResourceValueNodes.h"

#include "graph/errors/Require.h"
#include "nodes/items/ItemAccess.h"
#include "platform/assets/AssetReader.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

namespace quelvar {

NodeValue GetResourceNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != RESOURCE_OUTPUT_INDEX) throw NodeOutputNotFoundException(outputIndex, ID);
    // An unset resource is handed on as a null pointer, not refused, so the node that receives it
    // has to deal with it.
    return NodeValue(_value);
}

void GetResourceNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_value", _value);
}

NodeValue GetResourceValueNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != VALUE_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(RESOURCE_INPUT_INDEX), _resource, canvas);
    // Checked after the pull, so a resource from the input can make up for an unset field.
    const Resource& resource = Require(_resource, GetID(), "a resource");
    return StoreOf(GetID()).GetResourceValue(resource);
}

void GetResourceValueNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_resource", _resource);
}

void SetResourceValueNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(RESOURCE_INPUT_INDEX), _resource, canvas);
    GetInputValue(Input(VALUE_INPUT_INDEX), _value, canvas);
    // The store is changed before the flow goes on, so nodes further along already see the new
    // amount.
    StoreOf(GetID()).SetResource(Require(_resource, GetID(), "a resource"), _value);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUT_OUTPUT_INDEX, canvas);
}

void SetResourceValueNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_resource", _resource);
    _value = reader.Optional<int32_t>("_value", 0);
}

} // namespace quelvar
