/*
 * Sets up the tooltips of the station scene, for props and for controls inside its windows. A
 * short-lived builder reads terms and asset ids from the settings, then for each target creates a
 * panel, a handler that writes it, one or more contents and the controllers that join them.
 * Handlers and contents are handed to an owner component in the scene, so they outlast the
 * builder. Targets that are absent from the scene are skipped. Map points are the exception in
 * timing: their tooltips are made by a callback each time the map is built.
 */
#include "frontend/tooltips/StationTooltips.h"

#include "core/base/TooltipTerm.h"
#include "core/content/ContentManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/SceneSettings.h"
#include "frontend/tooltips/CharacterTooltipContentHandler.h"
#include "frontend/tooltips/CraftingItemUITooltipContentHandler.h"
#include "frontend/tooltips/CraftingTooltipContentHandler.h"
#include "frontend/tooltips/EventUITooltipContentHandler.h"
#include "frontend/tooltips/ExpeditionTooltipContentHandler.h"
#include "frontend/tooltips/ExpeditionUITooltipContentHandler.h"
#include "frontend/tooltips/PropTooltipContentHandlers.h"
#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipController.h"
#include "frontend/tooltips/TooltipOwner.h"
#include "frontend/tooltips/TooltipPanelWidget.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "frontend/tooltips/TooltipTagManager.h"
#include "frontend/tooltips/WindowTooltipContentHandlers.h"
#include "frontend/tooltips/WindowTooltipContents.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiLayer.h"
#include "station/endgame/EndGameTextControllers.h"
#include "station/endofday/RationsView.h"
#include "station/event/EventView.h"
#include "station/expedition/ExpeditionWindow.h"
#include "station/shipview/CharacterSlot.h"
#include "station/workshop/CraftingView.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/systems/ShipSystem.h"
#include "survival/systems/SuitData.h"

#include <memory>
#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SETTINGS_FILE = "Survival";
constexpr const char* COMPONENT = "StationTooltips";
// Over the station windows, under the day caption and the loading curtain.
constexpr int TOOLTIP_SORT_ORDER = 700;
// The workshop entry's cost panel: a line per resource, as many as the summary paper has.
constexpr size_t COST_SLOTS = 3;
// A 44-unit icon placed 4 units down leaves 4 units free above and below it in a 52-unit line.
constexpr float COST_LINE = 52;
constexpr float COST_ICON = 44;

// Holds the settings as plain strings. AdditionalTooltipContent is an asset id that goes through
// Named; the others become localized terms.
struct WorkshopTooltipTerms {
    std::vector<std::string> CraftingNamesWithLevel;
    std::string StatusName, CraftableItemsTerm, UpgradeableItemsTerm, RepairableItemsTerm,
        RecyclableItemsTerm, DamagedStatus, BusyStatus, UnavailableStatus, AdditionalTooltipContent;

    QUELVAR_JSON_RECORD(WorkshopTooltipTerms, CraftingNamesWithLevel, StatusName, CraftableItemsTerm,
                        UpgradeableItemsTerm, RepairableItemsTerm, RecyclableItemsTerm, DamagedStatus,
                        BusyStatus, UnavailableStatus, AdditionalTooltipContent)
};

// AdditionalTooltipTerm is an asset id; the other strings are terms.
struct EventTooltipTerms {
    std::string EventName, DecisionMade, DecisionAwaits, StatusName, OpenStarlog, AdditionalTooltipTerm;

    QUELVAR_JSON_RECORD(EventTooltipTerms, EventName, DecisionMade, DecisionAwaits, StatusName, OpenStarlog,
                        AdditionalTooltipTerm)
};

// Two of these are asset ids: AdditionalTooltipTerm and CustomEndDayTooltipTerm, the latter naming
// a string variable rather than a term.
struct EndDayTooltipTerms {
    std::string EndDayName, StatusName, StatusReady, StatusNotReady, AdditionalTooltipTerm,
        CustomEndDayTooltipTerm;

    QUELVAR_JSON_RECORD(EndDayTooltipTerms, EndDayName, StatusName, StatusReady, StatusNotReady,
                        AdditionalTooltipTerm, CustomEndDayTooltipTerm)
};

// DeadCharacterStatus is the id of a CharacterStatus asset, and the colours are passed on to the
// handler's settings.
struct CrewTooltipTerms {
    std::string PositiveColor, NegativeColor, WarningColor, DeadCharacterStatus;

    QUELVAR_JSON_RECORD(CrewTooltipTerms, PositiveColor, NegativeColor, WarningColor, DeadCharacterStatus)
};

struct BayTooltipTerms {
    std::vector<std::string> ExpeditionNamesWithLevel;
    std::string StatusName, UnavailableStatus, DamagedStatus, BusyStatus, AdditionalTooltipContent;

    QUELVAR_JSON_RECORD(BayTooltipTerms, ExpeditionNamesWithLevel, StatusName, UnavailableStatus,
                        DamagedStatus, BusyStatus, AdditionalTooltipContent)
};

struct TextTooltipTerms {
    std::string TextTerm, AdditionalTooltipContent;

    QUELVAR_JSON_RECORD(TextTooltipTerms, TextTerm, AdditionalTooltipContent)
};

