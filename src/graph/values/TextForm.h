#pragma once

#include "graph/values/NodeValue.h"

#include <string>

namespace quelvar {

// The text a value prints as in To String and Debug Log: a bool "True" or
// "False", an int in decimal, a float in its shortest round-trip form ("2.5",
// "3"), a text as it stands, a localized text as its term, a crew member as
// its ID, a decision record by its kind (yes/no as its bool, an attribute as
// its translated name, an item or resource as the chosen one's text, a crew
// member choice as its class name), any other asset as its name and any other
// object as its type name. An absent value has no text form: it throws
// EngineException.
std::string TextForm(const NodeValue& value);

} // namespace quelvar
