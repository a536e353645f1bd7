/*
 * Runs the caption, landing and tooltip nodes. Execute pulls the inputs over the authored fields,
 * writes the result into state owned elsewhere, and continues through "Out". The caption and
 * landing nodes reach their targets through the end of day manager's settings, the tag filter
 * through the tooltip tag manager, and the term node through the term it refers to. Targets pass
 * through Require with the node's ID, except a missing tag or tag data, which the filter skips.
 */
#include "nodes/world/CaptionAndTooltipNodes.h"

#include "core/base/TooltipTerm.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "frontend/tooltips/TooltipTagManager.h"
#include "graph/authoring/NodeLayout.h"
#include "graph/errors/Require.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetReader.h"
#include "survival/daycycle/EndOfDayManager.h"
#include "survival/daycycle/SurvivalData.h"

namespace quelvar {

namespace {

using namespace ports;

// Shared by all the layouts in this file, so a change here resizes every node kind in it.
constexpr float WIDTH = 200;
constexpr float HEIGHT = 100;

// Looked up at each run and not kept in the node, so a node does not depend on the manager
// existing when its fields are loaded.
const EndOfDayManagerSettings& DayCycle(std::string_view nodeId) {
    return Require(EndOfDayManager::Instance(), nodeId, "end of day manager").Settings();
}

// A template because the caption variables hold different value types: localized text, a key or a
// flag. They share one label in the error, so it names the node but not which variable is missing.
template <typename Variable> Variable& CaptionVariable(Variable* variable, std::string_view nodeId) {
    return Require(variable, nodeId, "day caption variable");
}

} // namespace

// Both variables are written on each run, so a node with the flag off also clears a flag that an
// earlier node turned on.
void SetDayTitleNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(TITLE_INPUT_INDEX), _valueToSet, canvas);
    GetInputValue(Input(REPLACE_INPUT_INDEX), _dayTitleReplacesDayNumber, canvas);
    const auto& dayCycle = DayCycle(GetID());
    CaptionVariable(dayCycle.DayTitleVariable, GetID()).Value = _valueToSet;
    CaptionVariable(dayCycle.DayTitleReplacesDayNumberVariable, GetID()).Value = _dayTitleReplacesDayNumber;
    // The outputs are checked after the write, so the new caption values are already in place if
    // this check fails.
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void SetDayTitleNode::LoadFields(platform::AssetReader& reader) {
    _valueToSet = reader.Optional<platform::LocalizedString>("_valueToSet");
    _dayTitleReplacesDayNumber = reader.Optional<bool>("_dayTitleReplacesDayNumber", false);
}