// Serves the cards and the accept button together; the id in AdditionalTooltipContent is resolved
// once and shared by both kinds of content.
struct ChoiceCardTooltipTerms {
    std::string YesDecisionName, NoDecisionName, NoChoiceName, CrewAttributeTerm, CaptainAttributeTerm,
        NegativeColor, AdditionalTooltipContent, AcceptActiveTerm, AcceptInactiveTerm;

    QUELVAR_JSON_RECORD(ChoiceCardTooltipTerms, YesDecisionName, NoDecisionName, NoChoiceName,
                        CrewAttributeTerm, CaptainAttributeTerm, NegativeColor, AdditionalTooltipContent,
                        AcceptActiveTerm, AcceptInactiveTerm)
};

// Feeds two panels: OnExpeditionTerm and OperationTimeTerm go to the cost panel of the entries,
// the rest to the window's own tooltip.
struct WorkshopWindowTooltipTerms {
    std::string ConfirmActiveTerm, ConfirmInactiveTerm, ConfirmBusyTerm, ReactivateActiveTerm,
        ReactivateInactiveTerm, OnExpeditionTerm, OperationTimeTerm, AdditionalTooltipContent;

    QUELVAR_JSON_RECORD(WorkshopWindowTooltipTerms, ConfirmActiveTerm, ConfirmInactiveTerm, ConfirmBusyTerm,
                        ReactivateActiveTerm, ReactivateInactiveTerm, OnExpeditionTerm, OperationTimeTerm,
                        AdditionalTooltipContent)
};

// Status is the id of a CharacterStatus asset, and Term is the text to show for it.
struct StatusTerm {
    std::string Status, Term;

    QUELVAR_JSON_RECORD(StatusTerm, Status, Term)
};

// Carries two asset ids besides those in TermPairs: ItemTooltipContent for the equipment slots,
// and AdditionalTooltipContent for the confirm button and the toggle.
struct ExpeditionWindowTooltipTerms {
    std::string RegularTooltipContent, DeadTerm, MissingTerm;
    std::vector<StatusTerm> TermPairs;
    std::string NoItemName, ItemTooltipContent, DestinationInactiveConfirmButtonTerm,
        CharacterInactiveConfirmButtonTerm, SendExpeditionConfirmButtonTerm, LockedInactiveConfirmButtonTerm,
        ActiveConfirmButtonTerm, ReactivateActiveTerm, ReactivateInactiveTerm, AdditionalTooltipContent;

    QUELVAR_JSON_RECORD(ExpeditionWindowTooltipTerms, RegularTooltipContent, DeadTerm, MissingTerm, TermPairs,
                        NoItemName, ItemTooltipContent, DestinationInactiveConfirmButtonTerm,
                        CharacterInactiveConfirmButtonTerm, SendExpeditionConfirmButtonTerm,
                        LockedInactiveConfirmButtonTerm, ActiveConfirmButtonTerm, ReactivateActiveTerm,
                        ReactivateInactiveTerm, AdditionalTooltipContent)
};

// A cost panel ends under its last shown resource line.
class CostPanel : public Image {
public:
    using Image::Image;

protected:
    void LayoutSelf(IRenderer& renderer) override {
        // The base layout runs first, so the height set below is the one that remains.
        Image::LayoutSelf(renderer);
        const auto* slots = Find("Slots");
        if (!slots) return;
        // Starting from the top of the slots gives a sensible height when no line is visible. With
        // padding p the slots begin at p + 100: no lines give a height of 2p + 100, and two lines
        // give 2p + 100 + 2 * 52 = 2p + 204.
        float bottom = slots->Rect.Y;
        // The last visible slot decides, not the number of visible ones: if only the third is
        // shown, the panel is as tall as with all three.
        for (const auto& slot : slots->Children())
            if (slot->Visible) bottom = slots->Rect.Y + slot->Rect.Y + slot->Rect.Height;
        Rect.Height = bottom + TOOLTIP_PADDING;
    }
};

// The pointer passes the trigger's parts, so the trigger itself hears it come and go; buttons
// inside keep their own presses.
void LetPointerThrough(Widget& trigger) {
    for (const auto& part : trigger.Children()) {
        // A button or toggle is skipped together with everything below it, so its own parts go on
        // taking the pointer as before.
        if (dynamic_cast<Button*>(part.get()) || dynamic_cast<Toggle*>(part.get())) continue;
        part->BlocksPointer = false;
        // Goes down through all levels, since a nested label or image could otherwise catch the
        // pointer. The trigger passed in first keeps its own setting.
        LetPointerThrough(*part);
    }
}

// Gathers what the Add methods share while the tooltips are set up. It lives for a single Build()
// call, so nothing that runs later may hold a pointer to it.
class Builder {
public:
    Builder(Scene& scene, const AssetDatabase& assets)
        : _scene(scene), _assets(assets), _settings(SETTINGS_FILE, COMPONENT) {}

