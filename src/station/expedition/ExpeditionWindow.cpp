#include "station/expedition/ExpeditionWindow.h"

#include "core/flow/ScreenWidgets.h"
#include "platform/animation/Animator.h"
#include "platform/l10n/Translated.h"
#include "platform/loop/Awaitables.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayer.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterNeedParameters.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/expeditions/DestinationMap.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/items/GameResource.h"
#include "survival/items/IItem.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"

#include <fmt/format.h>

#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr Rect PANEL{240, 90, 1440, 900};
constexpr Color PANEL_COLOR{28, 44, 70, 255};
constexpr Color PAGE_COLOR{40, 62, 96, 255};
constexpr Color KEY_COLOR{70, 120, 190, 255};
constexpr Color POINT_COLOR{200, 160, 60, 255};
constexpr Color CHECK_COLOR{240, 210, 40, 255};
constexpr Color PAPER_COLOR{236, 226, 196, 255};
constexpr Color LETTERS{235, 235, 240, 255};
constexpr Color INK{40, 34, 28, 255};
constexpr Rect PAGE{20, 120, 860, 640};
constexpr Rect PAPER{900, 120, 520, 640};
constexpr float POINT_SIZE = 70;
constexpr float SUPPLY_SIZE = 80;
constexpr float RESOURCE_ENTRY_WIDTH = 180;
constexpr float ATTRIBUTE_SIZE = 56;
constexpr float LIGHT_SIZE = 36;
constexpr Color WHITE{255, 255, 255, 255};
constexpr Color LIGHT_RED{230, 40, 40, 255};
constexpr Color LIGHT_YELLOW{240, 210, 40, 255};
constexpr Color LIGHT_GREEN{40, 210, 70, 255};
constexpr const char* UNVISITED_MARK = "Unvisited";

constexpr TextStyle LETTERING{.FontSize = 36, .Color = LETTERS, .Vertical = VerticalAlignment::Middle};
constexpr ToggleLook KEY_TOGGLE{KEY_COLOR, CHECK_COLOR, BottomBarCheck};
constexpr ToggleLook POINT_TOGGLE{POINT_COLOR, CHECK_COLOR, BottomBarCheck};

Widget& AddPage(Widget& parent, const char* name) {
    auto& page = parent.AddChild<Image>(name, PAGE);
    page.Color = PAGE_COLOR;
    return page;
}

void RemoveChildren(Widget& parent) {
    while (!parent.Children().empty())
        parent.RemoveChild(*parent.Children().back());
}

template <typename W> void SetVisible(const Weak<W>& widget, bool visible) {
    if (auto* shown = widget.Get()) shown->Visible = visible;
}

// A resource's icon with an amount beside it.
void AddResourceEntry(Widget& holder, float x, const Resource& resource, int amount) {
    auto& entry = holder.AddChild<Widget>("Resource", Rect{x, 0, RESOURCE_ENTRY_WIDTH - 20, SUPPLY_SIZE});
    auto& icon = entry.AddChild<Image>("Icon", Rect{0, 0, SUPPLY_SIZE, SUPPLY_SIZE});
    icon.Sprite = resource.Icon();
    icon.Color = WHITE;
    AddLabel(entry, "Amount", {SUPPLY_SIZE + 10, 0, 70, SUPPLY_SIZE}, std::to_string(amount), LETTERING);
}

