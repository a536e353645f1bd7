/*
 * Builds the whole workshop window in code: one clipped panel with a repaired and a damaged page,
 * the resource counters, the buttons and the sliding summary paper. BuildWorkshopWindow creates
 * the containers, while the smaller builders fill them and record the widgets the view works with
 * in one shared CraftingView::Widgets. That set is then moved into the CraftingView component,
 * which takes over from there. The order matters, because the scroll position, the summary slide
 * and the view each take widgets made by earlier steps.
 */
#include "station/workshop/WorkshopWindow.h"

#include "core/flow/ScreenWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/l10n/Translated.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiLayer.h"
#include "station/helpers/SetScrollRectPosition.h"
#include "station/workshop/CraftingSummary.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"
#include "survival/systems/ShipSystem.h"

#include <algorithm>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Rect PANEL{240, 90, 1440, 900};
constexpr Color PANEL_COLOR{30, 50, 90, 255};
constexpr Color PAGE_COLOR{44, 66, 110, 255};
constexpr Color KEY_COLOR{70, 120, 190, 255};
constexpr Color TOGGLE_COLOR{90, 110, 150, 255};
constexpr Color CHECK_COLOR{240, 210, 40, 255};
constexpr Color TEXT{235, 235, 240, 255};
constexpr Rect PAPER_SHOWN{900, 180, 480, 380};
// The repaired page starts at the panel's left edge, so an x equal to the panel's width, 1440,
// lies just past the right edge, where the paper is clipped away.
constexpr float PAPER_HIDDEN_X = PANEL.Width;
constexpr float ENTRY_HEIGHT = 96;
constexpr float SLIDER_WIDTH = 28;

constexpr TextStyle LEFT_TEXT{.FontSize = 36, .Color = TEXT, .Vertical = VerticalAlignment::Middle};
constexpr TextStyle CENTRED_TEXT{.FontSize = 36,
                                 .Color = TEXT,
                                 .Horizontal = HorizontalAlignment::Center,
                                 .Vertical = VerticalAlignment::Middle};
constexpr ToggleLook TOGGLE_LOOK{TOGGLE_COLOR, CHECK_COLOR, BottomBarCheck};

// Slots start at x 860, clear of the title that ends at 820, and step by 190. The third ends at
// 1410, inside the 1440 wide panel; a fourth would run to 1600 and be cut off. No resource may be
// null, as its icon is read here.
void BuildCounters(Widget& panel, const std::vector<Resource*>& resources, CraftingView::Widgets& widgets) {
    for (size_t i = 0; i < resources.size(); ++i) {
        const float x = 860 + 190 * static_cast<float>(i);
        auto& slot = panel.AddChild<Image>("Counter" + std::to_string(i), Rect{x, 30, 170, 80});
        slot.Color = PAGE_COLOR;
        auto& icon = slot.AddChild<Image>("Icon", Rect{6, 10, 60, 60});
        icon.Sprite = resources[i]->Icon();
        icon.Color = {255, 255, 255, 255};
        std::array<Weak<Label>, 3> digits;
        // Index 0 is the units digit and sits furthest right: x is 140, 108 and 76 for units, tens
        // and hundreds.
        for (size_t d = 0; d < 3; ++d)
            digits[d] =
                &AddLabel(slot,
                          d == 0   ? "Units"
                          : d == 1 ? "Tens"
                                   : "Hundreds",
                          {140 - 32 * static_cast<float>(d), 10, 30, 60}, "0", Sized(CENTRED_TEXT, 44));
        widgets.Counters.push_back(digits);
    }
}

