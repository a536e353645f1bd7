/*
 * Declares the nodes with fields that serve two purposes: LoadFields or CopyAuthoredFields fills
 * them with authored values, and Execute lets the inputs overwrite them before use. Values pulled
 * during a run therefore stay in the node. The value inputs are numbered from 1 because input 0 is
 * the flow port.
 */
#pragma once

#include "graph/events/EventNodeKinds.h"
#include "platform/l10n/LocalizedString.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

// Forward declarations are enough here because the nodes hold only pointers to these types.
class TooltipTag;
class TooltipTerm;

// Nodes that set what the next day caption says, whether the next landing plays, which term a
// tooltip shows and which tooltips are hidden. They only write state read later.

class SetDayTitleNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_setDayTitleNode";
    // These indices must follow the order of the input ports in Layout; reordering the ports there
    // would make Execute read the wrong input.
    static constexpr int32_t TITLE_INPUT_INDEX = 1;
    static constexpr int32_t REPLACE_INPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    platform::LocalizedString _valueToSet;
    bool _dayTitleReplacesDayNumber = false;
};

class SetCustomDayNumberStringNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_setCustomDayNumberStringNode";
    static constexpr int32_t CUSTOM_STRING_INPUT_INDEX = 1;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    // Held as a full localized string to fit the input port, although Execute passes on just its
    // Term.
    platform::LocalizedString _valueToSet;
};

// Not a flow node: it runs its successor without checking its outputs first.
class SetPlanetLandingAnimationNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "QE_SetPlanetLandingAnimationNode";
    // Declares its own flow indices, as its base is not the FlowNode that the other nodes here
    // use.
    static constexpr int32_t INPUT_IN_INDEX = 0;
    static constexpr int32_t SHOW_ANIMATION_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    // True stands for a landing still to be shown, which Execute stores as not yet landed.
    bool _showAnimation = true;
};

class SetTooltipTermNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_setTooltipTermNode";
    static constexpr int32_t TOOLTIP_TERM_INPUT_INDEX = 1;
    static constexpr int32_t VALUE_INPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    // Not owned: the node refers to a term and does not delete it. Execute needs it to be set by
    // then.
    TooltipTerm* _tooltipTerm = nullptr;
    platform::LocalizedString _valueToSet;
};

class FilterTooltipTagNode final : public FlowNode {
public:
    static constexpr std::string_view ID = "EE_filterTooltipTagNode";
    static constexpr int32_t TOOLTIP_TAG_INPUT_INDEX = 1;
    static constexpr int32_t FILTER_INPUT_INDEX = 2;

    std::string_view GetID() const override { return ID; }
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;
    const NodeLayout* Layout() const override;
    void CopyAuthoredFields(const Node& from) override;

private:
    // Not owned, and may stay null: the node then changes no filter and simply continues.
    TooltipTag* _tooltipTag = nullptr;
    // True adds the tag to the filtered ones, false takes it off.
    bool _valueToSet = false;
};

} // namespace quelvar
