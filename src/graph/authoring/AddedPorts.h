#pragma once

#include <string>
#include <string_view>

namespace quelvar {

// The ports a family lets authors add after those its class creates, and a port
// whose type the author sets.
struct AddedPortRule {
    // How the reference and the check describe them.
    std::string_view Description;
    // Ports are added as outputs, else as inputs.
    bool Outputs = false;
    // Whether an added port may have the type.
    bool (*TypeFits)(std::string_view type) = nullptr;
    // The name the added port at the index (0: the first added) takes; none: any name.
    std::string (*NameAt)(size_t addedIndex) = nullptr;
    // The index of an output whose value type the author sets; -1: none.
    int RetypedOutput = -1;
};

// The rule of the class registered under the name; none when its nodes keep the ports Create makes.
const AddedPortRule* AddedPortRuleOf(std::string_view className);

} // namespace quelvar
