#pragma once

#include "core/base/GuidPrefixes.h"
#include "graph/variables/SavedVariable.h"
#include "graph/variables/VariableRecords.h"
#include "survival/crew/Character.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace quelvar {

// The graph variables that hold crew members, with their save records.

// Saved as the crew member's ID, none as the empty text.
struct CharacterCodec {
    using Type = Character*;
    static constexpr const char* TYPE_CONNECTION = "Character";
    static const std::type_info& VariableType();
    static std::string Write(const Character* value);
    static void Read(const std::string& record, Character*& value, const SaveEvent* saveEvent);
};

// Saved as the crew members' IDs in order; an element that is not a crew
// member fails the write, and reading skips what does not resolve to one.
struct CharacterListCodec {
    using Type = std::shared_ptr<ObjectList>;
    static constexpr const char* TYPE_CONNECTION = "CNE_List";
    static const std::type_info& VariableType() { return typeid(std::vector<Character*>); }
    static std::string Write(const std::shared_ptr<ObjectList>& value);
    static void Read(const std::string& record, std::shared_ptr<ObjectList>& value,
                     const SaveEvent* saveEvent);
};

class GlobalCharacterVariable final : public SavedVariable<CharacterCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_CHARACTER_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Global character variable {0} has not set Save Event";
    }
};

class GlobalCharacterListVariable final : public SavedVariable<CharacterListCodec> {
public:
    std::string GuidPrefix() const override {
        return std::string(GuidPrefixes::GLOBAL_CHARACTER_LIST_VARIABLE);
    }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Global List variable {0} has not set Save Event";
    }
};

class LocalCharacterVariable final : public LocalVariable<CharacterCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::LOCAL_CHARACTER_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Local character variable {0} has not set Save Event";
    }
};

} // namespace quelvar