// The damaged bay's panel over the whole window: the repair's supplies, the station's
// resources, the reactivation toggle and its own accept and close keys.
void BuildDamagedPanel(Widget& panel, ExpeditionView::Widgets& widgets) {
    auto& damaged = panel.AddChild<Image>("Damaged", Rect{0, 0, PANEL.Width, PANEL.Height});
    damaged.Color = PANEL_COLOR;
    damaged.BlocksPointer = true;
    damaged.Visible = false;
    widgets.Damaged = &damaged;
    AddLabel(damaged, "Title", {40, 24, 900, 80}, Translated("EXPEDITION_DAMAGED", Untranslated::Term),
             Sized(LETTERING, 56));
    AddLabel(damaged, "RequiredTitle", {60, 140, 900, 50},
             Translated("EXPEDITION_REQUIRED_SUPPLIES", Untranslated::Term), Sized(LETTERING, 32));
    widgets.RequiredSupplies =
        &damaged.AddChild<Widget>("RequiredSupplies", Rect{60, 200, 1300, SUPPLY_SIZE});
    AddLabel(damaged, "AvailableTitle", {60, 320, 900, 50},
             Translated("EXPEDITION_AVAILABLE_RESOURCES", Untranslated::Term), Sized(LETTERING, 32));
    widgets.AvailableResources =
        &damaged.AddChild<Widget>("AvailableResources", Rect{60, 380, 1300, SUPPLY_SIZE});
    widgets.HasEnoughSupplies = &AddLabel(damaged, "HasEnoughSupplies", {60, 500, 900, 60}, "", LETTERING);
    auto& reactivate = AddToggle(damaged, "ReActivate", Rect{60, 600, 420, 90}, KEY_TOGGLE);
    auto& text = AddLabel(reactivate, "Text", {0, 0, 420, 90},
                          Translated("EXPEDITION_REACTIVATE", Untranslated::Term), LETTERING);
    text.Style.Horizontal = HorizontalAlignment::Center;
    widgets.ReActivate = &reactivate;
    widgets.DamagedAccept =
        &AddButton(damaged, "Accept", Rect{PANEL.Width / 2 - 150, 780, 300, 90}, KEY_COLOR, "OK", LETTERING);
}

} // namespace

ExpeditionView::ExpeditionView(ExpeditionWindowLinks links, Widget& panel, Widgets widgets)
    : _links(std::move(links)), _planner(_links.Planner),
      _damaged(*_links.Planner.Expedition, _links.Resources), _panel(panel), _widgets(std::move(widgets)) {}

void ExpeditionView::OnShow() {
    _accepted = false;
    const auto& data = _links.Planner.Expedition->RuntimeData();
    const bool repaired = data.IsActive || data.IsRepaired;
    SetVisible(_widgets.Damaged, !repaired);
    if (!repaired) {
        ShowDamaged();
        return;
    }
    _planner.SetStartingPage();
    Refresh();
}

// Each opening lists what the repair needs and what the station holds.
void ExpeditionView::ShowDamaged() {
    const auto& authored = _links.Planner.Expedition->StaticData();
    if (auto* holder = _widgets.RequiredSupplies.Get()) {
        RemoveChildren(*holder);
        float x = 0;
        for (const auto* item : authored.RequiredItems) {
            if (!item) continue;
            auto& icon = holder->AddChild<Image>("Item", Rect{x, 0, SUPPLY_SIZE, SUPPLY_SIZE});
            icon.Sprite = item->BaseStaticData().ButtonIcon();
            icon.Color = WHITE;
            x += SUPPLY_SIZE + 20;
        }
        for (const auto& required : authored.RequiredResources) {
            if (!required.Resource) continue;
            AddResourceEntry(*holder, x, *required.Resource, required.Amount);
            x += RESOURCE_ENTRY_WIDTH;
        }
    }
    if (auto* holder = _widgets.AvailableResources.Get()) {
        RemoveChildren(*holder);
        float x = 0;
        if (_links.Resources)
            for (const auto& owned : _links.Resources->RuntimeResources()) {
                if (!owned.Resource) continue;
                AddResourceEntry(*holder, x, *owned.Resource, owned.Amount);
                x += RESOURCE_ENTRY_WIDTH;
            }
    }
    if (auto* toggle = _widgets.ReActivate.Get()) toggle->SetIsOnWithoutNotify(_damaged.Reserved());
    SetButtonState();
}

