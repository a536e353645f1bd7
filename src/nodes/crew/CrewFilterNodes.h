#pragma once

#include "graph/events/EventNodeKinds.h"
#include "graph/values/NodeList.h"
#include "nodes/crew/CrewAccess.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quelvar {

class CharacterAttribute;

// Output 0 "Filtered": a new list of the characters of input 0 that the
// node's test keeps, in their order, repeats included. The list is read
// first, then input 1 into the authored field; no list fails, and so does a
// missing field as soon as there is an element to test.
template <typename Field> class CrewListFilterNode : public CharacterNode {
public:
    static constexpr int32_t CHARACTERS_INPUT_INDEX = 0;
    static constexpr int32_t FIELD_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) final {
        if (outputIndex != OUTPUT_OUT_INDEX) throw NodeOutputNotFoundException(outputIndex, GetID());
        auto filtered = std::make_shared<CharacterNodeList>();
        const auto list =
            GetInputValue<std::shared_ptr<CharacterNodeList>>(Input(CHARACTERS_INPUT_INDEX), canvas);
        GetInputValue(Input(FIELD_INPUT_INDEX), _field, canvas);
        for (Character* element : Require(list.get(), GetID(), "a list of characters").Elements) {
            if (Keeps(element)) filtered->Elements.push_back(element);
        }
        return filtered;
    }
    void LoadFields(platform::AssetReader& reader) final { reader.Reference(_fieldName, _field); }

protected:
    explicit CrewListFilterNode(std::string_view fieldName) : _fieldName(fieldName) {}

    virtual bool Keeps(Character* element) const = 0;

    Field* _field = nullptr;

private:
    std::string_view _fieldName;
};

// Drops the characters equal to "Filtered out character" (the same non-empty ID).
class FilterOutCharacterNode final : public CrewListFilterNode<Character> {
public:
    static constexpr std::string_view ID = "filterOutCharacterNode";

    FilterOutCharacterNode() : CrewListFilterNode("_character") {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    bool Keeps(Character* element) const override;
};

// Keeps the holders of the status (by its Id), or those without it.
class StatusFilterNode : public CrewListFilterNode<CharacterStatus> {
protected:
    explicit StatusFilterNode(bool keepHolders) : CrewListFilterNode("_status"), _keepHolders(keepHolders) {}

private:
    bool Keeps(Character* element) const final;

    bool _keepHolders;
};

class FilterOutWithStatusNode final : public StatusFilterNode {
public:
    static constexpr std::string_view ID = "filterOutWithStatusNode";

    FilterOutWithStatusNode() : StatusFilterNode(false) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class FilterOutWithoutStatusNode final : public StatusFilterNode {
public:
    static constexpr std::string_view ID = "filterOutWithoutStatusNode";

    FilterOutWithoutStatusNode() : StatusFilterNode(true) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// Output 0: a new list of the game's characters that are not in the crew in
// play (by identity; dead members are in play), in authored order.
class GetCharactersNotInGameNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "getCharactersNotInGameNode";
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0 "Weakest character": the live character of the list with the
// lowest value of the attribute, the earliest on a tie; with nobody alive, a
// uniform pick over the whole list. The attribute is read and tested first.
class GetCharacterWithLowestAttribute final : public CharacterNode {
public:
    static constexpr std::string_view ID = "EE_getCharacterWithLowestAttributeNode";
    static constexpr int32_t INPUT_CHARACTERLIST_INDEX = 0;
    static constexpr int32_t INPUT_ATTRIBUTE_INDEX = 1;
    static constexpr int32_t OUTPUT_CHARACTER_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    CharacterAttribute* _attribute = nullptr;
};

} // namespace quelvar