void BuildActionPage(Widget& page, CraftingView::Widgets& widgets) {
    auto& group = page.AddChild<ToggleGroup>("Actions", Rect{0, 0, page.Rect.Width, page.Rect.Height});
    const char* names[] = {"Craft", "Recycle", "Repair", "Upgrade"};
    const char* terms[] = {"CRAFTING_MODE_CRAFT", "CRAFTING_MODE_RECYCLE", "CRAFTING_MODE_REPAIR",
                           "CRAFTING_MODE_UPGRADE"};
    for (int i = 0; i < 4; ++i) {
        auto& toggle = AddToggle(group, names[i], Rect{40 + 340 * static_cast<float>(i), 40, 300, 380},
                                 TOGGLE_LOOK, &group);
        AddLabel(toggle, "Title", {0, 30, 300, 60}, Translated(terms[i], Untranslated::Term),
                 Sized(CENTRED_TEXT, 40));
        auto& count = AddLabel(toggle, "Count", {0, 160, 300, 120}, "0", Sized(CENTRED_TEXT, 96));
        // The action is cast from i + 1, giving 1 to 4, so the enum's values must keep the order
        // of the names and terms arrays, or a toggle would stand for a different job than its
        // title says.
        widgets.Actions.push_back({static_cast<EPlannedCraftingAction>(i + 1), &toggle, &count, 0});
    }
    widgets.DecisionButton = &AddButton(page, "Decision", Rect{page.Rect.Width / 2 - 150, 500, 300, 90},
                                        KEY_COLOR, ">", CENTRED_TEXT);
}

void BuildListPage(FadedGroup& list, const WorkshopWindowLinks& links, CraftingView::Widgets& widgets) {
    // The slider takes 48 of the page's 1400 width: the scroll area ends at 1352 and the slider
    // covers 1362 to 1390, which leaves 10 on either side.
    auto& scroll = list.AddChild<ScrollView>(
        "Scroll", Rect{0, 0, list.Rect.Width - SLIDER_WIDTH - 20, list.Rect.Height});
    widgets.Scroll = &scroll;
    auto& slider = list.AddChild<Slider>(
        "Slider", Rect{list.Rect.Width - SLIDER_WIDTH - 10, 10, SLIDER_WIDTH, list.Rect.Height - 20});
    slider.Color = TOGGLE_COLOR;
    slider.Direction = SliderDirection::TopToBottom;
    auto& handle = slider.AddChild<Image>("Handle", Rect{0, 0, SLIDER_WIDTH, 80});
    handle.Color = KEY_COLOR;
    slider.Handle = &handle;
    widgets.Slider = &slider;
    auto& group =
        scroll.Content().AddChild<ToggleGroup>("Entries", Rect{0, 0, scroll.Rect.Width, list.Rect.Height});
    widgets.EntriesHolder = &group;
    // Shared by both loops through the lambda's reference capture, so systems continue below the
    // items. Rows start at 10, 106, 202 and so on, each 86 high. The seventh ends at 672, past the
    // 620 high page, so from there on the list needs scrolling.
    float y = 10;
    // The name serves both as the toggle's widget name and as the term its label translates. The
    // entry comes in with its item or system set and is stored once its widgets are filled in.
    const auto addEntry = [&](const std::string& name, std::optional<Sprite> sprite,
                              CraftingView::Entry entry) {
        auto& toggle =
            AddToggle(group, name.c_str(), Rect{20, y, 760, ENTRY_HEIGHT - 10}, TOGGLE_LOOK, &group);
        auto& icon = toggle.AddChild<Image>("Icon", Rect{8, 8, 70, 70});
        icon.Sprite = std::move(sprite);
        icon.Color = {255, 255, 255, 255};
        AddLabel(toggle, "Name", {100, 0, 380, ENTRY_HEIGHT - 10}, Translated(name, Untranslated::Term),
                 LEFT_TEXT);
        auto& disabled = toggle.AddChild<Widget>("Disabled", Rect{480, 0, 280, ENTRY_HEIGHT - 10});
        entry.DisabledText =
            &AddLabel(disabled, "Reason", {0, 0, 280, ENTRY_HEIGHT - 10}, "", Sized(LEFT_TEXT, 28));
        entry.Toggle = &toggle;
        entry.Icon = &icon;
        entry.Disabled = &disabled;
        widgets.Entries.push_back(std::move(entry));
        y += ENTRY_HEIGHT;
    };
    for (auto* item : links.ListedItems) {
        CraftingView::Entry entry;
        entry.Item = item;
        addEntry(item->BaseStaticData().Name().Term, item->BaseStaticData().IconJournal(), std::move(entry));
    }
    for (auto* system : links.ListedSystems) {
        CraftingView::Entry entry;
        entry.System = system;
        entry.IgnoreSystemLevel = std::ranges::find(links.SystemsIgnoringSystemLevel, system) !=
                                  links.SystemsIgnoringSystemLevel.end();
        addEntry(system->NameTerm().Term, system->Icon(), std::move(entry));
        // The level label is a child of the toggle, so it can be added only after addEntry has
        // made one. This reference must not be kept past the iteration, as the next push_back may
        // move the entries. The text holds the level at build time.
        auto& added = widgets.Entries.back();
        added.SystemLabel = &AddLabel(*added.Toggle.Get(), "SystemLabel", {100, 56, 380, 30},
                                      "Lv " + std::to_string(system->SystemLevel()), Sized(LEFT_TEXT, 24));
    }
}

