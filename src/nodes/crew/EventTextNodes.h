#pragma once

#include "graph/events/MessageNode.h"
#include "survival/events/EventContentData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class Character;
class IItem;

// A localised text with a crew member, an item and numbered variables (the
// inputs from OFFSET on) for its placeholders. Kind TEXT shows in the view of
// the graph's phase and names the expedition's crew member when its text asks
// for one; kind TOP_TEXT goes to the window's top text area.
class EventTextNode : public MessageNode {
public:
    static constexpr int32_t FLOW_INPUT_INDEX = 0;
    static constexpr int32_t TERM_INPUT_INDEX = 1;
    static constexpr int32_t CHARACTER_INPUT_INDEX = 2;
    static constexpr int32_t ITEM_INPUT_INDEX = 3;
    static constexpr int32_t OFFSET = 4;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;
    static constexpr std::string_view EXPEDITION_MARK = "EXPEDITION";

    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

    // Authoring: one more "Var n" parameter input, or one fewer (never a fixed input).
    void AddNewVariable() { AddVariableInput(_counter); }
    void RemoveVariable() { RemoveVariableInput(_counter, OFFSET); }
    int32_t Counter() const { return _counter; }

protected:
    explicit EventTextNode(EEventContentType kind) : _kind(kind) {}
    // The copy takes the text, the crew member and the item; not the variable inputs.
    void CopyAuthoredFields(const Node& from) final;

private:
    EEventContentType _kind;
    platform::LocalizedString _text;
    Character* _character = nullptr;
    IItem* _item = nullptr;
    // The number the next variable input is named after.
    int32_t _counter = 0;
};

class DisplayTextNode final : public EventTextNode {
public:
    static constexpr std::string_view ID = "DisplayTextNode";
    DisplayTextNode() : EventTextNode(EEventContentType::TEXT) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

class DisplayTopTextNode final : public EventTextNode {
public:
    static constexpr std::string_view ID = "DisplayTopTextNode";
    DisplayTopTextNode() : EventTextNode(EEventContentType::TOP_TEXT) {}
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
};

// A text shown as written, not looked up as a term.
class DisplayPureTextNode final : public MessageNode {
public:
    static constexpr std::string_view ID = "EE_DisplayPureTextNode";
    static constexpr int32_t TERM_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    std::string _text;
};

// The authored picture, placed as authored.
class DisplaySpriteNode final : public EventNode {
protected:
    // These kinds check nothing, not even an open "In".
    void OnNodeValidate() override {}
    void CopyAuthoredFields(const Node& from) override;

public:
    static constexpr std::string_view ID = "displaySpriteNode";
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    std::string _sprite;
    ESpriteAlign _spriteAlign = ESpriteAlign::CENTER;
};

} // namespace quelvar