void ExpeditionView::SetButtonState() {
    const auto* toggle = _widgets.ReActivate.Get();
    const bool flag = _damaged.ButtonsInteractable(toggle && toggle->IsOn());
    if (auto* accept = _widgets.DamagedAccept.Get()) accept->Interactable = flag;
    if (auto* reactivate = _widgets.ReActivate.Get()) reactivate->Interactable = flag;
    if (auto* label = _widgets.HasEnoughSupplies.Get())
        label->Text =
            Translated(flag ? _links.SufficientSupplies : _links.InsufficientSupplies, Untranslated::Term);
}

void ExpeditionView::SetExpeditionReactivated(bool reactivate) {
    _damaged.SetExpeditionReactivated(reactivate);
    SetButtonState();
}

void ExpeditionView::ShowLight(Light light) {
    SetVisible(_widgets.RedLight, light == Light::Red);
    SetVisible(_widgets.YellowLight, light == Light::Yellow);
    SetVisible(_widgets.GreenLight, light == Light::Green);
}

void ExpeditionView::SetDeskPaperVisible(bool visible) {
    SetVisible(_expeditionPaper, visible);
}

void ExpeditionView::OnAcceptButtonPressed() {
    if (!_links.Planner.Expedition->IsAvailable()) {
        Hide(true);
        return;
    }
    if (_planner.Accept()) {
        _accepted = true;
        StartRoutine(CloseAfterDelay());
        ShowLight(Light::Green);
        SetDeskPaperVisible(true);
    }
    Refresh();
}

void ExpeditionView::OnBackButtonPressed() {
    _planner.ShowPreviousPanel();
    Refresh();
}

void ExpeditionView::OnCloseWindowButtonPressed() {
    if (_planner.PrepareWindowClose()) {
        ShowLight(Light::Red);
        SetDeskPaperVisible(false);
    }
    Hide(true);
    Refresh();
}

Routine ExpeditionView::CloseAfterDelay() {
    co_await WaitForSeconds(CLOSE_WINDOW_DELAY);
    CloseWindow();
}

void ExpeditionView::CloseWindow() {
    Hide(true);
}

void ExpeditionView::ResetView() {
    auto& data = _links.Planner.Expedition->RuntimeData();
    if (_links.Planner.Expedition->IsAvailable()) {
        _planner.ResetView();
    } else if (data.ShouldReactivate) {
        _damaged.RepairExpedition();
    }
    _shownPlan = {};
    if (auto* summary = _summary.Get()) summary->ResetSummary();
    if (data.IsOngoing) {
        ShowLight(Light::Yellow);
    } else {
        ShowLight(Light::Red);
        SetDeskPaperVisible(false);
    }
    Refresh();
}

void ExpeditionView::HideExpeditionPaper() {
    SetDeskPaperVisible(false);
}

// Shows and hides the marks' images for ever; the marks themselves follow the destinations.
Routine ExpeditionView::BlinkUnvisitedMarks() {
    for (bool shown = true;; shown = !shown) {
        if (auto* points = _widgets.Map.Get() ? _widgets.Map.Get()->Find("Points") : nullptr)
            for (const auto& point : points->Children())
                if (auto* mark = dynamic_cast<Image*>(point->Find(UNVISITED_MARK)))
                    mark->Color.A = shown ? 255 : 0;
        co_await WaitForSeconds(_links.MarkBlinkSeconds);
    }
}

