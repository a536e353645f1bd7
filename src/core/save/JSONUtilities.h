#pragma once

#include "platform/errors/EngineException.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace quelvar {

// Records of one save text by key, in file order.
using SaveRecords = nlohmann::ordered_map<std::string, std::string>;

// A save text that does not split into records.
class SaveTextException : public platform::EngineException {
public:
    using EngineException::EngineException;
};

namespace JSONUtilities {

// Splits "{key:{...},key:{...}}" into its records. Keys stand unquoted and are
// taken as written; each value is one JSON object, found by counting braces
// outside its strings. Throws SaveTextException on a text that does not split
// or that holds a key twice.
SaveRecords SplitJSON(std::string_view json);

} // namespace JSONUtilities

} // namespace quelvar
