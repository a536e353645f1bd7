/*
 * Carries out the end-game steps of a graph: ending the game, storing summaries, choosing whose
 * slide is shown and putting text on the end view. LoadFields takes the authored values from the
 * asset, and Execute pulls the inputs, makes the change and continues the flow. The setter nodes
 * share the Execute of EndingGraphSetterNode, which finds the run's end-game data and passes it to
 * the Apply of the derived class.
 */
#include "nodes/endgame/EndGameNodes.h"

#include "graph/errors/GraphExceptions.h"
#include "nodes/crew/CrewAccess.h"
#include "nodes/crew/TextVariables.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/EndGameManager.h"
#include "outcomes/endgame/EndGameTexts.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"
#include "station/endgame/EndOfGameViewManager.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/events/EventContentData.h"
#include "survival/items/IItem.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

// A missing manager becomes an exception that names the asking node, so callers can use the
// reference without a check of their own.
EndGameManager& Manager(std::string_view nodeId) {
    auto* manager = EndGameManager::Get();
    if (!manager) throw MissingValueException(nodeId, "an end-game manager in the scene");
    return *manager;
}

} // namespace

void EndGameNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    // The authored field is itself the target of the read, so a value taken from the input stays
    // in the node after the run.
    GetInputValue(Input(RESULT_INPUT_INDEX), _result, canvas);
    auto& manager = Manager(GetID());
    // The authored flag has the opposite sense: true turns the captain check off. It is passed on
    // first so that the setting is in place when EndGame runs.
    manager.SetCheckCaptainStatusForEndgameCondition(!_ignoreDeadCaptainCheck);
    manager.EndGame(_result);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void EndGameNode::LoadFields(platform::AssetReader& reader) {
    _result = reader.Optional<bool>("_result");
    _ignoreDeadCaptainCheck = reader.Optional<bool>("_ignoreDeadCaptainCheck");
}

void EndGameNode::CopyAuthoredFields(const Node& from) {
    const auto& node = static_cast<const EndGameNode&>(from);
    _result = node._result;
    _ignoreDeadCaptainCheck = node._ignoreDeadCaptainCheck;
}

void EndingGraphSetterNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    // A scene without end-game data skips the change and still continues the flow, whereas a
    // missing manager throws.
    if (auto* data = Manager(GetID()).GetEndGameData()) Apply(data->RuntimeData());
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void EndingGraphSetterNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_endGameCanvas", _endGameCanvas);
}

void EndingGraphSetterNode::OnNodeValidate() {
    // A node without ports is passed over, since Input(0) and the output looked at below would not
    // exist.
    if (Inputs().empty() || Outputs().empty()) return;
    // A node that nothing leads to earns only a warning, while a loose output is an error because
    // Execute requires its flow outputs to be connected.
    if (!Input(0).IsConnected())
        LogMessage(fmt::format("No flow input connected to {0}", Title()), EMessageType::WARNING);
    if (!Output(OUTPUT_OUT_INDEX).IsConnected())
        LogMessage(fmt::format("Flow output not connected in {0}", Title()), EMessageType::ERROR);
}

void EndingGraphSetterNode::CopyAuthoredFields(const Node& from) {
    _endGameCanvas = static_cast<const EndingGraphSetterNode&>(from)._endGameCanvas;
}

void SetSessionSummaryNode::Apply(EndGameRuntimeData& data) {
    platform::Log::Info("Setting session summary");
    data.SessionSummary = _endGameCanvas;
}

void SetAdditionalSummaryNode::Apply(EndGameRuntimeData& data) {
    // Canvas and order are replaced together, so a later node overrides an earlier summary instead
    // of adding a second one.
    data.AdditionalEndingSummary = _endGameCanvas;
    data.AdditionalEndingSummaryOrder = _key;
}

