#include "frontend/tooltips/StationTooltips.h"

#include "core/flow/GameManager.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/SceneSettings.h"
#include "frontend/tooltips/CharacterTooltipContentHandler.h"
#include "frontend/tooltips/CraftingTooltipContentHandler.h"
#include "frontend/tooltips/EventUITooltipContentHandler.h"
#include "frontend/tooltips/ExpeditionTooltipContentHandler.h"
#include "frontend/tooltips/PropTooltipContentHandlers.h"
#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipController.h"
#include "frontend/tooltips/TooltipTag.h"
#include "frontend/tooltips/TooltipTagData.h"
#include "frontend/tooltips/TooltipTagManager.h"
#include "frontend/tooltips/TooltipTerm.h"
#include "frontend/tooltips/WindowTooltipContents.h"
#include "graph/variables/GlobalVariables.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiLayer.h"
#include "station/endgame/EndGameTextControllers.h"
#include "station/event/EventView.h"
#include "station/shipview/CharacterSlot.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/systems/ShipSystem.h"
#include "survival/systems/SuitData.h"

#include <string>

namespace quelvar {

using namespace platform;

namespace {

constexpr const char* SETTINGS_FILE = "Survival";
constexpr const char* COMPONENT = "StationTooltips";
// Over the station windows, under the day caption and the loading curtain.
constexpr int TOOLTIP_SORT_ORDER = 700;
constexpr Rect PANEL{0, 0, 640, 250};
constexpr Color PANEL_COLOR{16, 20, 36, 255};
constexpr int FONT_SIZE = 30;
constexpr float PADDING = 18;
constexpr Color TEXT_COLOR{235, 235, 240, 255};

// A panel as high as its text: the label takes its height first, children being laid out
// before their parent.
class FittedPanel : public Image {
public:
    using Image::Image;
    Label* Text = nullptr;

protected:
    void LayoutSelf(IRenderer& renderer) override {
        Image::LayoutSelf(renderer);
        if (Text) Rect.Height = Text->Rect.Height + 2 * PADDING;
    }
};

struct WorkshopTooltipTerms {
    std::vector<std::string> CraftingNamesWithLevel;
    std::string StatusName, CraftableItemsTerm, UpgradeableItemsTerm, RepairableItemsTerm,
        RecyclableItemsTerm, DamagedStatus, BusyStatus, UnavailableStatus, AdditionalTooltipContent;

    QUELVAR_JSON_RECORD(WorkshopTooltipTerms, CraftingNamesWithLevel, StatusName, CraftableItemsTerm,
                        UpgradeableItemsTerm, RepairableItemsTerm, RecyclableItemsTerm, DamagedStatus,
                        BusyStatus, UnavailableStatus, AdditionalTooltipContent)
};

struct EventTooltipTerms {
    std::string EventName, DecisionMade, DecisionAwaits, StatusName, OpenStarlog, AdditionalTooltipTerm;

    QUELVAR_JSON_RECORD(EventTooltipTerms, EventName, DecisionMade, DecisionAwaits, StatusName, OpenStarlog,
                        AdditionalTooltipTerm)
};

struct EndDayTooltipTerms {
    std::string EndDayName, StatusName, StatusReady, StatusNotReady, AdditionalTooltipTerm,
        CustomEndDayTooltipTerm;

    QUELVAR_JSON_RECORD(EndDayTooltipTerms, EndDayName, StatusName, StatusReady, StatusNotReady,
                        AdditionalTooltipTerm, CustomEndDayTooltipTerm)
};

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

struct ChoiceCardTooltipTerms {
    std::string YesDecisionName, NoDecisionName, NoChoiceName, CrewAttributeTerm, CaptainAttributeTerm,
        NegativeColor, AdditionalTooltipContent, AcceptActiveTerm, AcceptInactiveTerm;

    QUELVAR_JSON_RECORD(ChoiceCardTooltipTerms, YesDecisionName, NoDecisionName, NoChoiceName,
                        CrewAttributeTerm, CaptainAttributeTerm, NegativeColor, AdditionalTooltipContent,
                        AcceptActiveTerm, AcceptInactiveTerm)
};

class Builder {
public:
    Builder(Scene& scene, const AssetDatabase& assets)
        : _scene(scene), _assets(assets), _settings(SETTINGS_FILE, COMPONENT) {}

