/*
 * Turns an item pointer into a JSON text record and back; writing needs only the item's id, while
 * reading needs the save event to find the object.
 */
#include "survival/items/ItemVariables.h"

#include "platform/json/JsonRecord.h"

namespace quelvar {

using platform::json::ToJson;

const std::type_info& ItemCodec::VariableType() {
    return typeid(IItem);
}

std::string ItemCodec::Write(const IItem* value) {
    return ToJson(StringWrapper{value ? value->ItemId() : std::string()});
}

void ItemCodec::Read(const std::string& record, IItem*& value, const SaveEvent* saveEvent) {
    ReadReference(record, value, saveEvent);
}

} // namespace quelvar
