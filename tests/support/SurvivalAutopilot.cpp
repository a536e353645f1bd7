/*
 * Plays the game by taps alone: each step looks up a prop or widget, taps its centre and lets the
 * run move on, so a choice reaches the game through its own screens. PlayDay goes through the
 * day's windows in a fixed order, each opened by tapping a prop, and EndDay then runs the night.
 * Choices follow from the day number, the event index and what the screens and crew data show;
 * none is random. A tap on something not drawn or shown throws, which stops the test where the
 * screens differ from what the code expects.
 */
#include "support/SurvivalAutopilot.h"

#include "platform/errors/EngineException.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/Find.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "station/event/EventView.h"
#include "station/expedition/ExpeditionWindow.h"
#include "support/CampaignRun.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterNeed.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/ItemList.h"
#include "survival/items/Remedium.h"
#include "survival/scheduler/SchedulerManager.h"

#include <algorithm>

namespace quelvar::testing {

namespace {

// A member is fed what raises a need of theirs that is below this.
constexpr float NEED_TO_RATION = 0.6f;
// The end-of-day button's fade before the night starts, with room to spare.
constexpr double END_DAY_FADE_SECONDS = 2.1;
constexpr const char* EXPEDITION_WINDOW = "ExpeditionWindow";
// Upper bound of the wait in TapWidget, in frames; the tap is sent after it either way.
constexpr int MAX_BLOCKED_FRAMES = 120;

// One good effect is enough, and harmful influences of the same item are not weighed against it.
// The limit is strict: a need at 0.55 counts when the item raises it, one at exactly
// NEED_TO_RATION does not.
template <typename Item> bool Helps(const Item& item, const RuntimeCharacterData& member) {
    for (const Influence& influence : item.GetInfluencesForCurrentLevel().Influences()) {
        // An influence may name no need, and the member may not have the one it names; both end as
        // null and are passed over.
        const auto* need = influence.Need() ? member.GetNeedById(influence.Need()->Id()) : nullptr;
        if (need && influence.Value() > 0 && need->Value() < NEED_TO_RATION) return true;
    }
    return std::ranges::any_of(item.StaticData().RemoveStatuses(), [&member](const CharacterStatus* status) {
        return status && member.HasStatus(status->Id());
    });
}

std::string ShownName(const IItem& item) {
    return platform::Localization::Instance().GetTranslation(item.BaseStaticData().Name().Term).value_or("");
}

constexpr const char* WORKSHOP_WINDOW = "WorkshopWindow";
constexpr const char* WORKSHOP_CRAFT = "Panel/Repaired/ActionPage/Actions/Craft";
// Ends in a slash so that the entry's name can be appended as it is.
constexpr const char* WORKSHOP_ENTRIES = "Panel/Repaired/ListPage/Scroll/Content/Entries/";
// The workshop's paper slides in before the job can be confirmed.
constexpr double WORKSHOP_PAPER_SECONDS = 1;

std::string RationingWindow(int slot) {
    return "RationingWindow" + std::to_string(slot);
}

} // namespace

// The run is held by reference and the links as plain pointers, so all of them must outlive the
// autopilot.
SurvivalAutopilot::SurvivalAutopilot(CampaignRun& run, const SurvivalAutopilotLinks& links)
    : _run(run), _screen(run), _links(links) {}

void SurvivalAutopilot::StartSurvivalFromMenu(bool secondCaptain) {
    OpenMenu();
    if (secondCaptain) TapWidget("Menu", "CadetPanel/NextCaptain");
    TapWidget("Menu", "Survival");
    _run.WaitUntilDayStarted();
}

void SurvivalAutopilot::OpenMenu() {
    _run.Game().LoadMenu();
    // The frame cap keeps a load that does not finish from hanging the test.
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && _run.Game().LoadingManager()->CurrentlyLoading();
         ++frame)
        _run.Step();
    // The menu's buttons take taps once its opening fade is over.
    _run.StepSeconds(2);
}