void ExpeditionView::BuildMap() {
    auto* map = _widgets.Map.Get();
    const auto* planet = _links.Planner.Expedition->RuntimeData().CurrentPlanetDeck;
    if (!map || planet == _mapPlanet) return;
    _mapPlanet = planet;
    StopRoutine(_blinking);
    RemoveChildren(*map);
    const auto* points = planet ? planet->MapTemplate() : nullptr;
    if (!points) return;
    _blinking = StartRoutine(BlinkUnvisitedMarks());
    auto& group = map->AddChild<ToggleGroup>("Points", Rect{0, 0, map->Rect.Width, map->Rect.Height});
    std::vector<std::pair<Widget*, const ExpeditionDestination*>> built;
    for (const auto& point : points->MapPoints()) {
        auto* destination = point.Destination;
        if (!destination) continue;
        auto& toggle = AddToggle(group, destination->Guid(), Rect{point.X, point.Y, POINT_SIZE, POINT_SIZE},
                                 POINT_TOGGLE, &group);
        AddLabel(toggle, "Name", {POINT_SIZE + 8, 0, 260, POINT_SIZE},
                 Translated(destination->DestinationName().Term, Untranslated::Term), Sized(LETTERING, 28));
        auto& unvisited = toggle.AddChild<Image>(UNVISITED_MARK, Rect{POINT_SIZE - 20, -10, 20, 20});
        unvisited.Color = {230, 60, 60, 255};
        built.emplace_back(&toggle, destination);
        toggle.OnValueChanged.AddListener([this, destination](bool on) {
            const auto& plan = _links.Planner.Expedition->RuntimeData().PlannedExpeditionData;
            if (on) {
                _planner.SetCurrentDestination(destination);
            } else if (plan.ChosenDestination == destination) {
                _planner.SetCurrentDestination(nullptr);
            }
            Refresh();
        });
    }
    if (_mapPointsBuilt) _mapPointsBuilt(built);
}

void ExpeditionView::Refresh() {
    using P = EExpeditionPanels;
    const auto page = _planner.CurrentPanel();
    SetVisible(_widgets.DestinationPage, page == P::DESTINATION);
    SetVisible(_widgets.CharacterPage, page == P::CHARACTER);
    SetVisible(_widgets.EquipmentPage, page == P::EQUIPMENT);
    SetVisible(_widgets.LockedPage, page == P::LOCKED);
    if (auto* back = _widgets.Back.Get()) back->Interactable = page == P::CHARACTER || page == P::EQUIPMENT;
    if (auto* accept = _widgets.Accept.Get())
        accept->Interactable = _planner.AcceptInteractable() && !_accepted;
    const auto& data = _links.Planner.Expedition->RuntimeData();
    const auto& plan = data.PlannedExpeditionData;

    if (page == P::DESTINATION) {
        BuildMap();
        const auto shown = _planner.ShownDestinations();
        if (auto* map = _widgets.Map.Get()) {
            if (auto* points = map->Find("Points")) {
                for (const auto& child : points->Children()) {
                    auto* toggle = dynamic_cast<Toggle*>(child.get());
                    if (!toggle) continue;
                    bool visible = false;
                    for (auto* destination : shown)
                        if (destination->Guid() == toggle->Name) {
                            visible = true;
                            if (auto* mark = toggle->Find(UNVISITED_MARK))
                                mark->Visible = !destination->Visited();
                        }
                    toggle->Visible = visible;
                    toggle->SetIsOnWithoutNotify(plan.ChosenDestination &&
                                                 plan.ChosenDestination->Guid() == toggle->Name);
                }
            }
        }
        if (auto* text = _widgets.UnlockedText.Get(); text && _planner.DestinationsCount() > 0)
            text->Text =
                fmt::format("{0}/{1} {2}", _planner.UnlockedDestinationsCount(), _planner.DestinationsCount(),
                            Translated("EXPEDITION_UNLOCKED_DESTINATIONS", Untranslated::Term));
    }
    if (page == P::CHARACTER) {
        const auto& slots = _planner.CharacterSlots();
        for (size_t i = 0; i < slots.size() && i < _widgets.CharacterSlots.size(); ++i) {
            auto* toggle = _widgets.CharacterSlots[i].Get();
            if (!toggle) continue;
            toggle->Visible = slots[i] != nullptr;
            toggle->Interactable = _planner.CharacterSlotInteractable(i);
            toggle->SetIsOnWithoutNotify(slots[i] && plan.ExpeditionCharacter == slots[i]);
            if (auto* name = _widgets.CharacterNames[i].Get())
                name->Text = slots[i] ? slots[i]->FullName() : "";
        }
        RefreshCharacterInfo();
    }
    if (page == P::EQUIPMENT) {
        const auto& slots = _planner.ItemSlots();
        for (size_t i = 0; i < slots.size() && i < _widgets.ItemImages.size(); ++i) {
            if (auto* image = _widgets.ItemImages[i].Get()) {
                image->Sprite = slots[i].Item ? slots[i].Item->BaseStaticData().IconJournal() : std::nullopt;
                image->Color = slots[i].Locked ? Color{90, 90, 90, 255} : Color{255, 255, 255, 255};
            }
            if (auto* name = _widgets.ItemNames[i].Get())
                name->Text = slots[i].Item
                                 ? Translated(slots[i].Item->BaseStaticData().Name().Term, Untranslated::Term)
                                 : "-";
        }
    }
    if (page == P::LOCKED) {
        const auto reason = _planner.GetLockedReason();
        if (auto* title = _widgets.LockedTitle.Get())
            title->Text = Translated(reason.Title.Term, Untranslated::Term);
        if (auto* description = _widgets.LockedDescription.Get())
            description->Text = Translated(reason.Description.Term, Untranslated::Term);
        if (auto* days = _widgets.DaysRemaining.Get()) {
            days->Visible = reason.DaysRemaining.has_value();
            days->Text = reason.DaysRemaining ? std::to_string(*reason.DaysRemaining) : "";
        }
    }
    RefreshPaper();
}

