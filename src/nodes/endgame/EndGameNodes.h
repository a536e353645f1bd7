#pragma once

#include "graph/events/EventNode.h"
#include "graph/events/EventNodeKinds.h"
#include "outcomes/endgame/EndGameData.h"

#include <cstdint>
#include <string_view>

namespace quelvar {

class DynamicEndGameText;
class EndGameCanvas;
class EndGameTextId;

// Ends the run as won or lost; optionally turns the nightly captain check off.
class EndGameNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EE_EndGameNode";
    static constexpr int32_t RESULT_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    bool _result = false;
    bool _ignoreDeadCaptainCheck = false;
};

// Puts its authored ending graph into one slot of the end-game data; without
// end-game data it changes nothing and goes on.
class EndingGraphSetterNode : public EventNode {
public:
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    // The title the authoring checks name the node by.
    virtual std::string_view Title() const = 0;
    virtual void Apply(EndGameRuntimeData& data) = 0;
    void OnNodeValidate() override;
    void CopyAuthoredFields(const Node& from) override;

    EndGameCanvas* _endGameCanvas = nullptr;
};

class SetQuestSummaryNode final : public EndingGraphSetterNode {
public:
    static constexpr std::string_view ID = "EE_setQuestSummaryNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    std::string_view Title() const override { return "Set quest summary"; }
    void Apply(EndGameRuntimeData& data) override { data.MainQuestSummary = _endGameCanvas; }
};

class SetSessionSummaryNode final : public EndingGraphSetterNode {
public:
    static constexpr std::string_view ID = "EE_setSessionSummaryNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    std::string_view Title() const override { return "Set session summary"; }
    void Apply(EndGameRuntimeData& data) override;
};

class SetCaptainsFateNode final : public EndingGraphSetterNode {
public:
    static constexpr std::string_view ID = "EE_setCaptainsFateNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;

private:
    std::string_view Title() const override { return "Set captains fate"; }
    void Apply(EndGameRuntimeData& data) override { data.CaptainsFate = _endGameCanvas; }
};

class SetAdditionalSummaryNode final : public EndingGraphSetterNode {
public:
    static constexpr std::string_view ID = "EE_setAdditionalSummaryNode";
    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void LoadFields(platform::AssetReader& reader) override;

protected:
    void CopyAuthoredFields(const Node& from) override;

private:
    std::string_view Title() const override { return "Set additional summary"; }
    void Apply(EndGameRuntimeData& data) override;

    EAdditionalSummaryOrder _key = EAdditionalSummaryOrder::AfterMainQuest;
};

// Sets whether crew members get their own ending slide.
class SetDisplaysSlideInEndingNode final : public CharacterNode {
public:
    static constexpr std::string_view ID = "setDisplaysSlideInEndingNode";
    static constexpr int32_t CHARACTER_INPUT_INDEX = 1;
    static constexpr int32_t VALUE_INPUT_INDEX = 2;
    static constexpr int32_t SET_FOR_ALL_INPUT_INDEX = 3;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
};

// Changes the runtime term of a dynamic end-game text.
class SetEndGameTextNode final : public EventNode {
public:
    static constexpr std::string_view ID = "EGC_SetEndGameText";
    static constexpr int32_t TEXT_INPUT_INDEX = 1;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

private:
    DynamicEndGameText* _endgameText = nullptr;
};

// Writes a translated text, with its crew member, item and variables, into
// one text slot of the end-of-game scene.
class DisplayEndGameTextNode final : public QuelvarNode {
public:
    static constexpr std::string_view ID = "EGC_DisplayEndGameText";
    static constexpr int32_t FLOW_INPUT_INDEX = 0;
    static constexpr int32_t TEXT_INPUT_INDEX = 1;
    static constexpr int32_t CHARACTER_INPUT_INDEX = 2;
    static constexpr int32_t ITEM_INPUT_INDEX = 3;
    static constexpr int32_t OFFSET = 4;
    static constexpr int32_t OUTPUT_OUT_INDEX = 0;

    std::string_view GetID() const override { return ID; }
    const NodeLayout* Layout() const override;
    void Execute(NodeCanvas& canvas) override;
    void LoadFields(platform::AssetReader& reader) override;

    // Authoring: one more "Var n" parameter input, or one fewer (never a fixed input).
    void AddNewVariable() { AddVariableInput(_counter); }
    void RemoveVariable() { RemoveVariableInput(_counter, OFFSET); }
    int32_t Counter() const { return _counter; }

private:
    EndGameTextId* _textId = nullptr;
    // The number the next variable input is named after.
    int32_t _counter = 0;
};

} // namespace quelvar
