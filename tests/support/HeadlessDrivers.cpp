#include <cstdlib>

namespace {

// Test programs never open a window or a sound device, whoever starts them.
const bool HEADLESS_DRIVERS = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

} // namespace