// One section more with each step taken, all of them once the plan is accepted.
void ExpeditionView::RefreshPaper() {
    using P = EExpeditionPanels;
    using S = ESummaryState;
    auto* summary = _summary.Get();
    if (!summary) return;
    const auto& data = _links.Planner.Expedition->RuntimeData();
    const auto& plan = data.PlannedExpeditionData;
    const auto page = _planner.CurrentPanel();
    ShownPlan asked{S::HIDDEN, plan.ChosenDestination, plan.ExpeditionCharacter};
    if (data.IsPlanned || _accepted)
        asked.State = S::EQUIPMENT;
    else if (page == P::DESTINATION && plan.ChosenDestination)
        asked.State = S::DESTINATION;
    else if (page == P::CHARACTER)
        asked.State = S::DESTINATION;
    else if (page == P::EQUIPMENT)
        asked.State = S::CHARACTER;
    if (asked == _shownPlan) return;
    _shownPlan = asked;
    summary->SetSummaryState(asked.State);
}

// The planned member's name, the statuses of their needs' bands and their attributes' level icons.
void ExpeditionView::RefreshCharacterInfo() {
    const auto* member = _links.Planner.Expedition->RuntimeData().PlannedExpeditionData.ExpeditionCharacter;
    auto* name = _widgets.CharacterName.Get();
    if (!member) {
        if (name) name->Text.clear();
        SetVisible(_widgets.CharacterAttributes, false);
        return;
    }
    if (name) name->Text = member->FullName();
    const auto& runtime = member->RuntimeData();
    if (auto* needs = _widgets.CharacterNeedStatuses.Get()) {
        needs->Text.clear();
        for (const auto& need : runtime.CurrentNeeds())
            if (const auto* status = need.GetCurrentCharacterStatusForNeedStatus();
                status && status->IsVisibleInUI())
                needs->Text += fmt::format("{0} ", Translated(status->NameTerm().Term, Untranslated::Term));
    }
    if (auto* holder = _widgets.CharacterAttributesHolder.Get()) {
        RemoveChildren(*holder);
        float x = 0;
        for (const auto& attribute : runtime.CurrentAttributes()) {
            if (!attribute.Attribute()) continue;
            const auto level = attribute.Attribute()->GetAttributeLevel(attribute.Value());
            // Named after the level's icon, which is what it shows.
            auto& icon =
                holder->AddChild<Image>(level.IconName(), Rect{x, 0, ATTRIBUTE_SIZE, ATTRIBUTE_SIZE});
            icon.Sprite = level.Icon();
            icon.Color = WHITE;
            x += ATTRIBUTE_SIZE + 12;
        }
    }
    SetVisible(_widgets.CharacterAttributes, true);
}

