/*
 * Nodes that choose which visual a prop shows, and one that asks what is chosen. Show, Hide and
 * the crew node write the visual to display into the prop's runtime data, where a null visual
 * means nothing is shown; the query node reads that same value back. Hide All goes through the
 * scene's VisualsManager instead. Each Layout() lists the ports in the order that the input and
 * output index constants count them.
 */
#include "nodes/visuals/VisualNodes.h"

#include "core/base/TooltipTerm.h"
#include "core/sound/SoundSlot.h"
#include "graph/authoring/NodeLayout.h"
#include "graph/errors/Require.h"
#include "graph/runtime/SceneService.h"
#include "nodes/crew/CrewAccess.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "station/visuals/VisualId.h"
#include "station/visuals/VisualsData.h"
#include "station/visuals/VisualsManager.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"

namespace quelvar {

namespace {

using namespace ports;

constexpr float WIDTH = 200;
constexpr float HEIGHT = 100;
constexpr std::string_view VISUALS_DATA = "visuals data";

// False for an empty term, a term the localization does not know and one whose text is empty. The
// empty term is settled first, without a lookup.
bool HasTranslation(const platform::LocalizedString& term) {
    if (term.Term.empty()) return false;
    const auto text = platform::Localization::Instance().GetTranslation(term.Term);
    return text && !text->empty();
}

} // namespace

void ShowVisualNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(VISUALS_DATA_INPUT_INDEX), _visualsData, canvas);
    GetInputValue(Input(VISUAL_ID_INPUT_INDEX), _visualId, canvas);
    GetInputValue(Input(SOUND_EVENT_INPUT_INDEX), _soundEvent, canvas);
    GetInputValue(Input(TERM_INPUT_INDEX), _term, canvas);
    auto& data = Require(_visualsData, GetID(), VISUALS_DATA);
    // With no visual id set or pulled this stores null, which is just what the hide node does.
    data.RuntimeData().SetVisualToDisplay(_visualId);
    // An empty sound event means "leave the sound alone": the slot keeps the name it had. A prop
    // without a slot is still shown.
    if (auto* slot = data.StaticData().SoundSlot(); slot && !_soundEvent.empty())
        slot->SetSoundEventName(_soundEvent);
    // A term without a translation would leave the tooltip with no text to show, so the earlier
    // term stays in place.
    if (auto* tooltip = data.StaticData().TooltipTerm(); tooltip && HasTranslation(_term))
        tooltip->SetTerm(_term);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void ShowVisualNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_visualsData", _visualsData);
    reader.Reference("_visualId", _visualId);
    _soundEvent = reader.Optional<std::string>("_soundEvent");
    _term = reader.Optional<platform::LocalizedString>("_term");
}

// The layout is built on the first call and shared by all nodes of this class; being static, it
// keeps the returned pointer valid. The flow port "In" takes input 0, which is why the visual data
// is input 1 and the tooltip term input 4.
const NodeLayout* ShowVisualNode::Layout() const {
    static const NodeLayout layout{"Show visual",
                                   WIDTH,
                                   HEIGHT,
                                   {MultiIn("In", "Flow"), In("Visual Data", "VisualsData"),
                                    In("Visual Id to display", "VisualId"),
                                    In("Sound event to play on click", "String"),
                                    In("Term to display in tooltip", "LocalizedString"), Out("Out", "Flow")}};
    return &layout;
}

// The cast is unchecked, so the caller must pass a node of this same class. The pointers are
// copied as they are: both nodes then refer to the same prop and visual, while the sound event and
// term are copies of their own.
void ShowVisualNode::CopyAuthoredFields(const Node& from) {
    const auto& other = static_cast<const ShowVisualNode&>(from);
    _visualsData = other._visualsData;
    _visualId = other._visualId;
    _soundEvent = other._soundEvent;
    _term = other._term;
}

void HideVisualNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(VISUALS_INPUT_INDEX), _visuals, canvas);
    // Clears only the choice of visual; a sound event or tooltip term set earlier by the show node
    // stays on the prop.
    Require(_visuals, GetID(), VISUALS_DATA).RuntimeData().SetVisualToDisplay(nullptr);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void HideVisualNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_visuals", _visuals);
}

