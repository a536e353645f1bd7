/*
 * Gives the bool, int and float codecs a concrete variable class tied to one event. LocalVariable
 * reads the owning event when the asset loads and leaves saving, reset and registration to
 * SavedVariable. The classes here supply the GUID prefix and the message for a missing save event.
 */
#pragma once

#include "core/base/GuidPrefixes.h"
#include "graph/variables/SavedVariable.h"
#include "graph/variables/VariableRecords.h"

#include <string>
#include <string_view>

namespace quelvar {

// The variables owned by one event.

class LocalBoolVariable final : public LocalVariable<BoolCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::LOCAL_BOOL_VARIABLE); }

protected:
    // Register logs this instead of joining a save event, with the asset's name in place of {0}.
    std::string_view MissingSaveEventMessage() const override {
        return "Local bool variable {0} has not set Save Event";
    }
};

class LocalIntVariable final : public LocalVariable<IntCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::LOCAL_INT_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Local int  variable {0} has not set Save Event";
    }
};

class LocalFloatVariable final : public LocalVariable<FloatCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::LOCAL_FLOAT_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Local float variable {0} has not set Save Event";
    }
};

} // namespace quelvar
