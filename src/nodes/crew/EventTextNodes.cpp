/*
 * Sends texts and pictures to the event display. An Execute here builds an EventContentData record
 * from its inputs or authored fields, hands it to the QuelvarEventManager with the canvas, then
 * checks the flow outputs and continues on output 0. The localised text node adds a character, an
 * item and variables, and its kind selects the manager call.
 */
#include "nodes/crew/EventTextNodes.h"

#include "graph/events/ExpeditionManagerService.h"
#include "nodes/crew/TextVariables.h"
#include "platform/assets/AssetReader.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "survival/crew/Character.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/items/IItem.h"

namespace quelvar {

namespace {

QuelvarEventManager& Manager(std::string_view operation) {
    return QuelvarEventManager::Get(operation);
}

// Null when there is no expedition service, so a text that asks for the expedition's character can
// still be shown without one.
Character* ExpeditionCharacter() {
    auto* expeditions = ExpeditionManagerService::Find();
    return expeditions ? expeditions->GetExpeditionCharacter() : nullptr;
}

} // namespace

void EventTextNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(TERM_INPUT_INDEX), _text, canvas);
    GetInputValue(Input(CHARACTER_INPUT_INDEX), _character, canvas);
    GetInputValue(Input(ITEM_INPUT_INDEX), _item, canvas);
    auto record = EventContentData::Line(_kind, _text);
    record.ContentCharacter = _character;
    record.Item = _item;
    // Variable inputs start at 4, right after the text, character and item inputs, so a new fixed
    // input would have to move OFFSET too.
    auto variables = ReadTextVariables(*this, OFFSET, canvas);
    record.LocalVariablesInts = std::move(variables.Ints);
    record.LocalStringVariables = std::move(variables.Strings);
    auto& manager = Manager("QuelvarEventManager.DisplayTextContent");
    if (_kind == EEventContentType::TOP_TEXT) {
        manager.DisplayTopTextContent(&canvas, record, false);
    } else {
        // The mark is searched for in the translated text, not in the term, so each translation
        // has to carry it; a term without a translation gets no expedition character.
        const auto translation = platform::Localization::Instance().GetTranslation(_text.Term);
        if (translation && translation->find(EXPEDITION_MARK) != std::string::npos)
            record.ExpeditionCharacter = ExpeditionCharacter();
        manager.DisplayTextContent(&canvas, record, false);
    }
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void EventTextNode::LoadFields(platform::AssetReader& reader) {
    _text = reader.Optional<platform::LocalizedString>("_text");
    reader.Reference("_character", _character);
    reader.Reference("_item", _item);
    _counter = reader.Optional<int32_t>("_counter");
}

// No translation is looked up here, so the expedition mark has no effect in a pure text.
void DisplayPureTextNode::Execute(NodeCanvas& canvas) {
    GetInputValue(Input(TERM_INPUT_INDEX), _text, canvas);
    Manager("QuelvarEventManager.DisplayTextContent")
        .DisplayTextContent(&canvas, EventContentData::PlainText(EEventContentType::TEXT, _text), false);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void DisplayPureTextNode::LoadFields(platform::AssetReader& reader) {
    _text = reader.Optional<std::string>("_text");
}

void DisplaySpriteNode::Execute(NodeCanvas& canvas) {
    Manager("QuelvarEventManager.DisplaySprite")
        .DisplaySprite(&canvas, EventContentData::Picture(_sprite, _spriteAlign), false);
    CheckAreAllFlowOutputsConnected();
    ContinueFlow(OUTPUT_OUT_INDEX, canvas);
}

void DisplaySpriteNode::LoadFields(platform::AssetReader& reader) {
    _sprite = reader.Optional<std::string>("_sprite");
    // The asset stores the alignment as a number, so renumbering ESpriteAlign would change what
    // existing assets show. A missing field means CENTER.
    _spriteAlign = static_cast<ESpriteAlign>(
        reader.Optional<int32_t>("_spriteAlign", static_cast<int32_t>(ESpriteAlign::CENTER)));
}

// The source must be an EventTextNode, as the cast is unchecked. _counter stays behind together
// with the variable inputs it numbers, and _kind is already set by the constructor.
void EventTextNode::CopyAuthoredFields(const Node& from) {
    const auto& source = static_cast<const EventTextNode&>(from);
    _text = source._text;
    _character = source._character;
    _item = source._item;
}

void DisplayPureTextNode::CopyAuthoredFields(const Node& from) {
    _text = static_cast<const DisplayPureTextNode&>(from)._text;
}

void DisplaySpriteNode::CopyAuthoredFields(const Node& from) {
    const auto& source = static_cast<const DisplaySpriteNode&>(from);
    _sprite = source._sprite;
    _spriteAlign = source._spriteAlign;
}

} // namespace quelvar
