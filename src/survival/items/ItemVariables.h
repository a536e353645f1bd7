/*
 * Fits item pointers into the shared graph variable templates. ItemCodec supplies the type
 * information and both record conversions as static functions, and the global and local variables
 * take it as a template argument. They add only a guid prefix and an error text, so a change to
 * the codec affects both.
 */
#pragma once

#include "core/base/GuidPrefixes.h"
#include "graph/variables/SavedVariable.h"
#include "graph/variables/VariableRecords.h"
#include "survival/items/IItem.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace quelvar {

// The graph variables that hold items, with their save record.

// Saved as the item's static ItemId, none as the empty text.
struct ItemCodec {
    using Type = IItem*;
    static constexpr const char* TYPE_CONNECTION = "Item";
    // Reports IItem itself, not the pointer type that the variable stores.
    static const std::type_info& VariableType();
    static std::string Write(const IItem* value);
    // The result comes back through value, which is a reference to the pointer itself.
    static void Read(const std::string& record, IItem*& value, const SaveEvent* saveEvent);
};

class GlobalItemVariable final : public SavedVariable<ItemCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_ITEM_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Global item variable {0} has not set Save Event";
    }
};

class LocalItemVariable final : public LocalVariable<ItemCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::LOCAL_ITEM_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Local item variable {0} has not set Save Event";
    }
};

} // namespace quelvar