// Leaves the day open, so EndDay has to follow. Crafting is planned only once an entry has been
// named, an expedition only when they are switched on.
void SurvivalAutopilot::PlayDay() {
    ReadJournal();
    PickCard();
    Ration();
    if (!_craftEntry.empty()) PlanCrafting();
    if (_sendsExpeditions) PlanExpedition();
}

void SurvivalAutopilot::ReadJournal() {
    TapProp("StarlogComputer");
    TapWidget("StarlogWindow", "Close");
}

void SurvivalAutopilot::PickCard() {
    // The window object is only read for the state of its cards; the picking itself still goes
    // through taps on the widgets.
    auto* window = platform::FindFirst<EventView>();
    if (!window) throw platform::EngineException("the survival scene has no event window");
    TapProp("EventComputer");
    auto& cards = window->Cards();
    // Positions are kept rather than cards because the widget names are built from them: position
    // 2 is tapped as "Card2".
    std::vector<int32_t> pickable;
    for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position)
        if (cards.Card(position).Enabled() && cards.Card(position).Interactable())
            pickable.push_back(position);
    // Without a yes card, or on a day whose event was not named in AnswerYesTo, the rotation below
    // decides.
    const auto yes = std::ranges::find_if(pickable, [&cards](int32_t position) {
        return cards.Card(position).GetChoiceType() == EPlayerChoice::YES;
    });
    if (yes != pickable.end() && _answerYes.contains(_run.TodaysEvent())) {
        TapWidget("EventWindow", "Card" + std::to_string(*yes));
    } else if (!pickable.empty()) {
        // The event index makes a second event on the same day land on another card when several
        // can be picked. With positions 0, 2 and 3 pickable on day 4, index 0 gives 4 % 3 = 1, so
        // position 2, and index 1 gives 5 % 3 = 2, so position 3.
        const auto turn = static_cast<size_t>(_links.Data->CurrentDay +
                                              SchedulerManager::Instance()->GetCurrentSurvivalEventIndex());
        TapWidget("EventWindow", "Card" + std::to_string(pickable[turn % pickable.size()]));
    }
    // Tapped with or without a picked card, so an event that offers nothing to pick is accepted
    // too.
    TapWidget("EventWindow", "Accept");
}

void SurvivalAutopilot::Ration() {
    // The slot number ties the screens to the crew: it is the index in CharactersInGame and also
    // the ending of the prop's and the rationing window's names.
    for (int slot = 0; slot < _links.Crew->GetCharacterCount(); ++slot) {
        const auto& member = _links.Crew->CharactersInGame()[static_cast<size_t>(slot)]->RuntimeData();
        if (member.IsAlive() && (_feedsCaptain || !member.IsCaptain())) RationMember(slot);
    }
}

// A member who cannot be rationed today opens no window.
void SurvivalAutopilot::RationMember(int slot) {
    TapProp("Rations" + std::to_string(slot));
    if (StationScene::OpenWindow() != RationingWindow(slot)) return;
    const auto& member = _links.Crew->CharactersInGame()[static_cast<size_t>(slot)]->RuntimeData();
    // Rows are numbered from 0, and the first number without a widget ends the loop.
    for (int row = 0; _screen.WindowWidget(RationingWindow(slot), "Item" + std::to_string(row)); ++row) {
        const auto* item = RowItem(slot, row);
        const auto* single = dynamic_cast<platform::Toggle*>(
            _screen.WindowWidget(RationingWindow(slot), "Item" + std::to_string(row) + "/Single"));
        // A toggle that is already on would be switched off by another tap. One that cannot be
        // pressed would only make TapWidget wait out its whole frame limit.
        if (!item || !single || single->IsOn() || !single->IsInteractableInHierarchy()) continue;
        // RowItem returns the base type, so the casts find the class whose influences Helps can
        // read. An item of neither class is left alone.
        const auto* consumable = dynamic_cast<const ConsumableRemedium*>(item);
        const auto* remedy = dynamic_cast<const Remedium*>(item);
        if ((consumable && Helps(*consumable, member)) || (remedy && Helps(*remedy, member)))
            TapWidget(RationingWindow(slot), "Item" + std::to_string(row) + "/Single");
    }
    TapWidget(RationingWindow(slot), "Close");
}