    // The tags, the layer and the owner have to be in place before the first Add method runs,
    // because panels are added to the layer, contents to the owner, and tags are copied into each
    // controller's settings.
    void Build() {
        auto* tagData = Asset<TooltipTagData>("_tagData");
        auto& object = _scene.CreateObject("StationTooltips");
        object.AddComponent<TooltipTagManager>(tagData);
        _tagData = tagData;
        _propTags = Tags("_propTags");
        _windowTags = Tags("_windowTags");
        _layer = &object.AddComponent<UiLayer>("Tooltips", TOOLTIP_SORT_ORDER).Root();
        // Takes over the handlers and contents, so the references kept by controllers do not
        // depend on the builder.
        _owner = &object.AddComponent<TooltipOwner>();
        AddWorkshop();
        AddEventComputer();
        AddDayDisplay();
        AddStarlog();
        AddExpeditionBay();
        AddCrew();
        // The window methods get this object as host for their controllers, since their triggers
        // are widgets; the prop methods put the controller on the prop itself.
        AddEventWindow(object);
        AddWorkshopWindow(object);
        AddExpeditionWindow(object);
    }

private:
    template <typename T> T* Asset(std::string_view key) const { return _settings.Asset<T>(_assets, key); }
    // Resolves an asset id from the settings. An empty id means the setting is left out and gives
    // null quietly; an id that matches no asset also gives null but logs an error, so callers have
    // to accept null in both cases.
    template <typename T> T* Named(const std::string& guid) const {
        if (guid.empty()) return nullptr;
        auto* asset = _assets.Find<T>(guid);
        if (!asset) Log::Error("{0}.json: {1}: there is no such asset '{2}'", SETTINGS_FILE, COMPONENT, guid);
        return asset;
    }
    // Reads the tags once per group: one set for the props, another for the window controls.
    std::vector<TooltipTag*> Tags(std::string_view key) const {
        return _settings.AssetList<TooltipTag>(_assets, key);
    }
    template <typename T> T Terms(std::string_view key) const {
        T terms;
        _settings.Read(key, terms);
        return terms;
    }

    // Searches the scene's root objects only and returns the first with this name. A nested object
    // is not found, and null tells the caller to skip that tooltip.
    SceneObject* Prop(std::string_view name) const {
        for (auto* root : _scene.Roots())
            if (root->Name() == name) return root;
        return nullptr;
    }

    // Returns the label and hands back the panel through the reference. Callers must finish this
    // call before using *panel.
    Label& AddPanel(const std::string& name, Widget*& panel) { return AddTooltipPanel(*_layer, name, panel); }

    // Joins a content to a handler through a new controller on the given object. A null trigger
    // means a prop in the scene; a widget means a control inside a window. The content and handler
    // are kept by address, so both must already be with their owner.
    void AddTrigger(SceneObject& on, Widget* trigger, TooltipContent& content, TooltipContentHandler& handler,
                    const std::vector<TooltipTag*>& tags) const {
        TooltipControllerSettings settings;
        settings.Tags = tags;
        settings.TagData = _tagData;
        settings.Trigger = trigger;
        settings.IsInterfaceElement = trigger != nullptr;
        settings.Content = &content;
        settings.Panel = &handler;
        // Props are checked against whatever covers the scene, whereas window controls get no such
        // check, as they are part of what covers it.
        if (!trigger) settings.PropsBlocked = &StationPropsBlocked;
        on.AddComponent<TooltipController>(std::move(settings));
    }