    void Build() {
        auto* tagData = Asset<TooltipTagData>("_tagData");
        auto& object = _scene.CreateObject("StationTooltips");
        object.AddComponent<TooltipTagManager>(tagData);
        _tagData = tagData;
        _propTags = Tags("_propTags");
        _windowTags = Tags("_windowTags");
        _layer = &object.AddComponent<UiLayer>("Tooltips", TOOLTIP_SORT_ORDER).Root();
        _owner = &object.AddComponent<StationTooltips>();
        AddWorkshop();
        AddEventComputer();
        AddDayDisplay();
        AddStarlog();
        AddExpeditionBay();
        AddCrew();
        AddEventWindow(object);
    }

private:
    template <typename T> T* Asset(std::string_view key) const { return _settings.Asset<T>(_assets, key); }
    template <typename T> T* Named(const std::string& guid) const {
        if (guid.empty()) return nullptr;
        auto* asset = _assets.Find<T>(guid);
        if (!asset) Log::Error("{0}.json: {1}: there is no such asset '{2}'", SETTINGS_FILE, COMPONENT, guid);
        return asset;
    }
    std::vector<TooltipTag*> Tags(std::string_view key) const {
        return _settings.AssetList<TooltipTag>(_assets, key);
    }
    template <typename T> T Terms(std::string_view key) const {
        T terms;
        _settings.Read(key, terms);
        return terms;
    }

    SceneObject* Prop(std::string_view name) const {
        for (auto* root : _scene.Roots())
            if (root->Name() == name) return root;
        return nullptr;
    }

    // A hidden panel with its text label.
    Label& AddPanel(const std::string& name, Widget*& panel) {
        auto& image = _layer->AddChild<FittedPanel>(name, PANEL);
        image.Color = PANEL_COLOR;
        image.Visible = false;
        // A panel over a prop must not take the prop's taps.
        image.BlocksPointer = false;
        auto& label = image.AddChild<Label>("Text", Rect{PADDING, PADDING, PANEL.Width - 2 * PADDING, 0});
        label.Style.FontSize = FONT_SIZE;
        label.AutoHeight = true;
        image.Text = &label;
        label.Wrap = true;
        label.RichText = true;
        label.Style.Color = TEXT_COLOR;
        panel = &image;
        return label;
    }

    void AddTrigger(SceneObject& on, Widget* trigger, TooltipContent& content, TooltipContentHandler& handler,
                    const std::vector<TooltipTag*>& tags) const {
        TooltipControllerSettings settings;
        settings.Tags = tags;
        settings.TagData = _tagData;
        settings.Trigger = trigger;
        settings.IsInterfaceElement = trigger != nullptr;
        settings.Content = &content;
        settings.Panel = &handler;
        if (!trigger) settings.PropsBlocked = &StationPropsBlocked;
        on.AddComponent<TooltipController>(std::move(settings));
    }

