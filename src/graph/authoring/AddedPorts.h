#pragma once

#include <string>
#include <string_view>

namespace quelvar {

// The ports a family lets authors add to those its class creates, and the ports whose
// type the author (or the node's mode) sets.
struct AddedPortRule {
    enum class Sides { Inputs, Outputs, Both };

    // How the reference and the check describe them.
    std::string_view Description;
    Sides AddedOn = Sides::Inputs;
    // Whether an added port may have the type.
    bool (*TypeFits)(std::string_view type) = nullptr;
    // The name the added port at the index (0: the first added) takes; none: any name.
    std::string (*NameAt)(size_t addedIndex) = nullptr;
    // Where the added outputs stand among the created ones; -1: after them.
    int OutputsInsertedAt = -1;
    // The first this many inputs, and the output of this index (-1: none), carry the type the
    // author or the node's mode sets.
    int RetypedInputs = 0;
    int RetypedOutput = -1;

    bool AddsOn(bool outputs) const {
        return AddedOn == Sides::Both || (AddedOn == Sides::Outputs) == outputs;
    }
};

// The rule of the class registered under the name; none when its nodes keep the ports Create makes.
const AddedPortRule* AddedPortRuleOf(std::string_view className);

} // namespace quelvar
