/*
 * Defines the data that station tooltips are written from. Code that builds the tooltips fills the
 * public fields once, and handlers cast a TooltipContent back to one of these kinds and read it.
 * Texts are stored as localized terms, to be resolved when a handler writes them, while game state
 * is reached through plain pointers and so is read as it stands at that moment. IsValid() tells
 * whether a content has what it needs to be shown.
 */
#pragma once

#include "frontend/tooltips/TooltipContent.h"
#include "platform/l10n/LocalizedString.h"

#include <string>
#include <vector>

namespace quelvar {

// Forward declarations are enough because the contents hold just pointers to these types.
class Character;
class CharacterList;
class CraftingData;
class ExpeditionData;
class GlobalIntVariable;
class GlobalBoolVariable;
class GlobalLocalizedStringVariable;
class GlobalStringVariable;
class IItem;
class ItemList;
class SuitData;
class SurvivalData;
class TooltipTerm;

using platform::LocalizedString;

// A crew member: one of the crew list by index, or a forced one.
class CharacterTooltipContent : public TooltipContent {
public:
    // Logs "Bad setup in CharacterTooltipContent in " + the name when there is none.
    Character* GetCharacter() const;
    bool IsValid() const override;

    // Used in the warning, to tell which scene object has the bad setup.
    std::string ObjectName;
    // Counts from 0 in the list of characters in game, and is ignored while UseForcedCharacter is
    // set.
    int CharacterIndex = 0;
    CharacterList* Characters = nullptr;
    // Chooses the source outright; neither source stands in for the other when it is missing.
    bool UseForcedCharacter = false;
    Character* ForcedCharacter = nullptr;
};

class CraftingTooltipContent : public TooltipContent {
public:
    // Says nothing about Crafting or Items being set.
    bool IsValid() const override { return true; }

    CraftingData* Crafting = nullptr;
    ItemList* Items = nullptr;
    std::vector<LocalizedString> CraftingNamesWithLevel;
    LocalizedString StatusName;
    LocalizedString CraftableItemsTerm;
    LocalizedString UpgradeableItemsTerm;
    LocalizedString RepairableItemsTerm;
    LocalizedString RecyclableItemsTerm;
    LocalizedString DamagedStatus;
    LocalizedString BusyStatus;
    LocalizedString UnavailableStatus;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

class EndDayTooltipContent : public TooltipContent {
public:
    // Needs Data and EndDayName; the status texts are not checked.
    bool IsValid() const override;

    SurvivalData* Data = nullptr;
    LocalizedString EndDayName;
    LocalizedString StatusName;
    LocalizedString StatusReady;
    LocalizedString StatusNotReady;
    TooltipTerm* AdditionalTooltipTerm = nullptr;
    // Optional. While its value is non-empty it is shown in place of EndDayName.
    GlobalStringVariable* CustomEndDayTooltipTerm = nullptr;
};

class EventTooltipContent : public TooltipContent {
public:
    // Needs Data and EventName; the texts for the decision's state are not checked.
    bool IsValid() const override;

    SurvivalData* Data = nullptr;
    LocalizedString EventName;
    LocalizedString DecisionMade;
    LocalizedString DecisionAwaits;
    LocalizedString StatusName;
    LocalizedString OpenStarlog;
    TooltipTerm* AdditionalTooltipTerm = nullptr;
};

class ExpeditionTooltipContent : public TooltipContent {
public:
    // Checks the two lists of names, not the Expedition or Suit pointers.
    bool IsValid() const override;

    ExpeditionData* Expedition = nullptr;
    std::vector<LocalizedString> ExpeditionNamesWithLevel;
    LocalizedString StatusName;
    LocalizedString UnavailableStatus;
    LocalizedString DamagedStatus;
    LocalizedString BusyStatus;
    TooltipTerm* AdditionalTooltipContent = nullptr;
    SuitData* Suit = nullptr;
    TooltipTerm* AdditionalSuitTooltipTerm = nullptr;
    std::vector<LocalizedString> SuitLevelName;
};

class ItemTooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    LocalizedString DamagedItemName;
    // Entry 0 names level 1, entry 1 names level 2, so the order has to follow the levels.
    std::vector<LocalizedString> ItemNamesWithLevel;
    // May be null while the content still counts as valid; the item handler then leaves its label
    // alone.
    IItem* Item = nullptr;
    TooltipTerm* AdditionalTooltipContent = nullptr;
};

// A text term; the end-of-day screen rewrites it.
class TextTooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    const LocalizedString& TextTerm() const { return _textTerm; }
    // Replaces the stored term without touching a label; the new text appears when a handler next
    // reads TextTerm().
    void SetTextTerm(LocalizedString term) { _textTerm = std::move(term); }

    TooltipTerm* AdditionalTooltipContent = nullptr;

private:
    LocalizedString _textTerm;
};

// One extra value a visuals tooltip offers its text; only the localised string is read.
struct TooltipVariableParameter {
    GlobalIntVariable* IntVariable = nullptr;
    GlobalBoolVariable* BoolVariable = nullptr;
    GlobalLocalizedStringVariable* LocalizedStringVariable = nullptr;
};

class VisualsTooltipContent : public TooltipContent {
public:
    bool IsValid() const override;

    // The type is written with its namespace because the member has the same name and would hide
    // it inside the class.
    quelvar::TooltipTerm* TooltipTerm = nullptr;
    // A parameter's index selects the entry by position, so reordering this list changes the
    // values that existing texts show.
    std::vector<TooltipVariableParameter> AdditionalVariables;
};

} // namespace quelvar