void SetAdditionalSummaryNode::LoadFields(platform::AssetReader& reader) {
    EndingGraphSetterNode::LoadFields(reader);
    // A missing key counts as AfterMainQuest. The range is tested on the plain number before the
    // cast, so 3 is stored, while 0 or 4 is reported and _key keeps its value.
    const auto key =
        reader.Optional<int32_t>("_key", static_cast<int32_t>(EAdditionalSummaryOrder::AfterMainQuest));
    if (key < static_cast<int32_t>(EAdditionalSummaryOrder::AfterMainQuest) ||
        key > static_cast<int32_t>(EAdditionalSummaryOrder::AfterCaptainSlide)) {
        reader.Error("_key", "must be 1 (AfterMainQuest), 2 (AfterCharacterSlides) or 3 (AfterCaptainSlide)");
        return;
    }
    _key = static_cast<EAdditionalSummaryOrder>(key);
}

void SetAdditionalSummaryNode::CopyAuthoredFields(const Node& from) {
    // This override hides the base version, so without the call the copy would lack its canvas.
    EndingGraphSetterNode::CopyAuthoredFields(from);
    _key = static_cast<const SetAdditionalSummaryNode&>(from)._key;
}

void SetDisplaysSlideInEndingNode::Execute(NodeCanvas& canvas) {
    // The three inputs are pulled whichever branch follows. A null character is accepted when
    // forAll is true, because only the single-character branch uses it.
    auto* character = GetInputValue<Character*>(Input(CHARACTER_INPUT_INDEX), canvas);
    const bool value = GetInputValue<bool>(Input(VALUE_INPUT_INDEX), canvas);
    const bool forAll = GetInputValue<bool>(Input(SET_FOR_ALL_INPUT_INDEX), canvas);
    if (forAll) {
        for (auto* member : CrewInPlay(GetID()).CharactersInGame())
            member->RuntimeData().SetShowsEndOfGameSlide(value);
    } else {
        if (!character) throw MissingValueException(GetID(), "a character");
        character->RuntimeData().SetShowsEndOfGameSlide(value);
    }
    // The slide flags are already written at this point; the other Execute methods here make this
    // check first.
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void SetEndGameTextNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    const auto term = GetInputValue<platform::LocalizedString>(Input(TEXT_INPUT_INDEX), canvas);
    if (!_endgameText) throw MissingValueException(GetID(), "a dynamic end-game text");
    // The term is stored in the referenced text object, not in the node.
    _endgameText->SetRuntimeValue(term);
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void SetEndGameTextNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_endgameText", _endgameText);
}

void DisplayEndGameTextNode::Execute(NodeCanvas& canvas) {
    CheckAreAllFlowOutputsConnected();
    auto term = GetInputValue<platform::LocalizedString>(Input(TEXT_INPUT_INDEX), canvas);
    auto* character = GetInputValue<Character*>(Input(CHARACTER_INPUT_INDEX), canvas);
    auto* item = GetInputValue<IItem*>(Input(ITEM_INPUT_INDEX), canvas);
    // The record is a local that gathers term, character, item and variables for
    // GetTranslatedText, so all of them must be set before that call.
    auto record = EventContentData::Line(EEventContentType::TEXT, std::move(term));
    record.ContentCharacter = character;
    record.Item = item;
    // An unconnected variable input throws here, before anything reaches the view. With no inputs
    // from OFFSET on, both lists stay absent.
    auto variables = ReadTextVariables(*this, OFFSET, canvas);
    record.LocalVariablesInts = std::move(variables.Ints);
    record.LocalStringVariables = std::move(variables.Strings);
    if (!_textId) throw MissingValueException(GetID(), "an end-game text id");
    auto* view = EndOfGameViewManager::Get();
    if (!view) throw MissingValueException(GetID(), "an end-of-game view in the scene");
    view->DisplayText(*_textId, record.GetTranslatedText());
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void DisplayEndGameTextNode::LoadFields(platform::AssetReader& reader) {
    reader.Reference("_textId", _textId);
    _counter = reader.Optional<int32_t>("_counter");
    // The authoring tool's display flags.
    reader.Field("_showTextId");
    reader.Field("_showCharacter");
    reader.Field("_showItem");
}

} // namespace quelvar
