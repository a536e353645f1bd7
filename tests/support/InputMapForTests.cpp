#include "platform/input/InputMapper.h"

namespace {

// Test programs read actions through the game's own authored map unless a test makes another.
const bool INPUT_MAP = [] {
    static quelvar::platform::InputMapper map{
        quelvar::platform::InputMapper::LoadConfiguration(QUELVAR_CONTENT_DIR)};
    return true;
}();

} // namespace
