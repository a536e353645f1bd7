#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/render/Color.h"
#include "station/helpers/ToggleController.h"
#include "station/windows/WindowView.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

namespace platform {
class Image;
class Label;
class Toggle;
class Widget;
} // namespace platform

class Character;
class CharacterList;
class CharacterNeed;
class EndOfDayListenerList;
class IItem;
class RationingData;
class RationingListenerList;
class RationingManager;
class RationingView;
class ValueIconController;

struct RationingViewLinks {
    CharacterList* Crew = nullptr;
    int CharacterIndex = 0;
    RationingData* Rations = nullptr;
    RationingListenerList* RationingListeners = nullptr;
    EndOfDayListenerList* EndOfDay = nullptr;
    // What the window rations, a single and an all toggle each, with its count.
    std::vector<IItem*> RationItems;
    // The needs it shows, a bar and a status each.
    std::vector<CharacterNeed*> Needs;
    std::string NeedStatusDefaultText;
    platform::Color PositiveStatusColor{70, 210, 90, 255};
    platform::Color NeutralStatusColor{230, 230, 220, 255};
    platform::Color NegativeStatusColor{230, 60, 50, 255};
    platform::Color WarningStatusColor{240, 190, 40, 255};
};

// A ration toggle of the rationing window: the member's ration of its item, or the item to
// every eligible member.
class RationingViewRationToggleController : public ToggleController {
public:
    RationingViewRationToggleController(RationingView& view, IItem& item, bool rationToAll)
        : _rationingView(&view), _rationingItem(&item), _rationToAll(rationToAll) {}

    // Its state and whether it can be used, set without running the action.
    void OnShow();

protected:
    void OnToggleValueChangedAction(bool value) override;

private:
    platform::Weak<RationingView> _rationingView;
    IItem* _rationingItem;
    bool _rationToAll;
};

// The rationing window of one crew slot: the member's needs with their statuses, and what
// can be rationed to them.
class RationingView : public WindowView {
public:
    static constexpr int32_t RESET_LISTENER_LIST_PRIORITY = 30;
    static constexpr std::string_view CHARACTER_SEX_PARAMETER = "TTCHARACTER_SEX";

    RationingView(RationingViewLinks links, platform::Widget& layerRoot);

    Character* GetCharacter() const;
    void RefreshRationItemCounts();
    void ShowToggles();
    void SetCharacterInfo();
    // Night step: every toggle off, without running its action.
    void ResetToggles();
    void RationItem(IItem& item);
    void RationToAll(IItem& item);
    bool CanRationItem(const IItem& item) const;
    bool CanBeRationedToCharacter(const IItem& item) const;
    bool CanBeRationedToAll(const IItem& item) const;
    bool WasRationedToAll(const IItem& item) const;
    bool IsItemRationedForThisCharacter(const IItem& item) const;
    // The member's value of the need; 0, with a warning, for a member without it.
    float GetNeedValueForCharacter(const CharacterNeed& need) const;
    // While shown, texts may word themselves by the member's sex: "TTCHARACTER_SEX|she/he".
    std::optional<std::string> GetParameterValue(std::string_view parameter) const;

protected:
    void OnShow() override;
    void OnHide() override;
    void CustomAwake() override;
    void CustomStart() override;
    void CustomTeardown() override;

private:
    struct NeedEntry {
        platform::Label* Name = nullptr;
        platform::Label* Status = nullptr;
        platform::Weak<ValueIconController> Bar;
        platform::Image* Background = nullptr;
        platform::Image* Value = nullptr;
    };

    RationingManager* Manager() const;
    void BuildWidgets(platform::Widget& layerRoot);

    RationingViewLinks _links;
    platform::Label* _characterNameField = nullptr;
    platform::Image* _characterIconField = nullptr;
    std::vector<NeedEntry> _needEntries;
    std::vector<platform::Label*> _itemValueLabels;
    std::vector<platform::Toggle*> _toggleWidgets;
    std::vector<platform::Weak<RationingViewRationToggleController>> _rationToggles;
};

} // namespace quelvar