// Both groups fill the panel from the same corner, and the icon and the blocked title both start
// at 80, 80, so only one group should be visible at a time. Neither is hidden here.
void BuildDisabledPanel(Widget& panel, CraftingView::Widgets& widgets) {
    auto& ongoing = panel.AddChild<Widget>("Ongoing", Rect{0, 0, panel.Rect.Width, panel.Rect.Height});
    auto& icon = ongoing.AddChild<Image>("Icon", Rect{80, 80, 200, 200});
    icon.Color = {255, 255, 255, 255};
    widgets.DisabledIcon = &icon;
    widgets.ActionText = &AddLabel(ongoing, "Action", {320, 80, 700, 80}, "", Sized(LEFT_TEXT, 48));
    widgets.TimeLeft = &AddLabel(ongoing, "TimeLeft", {320, 180, 300, 100}, "", Sized(LEFT_TEXT, 96));
    widgets.DisabledOngoing = &ongoing;
    auto& description =
        panel.AddChild<Widget>("Description", Rect{0, 0, panel.Rect.Width, panel.Rect.Height});
    widgets.BlockedTitle = &AddLabel(description, "Title", {80, 80, 1200, 80}, "", Sized(LEFT_TEXT, 48));
    widgets.BlockedDescription = &AddLabel(description, "Text", {80, 180, 1200, 200}, "", LEFT_TEXT);
    widgets.DisabledDescription = &description;
}

void BuildDamagedPanel(Widget& panel, CraftingView::Widgets& widgets) {
    AddLabel(panel, "Title", {40, 20, 800, 80}, Translated("CRAFTING_DAMAGED", Untranslated::Term),
             Sized(LEFT_TEXT, 48));
    widgets.RequiredSupplies = &panel.AddChild<Widget>("RequiredSupplies", Rect{60, 200, 900, 80});
    widgets.HasEnoughSupplies = &AddLabel(panel, "HasEnoughSupplies", {60, 320, 900, 60}, "", LEFT_TEXT);
    // Stands alone, so it gets no group, unlike the action and entry toggles.
    auto& reactivate = AddToggle(panel, "ReActivate", Rect{60, 420, 360, 90}, TOGGLE_LOOK);
    AddLabel(reactivate, "Text", {0, 0, 360, 90}, Translated("CRAFTING_REACTIVATE", Untranslated::Term),
             CENTRED_TEXT);
    widgets.ReActivateToggle = &reactivate;
    widgets.AcceptButton =
        &AddButton(panel, "Accept", Rect{460, 420, 300, 90}, KEY_COLOR, "OK", CENTRED_TEXT);
    auto& paper = panel.AddChild<Image>("CraftingPaper", Rect{900, 180, 460, 340});
    paper.Color = {236, 226, 196, 255};
    paper.Visible = false;
    widgets.CraftingPaper = &paper;
}

} // namespace