const NodeLayout* HideVisualNode::Layout() const {
    static const NodeLayout layout{"Hide visual",
                                   WIDTH,
                                   HEIGHT,
                                   {MultiIn("In", "Flow"), In("Visual", "VisualsData"), Out("Out", "Flow")}};
    return &layout;
}

void HideVisualNode::CopyAuthoredFields(const Node& from) {
    _visuals = static_cast<const HideVisualNode&>(from)._visuals;
}

void HideAllVisualsNode::Execute(NodeCanvas& canvas) {
    auto* manager = VisualsManager::Instance();
    // Checked before use because the manager belongs to the scene and Instance() may give null.
    if (!manager) ThrowSceneServiceMissing("VisualsManager", GetID());
    manager->HideAllVisuals();
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

const NodeLayout* HideAllVisualsNode::Layout() const {
    static const NodeLayout layout{
        "Hide all visuals", WIDTH, HEIGHT, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

// Goes through the crew in play and, for each member alive and not missing, through all entries.
// There is no break after a match, so a character listed twice with two props gets both shown; if
// both entries name the same prop, the later one wins.
void ShowAllLiveCharacterVisualsNode::Execute(NodeCanvas& canvas) {
    for (const auto* member : CrewInPlay(GetID()).CharactersInGame()) {
        const auto& state = member->RuntimeData();
        if (!state.IsAlive() || state.IsMissing()) continue;
        for (const auto& entry : _characterVisuals) {
            // Matches by id, so the entry's character need not be the same object as the crew
            // member. Entries without a character are skipped.
            if (!entry.Character || entry.Character->ID() != member->ID()) continue;
            // The prop is required only once an entry matches, so an entry without one does no
            // harm while its character is dead, missing or not in play.
            Require(entry.VisualsData, GetID(), VISUALS_DATA)
                .RuntimeData()
                .SetVisualToDisplay(entry.VisualsId);
        }
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void ShowAllLiveCharacterVisualsNode::LoadFields(platform::AssetReader& reader) {
    const auto entries = reader.NestedList("_characterVisuals");
    // Sized in full before the loop, with blank entries, so the fields handed to Reference are not
    // moved while later entries are read. Loading again also drops the old entries.
    _characterVisuals.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i]->Reference("Character", _characterVisuals[i].Character);
        entries[i]->Reference("VisualsData", _characterVisuals[i].VisualsData);
        entries[i]->Reference("VisualsId", _characterVisuals[i].VisualsId);
    }
}

const NodeLayout* ShowAllLiveCharacterVisualsNode::Layout() const {
    static const NodeLayout layout{
        "Show Live Characters Visuals Node", WIDTH, HEIGHT, {MultiIn("In", "Flow"), Out("Out", "Flow")}};
    return &layout;
}

void ShowAllLiveCharacterVisualsNode::CopyAuthoredFields(const Node& from) {
    _characterVisuals = static_cast<const ShowAllLiveCharacterVisualsNode&>(from)._characterVisuals;
}

NodeValue IsVisualShownNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != IS_SHOWN_OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    GetInputValue(Input(VISUALS_DATA_INPUT_INDEX), _visualsData, canvas);
    GetInputValue(Input(VISUAL_ID_INPUT_INDEX), _visualId, canvas);
    const auto* shown = Require(_visualsData, GetID(), VISUALS_DATA).RuntimeData().VisualToDisplay();
    // With an id the prop must show exactly that visual; without one, any visual will do. If the
    // prop shows A, asking for B gives false, and asking with no id gives true.
    return NodeValue(_visualId ? shown == _visualId : shown != nullptr);
}

void IsVisualShownNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_visualsData", _visualsData);
    reader.Reference("_visualId", _visualId);
}

// There is no flow port here, so the value inputs start at 0, unlike in the show and hide nodes.
const NodeLayout* IsVisualShownNode::Layout() const {
    static const NodeLayout layout{
        "Is visual shown",
        WIDTH,
        HEIGHT,
        {In("Visual Data", "VisualsData"), In("Visual Id", "VisualId"), Out("Is Shown", "Bool")}};
    return &layout;
}

void IsVisualShownNode::CopyAuthoredFields(const Node& from) {
    const auto& other = static_cast<const IsVisualShownNode&>(from);
    _visualsData = other._visualsData;
    _visualId = other._visualId;
}

} // namespace quelvar