    void AddWorkshop() {
        auto* prop = Prop("Workshop");
        auto* workshop = Asset<CraftingData>("_craftingData");
        if (!prop || !workshop) return;
        const auto terms = Terms<WorkshopTooltipTerms>("_workshop");
        auto content = std::make_unique<CraftingTooltipContent>();
        content->Crafting = workshop;
        content->Items = Asset<ItemList>("_itemList");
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
        CraftingTooltipSettings settings{&label,
                                         Asset<PlayerResources>("_playerResources"),
                                         content->Items,
                                         Asset<ExpeditionData>("_expeditionData"),
                                         workshop,
                                         _settings.AssetList<ShipSystem>(_assets, "_shipSystems"),
                                         Asset<SuitData>("_suitData")};
        auto& handler =
            _owner->AddHandler(std::make_unique<CraftingTooltipContentHandler>(*panel, std::move(settings)));
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    void AddEventComputer() {
        auto* prop = Prop("EventComputer");
        if (!prop) return;
        const auto terms = Terms<EventTooltipTerms>("_eventComputer");
        auto content = std::make_unique<EventTooltipContent>();
        content->Data = Asset<SurvivalData>("_survivalData");
        content->EventName = {terms.EventName};
        content->DecisionMade = {terms.DecisionMade};
        content->DecisionAwaits = {terms.DecisionAwaits};
        content->StatusName = {terms.StatusName};
        content->OpenStarlog = {terms.OpenStarlog};
        content->AdditionalTooltipTerm = Named<TooltipTerm>(terms.AdditionalTooltipTerm);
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
        content->SetTextTerm({terms.TextTerm});
        content->AdditionalTooltipContent = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        Widget* panel = nullptr;
        auto& label = AddPanel("StarlogTooltip", panel);
        auto& handler = _owner->AddHandler(std::make_unique<StarlogTooltipContentHandler>(*panel, &label));
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    // One panel for the crew; each slot's trigger names its member as the slot does.
    void AddCrew() {
        std::vector<SceneObject*> slots;
        for (auto* root : _scene.Roots())
            if (root->GetComponent<CharacterSlot>()) slots.push_back(root);
        if (slots.empty()) return;
        const auto terms = Terms<CrewTooltipTerms>("_crew");
        Widget* panel = nullptr;
        CharacterTooltipSettings settings;
        settings.Text = &AddPanel("CrewTooltip", panel);
        settings.PositiveColor = {terms.PositiveColor};
        settings.NegativeColor = {terms.NegativeColor};
        settings.WarningColor = {terms.WarningColor};
        settings.DeadCharacterStatus = Named<CharacterStatus>(terms.DeadCharacterStatus);
        auto& handler =
            _owner->AddHandler(std::make_unique<CharacterTooltipContentHandler>(*panel, std::move(settings)));
        for (auto* object : slots) {
            const auto* slot = object->GetComponent<CharacterSlot>();
            auto content = std::make_unique<CharacterTooltipContent>();
            content->ObjectName = object->Name();
            content->CharacterIndex = slot->CharacterIndex();
            content->Characters = slot->Crew();
            content->UseForcedCharacter = slot->ForcedCharacter() != nullptr;
            content->ForcedCharacter = slot->ForcedCharacter();
            AddTrigger(*object, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
        }
    }

    void AddExpeditionBay() {
        auto* prop = Prop("Map");
        auto* bay = Asset<ExpeditionData>("_expeditionData");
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
        settings.Crew = Asset<CharacterList>("_characterList");
        auto& handler = _owner->AddHandler(
            std::make_unique<ExpeditionTooltipContentHandler>(*panel, std::move(settings)));
        AddTrigger(*prop, nullptr, _owner->AddContent(std::move(content)), handler, _propTags);
    }

    // The cards and the accept button explain themselves while the pointer is held on them.
    void AddEventWindow(SceneObject& host) {
        auto* window = Prop("EventWindow");
        auto* view = window ? window->GetComponent<EventView>() : nullptr;
        auto* layer = window ? window->GetComponent<UiLayer>() : nullptr;
        if (!view || !layer) return;
        const auto terms = Terms<ChoiceCardTooltipTerms>("_eventWindow");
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
        auto* additional = Named<TooltipTerm>(terms.AdditionalTooltipContent);
        for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position) {
            auto* card = layer->Root().Find("Panel/Card" + std::to_string(position));
            if (!card) continue;
            // The card itself is the topmost hit, so it hears the pointer come and go.
            for (const auto& part : card->Children())
                part->BlocksPointer = false;
            auto content = std::make_unique<EventCardsUITooltipContent>();
            content->Choice = &view->Cards().Card(position);
            content->AdditionalTooltipContent = additional;
            AddTrigger(host, card, _owner->AddContent(std::move(content)), handler, _windowTags);
        }
        if (!accept) return;
        auto content = std::make_unique<EventButtonUITooltipContent>();
        content->EventActiveButtonTerm = {terms.AcceptActiveTerm};
        content->EventInactiveButtonTerm = {terms.AcceptInactiveTerm};
        content->AdditionalTooltipContent = additional;
        AddTrigger(host, accept, _owner->AddContent(std::move(content)), handler, _windowTags);
    }

    Scene& _scene;
    const AssetDatabase& _assets;
    SceneSettings _settings;
    TooltipTagData* _tagData = nullptr;
    std::vector<TooltipTag*> _propTags;
    std::vector<TooltipTag*> _windowTags;
    Widget* _layer = nullptr;
    StationTooltips* _owner = nullptr;
};

} // namespace

bool StationPropsBlocked() {
    const auto* manager = GameManager::Instance();
    const auto* catcher = manager ? manager->RaycastCatcher() : nullptr;
    return (catcher && catcher->IsBlockingRaycasts()) || EndGameRaycastCatcher::Visible();
}

void BuildStationTooltips(Scene& scene, const AssetDatabase& assets) {
    Builder(scene, assets).Build();
}

} // namespace quelvar
