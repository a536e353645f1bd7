#pragma once

#include "platform/render/TextStyle.h"
#include "platform/ui/Widget.h"

#include <string>

namespace quelvar::platform {

// Text aligned inside the widget's rectangle. It lets the pointer through.
class Label : public Widget {
public:
    using Widget::Widget;

    std::string Text;
    TextStyle Style;

protected:
    void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect) const override;
};

} // namespace quelvar::platform
