/*
 * Splits parameter lookup into a base that does the work and two thin nodes that differ in the
 * list they search. The base owns the name, its loading and its copying, and its GetValue calls
 * the private Lookup of the subclass.
 */
#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quelvar {

class QuelvarEvent;

// Hands out the running event's first parameter of the name on input 0, from
// the character or the item list; every output index gives that value.
class EventParameterNode : public FunctionNode {
public:
    static constexpr int32_t NAME_INPUT_ID = 0;
    static constexpr int32_t VALUE_OUTPUT_ID = 0;
    static constexpr std::string_view NAME_INPUT_EMPTY_ERROR_MESSAGE =
        "Parameter Name property is not connected or it's value is an empty string.";
    static constexpr std::string_view NAME_INPUT_WRONG_ERROR_MESSAGE =
        "Specified parameter name doesn't exist in this QuelvarEvent.";

    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The name is the sole state of these nodes and the subclasses add none, so one final copy
    // serves both.
    void CopyAuthoredFields(const Node& from) final;

private:
    // Called by GetValue once the name is read and the event is known to exist; the result is
    // passed on unchanged.
    virtual NodeValue Lookup(const QuelvarEvent& event, std::string_view name) const = 0;

    // Loaded from the asset, and also the target that GetValue reads the name input into.
    std::string _name;
};

class GetCharacterParameterNode final : public EventParameterNode {
public:
    static constexpr std::string_view ID = "EE_GetCharacterParameterNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue Lookup(const QuelvarEvent& event, std::string_view name) const override;
};

class GetItemParameterNode final : public EventParameterNode {
public:
    static constexpr std::string_view ID = "EE_GetItemParameterNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    NodeValue Lookup(const QuelvarEvent& event, std::string_view name) const override;
};

} // namespace quelvar
