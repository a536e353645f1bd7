/*
 * Picks the headless or the SDL pair from the options and hands both halves to the caller
 * together. A failure on either path leaves the two pointers empty and a message in Error.
 */
#include "platform/render/Backends.h"

#include "platform/errors/EngineException.h"
#include "platform/input/HeadlessInput.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlInput.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlRenderer.h"

namespace quelvar::platform {

Backends CreateBackends(const BackendOptions& options) {
    Backends backends;
    if (options.Headless) {
        // Parsed before anything is built, so a bad script returns with both pointers still null.
        auto script = ParseInputScript(options.InputScript);
        if (!script.Ok()) {
            backends.Error = std::move(script.Error);
            return backends;
        }
        backends.Renderer = std::make_unique<HeadlessRenderer>();
        backends.Input = std::make_unique<HeadlessInput>(std::move(script.Inputs));
        return backends;
    }
    if (!options.InputScript.empty()) {
        backends.Error = "An input script needs the headless backends.";
        return backends;
    }
    try {
        // The renderer first: it sets up the window the input's coordinates refer to.
        backends.Renderer = std::make_unique<SdlRenderer>();
        backends.Input = std::make_unique<SdlInput>();
    } catch (const EngineException& error) {
        // If the input throws, the renderer already exists; this reset destroys it. Error is set
        // afterwards because the reset clears it too.
        backends = {};
        backends.Error = error.what();
    }
    return backends;
}

} // namespace quelvar::platform
