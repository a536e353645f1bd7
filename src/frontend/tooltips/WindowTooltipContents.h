#pragma once

#include "frontend/tooltips/TooltipContent.h"
#include "platform/l10n/LocalizedString.h"

namespace quelvar {

class ChoiceCardController;
class CraftingData;
class TooltipTerm;

using platform::LocalizedString;

// A window button that explains itself by whether it can be pressed now.
class UIButtonTooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    LocalizedString ActiveButtonTerm;
    LocalizedString InactiveButtonTerm;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// The workshop's confirm button: active, busy with a job, or inactive.
class CraftingButtonUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    CraftingData* Crafting = nullptr;
    LocalizedString CraftingActiveButtonTerm;
    LocalizedString CraftingInactiveButtonTerm;
    LocalizedString CraftingBusyButtonTerm;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// One choice card of the event window.
class EventCardsUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override { return Choice != nullptr; }

    ChoiceCardController* Choice = nullptr;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// The event window's confirm button.
class EventButtonUITooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    LocalizedString EventActiveButtonTerm;
    LocalizedString EventInactiveButtonTerm;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

} // namespace quelvar