    void AddWorkshop() {
        auto* prop = Prop("Workshop");
        auto* workshop = Asset<CraftingData>("_craftingData");
        // Both are tested before a panel is made, so a scene without the prop or its data gets no
        // unused panel.
        if (!prop || !workshop) return;
        const auto terms = Terms<WorkshopTooltipTerms>("_workshop");
        auto content = std::make_unique<CraftingTooltipContent>();
        content->Crafting = workshop;
        content->Items = Asset<ItemList>("_itemList");
        // Pushed in the order of the settings, which is the order of the levels.
        for (const auto& name : terms.CraftingNamesWithLevel)
            content->CraftingNamesWithLevel.push_back({name});
        content->StatusName = {terms.StatusName};
        content->CraftableItemsTerm = {terms.CraftableItemsTerm};
        content->UpgradeableItemsTerm = {terms.UpgradeableItemsTerm};
        content->RepairableItemsTerm = {terms.RepairableItemsTerm};
        content->RecyclableItemsTerm = {terms.RecyclableItemsTerm};
        content->DamagedStatus = {terms.DamagedStatus};
        content->BusyStatus = {terms.BusyStatus};
        content->UnavailableStatus = {terms.UnavailableStatus};
        content->AdditionalTooltipContent = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        Widget* panel = nullptr;
        auto& label = AddPanel("WorkshopTooltip", panel);
        // Reads content->Items, so it has to be built before the content is moved to the owner
        // below.
        CraftingTooltipSettings settings{&label,
                                         Asset<PlayerResources>("_playerResources"),
                                         content->Items,
                                         Asset<ExpeditionData>("_expeditionData"),
                                         workshop,
                                         _settings.AssetList<ShipSystem>(_assets, "_shipSystems"),
                                         Asset<SuitData>("_suitData")};
        auto& handler =
            _owner->AddHandler(std::make_unique<CraftingTooltipContentHandler>(*panel, std::move(settings)));
        // The null trigger marks a prop: the controller goes on the prop's own object and gets the
        // check for blocked props.
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    void AddEventComputer() {
        auto* prop = Prop("EventComputer");
        if (!prop) return;
        const auto terms = Terms<EventTooltipTerms>("_eventComputer");
        auto content = std::make_unique<EventTooltipContent>();
        // May be null if the asset is not set; the content is then invalid, and the handler writes
        // nothing.
        content->Data = Asset<SurvivalData>("_survivalData");
        content->EventName = {terms.EventName};
        content->DecisionMade = {terms.DecisionMade};
        content->DecisionAwaits = {terms.DecisionAwaits};
        content->StatusName = {terms.StatusName};
        content->OpenStarlog = {terms.OpenStarlog};
        content->AdditionalTooltipTerm = Named<TooltipTerm>(terms.AdditionalTooltipTerm);
        // Filled in by AddPanel on the next line.
        Widget* panel = nullptr;
        auto& label = AddPanel("EventComputerTooltip", panel);
        auto& handler = _owner->AddHandler(std::make_unique<EventTooltipContentHandler>(*panel, &label));
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    void AddDayDisplay() {
        auto* prop = Prop("DayDisplay");
        if (!prop) return;
        const auto terms = Terms<EndDayTooltipTerms>("_endOfDay");
        auto content = std::make_unique<EndDayTooltipContent>();
        content->Data = Asset<SurvivalData>("_survivalData");
        content->EndDayName = {terms.EndDayName};
        content->StatusName = {terms.StatusName};
        content->StatusReady = {terms.StatusReady};
        content->StatusNotReady = {terms.StatusNotReady};
        content->AdditionalTooltipTerm = Named<TooltipTerm>(terms.AdditionalTooltipTerm);
        // An empty id leaves this null, and the handler then uses EndDayName.
        content->CustomEndDayTooltipTerm = Named<GlobalStringVariable>(terms.CustomEndDayTooltipTerm);
        Widget* panel = nullptr;
        auto& label = AddPanel("EndOfDayTooltip", panel);
        auto& handler = _owner->AddHandler(std::make_unique<EndDayTooltipContentHandler>(*panel, &label));
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    void AddStarlog() {
        auto* prop = Prop("StarlogComputer");
        if (!prop) return;
        const auto terms = Terms<TextTooltipTerms>("_starlog");
        auto content = std::make_unique<TextTooltipContent>();
        // This is the starting text; SetTextTerm can replace it later without setting up the
        // tooltip again.
        content->SetTextTerm({terms.TextTerm});
        content->AdditionalTooltipContent = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        Widget* panel = nullptr;
        auto& label = AddPanel("StarlogTooltip", panel);
        auto& handler = _owner->AddHandler(std::make_unique<StarlogTooltipContentHandler>(*panel, &label));
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    // One panel for the crew; each slot's trigger names its member as the slot does, and each
    // rations prop's the member it rations for.
    void AddCrew() {
        std::vector<SceneObject*> slots;
        std::vector<SceneObject*> rations;
        // An object is listed by the components it carries, not by its name, so crew slots and
        // rations props can be named freely. One that carries both components appears in both
        // lists.
        for (auto* root : _scene.Roots()) {
            if (root->GetComponent<CharacterSlot>()) slots.push_back(root);
            if (root->GetComponent<RationsView>()) rations.push_back(root);
        }
        // Leaves before the shared panel and handler are created when there is nothing to attach
        // them to.
        if (slots.empty() && rations.empty()) return;
        const auto terms = Terms<CrewTooltipTerms>("_crew");
        Widget* panel = nullptr;
        CharacterTooltipSettings settings;
        // This call also sets panel, which is dereferenced when the handler is made below.
        settings.Text = &AddPanel("CrewTooltip", panel);
        settings.PositiveColor = {terms.PositiveColor};
        settings.NegativeColor = {terms.NegativeColor};
        settings.WarningColor = {terms.WarningColor};
        settings.DeadCharacterStatus = Named<CharacterStatus>(terms.DeadCharacterStatus);
        auto& handler =
            _owner->AddHandler(std::make_unique<CharacterTooltipContentHandler>(*panel, std::move(settings)));
        for (auto* object : slots) {
            // Cannot be null: the object was put in the list because it has this component.
            const auto* slot = object->GetComponent<CharacterSlot>();
            auto content = std::make_unique<CharacterTooltipContent>();
            // Lets the bad setup warning name the object concerned.
            content->ObjectName = object->Name();
            content->CharacterIndex = slot->CharacterIndex();
            content->Characters = slot->Crew();
            // The flag is derived from the pointer, so the two agree. A slot with a forced
            // character ignores its index; any other slot looks its member up in the crew list.
            content->UseForcedCharacter = slot->ForcedCharacter() != nullptr;
            content->ForcedCharacter = slot->ForcedCharacter();
            AddTrigger(*object, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
        }
        for (auto* object : rations) {
            const auto* prop = object->GetComponent<RationsView>();
            // UseForcedCharacter stays false here, so the member is taken from the crew list by
            // index when the tooltip asks for it.
            auto content = std::make_unique<CharacterTooltipContent>();
            content->ObjectName = object->Name();
            content->CharacterIndex = prop->CharacterIndex();
            content->Characters = prop->Crew();
            AddTrigger(*object, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
        }
    }

    void AddExpeditionBay() {
        auto* prop = Prop("Map");
        auto* bay = Asset<ExpeditionData>("_expeditionData");
        // The bay's data is required here, because the content's own validity check looks just at
        // the names.
        if (!prop || !bay) return;
        const auto terms = Terms<BayTooltipTerms>("_expeditionBay");
        auto content = std::make_unique<ExpeditionTooltipContent>();
        content->Expedition = bay;
        for (const auto& name : terms.ExpeditionNamesWithLevel)
            content->ExpeditionNamesWithLevel.push_back({name});
        content->StatusName = {terms.StatusName};
        content->UnavailableStatus = {terms.UnavailableStatus};
        content->DamagedStatus = {terms.DamagedStatus};
        content->BusyStatus = {terms.BusyStatus};
        content->AdditionalTooltipContent = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        Widget* panel = nullptr;
        ExpeditionTooltipSettings settings;
        settings.Text = &AddPanel("ExpeditionBayTooltip", panel);
        // Handed to the handler rather than the content, so it belongs to the panel's settings.
        settings.Crew = Asset<CharacterList>("_characterList");
        auto& handler = _owner->AddHandler(
            std::make_unique<ExpeditionTooltipContentHandler>(*panel, std::move(settings)));
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    // The cards and the accept button explain themselves while the pointer is held on them.
    void AddEventWindow(SceneObject& host) {
        // Each step passes null on, so a missing window, view or layer ends in the single test
        // below.
        auto* window = Prop("EventWindow");
        auto* view = window ? window->GetComponent<EventView>() : nullptr;
        auto* layer = window ? window->GetComponent<UiLayer>() : nullptr;
        if (!view || !layer) return;
        const auto terms = Terms<ChoiceCardTooltipTerms>("_eventWindow");
        // May be null. The cards still get their tooltips then, and the button's part is skipped
        // further down.
        auto* accept = layer->Root().Find("Panel/Accept");
        Widget* panel = nullptr;
        EventUITooltipSettings settings;
        settings.Text = &AddPanel("EventWindowTooltip", panel);
        settings.YesDecisionName = {terms.YesDecisionName};
        settings.NoDecisionName = {terms.NoDecisionName};
        settings.NoChoiceName = {terms.NoChoiceName};
        settings.CrewAttributeTerm = {terms.CrewAttributeTerm};
        settings.CaptainAttributeTerm = {terms.CaptainAttributeTerm};
        settings.NegativeColor = {terms.NegativeColor};
        settings.ConfirmButton = accept;
        settings.EventView = view;
        settings.Crew = Asset<CharacterList>("_characterList");
        settings.Resources = Asset<PlayerResources>("_playerResources");
        auto& handler =
            _owner->AddHandler(std::make_unique<EventUITooltipContentHandler>(*panel, std::move(settings)));
        // Looked up once and shared by the contents of the cards and the button.
        auto* additional = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position) {
            // Builds the paths Panel/Card0, Panel/Card1 and so on. They must match the names the
            // window gives its cards; a card that is not found is skipped and the others go on.
            auto* card = layer->Root().Find("Panel/Card" + std::to_string(position));
            if (!card) continue;
            // The card itself is the topmost hit, so it hears the pointer come and go.
            for (const auto& part : card->Children())
                part->BlocksPointer = false;
            auto content = std::make_unique<EventCardsUITooltipContent>();
            // Points at the card inside the view instead of copying it, so the tooltip follows the
            // current choice, and the view must outlive the content.
            content->Choice = &view->Cards().Card(position);
            content->AdditionalTooltipContent = additional;
            AddTrigger(host, card, _owner->AddContent(std::move(content)), handler, _windowTags);
        }
        if (!accept) return;
        // The button uses another kind of content but the same handler, so cards and button share
        // one panel.
        auto content = std::make_unique<EventButtonUITooltipContent>();
        content->EventActiveButtonTerm = {terms.AcceptActiveTerm};
        content->EventInactiveButtonTerm = {terms.AcceptInactiveTerm};
        content->AdditionalTooltipContent = additional;
        AddTrigger(host, accept, _owner->AddContent(std::move(content)), handler, _windowTags);
    }

    // The confirm button and the reactivation toggle explain themselves; each entry of the list
    // shows what the chosen action on it would cost.
    void AddWorkshopWindow(SceneObject& host) {
        auto* window = Prop("WorkshopWindow");
        auto* view = window ? window->GetComponent<CraftingView>() : nullptr;
        auto* workshop = Asset<CraftingData>("_craftingData");
        // Without the workshop's data neither the window's controls nor its entries get tooltips.
        if (!view || !workshop) return;
        const auto terms = Terms<WorkshopWindowTooltipTerms>("_workshopWindow");
        const auto& widgets = view->GetWidgets();
        auto* additional = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        Widget* panel = nullptr;
        auto& label = AddPanel("WorkshopWindowTooltip", panel);
        // Either control may be null here; each is tested again before it gets a content and a
        // trigger.
        auto& handler = _owner->AddHandler(std::make_unique<CraftingUITooltipContentHandler>(
            *panel, &label, widgets.ConfirmButton.Get(), widgets.ReActivateToggle.Get()));
        if (auto* confirm = widgets.ConfirmButton.Get()) {
            // The confirm button has parts of its own on top, which would otherwise take the
            // pointer from it.
            LetPointerThrough(*confirm);
            auto content = std::make_unique<CraftingButtonUITooltipContent>();
            content->Crafting = workshop;
            content->CraftingActiveButtonTerm = {terms.ConfirmActiveTerm};
            content->CraftingInactiveButtonTerm = {terms.ConfirmInactiveTerm};
            content->CraftingBusyButtonTerm = {terms.ConfirmBusyTerm};
            content->AdditionalTooltipContent = additional;
            AddTrigger(host, confirm, _owner->AddContent(std::move(content)), handler, _windowTags);
        }
        if (auto* reactivate = widgets.ReActivateToggle.Get())
            AddReactivation(host, *reactivate, terms.ReactivateActiveTerm, terms.ReactivateInactiveTerm,
                            additional, handler);
        // The entries use a separate panel and handler, since a cost needs icons and lines rather
        // than one label.
        AddWorkshopEntries(host, *view, workshop, terms);
    }

    // Shared by the workshop and expedition windows. The caller's handler decides in which
    // window's panel the text appears, and the two terms are the texts for the active and inactive
    // toggle.
    void AddReactivation(SceneObject& host, Widget& toggle, const std::string& active,
                         const std::string& inactive, TooltipTerm* additional,
                         TooltipContentHandler& handler) {
        LetPointerThrough(toggle);
        auto content = std::make_unique<UIButtonTooltipContent>();
        content->ActiveButtonTerm = {active};
        content->InactiveButtonTerm = {inactive};
        content->AdditionalTooltipContent = additional;
        AddTrigger(host, &toggle, _owner->AddContent(std::move(content)), handler, _windowTags);
    }

    void AddWorkshopEntries(SceneObject& host, CraftingView& view, CraftingData* workshop,
                            const WorkshopWindowTooltipTerms& terms) {
        // Built before the handler's settings, which point at the widgets inside it.
        auto& panel = AddCostPanel();
        CraftingItemUITooltipSettings settings;
        // The names used here and below have to match those given in AddCostPanel: Name, Slots,
        // Time, and Icon and Text within each slot. A renamed label or icon would turn up as null.
        settings.ItemNameField = dynamic_cast<Label*>(panel.Find("Name"));
        auto* slots = panel.Find("Slots");
        // Adds the three lines in the order they were created, from top to bottom, so resource i
        // is drawn in line i.
        for (const auto& slot : slots->Children())
            settings.Resources.push_back({slot.get(), dynamic_cast<Image*>(slot->Find("Icon")),
                                          dynamic_cast<Label*>(slot->Find("Text"))});
        settings.Lengths = Asset<LengthsRanges>("_lengthsRanges");
        settings.TimeHolder = panel.Find("Time");
        // Gives the size of a duration icon, 44 by 44 units, with its position left at the origin.
        settings.TimeIconTemplate = {0, 0, COST_ICON, COST_ICON};
        settings.TimeIcon = ContentManager::GetSprite("crafting_time_icon");
        settings.Store = Asset<PlayerResources>("_playerResources");
        settings.Workshop = workshop;
        settings.Expedition = Asset<ExpeditionData>("_expeditionData");
        settings.OperationTimeTerm = {terms.OperationTimeTerm};
        settings.OnExpeditionTerm = {terms.OnExpeditionTerm};
        auto& handler = _owner->AddHandler(
            std::make_unique<CraftingItemUITooltipContentHandler>(panel, std::move(settings)));
        // Keeps the contents reachable after they have gone to the owner, so that the listener
        // below can update them.
        std::vector<CraftingItemUITooltipContent*> contents;
        for (const auto& entry : view.GetWidgets().Entries) {
            auto* toggle = entry.Toggle.Get();
            // An entry whose toggle is gone gets no content, so it is also absent from the list
            // the listener updates.
            if (!toggle) continue;
            LetPointerThrough(*toggle);
            auto content = std::make_unique<CraftingItemUITooltipContent>();
            content->Item = entry.Item;
            content->System = entry.System;
            // Taken before the move on the next line; the address stays the same once the owner
            // holds the content.
            contents.push_back(content.get());
            AddTrigger(host, toggle, _owner->AddContent(std::move(content)), handler, _windowTags);
        }
        // The vector is captured by value because the local one ends with this method. Each time
        // the list is shown, all the entries' contents receive the chosen action, so their costs
        // match it. The pointers are plain, so the contents must live as long as the view can
        // raise this event.
        view.OnListShown.AddListener([contents](EPlannedCraftingAction action) {
            for (auto* content : contents)
                content->SetCraftingAction(action);
        });
    }

    // A hidden panel for a workshop entry's cost: its name, the duration icons and one line per
    // resource, as the workshop's summary paper shows them.
    Widget& AddCostPanel() {
        // Starts at full height: with padding p that is 2p + 100 + 3 * 52 = 2p + 256, the same
        // height the layout gives when all three lines are visible.
        auto& panel = _layer->AddChild<CostPanel>(
            "WorkshopEntryTooltip",
            Rect{0, 0, TOOLTIP_PANEL.Width, 2 * TOOLTIP_PADDING + 100 + COST_LINE * COST_SLOTS});
        panel.Color = TOOLTIP_PANEL_COLOR;
        panel.Visible = false;
        // The panel may come to lie over the entry that opened it; blocking the pointer there
        // would take it away from that entry.
        panel.BlocksPointer = false;
        // With padding p the name runs from p to p + 44, the duration row from p + 52 to p + 96,
        // and the resource lines start at p + 100. Changing one height means moving those below
        // it.
        auto& name = panel.AddChild<Label>(
            "Name", Rect{TOOLTIP_PADDING, TOOLTIP_PADDING, TOOLTIP_PANEL.Width - 2 * TOOLTIP_PADDING, 44});
        name.Style.FontSize = TOOLTIP_FONT_SIZE;
        name.Style.Color = TOOLTIP_TEXT_COLOR;
        name.Style.Bold = true;
        name.RichText = true;
        // Left empty here; the handler receives it as TimeHolder along with the icon's sprite and
        // size.
        panel.AddChild<Widget>("Time", Rect{TOOLTIP_PADDING, TOOLTIP_PADDING + 52,
                                            TOOLTIP_PANEL.Width - 2 * TOOLTIP_PADDING, COST_ICON});
        // The offset of 100 is repeated in the panel's starting height above, so the two must
        // change together.
        auto& slots = panel.AddChild<Widget>("Slots", Rect{TOOLTIP_PADDING, TOOLTIP_PADDING + 100,
                                                           TOOLTIP_PANEL.Width - 2 * TOOLTIP_PADDING,
                                                           COST_LINE * COST_SLOTS});
        for (size_t i = 0; i < COST_SLOTS; ++i) {
            // The lines start at 0, 52 and 104 within the holder, and the last ends at 156, which
            // is the holder's height.
            auto& slot =
                slots.AddChild<Widget>("Slot" + std::to_string(i), Rect{0, COST_LINE * static_cast<float>(i),
                                                                        slots.Rect.Width, COST_LINE});
            auto& icon = slot.AddChild<Image>("Icon", Rect{0, 4, COST_ICON, COST_ICON});
            icon.Color = {255, 255, 255, 255};
            // The text starts at 44 + 16 = 60 and takes the rest of the line, so it ends at the
            // holder's right edge.
            auto& text = slot.AddChild<Label>(
                "Text", Rect{COST_ICON + 16, 0, slots.Rect.Width - COST_ICON - 16, COST_LINE});
            text.Style.FontSize = TOOLTIP_FONT_SIZE;
            text.Style.Color = TOOLTIP_TEXT_COLOR;
            text.Style.Vertical = VerticalAlignment::Middle;
            text.RichText = true;
        }
        // Run last, when all the parts exist; widgets added afterwards keep their own pointer
        // setting.
        LetPointerThrough(panel);
        return panel;
    }

    // The crew slots, the equipment slots, the confirm button and the reactivation toggle.
    void AddExpeditionWindow(SceneObject& host) {
        auto* window = Prop("ExpeditionWindow");
        auto* view = window ? window->GetComponent<ExpeditionView>() : nullptr;
        auto* layer = window ? window->GetComponent<UiLayer>() : nullptr;
        // The view supplies the planner and the layer supplies the widgets, so both are needed.
        if (!view || !layer) return;
        const auto terms = Terms<ExpeditionWindowTooltipTerms>("_expeditionWindow");
        auto& root = layer->Root();
        // Both controls are looked up by path and may be null; the handler is given them as they
        // are, and each one's tooltip is skipped if it was not found.
        auto* accept = root.Find("Panel/Accept");
        auto* reactivate = root.Find("Panel/Damaged/ReActivate");
        Widget* panel = nullptr;
        auto& label = AddPanel("ExpeditionWindowTooltip", panel);
        auto& handler = _owner->AddHandler(
            std::make_unique<ExpeditionUITooltipContentHandler>(*panel, &label, accept, reactivate));
        auto* additional = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        // One pointer to the view's planner is shared by the slots and the confirm button, so
        // their tooltips read the plan as it stands when shown. The view has to outlive these
        // contents.
        const auto* planner = &view->Planner();
        for (size_t i = 0; i < ExpeditionPlanner::CHARACTER_SLOTS; ++i) {
            // Slot names count from 0, in step with the planner's character slots, so the number
            // in the path and CharacterSlot below refer to the same place.
            auto* slot = root.Find("Panel/CharacterPage/Slots/Slot" + std::to_string(i));
            if (!slot) continue;
            LetPointerThrough(*slot);
            auto content = std::make_unique<ExpeditionCharacterUITooltipContent>();
            content->Planner = planner;
            content->CharacterSlot = i;
            content->RegularTooltipContent = {terms.RegularTooltipContent};
            content->DeadTerm = {terms.DeadTerm};
            content->MissingTerm = {terms.MissingTerm};
            // The pairs are copied into each slot's content. An id that matches no asset leaves a
            // null status in its pair and logs an error for each slot.
            for (const auto& pair : terms.TermPairs)
                content->TermPairs.push_back({Named<CharacterStatus>(pair.Status), {pair.Term}});
            AddTrigger(host, slot, _owner->AddContent(std::move(content)), handler, _windowTags);
        }
        // The item list and the term are the same for all equipment slots, so they are fetched
        // once before the loop.
        auto* items = Asset<ItemList>("_itemList");
        auto* itemTerm = Named<TooltipTerm>(terms.ItemTooltipContent);
        // The number of equipment slots is read from the planner at this moment; the loop does not
        // run again if it changes.
        for (size_t i = 0; i < planner->ItemSlots().size(); ++i) {
            auto* slot = root.Find("Panel/EquipmentPage/ItemSlot" + std::to_string(i));
            if (!slot) continue;
            LetPointerThrough(*slot);
            auto content = std::make_unique<ExpeditionItemUITooltipContent>();
            content->Planner = planner;
            content->ItemSlot = i;
            content->Items = items;
            content->NoItemName = {terms.NoItemName};
            // Equipment slots have a term of their own instead of the one used by the confirm
            // button and the toggle.
            content->AdditionalTooltipContent = itemTerm;
            AddTrigger(host, slot, _owner->AddContent(std::move(content)), handler, _windowTags);
        }
        if (accept) {
            LetPointerThrough(*accept);
            // Carries one text for each state of the button; the content is given the planner too,
            // so the choice can follow the plan.
            auto content = std::make_unique<ExpeditionButtonUITooltipContent>();
            content->Planner = planner;
            content->DestinationInactiveConfirmButtonTerm = {terms.DestinationInactiveConfirmButtonTerm};
            content->CharacterInactiveConfirmButtonTerm = {terms.CharacterInactiveConfirmButtonTerm};
            content->SendExpeditionConfirmButtonTerm = {terms.SendExpeditionConfirmButtonTerm};
            content->LockedInactiveConfirmButtonTerm = {terms.LockedInactiveConfirmButtonTerm};
            content->ActiveConfirmButtonTerm = {terms.ActiveConfirmButtonTerm};
            content->AdditionalTooltipContent = additional;
            AddTrigger(host, accept, _owner->AddContent(std::move(content)), handler, _windowTags);
        }
        if (reactivate)
            AddReactivation(host, *reactivate, terms.ReactivateActiveTerm, terms.ReactivateInactiveTerm,
                            additional, handler);
        // Reuses this window's handler, so map points write to the same panel as the slots and
        // buttons.
        AddMapPoints(host, *view, handler);
    }

    // The map is built again for each planet: its points' tooltips go with the old map.
    void AddMapPoints(SceneObject& host, ExpeditionView& view, TooltipContentHandler& handler) const {
        // Remembers the tooltips of the last map between calls. The shared pointer is needed
        // because a captured value is const inside the lambda, while what it points to can still
        // be assigned; the weak reference inside reads as null once the object has been destroyed
        // elsewhere.
        auto points = std::make_shared<Weak<SceneObject>>();
        // The builder is gone by the time the map is built.
        view.SetMapPointsBuilt(
            [tagData = _tagData, tags = _windowTags, &host, &handler, points](const auto& built) {
                // The first call finds nothing to remove. On later calls the old object goes
                // first, taking its controllers and contents along, so no tooltip is left pointing
                // at a toggle of the previous map.
                if (auto* old = points->Get()) Destroy(*old);
                auto& object = host.CreateChild("MapPointTooltips");
                *points = &object;
                // A separate owner for this map's contents: in the station's owner they would pile
                // up with each planet. The handler stays with the station's owner and is used
                // again.
                auto& owner = object.AddComponent<TooltipOwner>();
                for (const auto& [toggle, destination] : built) {
                    // The toggle is dereferenced without a test, so the view must pass a valid one
                    // for each point.
                    LetPointerThrough(*toggle);
                    auto content = std::make_unique<ExpeditionDestinationUITooltipContent>();
                    content->Destination = destination;
                    // Filled in here because AddTrigger is a member of the builder, which no
                    // longer exists when this runs.
                    TooltipControllerSettings settings;
                    settings.Tags = tags;
                    settings.TagData = tagData;
                    settings.Trigger = toggle;
                    settings.Content = &owner.AddContent(std::move(content));
                    settings.Panel = &handler;
                    object.AddComponent<TooltipController>(std::move(settings));
                }
            });
    }

    // References to the caller's objects, used during Build() only.
    Scene& _scene;
    const AssetDatabase& _assets;
    SceneSettings _settings;
    // This and the members below are set at the start of Build(); the Add methods rely on them.
    TooltipTagData* _tagData = nullptr;
    std::vector<TooltipTag*> _propTags;
    std::vector<TooltipTag*> _windowTags;
    Widget* _layer = nullptr;
    // Belongs to the scene object it was added to, not to the builder.
    TooltipOwner* _owner = nullptr;
};

} // namespace

// Tells whether something covers the station so that its props should not react. It is handed to
// the props' controllers as a function, so the answer reflects the moment it is asked for.
bool StationPropsBlocked() {
    const auto* manager = GameManager::Instance();
    const auto* catcher = manager ? manager->RaycastCatcher() : nullptr;
    // A missing manager or catcher counts as not blocking; the end-game catcher is asked whenever
    // the first one does not block.
    return (catcher && catcher->IsBlockingRaycasts()) || EndGameRaycastCatcher::Visible();
}

void BuildStationTooltips(Scene& scene, const AssetDatabase& assets) {
    // The builder is a temporary that ends with this statement; what it made stays in the scene.
    Builder(scene, assets).Build();
}

} // namespace quelvar
