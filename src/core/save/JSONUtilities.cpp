#include "core/save/JSONUtilities.h"

#include "platform/json/StructureScan.h"

namespace quelvar {

bool SaveRecords::Add(std::string key, std::string record) {
    if (!_indexByKey.try_emplace(key, _entries.size()).second) return false;
    _entries.emplace_back(std::move(key), std::move(record));
    return true;
}

const std::string* SaveRecords::Find(const std::string& key) const {
    const auto found = _indexByKey.find(key);
    return found == _indexByKey.end() ? nullptr : &_entries[found->second].second;
}

namespace JSONUtilities {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

// A file that gained a line break on its way (an editor, a copy) still reads.
std::string_view TrimWhiteSpace(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

using platform::json::StringText;

// The position of the brace that closes the object opened at `open`.
size_t FindClosingBrace(std::string_view body, size_t open, StringText strings) {
    int depth = 1;
    const auto close = platform::json::ScanStructure(body, open + 1, strings, [&depth](size_t, char c) {
        if (c == '{') ++depth;
        return !(c == '}' && --depth == 0);
    });
    if (close == std::string_view::npos)
        throw SaveTextException("Save record opened at " + std::to_string(open + 1) + " is never closed");
    return close;
}

SaveRecords Split(std::string_view text, StringText strings) {
    const auto json = TrimWhiteSpace(text);
    if (json.size() < 2) throw SaveTextException("Save text too short to split");
    // The outer braces are dropped whatever they are.
    const auto body = json.substr(1, json.size() - 2);
    SaveRecords records;
    size_t position = 0;
    while (position < body.size()) {
        const auto colon = body.find(':', position);
        const auto open = body.find('{', position);
        if (colon == std::string_view::npos || open == std::string_view::npos)
            throw SaveTextException("Save text has no record at " + std::to_string(position + 1));
        std::string key(body.substr(position, colon - position));
        const auto close = FindClosingBrace(body, open, strings);
        if (!records.Add(key, std::string(body.substr(open, close - open + 1))))
            throw SaveTextException("Save text holds the key " + key + " twice");
        // One separator follows each record, whatever it is.
        position = close + 2;
    }
    return records;
}

} // namespace

SaveRecords SplitJSON(std::string_view text) {
    try {
        return Split(text, StringText::Skipped);
    } catch (const SaveTextException&) {
        // One quote changed on disk makes the rest of the file one string; counting
        // every brace then costs only the record that holds it.
        try {
            return Split(text, StringText::Scanned);
        } catch (const SaveTextException&) {
        }
        throw;
    }
}

} // namespace JSONUtilities

} // namespace quelvar