const NodeLayout* SetDayTitleNode::Layout() const {
    // Built on the first call and then shared by all nodes of this kind, so the returned pointer
    // stays valid. Port order must match the index constants: counting inputs from 0, "In" is 0,
    // "Title" 1 and "Replace day title" 2, while "Out" is output 0.
    static const NodeLayout layout{"Set day title",
                                   WIDTH,
                                   HEIGHT,
                                   {MultiIn("In", "Flow"), In("Title", "LocalizedString"),
                                    In("Replace day title", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

// The cast is unchecked, so the caller must pass a node of this same kind.
void SetDayTitleNode::CopyAuthoredFields(const Node& from) {
    const auto& other = static_cast<const SetDayTitleNode&>(from);
    _valueToSet = other._valueToSet;
    _dayTitleReplacesDayNumber = other._dayTitleReplacesDayNumber;
}

void SetCustomDayNumberStringNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(CUSTOM_STRING_INPUT_INDEX), _valueToSet, canvas);
    const auto& dayCycle = DayCycle(GetID());
    // The key, not its text: the caption translates it in the language of that day.
    CaptionVariable(dayCycle.CustomDayNumberStringVariable, GetID()).Value = _valueToSet.Term;
    // Set together with the string on every run, even if the key is empty. This node has no way to
    // set the flag back to false.
    CaptionVariable(dayCycle.CustomDayNumberStringSetVariable, GetID()).Value = true;
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void SetCustomDayNumberStringNode::LoadFields(platform::AssetReader& reader) {
    _valueToSet = reader.Optional<platform::LocalizedString>("_valueToSet");
}

const NodeLayout* SetCustomDayNumberStringNode::Layout() const {
    static const NodeLayout layout{
        "Set custom day number string",
        WIDTH,
        HEIGHT,
        {MultiIn("In", "Flow"), In("Custom string", "LocalizedString"), Out("Out", "Flow")}};
    return &layout;
}

void SetCustomDayNumberStringNode::CopyAuthoredFields(const Node& from) {
    _valueToSet = static_cast<const SetCustomDayNumberStringNode&>(from)._valueToSet;
}

void SetPlanetLandingAnimationNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(SHOW_ANIMATION_INPUT_INDEX), _showAnimation, canvas);
    // The stored flag is the opposite of the input: showing the animation (true) stores
    // LandedOnPlanet as false, and hiding it stores true.
    Require(DayCycle(GetID()).Data, GetID(), "survival data").LandedOnPlanet = !_showAnimation;
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void SetPlanetLandingAnimationNode::LoadFields(platform::AssetReader& reader) {
    // A node without the authored field asks for the animation, in line with the member's own
    // default.
    _showAnimation = reader.Optional<bool>("_showAnimation", true);
}

const NodeLayout* SetPlanetLandingAnimationNode::Layout() const {
    static const NodeLayout layout{"Set Planet Landing Animation",
                                   WIDTH,
                                   HEIGHT,
                                   {In("In", "Flow"), In("Show Animation", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

void SetPlanetLandingAnimationNode::CopyAuthoredFields(const Node& from) {
    _showAnimation = static_cast<const SetPlanetLandingAnimationNode&>(from)._showAnimation;
}

// The term can come from input 1 or the authored reference, and one of them must give it: a null
// term goes to Require, unlike a null tag in FilterTooltipTagNode.
void SetTooltipTermNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(TOOLTIP_TERM_INPUT_INDEX), _tooltipTerm, canvas);
    GetInputValue(Input(VALUE_INPUT_INDEX), _valueToSet, canvas);
    Require(_tooltipTerm, GetID(), "tooltip term").SetTerm(_valueToSet);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void SetTooltipTermNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_tooltipTerm", _tooltipTerm);
    _valueToSet = reader.Optional<platform::LocalizedString>("_valueToSet");
}

const NodeLayout* SetTooltipTermNode::Layout() const {
    static const NodeLayout layout{"Set tooltip term",
                                   WIDTH,
                                   HEIGHT,
                                   {MultiIn("In", "Flow"), In("Tooltip term", "TooltipTerm"),
                                    In("Value to set", "LocalizedString"), Out("Out", "Flow")}};
    return &layout;
}

// The term is copied as a pointer, so both nodes change the same term, while the value to set is
// copied into this node.
void SetTooltipTermNode::CopyAuthoredFields(const Node& from) {
    const auto& other = static_cast<const SetTooltipTermNode&>(from);
    _tooltipTerm = other._tooltipTerm;
    _valueToSet = other._valueToSet;
}

void FilterTooltipTagNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(TOOLTIP_TAG_INPUT_INDEX), _tooltipTag, canvas);
    GetInputValue(Input(FILTER_INPUT_INDEX), _valueToSet, canvas);
    auto* tagData = Require(TooltipTagManager::Instance(), GetID(), "tooltip tag manager").TagData();
    // Acts only when the wanted state differs from the present one, so running the node twice with
    // true adds the tag once, and false on an unfiltered tag removes nothing. Without tag data or
    // a tag nothing changes, but the flow still continues.
    if (tagData && _tooltipTag && tagData->IsFiltered(*_tooltipTag) != _valueToSet) {
        if (_valueToSet)
            tagData->AddTag(_tooltipTag);
        else
            tagData->RemoveTag(_tooltipTag);
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void FilterTooltipTagNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_tooltipTag", _tooltipTag);
    // Without the authored field the node removes the tag from the filter, so its tooltips are no
    // longer filtered out by it.
    _valueToSet = reader.Optional<bool>("_valueToSet", false);
}

const NodeLayout* FilterTooltipTagNode::Layout() const {
    static const NodeLayout layout{"Filter tooltip tag",
                                   WIDTH,
                                   HEIGHT,
                                   {MultiIn("In", "Flow"), In("Tooltip tag", "TooltipTag"),
                                    In("Filter out tooltips with tag", "Bool"), Out("Out", "Flow")}};
    return &layout;
}

// Copies the tag reference, not the tag, so both nodes filter the same one.
void FilterTooltipTagNode::CopyAuthoredFields(const Node& from) {
    const auto& other = static_cast<const FilterTooltipTagNode&>(from);
    _tooltipTag = other._tooltipTag;
    _valueToSet = other._valueToSet;
}

} // namespace quelvar