// The item a row of the rationing window offers, known by the name it shows.
const IItem* SurvivalAutopilot::RowItem(int slot, int row) const {
    const auto* name = dynamic_cast<const platform::Label*>(
        _screen.WindowWidget(RationingWindow(slot), "Item" + std::to_string(row) + "/Name"));
    if (!name) return nullptr;
    // Consumables are searched first, so a name found in both lists gives the consumable. Null
    // means that no item matches, and RationMember then skips the row.
    for (const IItem* item : _links.Items->GetConsumableRemedies())
        if (ShownName(*item) == name->Text) return item;
    for (const IItem* item : _links.Items->GetRemedies())
        if (ShownName(*item) == name->Text) return item;
    return nullptr;
}

// A workshop that is dark, busy or cannot make the entry is closed again untouched.
void SurvivalAutopilot::PlanCrafting() {
    TapProp("Workshop");
    if (StationScene::OpenWindow() != WORKSHOP_WINDOW) return;
    if (Shown(WORKSHOP_WINDOW, WORKSHOP_CRAFT)) {
        TapWidget(WORKSHOP_WINDOW, WORKSHOP_CRAFT);
        TapWidget(WORKSHOP_WINDOW, "Panel/Repaired/ActionPage/Decision");
        // The entry can be judged only now, after the two taps above have led to the list.
        if (Shown(WORKSHOP_WINDOW, WORKSHOP_ENTRIES + _craftEntry)) {
            TapWidget(WORKSHOP_WINDOW, WORKSHOP_ENTRIES + _craftEntry);
            _run.StepSeconds(WORKSHOP_PAPER_SECONDS);
            // The return skips the tap beside the windows, which is meant for the paths that
            // planned nothing.
            TapWidget(WORKSHOP_WINDOW, "Panel/Repaired/Confirm");
            return;
        }
    }
    _screen.Tap(BESIDE_WINDOWS);
}

// Answers at once and does not throw, unlike TapWidget. A control that an animation blocks at this
// moment therefore counts as not shown.
bool SurvivalAutopilot::Shown(const std::string& window, const std::string& path) const {
    const auto* widget = _screen.WindowWidget(window, path);
    return widget && widget->IsVisibleInHierarchy() && widget->IsInteractableInHierarchy();
}

// The destination shown at (day) among the map's shown points, the first member shown, the
// first item the first slot offers. A bay that shows no map today (no planet, a trip out,
// damaged, the captain alone) is closed again.
void SurvivalAutopilot::PlanExpedition() {
    TapProp("Map");
    if (StationScene::OpenWindow() != EXPEDITION_WINDOW) return;
    // The page can exist while it is hidden, so its own visibility is checked as well as that of
    // its points.
    const auto* destinations = _screen.WindowWidget(EXPEDITION_WINDOW, "DestinationPage");
    const auto* points = _screen.WindowWidget(EXPEDITION_WINDOW, "DestinationPage/Map/Points");
    std::vector<std::string> shown;
    if (destinations && destinations->IsVisibleInHierarchy() && points)
        for (const auto& point : points->Children())
            if (point->IsVisibleInHierarchy()) shown.push_back(point->Name);
    if (shown.empty()) {
        TapWidget(EXPEDITION_WINDOW, "Close");
        return;
    }
    // The names stand in the map's child order, so the pick moves on with the day: with 3 points
    // shown, day 7 gives 7 % 3 = 1, the second one.
    const auto pick = shown[static_cast<size_t>(_links.Data->CurrentDay) % shown.size()];
    TapWidget(EXPEDITION_WINDOW, "DestinationPage/Map/Points/" + pick);
    // Each accept confirms one page, in the order destination, member, equipment.
    TapWidget(EXPEDITION_WINDOW, "Accept");
    TapFirstShown(EXPEDITION_WINDOW, "CharacterPage/Slots");
    TapWidget(EXPEDITION_WINDOW, "Accept");
    // Carrying an item is optional here: if the first slot offers nothing to step to, the plan
    // goes on without one.
    if (Shown(EXPEDITION_WINDOW, "EquipmentPage/ItemSlot0/Next"))
        TapWidget(EXPEDITION_WINDOW, "EquipmentPage/ItemSlot0/Next");
    TapWidget(EXPEDITION_WINDOW, "Accept");
    // An accepted plan closes the window only after its delay. Checking sooner would take a
    // finished plan for an unfinished one.
    _run.StepSeconds(ExpeditionView::CLOSE_WINDOW_DELAY + 0.2);
    // A member who cannot go, or nothing to carry, leaves the plan unfinished: give it up.
    if (StationScene::OpenWindow() == EXPEDITION_WINDOW) TapWidget(EXPEDITION_WINDOW, "Close");
}

