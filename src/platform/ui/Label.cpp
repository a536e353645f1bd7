#include "platform/ui/Label.h"

#include "platform/render/IRenderer.h"

namespace quelvar::platform {

void Label::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect) const {
    if (!Text.empty()) renderer.DrawText(Text, screenRect, Style);
}

} // namespace quelvar::platform
