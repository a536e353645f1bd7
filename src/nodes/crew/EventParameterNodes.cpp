/*
 * Resolves a named parameter of the running event. The shared GetValue reads the name and finds
 * the parent event, and the Lookup overrides decide whether the character or the item parameters
 * are searched.
 */
#include "nodes/crew/EventParameterNodes.h"

#include "graph/events/QuelvarEvent.h"
#include "platform/assets/AssetReader.h"
#include "survival/crew/Character.h"
#include "survival/items/IItem.h"

namespace quelvar {

NodeValue EventParameterNode::GetValue(int32_t, NodeCanvas& canvas) {
    GetInputValue(Input(NAME_INPUT_ID), _name, canvas);
    const QuelvarEvent* event = ParentEvent();
    // Lookup takes the event by reference, so a pull outside a running event has to stop here.
    if (!event) throw MissingValueException(GetID(), "a running event");
    return Lookup(*event, _name);
}

void EventParameterNode::LoadFields(platform::AssetReader& reader) {
    _name = reader.Optional<std::string>("_name");
}

NodeValue GetCharacterParameterNode::Lookup(const QuelvarEvent& event, std::string_view name) const {
    return event.GetCharacterParameterByName(name);
}

NodeValue GetItemParameterNode::Lookup(const QuelvarEvent& event, std::string_view name) const {
    return event.GetItemParameterByName(name);
}

void EventParameterNode::CopyAuthoredFields(const Node& from) {
    _name = static_cast<const EventParameterNode&>(from)._name;
}

} // namespace quelvar
