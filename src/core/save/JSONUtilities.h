#pragma once

#include "platform/errors/EngineException.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quelvar {

// Records of one save text by key, in file order. Adding and finding take
// constant time, so a save of many records splits in linear time.
class SaveRecords {
public:
    using Entry = std::pair<std::string, std::string>;

    // False, and nothing added, when the key is already there.
    bool Add(std::string key, std::string record);
    // The record under the key, or none.
    const std::string* Find(const std::string& key) const;

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _indexByKey;
};

// A save text that does not split into records.
class SaveTextException : public platform::EngineException {
public:
    using EngineException::EngineException;
};

namespace JSONUtilities {

// Splits "{key:{...},key:{...}}" into its records. White space around the
// text is ignored. Keys stand unquoted and are taken as written; each value is one JSON object, found by
// counting braces outside its strings. Throws SaveTextException on a text that does not split or that holds a
// key twice. When that split fails, every brace is counted, strings or not, so one
// damaged quote costs only the record that holds it.
SaveRecords SplitJSON(std::string_view json);

} // namespace JSONUtilities

} // namespace quelvar
