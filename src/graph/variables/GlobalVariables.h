/*
 * Gives each codec a concrete class for a global variable. SavedVariable does the shared work: it
 * registers with the save event, writes and reads Value through the codec, and resets it. The
 * classes supply the GUID prefix and the text logged when no save event is named. Beyond that, the
 * bool variable also serves as an IBoolFlag, and the two text variables expose their authored
 * value.
 */
#pragma once

#include "core/base/GuidPrefixes.h"
#include "core/base/IBoolFlag.h"
#include "graph/variables/SavedVariable.h"
#include "graph/variables/VariableRecords.h"

#include <string>
#include <string_view>

namespace quelvar {

// The variables of the whole run and of the cross-scene flags.

class GlobalBoolVariable final : public SavedVariable<BoolCodec>, public IBoolFlag {
public:
    bool Get() const override { return Value; }
    // Writes the same Value that Serialize saves and ResetData overwrites, so a flag set here
    // lasts until the next reset or read. Unlike those two, it leaves the nodes' run state alone.
    void Set(bool value) override { Value = value; }
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_BOOL_VARIABLE); }

protected:
    // Register fills {0} with the asset's name. A static variable returns before that point and
    // logs nothing.
    std::string_view MissingSaveEventMessage() const override {
        return "Global bool variable {0} has not set Save Event";
    }
};

class GlobalIntVariable final : public SavedVariable<IntCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_INT_VARIABLE); }

protected:
    // The view outlives this call only because it points at a string literal; a string built here
    // would dangle.
    std::string_view MissingSaveEventMessage() const override {
        return "Global int  variable {0} has not set Save Event";
    }
};

class GlobalFloatVariable final : public SavedVariable<FloatCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_FLOAT_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Global float variable {0} has not set Save Event";
    }
};

// GetInitialValue returns a copy, so callers cannot alter the authored text through it.
class GlobalStringVariable final : public SavedVariable<StringCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_STRING_VARIABLE); }
    // The authored value, whatever the run has made of the current one.
    std::string GetInitialValue() const { return InitialValue(); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Global string variable {0} has not set Save Event";
    }
};

class GlobalLocalizedStringVariable final : public SavedVariable<LocalizedStringCodec> {
public:
    std::string GuidPrefix() const override {
        return std::string(GuidPrefixes::GLOBAL_LOCALIZED_STRING_VARIABLE);
    }
    // The authored term, as text.
    std::string GetInitialValue() const { return InitialValue().Term; }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Global LocalizedString variable {0} has not set Save Event";
    }
};

// Has no accessor of its own; saving and reading the list go through ListCodec.
class GlobalListVariable final : public SavedVariable<ListCodec> {
public:
    std::string GuidPrefix() const override { return std::string(GuidPrefixes::GLOBAL_LIST_VARIABLE); }

protected:
    std::string_view MissingSaveEventMessage() const override {
        return "Global List variable {0} has not set Save Event";
    }
};

} // namespace quelvar