ExpeditionView& BuildExpeditionWindow(Scene& scene, ExpeditionWindowLinks links) {
    auto& object = scene.CreateObject("ExpeditionWindow");
    auto& layer = object.AddComponent<UiLayer>("ExpeditionWindow", ScreenLayers::WINDOWS).Root();
    auto& panel = layer.AddChild<Image>("Panel", PANEL);
    panel.Color = PANEL_COLOR;
    panel.ClipsChildren = true;
    panel.Visible = false;
    ExpeditionView::Widgets widgets;
    widgets.Title = &AddLabel(panel, "Title", {40, 24, 800, 80},
                              Translated("EXPEDITION_TITLE", Untranslated::Term), Sized(LETTERING, 56));

    auto& destinationPage = AddPage(panel, "DestinationPage");
    widgets.DestinationPage = &destinationPage;
    widgets.Map = &destinationPage.AddChild<Widget>("Map", Rect{0, 0, PAGE.Width, PAGE.Height - 80});
    widgets.UnlockedText =
        &AddLabel(destinationPage, "Unlocked", {30, PAGE.Height - 80, 600, 70}, "", LETTERING);

    auto& characterPage = AddPage(panel, "CharacterPage");
    widgets.CharacterPage = &characterPage;
    auto& crew = characterPage.AddChild<ToggleGroup>("Slots", Rect{0, 0, PAGE.Width, 470});
    for (size_t i = 0; i < ExpeditionPlanner::CHARACTER_SLOTS; ++i) {
        auto& toggle = AddToggle(crew, "Slot" + std::to_string(i),
                                 Rect{40 + 270 * static_cast<float>(i), 60, 240, 400}, KEY_TOGGLE, &crew);
        widgets.CharacterNames.emplace_back(
            &AddLabel(toggle, "Name", {10, 320, 220, 60}, "", Sized(LETTERING, 30)));
        widgets.CharacterSlots.emplace_back(&toggle);
    }
    widgets.CharacterName = &AddLabel(characterPage, "CharacterName", {40, 480, 500, 50}, "", LETTERING);
    auto& attributes = characterPage.AddChild<Widget>("CharacterAttributes", Rect{40, 530, 780, 100});
    widgets.CharacterAttributes = &attributes;
    widgets.CharacterNeedStatuses =
        &AddLabel(attributes, "NeedStatuses", {0, 0, 780, 36}, "", Sized(LETTERING, 28));
    widgets.CharacterAttributesHolder =
        &attributes.AddChild<Widget>("Attributes", Rect{0, 40, 780, ATTRIBUTE_SIZE});

    auto& equipmentPage = AddPage(panel, "EquipmentPage");
    widgets.EquipmentPage = &equipmentPage;
    std::vector<std::pair<Button*, Button*>> arrows;
    for (size_t i = 0; i < links.Planner.ItemSlotSuitLevels.size(); ++i) {
        const float y = 60 + 180 * static_cast<float>(i);
        auto& slot = equipmentPage.AddChild<Image>("ItemSlot" + std::to_string(i), Rect{40, y, 780, 150});
        slot.Color = PANEL_COLOR;
        auto& previous = AddButton(slot, "Previous", Rect{10, 30, 90, 90}, KEY_COLOR, "<", LETTERING);
        auto& image = slot.AddChild<Image>("Icon", Rect{140, 15, 120, 120});
        widgets.ItemImages.emplace_back(&image);
        widgets.ItemNames.emplace_back(&AddLabel(slot, "Name", {290, 30, 360, 90}, "-", LETTERING));
        auto& next = AddButton(slot, "Next", Rect{680, 30, 90, 90}, KEY_COLOR, ">", LETTERING);
        arrows.emplace_back(&previous, &next);
    }

    auto& lockedPage = AddPage(panel, "LockedPage");
    widgets.LockedPage = &lockedPage;
    widgets.LockedTitle = &AddLabel(lockedPage, "Title", {40, 60, 780, 80}, "", Sized(LETTERING, 48));
    widgets.LockedDescription = &AddLabel(lockedPage, "Description", {40, 160, 780, 200}, "", LETTERING);
    widgets.DaysRemaining =
        &AddLabel(lockedPage, "DaysRemaining", {40, 380, 300, 120}, "", Sized(LETTERING, 96));

    widgets.Paper = BuildExpeditionPaper(panel, PAPER);

    const auto addLight = [&panel](const char* name, float x, Color color) {
        auto& light = panel.AddChild<Image>(name, Rect{x, 40, LIGHT_SIZE, LIGHT_SIZE});
        light.Color = color;
        return &light;
    };
    widgets.RedLight = addLight("RedLight", PANEL.Width - 200, LIGHT_RED);
    widgets.YellowLight = addLight("YellowLight", PANEL.Width - 150, LIGHT_YELLOW);
    widgets.GreenLight = addLight("GreenLight", PANEL.Width - 100, LIGHT_GREEN);
    widgets.YellowLight.Get()->Visible = false;
    widgets.GreenLight.Get()->Visible = false;

    widgets.Back = &AddButton(panel, "Back", Rect{40, 780, 240, 90}, KEY_COLOR, "<", LETTERING);
    widgets.Accept =
        &AddButton(panel, "Accept", Rect{PANEL.Width / 2 - 150, 780, 300, 90}, KEY_COLOR, "OK", LETTERING);
    BuildDamagedPanel(panel, widgets);
    auto& close = AddButton(panel, "Close", Rect{PANEL.Width - 110, 780, 90, 90}, KEY_COLOR, "X", LETTERING);

    auto& animator = object.AddComponent<Animator>(ExpeditionSummaryAnimationController::Animation());
    auto& summary =
        object.AddComponent<ExpeditionSummaryAnimationController>(ExpeditionSummaryAnimationController::Links{
            widgets.Paper, links.Planner.Expedition, links.Lengths, &panel, &panel, &animator, PAPER.Height});
    auto* lamps = links.Lamps;
    auto& view = object.AddComponent<ExpeditionView>(std::move(links), panel, widgets);
    view.SetSummaryAnimation(&summary);
    view.SetPanel(&panel);
    view.SetComputerLampsListenerList(lamps);
    widgets.Accept.Get()->OnClick.AddListener([&view] { view.OnAcceptButtonPressed(); });
    widgets.Back.Get()->OnClick.AddListener([&view] { view.OnBackButtonPressed(); });
    close.OnClick.AddListener([&view] { view.OnCloseWindowButtonPressed(); });
    widgets.DamagedAccept.Get()->OnClick.AddListener([&view] { view.OnAcceptButtonPressed(); });
    widgets.ReActivate.Get()->OnValueChanged.AddListener(
        [&view](bool on) { view.SetExpeditionReactivated(on); });
    for (size_t i = 0; i < widgets.CharacterSlots.size(); ++i) {
        widgets.CharacterSlots[i].Get()->OnValueChanged.AddListener([&view, i](bool on) {
            auto* member = view.Planner().CharacterSlots()[i];
            if (on) {
                view.Planner().SetCharacter(member);
            } else if (member && !member->CanLock()) {
                view.Planner().SetCharacter(nullptr);
            }
            view.Refresh();
        });
    }
    for (size_t i = 0; i < arrows.size(); ++i) {
        arrows[i].first->OnClick.AddListener([&view, i] {
            view.Planner().SetPreviousItem(i);
            view.Refresh();
        });
        arrows[i].second->OnClick.AddListener([&view, i] {
            view.Planner().SetNextItem(i);
            view.Refresh();
        });
    }
    return view;
}

} // namespace quelvar
