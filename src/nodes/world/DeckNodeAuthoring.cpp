/*
 * Holds the authoring side of the deck nodes: their port layouts, the check that a deck is given,
 * and the copying of the authored deck. Each layout is a static built on first use and shared by
 * all nodes of its kind.
 */
#include "graph/authoring/NodeLayout.h"
#include "nodes/world/DeckNodes.h"

#include <fmt/format.h>

#include <algorithm>

namespace quelvar {

namespace {

using namespace ports;

// The kinds give no size; one that fits the title and two ports.
constexpr float WIDTH = 200;
constexpr float HEIGHT = 100;

// "Deck" comes second among the inputs, which makes it index 1, as DeckSwitchNode expects.
NodeLayout SwitchLayout(std::string_view title) {
    return {title, WIDTH, HEIGHT, {MultiIn("In", "Flow"), In("Deck", "Deck"), Out("Out", "Flow")}};
}

} // namespace

void DeckNode::OnNodeValidate() {
    EventNode::OnNodeValidate();
    const auto& inputs = Inputs();
    // Found by name because the index varies: "Deck" is input 1 on the switch nodes but input 0 on
    // the query nodes.
    const bool connected = std::any_of(inputs.begin(), inputs.end(), [](const NodeInput* input) {
        return input->Name() == "Deck" && input->IsConnected();
    });
    // Either source is enough. A missing deck is only logged here; the exception comes from
    // ReadDeck when the node is used.
    if (!connected && !_deck) {
        LogMessage(fmt::format(fmt::runtime(DECKS_NULL_OR_NOT_CONNECTED_ERROR), GetID()),
                   EMessageType::ERROR);
    }
}

void DeckNode::CopyAuthoredFields(const Node& from) {
    _deck = static_cast<const DeckNode&>(from)._deck;
}

const NodeLayout* ActivateDeckNode::Layout() const {
    static const NodeLayout layout = SwitchLayout("Activate Deck");
    return &layout;
}

const NodeLayout* DeactivateDeckNode::Layout() const {
    static const NodeLayout layout = SwitchLayout("Deactivate Deck");
    return &layout;
}

const NodeLayout* IsDeckActiveNode::Layout() const {
    static const NodeLayout layout{
        "Is Deck Active", WIDTH, HEIGHT, {In("Deck", "Deck"), Out("Is Active", "Bool")}};
    return &layout;
}

const NodeLayout* GetRandomEventFromDeckNode::Layout() const {
    static const NodeLayout layout{
        "Get Random Event From Deck Node", WIDTH, HEIGHT, {In("Deck", "Deck"), Out("Event", "QuelvarEvent")}};
    return &layout;
}

} // namespace quelvar
