#pragma once

#include <string>
#include <vector>

namespace quelvar {

// What the player is told about a save the game could not use: the menu shows
// each once, whichever scene found it.
struct SaveNotice {
    std::string File;
    std::string Fault;
    // Where the file was kept; empty when it could not be moved.
    std::string Backup;
};

namespace SaveNotices {

void Post(SaveNotice notice);
// The notices posted since the last call, oldest first.
std::vector<SaveNotice> TakeAll();

} // namespace SaveNotices

} // namespace quelvar
