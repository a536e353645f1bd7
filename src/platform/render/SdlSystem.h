#pragma once

#include <memory>
#include <string>

namespace quelvar::platform {

// SDL's video and event subsystems with font and PNG support, started once for every SDL
// backend that holds it and stopped when the last lets go.
class SdlSystem {
public:
    // Throws EngineException when SDL cannot start (no display, say).
    static std::shared_ptr<SdlSystem> Acquire();

    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem();

private:
    SdlSystem();
};

// A message box for a game that must stop before its window opens; false when
// none could be shown (no display).
bool ShowErrorMessageBox(const std::string& title, const std::string& text);

} // namespace quelvar::platform
