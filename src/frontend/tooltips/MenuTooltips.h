#pragma once

#include "frontend/tooltips/PropTooltipContentHandlers.h"
#include "frontend/tooltips/TooltipContent.h"
#include "platform/lifetime/Weak.h"
#include "platform/ui/Image.h"

namespace quelvar {

class Achievement;

// An achievement of the menu's list; its icon shows only once it is achieved.
class AchievementTooltipContent : public TooltipContent {
public:
    bool IsValid() const override;
    // What its first frame does.
    void ShowIcon() const;

    Achievement* TheAchievement = nullptr;
    platform::Weak<platform::Image> Icon;
};

// An achievement's title, highlighted, over its description.
class AchievementTooltipContentHandler : public LabelTooltipContentHandler {
public:
    using LabelTooltipContentHandler::LabelTooltipContentHandler;
    void HandleContent(const TooltipContent& content) override;
};

} // namespace quelvar
