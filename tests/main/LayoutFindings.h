#pragma once

#include "platform/render/IRenderer.h"
#include "platform/ui/UiRoot.h"

#include <string>
#include <vector>

namespace quelvar::testing {

// A place where the shown interface breaks one of the layout rules.
struct LayoutFinding {
    // Layer and widget names from the root, "Layer/Panel/Label".
    std::string Path;
    std::string Rule;
    std::string Detail;
};

// Every visible widget of the laid-out screen against the rules: a label's text fits its
// rectangle (in height only when it does not follow its text), a widget stays on the canvas
// unless it scrolls, sibling labels' texts stay apart, a scroll view that must scroll shows a
// scrollbar, and a picture keeps its aspect within 5%. Text is measured by the renderer given.
std::vector<LayoutFinding> CheckLayout(const platform::UiRoot& root, platform::IRenderer& renderer);

std::string Describe(const std::vector<LayoutFinding>& findings);

} // namespace quelvar::testing
