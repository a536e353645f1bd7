#include "platform/render/IRenderer.h"

#include "platform/ui/UiRoot.h"

namespace quelvar::platform {

void IRenderer::Draw(const UiRoot& root) {
    root.Draw(*this);
}

} // namespace quelvar::platform