// The returned view is a component of the new window object, so the caller does not own it. The
// panel starts hidden.
CraftingView& BuildWorkshopWindow(Scene& scene, WorkshopWindowLinks links) {
    auto& object = scene.CreateObject("WorkshopWindow");
    auto& layer = object.AddComponent<UiLayer>("WorkshopWindow", ScreenLayers::WINDOWS).Root();
    auto& panel = layer.AddChild<Image>("Panel", PANEL);
    panel.Color = PANEL_COLOR;
    // Without clipping, the summary paper would be in sight while parked at x 1440.
    panel.ClipsChildren = true;
    panel.Visible = false;
    CraftingView::Widgets widgets;
    auto& repaired = panel.AddChild<Widget>("Repaired", Rect{0, 0, PANEL.Width, PANEL.Height});
    auto& damaged = panel.AddChild<Widget>("Damaged", Rect{0, 0, PANEL.Width, PANEL.Height});
    widgets.RepairedPanel = &repaired;
    widgets.DamagedPanel = &damaged;
    widgets.Title = &AddLabel(repaired, "Title", {40, 30, 780, 80}, "", Sized(LEFT_TEXT, 56));
    widgets.Title.Get()->Style.Bold = true;
    // The counters hang on the panel itself and not on the repaired page, so hiding that page
    // leaves them in place.
    BuildCounters(panel, links.View.CounterResources, widgets);

    auto& actions = repaired.AddChild<Image>("ActionPage", Rect{20, 140, PANEL.Width - 40, 620});
    actions.Color = PAGE_COLOR;
    widgets.ActionPage = &actions;
    BuildActionPage(actions, widgets);
    auto& list = repaired.AddChild<FadedGroup>("ListPage", Rect{20, 140, PANEL.Width - 40, 620});
    list.Visible = false;
    widgets.ListPage = &list;
    BuildListPage(list, links, widgets);
    widgets.ScrollPosition = &object.AddComponent<SetScrollRectPosition>(
        widgets.Scroll.Get(), widgets.Slider.Get(), false, EScrollbarBehaviour::AUTO_HIDE);
    auto& disabled = repaired.AddChild<Image>("DisabledPanel", Rect{20, 140, PANEL.Width - 40, 620});
    disabled.Color = PAGE_COLOR;
    widgets.DisabledPanel = &disabled;
    BuildDisabledPanel(disabled, widgets);
    BuildDamagedPanel(damaged, widgets);

    widgets.BackButton = &AddButton(repaired, "Back", Rect{40, 780, 240, 90}, KEY_COLOR, "<", CENTRED_TEXT);
    widgets.ConfirmButton = &AddButton(repaired, "Confirm", Rect{PANEL.Width / 2 - 150, 780, 300, 90},
                                       KEY_COLOR, "OK", CENTRED_TEXT);
    auto& close =
        AddButton(panel, "Close", Rect{PANEL.Width - 110, 780, 90, 90}, KEY_COLOR, "X", CENTRED_TEXT);

    // The paper slides in over the list's right side from beyond the panel's edge.
    auto& summaryObject = object.CreateChild("CraftingSummary");
    // Built at its hidden place with the y and size it has when shown, so only x has to change,
    // from 1440 to 900. The list's rows end at 800 in the same coordinates, so the paper does not
    // cover them.
    auto& summary = BuildCraftingSummaryPaper(
        summaryObject, repaired, Rect{PAPER_HIDDEN_X, PAPER_SHOWN.Y, PAPER_SHOWN.Width, PAPER_SHOWN.Height},
        {links.View.State.Workshop, links.Lengths, links.View.State.Resources, {}, std::nullopt, {}, {}});
    auto& animator = summaryObject.AddComponent<Animator>(CraftingSummaryAnimationController::Animation());
    // Looked up by name, which must match the child that BuildCraftingSummaryPaper adds to the
    // repaired page.
    auto* paper = repaired.Find("CraftingSummaryPaper");
    auto& slide = summaryObject.AddComponent<CraftingSummaryAnimationController>(
        CraftingSummaryAnimationController::Links{&summary, &list, &animator, paper, PAPER_HIDDEN_X,
                                                  PAPER_SHOWN.X});
    widgets.Summary = &slide;

    // links.View is moved away here, so its counter resources and state have to be read above this
    // line. links.Lamps is a separate member and can still be used below.
    auto& view = object.AddComponent<CraftingView>(std::move(links.View));
    view.SetPanel(&panel);
    view.SetComputerLampsListenerList(links.Lamps);
    view.SetWidgets(std::move(widgets));
    // The listener keeps a plain reference, which relies on the button and the view belonging to
    // the same window object.
    close.OnClick.AddListener([&view] { view.OnCloseButtonPressed(); });
    return view;
}

} // namespace quelvar
