#pragma once

#include <filesystem>

namespace quelvar::sharing {

// The GIF folder: the writable data folder's "GIFs", so a test's own data folder
// holds it too. Created whenever it is asked for.
std::filesystem::path GifsDataDirectory();

} // namespace quelvar::sharing
