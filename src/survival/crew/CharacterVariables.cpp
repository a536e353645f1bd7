/*
 * Turns crew variables into save records and back, storing IDs in place of pointers. Reading looks
 * each ID up again through the save event.
 */
#include "survival/crew/CharacterVariables.h"

#include "graph/values/StrictCast.h"
#include "platform/errors/EngineException.h"
#include "platform/json/JsonRecord.h"

namespace quelvar {

using platform::json::Json;
using platform::json::ToJson;

const std::type_info& CharacterCodec::VariableType() {
    return typeid(Character);
}

std::string CharacterCodec::Write(const Character* value) {
    return ToJson(StringWrapper{value ? value->ID() : std::string()});
}

void CharacterCodec::Read(const std::string& record, Character*& value, const SaveEvent* saveEvent) {
    ReadReference(record, value, saveEvent);
}

std::string CharacterListCodec::Write(const std::shared_ptr<ObjectList>& value) {
    Json ids = Json::array();
    // A null list is written like an empty one, so both read back as an empty list.
    if (value) {
        for (const auto& element : value->Elements) {
            const auto* character = StrictCast<Character*>(element);
            // A null member is written as empty text, which Read skips: a list of A, null, B comes
            // back as A, B.
            ids.push_back(character ? character->ID() : std::string());
        }
    }
    return platform::json::DumpCompact(Json{{"Value", ids}});
}

void CharacterListCodec::Read(const std::string& record, std::shared_ptr<ObjectList>& value,
                              const SaveEvent* saveEvent) {
    // The new list is set before parsing, so old elements never mix with loaded ones, and other
    // holders of the previous list keep it unchanged.
    value = std::make_shared<ObjectList>();
    const auto parsed = platform::json::Parse(record);
    platform::json::RequireObject(parsed, "CharacterListWrapper");
    const auto list = parsed.find("Value");
    if (list == parsed.end() || !list->is_array()) return;
    for (const auto& element : *list) {
        if (!element.is_string() || element.get<std::string>().empty()) continue;
        // An entry that names no crew member is dropped, never an error.
        try {
            // The cast gives null for an asset of another kind, which is then left out.
            if (auto* character =
                    dynamic_cast<Character*>(ResolveSavedId(saveEvent, element.get<std::string>()))) {
                value->Elements.emplace_back(character);
            }
        } catch (const platform::EngineException&) {
        }
    }
}

} // namespace quelvar
