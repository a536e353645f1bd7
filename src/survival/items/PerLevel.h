#pragma once

#include "platform/errors/EngineException.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace quelvar {

// The entry of a per-level list (levels start at 1). A level outside the list
// is authored data out of step with the game, reported by asset and level.
template <typename T>
const T& PerLevel(const std::vector<T>& entries, int level, std::string_view owner, std::string_view list) {
    if (level < 1 || static_cast<size_t>(level) > entries.size()) {
        throw platform::EngineException(fmt::format("{0} has no {1} entry for level {2} (it has {3})", owner,
                                                    list, level, entries.size()));
    }
    return entries[static_cast<size_t>(level - 1)];
}

} // namespace quelvar
