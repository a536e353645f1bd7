#pragma once

#include "graph/events/EventNodeKinds.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class Deck;

// A node that works on the deck of its "Deck" input, or on the one authored on
// it while the input is not connected.
class DeckNode : public FunctionNode {
public:
    static constexpr const char* DECKS_NULL_OR_NOT_CONNECTED_ERROR =
        "Input Deck is null or not connected in {0}";

    void LoadFields(platform::AssetReader& reader) override;

protected:
    // A connected input's deck replaces the authored one; without a deck it fails naming the node.
    Deck& ReadDeck(int32_t deckInputIndex, NodeCanvas& canvas);

    // An error when neither the "Deck" input nor the authored deck gives one.
    void OnNodeValidate() override;
    void CopyAuthoredFields(const Node& from) override;

private:
    Deck* _deck = nullptr;
};

// Switches its deck on or off, then checks "Out" and continues through it.
class DeckSwitchNode : public DeckNode {
public:
    static constexpr int32_t INPUT_IN_INDEX = 0;
    static constexpr int32_t DECK_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void Execute(NodeCanvas& canvas) final;

protected:
    virtual bool Activates() const = 0;
};

class ActivateDeckNode final : public DeckSwitchNode {
public:
    static constexpr std::string_view ID = "EE_ActivateDeckNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool Activates() const override { return true; }
};

class DeactivateDeckNode final : public DeckSwitchNode {
public:
    static constexpr std::string_view ID = "EE_DeactivateDeckNode";

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

protected:
    bool Activates() const override { return false; }
};

// Output 0: whether the deck is on.
class IsDeckActiveNode final : public DeckNode {
public:
    static constexpr std::string_view ID = "EE_IsDeckActiveNode";
    static constexpr int32_t DECK_INPUT_INDEX = 0;
    static constexpr int32_t IS_ACTIVE_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

// Output 0: one event drawn from the deck at every pull. A deck that is off is
// switched on for the draw and off again, so its events are sorted as for a
// day's draw; the drawn event itself is left as it was.
class GetRandomEventFromDeckNode final : public DeckNode {
public:
    static constexpr std::string_view ID = "EE_GetRandomEventFromDeckNode";
    static constexpr const char* NO_EVENTS_AVAILABLE_ERROR = "Deck does not have any available events in {0}";
    static constexpr int32_t DECK_INPUT_INDEX = 0;
    static constexpr int32_t EVENT_OUTPUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    NodeValue GetValue(int32_t outputIndex, NodeCanvas& canvas) override;
};

} // namespace quelvar
