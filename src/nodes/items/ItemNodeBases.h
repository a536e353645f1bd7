#pragma once

#include "graph/errors/Require.h"
#include "nodes/world/ResourceNodes.h"
#include "platform/assets/AssetReader.h"
#include "survival/items/Item.h"

#include <cstdint>

namespace quelvar {

// A value node over the item on input 0, of kind Kind (another kind on a
// connected input fails the pull): the output index is tested first, then the
// inputs are read in port order.
template <typename Kind> class ItemValueNode : public ResourceNode {
public:
    static constexpr int32_t ITEM_INPUT_INDEX = 0;
    static constexpr int32_t VALUE_OUTPUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final {
        if (outputIndex != VALUE_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
        GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
        ReadSettings(canvas);
        return Answer(Require(_item, GetID(), "an item"));
    }
    void LoadFields(platform::AssetReader& reader) override { reader.Reference("_item", _item); }

protected:
    // The inputs after "Item".
    virtual void ReadSettings(NodeCanvas&) {}
    virtual NodeValue Answer(Kind& item) const = 0;

private:
    Kind* _item = nullptr;
};

// A flow node over the item on input 1, of kind Kind: it reads its inputs in
// port order, acts, then checks "Out", so the change stands when "Out" is open.
template <typename Kind> class ItemActionNode : public ResourceNode {
public:
    static constexpr int32_t ITEM_INPUT_INDEX = 1;
    static constexpr int32_t SETTING_INPUT_INDEX = 2;
    static constexpr int32_t OUT_OUTPUT_INDEX = 0;

    void Execute(NodeCanvas& canvas) final {
        GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
        ReadSettings(canvas);
        Act(Require(_item, GetID(), "an item"), canvas);
        CheckAreAllFlowOutputsConnected();
        ContinueFlow(OUT_OUTPUT_INDEX, canvas);
    }
    void LoadFields(platform::AssetReader& reader) override { reader.Reference("_item", _item); }

protected:
    // The inputs after "Item".
    virtual void ReadSettings(NodeCanvas&) {}
    virtual void Act(Kind& item, NodeCanvas& canvas) = 0;

private:
    Kind* _item = nullptr;
};

} // namespace quelvar
