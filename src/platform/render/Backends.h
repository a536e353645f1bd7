#pragma once

#include "platform/input/IInput.h"
#include "platform/render/IRenderer.h"

#include <memory>
#include <string>

namespace quelvar::platform {

struct BackendOptions {
    // No window: nothing is drawn and input comes from the script.
    bool Headless = false;
    // An input script (see ParseInputScript); headless only.
    std::string InputScript;
};

// The renderer and input the game runs on.
struct Backends {
    std::unique_ptr<IRenderer> Renderer;
    std::unique_ptr<IInput> Input;
    // Why they could not be created (both are empty then).
    std::string Error;

    bool Ok() const { return Error.empty(); }
};

// The SDL window and its input, or the headless pair. Failures (no display, a malformed
// script) come back in Error; nothing is thrown.
Backends CreateBackends(const BackendOptions& options);

} // namespace quelvar::platform