// Throws both when the group does not exist and when none of its children is visible.
void SurvivalAutopilot::TapFirstShown(const std::string& window, const std::string& group) {
    const auto* parent = _screen.WindowWidget(window, group);
    if (parent)
        for (const auto& child : parent->Children())
            if (child->IsVisibleInHierarchy()) {
                TapWidget(window, group + "/" + child->Name);
                return;
            }
    throw platform::EngineException("nothing is shown in " + group);
}

void SurvivalAutopilot::EndDay() {
    TapProp("DayDisplay");
    TapWidget("EndOfDayWindow", "EndDay");
    // The night starts only after this fade. Without the wait the loop below could find no night
    // running and end at once.
    _run.StepSeconds(END_DAY_FADE_SECONDS);
    for (int frame = 0; frame < CampaignRun::MAX_FRAMES && _run.DayCycle().NightRunning(); ++frame)
        _run.Step();
    // The loop also ends at its frame cap, so this check tells a finished night from one that is
    // stuck.
    if (_run.DayCycle().NightRunning()) throw platform::EngineException("the night did not end");
    _run.Step();
}

void SurvivalAutopilot::TapProp(const std::string& prop) {
    const auto area = _screen.AreaOf(prop);
    if (!area) throw platform::EngineException(prop + " is not drawn");
    _screen.Tap({area->X + area->Width / 2, area->Y + area->Height / 2});
}

void SurvivalAutopilot::TapWidget(const std::string& window, const std::string& path) {
    const auto* widget = _screen.WindowWidget(window, path);
    if (!widget || !widget->IsVisibleInHierarchy())
        throw platform::EngineException(path + " is not shown in " + window);
    // As a player does, waits while a window's animation blocks its controls.
    for (int frame = 0; frame < MAX_BLOCKED_FRAMES && !widget->IsInteractableInHierarchy(); ++frame)
        _run.Step();
    // Read after the wait, because a window that was sliding in has moved its widgets since the
    // tap was asked for.
    const auto area = widget->ScreenRect();
    _screen.Tap({area.X + area.Width / 2, area.Y + area.Height / 2});
}

OnSurvivalSceneLoaded::OnSurvivalSceneLoaded(platform::SceneManager& scenes,
                                             std::function<void(platform::Scene&)> action)
    : _scenes(&scenes), _action(std::move(action)) {
    scenes.AddSceneLoadedHandler(Handler());
}

OnSurvivalSceneLoaded::~OnSurvivalSceneLoaded() {
    _scenes->RemoveSceneLoadedHandler(Handler());
}

// Built anew for both adding and removing. The removal finds its match because the same method is
// bound to the same object, so the object must stay at its address while registered.
platform::SceneLoadedHandler OnSurvivalSceneLoaded::Handler() {
    return platform::SceneLoadedHandler::Bind<&OnSurvivalSceneLoaded::Loaded>(*this);
}

void OnSurvivalSceneLoaded::Loaded(platform::Scene& scene, platform::LoadSceneMode) {
    if (scene.Name() == "Survival") _action(scene);
}

} // namespace quelvar::testing
