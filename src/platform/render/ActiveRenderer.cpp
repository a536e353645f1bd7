/*
 * Holds the process's current renderer as a non-owning pointer, null until one is set.
 */
#include "platform/render/IRenderer.h"

namespace quelvar::platform {

namespace {
IRenderer* activeRenderer = nullptr;
}

void SetActiveRenderer(IRenderer* renderer) {
    activeRenderer = renderer;
}

IRenderer* ActiveRenderer() {
    return activeRenderer;
}

} // namespace quelvar::platform
