#pragma once

#include "core/base/TZBehaviour.h"
#include "core/save/ISaveable.h"
#include "graph/events/EventManagerService.h"
#include "graph/events/QuelvarEvent.h"
#include "platform/lifetime/Weak.h"
#include "survival/decks/EventManagerDecks.h"
#include "survival/events/DayEventContentList.h"
#include "survival/events/EventViews.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class BaseActionCondition;
class Character;
class CharacterAttribute;
class CharacterList;
class GameResource;
class IItem;
class EndOfDayListenerList;
class NodeCanvas;
class SaveEvent;

// What the manager works with; the day and the current planet belong to the
// day cycle and the expedition data.
struct QuelvarEventManagerLinks {
    EndOfDayListenerList& EndOfDay;
    ActiveDecksListenerList& ActiveDecks;
    PlanetDeck*& CurrentPlanet;
    std::function<int32_t()> CurrentDay;
    SaveEvent* Save = nullptr;
    CharacterList* Crew = nullptr;
    // The calendar's current day holds several survival events; may be empty.
    std::function<bool()> CurrentDayHasSeveralEvents;
};

// The pictures of the yes, no and no-choice cards, by name.
struct ChoiceIcons {
    std::string YesIcon;
    std::string NoIcon;
    std::string NoChoiceIcon;
};

// The survival scene's way from event graphs to the station's screens: it
// shows what graphs display in the view of their phase and keeps the day log,
// the per-day list of everything shown, from which journal pages are rebuilt.
class QuelvarEventManager : public TZBehaviour, public ISaveable, public IEventManagerService {
public:
    static constexpr std::string_view SAVE_ID = "MB_EventManager";
    static constexpr int32_t RESET_LISTENER_LIST_PRIORITY = 25;
    static constexpr int32_t RESET_COUNTER_PRIORITY = 90;
    static constexpr int32_t SET_DAY_PARAMETERS_PRIORITY = 5;
    static constexpr int32_t SET_PLAYER_CHOICE_PRIORITY = 1;
    static constexpr int32_t PREPARE_EVENT_VIEW_PRIORITY = 2;
    static constexpr std::string_view WRONG_CANVAS =
        "This canvas type can only be executed from canvases that derive from QuelvarEvent or NodeFunctions";

    QuelvarEventManager(QuelvarEventManagerLinks links, ChoiceIcons icons);

    // The scene's manager, or none.
    static QuelvarEventManager* Instance() { return _instance.Get(); }
    // The scene's manager; throws naming the operation when there is none.
    static QuelvarEventManager& Get(std::string_view operation);

    // The phase an event canvas runs in, or that of the event that called a
    // function; throws for any other canvas.
    static EQuelvarEventPhase GetCanvasPhase(const NodeCanvas* canvas);

    void AttachEventView(IEventView& view, std::weak_ptr<const void> lifetime) {
        _eventView.Attach(view, lifetime);
    }
    // A panel attached after the log was read from a save is filled as the reading would have.
    void AttachReportPanel(IReportPanel& panel, std::weak_ptr<const void> lifetime);

    // Shows the record in the view of the canvas's phase and, unless the page
    // is being rebuilt, logs it for the current day.
    void DisplayTextContent(const NodeCanvas* canvas, const EventContentData& content, bool recreate) {
        DisplayContent(GetCanvasPhase(canvas), content, recreate);
    }
    void DisplayTopTextContent(const NodeCanvas* canvas, const EventContentData& content, bool recreate) {
        DisplayContent(GetCanvasPhase(canvas), content, recreate);
    }
    void DisplaySprite(const NodeCanvas* canvas, const EventContentData& content, bool recreate) {
        DisplayContent(GetCanvasPhase(canvas), content, recreate);
    }
    void DisplayTextIconContent(const NodeCanvas* canvas, ETextIconContentType kind, float amount,
                                Resource& resource, bool recreate);
    void DisplayTextIconContent(const NodeCanvas* canvas, ETextIconContentType kind, float amount,
                                IItem& item, bool recreate);
    void DisplayTextIconContent(const NodeCanvas* canvas, bool damaged, IItem& item, bool recreate);

    // The yes and no cards; logs none, none, yes, no.
    void DisplayChoiceContent() override;
    // The forms below set up the cards of their kind and log each card's picture by position,
    // none for a card left off.
    void DisplayChoiceContent(Character* character,
                              const std::array<const CharacterAttribute*, 4>& attributes);
    void DisplayChoiceContent(bool useResource, const GameResource& resource1, const GameResource& resource2,
                              const GameResource& resource3);
    void DisplayChoiceContent(const std::array<IItem*, 4>& items, bool useCardAsNoChoice);
    void DisplayChoiceContent(const std::array<Character*, 4>& characters);
    void DisplayChoiceContent(const std::array<BaseActionCondition*, 4>& choices);
    void SetIgnoreLockForCharacterChoice(bool ignoreLock);
    // Stores the card picked for the day's survival event at that index.
    void SetDaysChoiceForStarlog(int32_t choice, int32_t survivalEventIndex);
    void DisplayChoiceSummaryContent(const std::vector<std::string>& pictures, int32_t choice);
    // Shows a goal update in the report and logs it.
    void DisplayGoalsUpdate(const platform::LocalizedString& text, const platform::LocalizedString& goalName);

    // Shows the day's logged records on the report page without logging them again.
    void CreateStarlogPage(int32_t day, bool fromSave);

    void SetDayParameters();
    std::optional<DayParametersValues> GetDayParameters(int32_t day) const;

    const std::vector<DayEventContentList>& DayEventContentLists() const { return _dayEventContentLists; }
    int32_t ReportLastDayCounter() const { return _reportLastDayCounter; }
    void AddEventContentDataToDay(int32_t day, EventContentData content);

    const ChoiceIcons& Icons() const { return _icons; }

    // Pipeline steps.
    void ResetCounter() { _reportLastDayCounter = 0; }
    void SetPlayerChoice() {
        if (auto* view = _eventView.Get()) view->SetPlayerChoice();
    }
    void PrepareEventView() {
        if (auto* view = _eventView.Get()) view->PrepareEventView();
    }
    void OnEndOfDay();

    void SetRuntimeEvent(QuelvarEvent* runtimeEvent) { _runtimeEvent = runtimeEvent; }
    QuelvarEvent* RuntimeEvent() override;
    ChoiceCardController* GetPlayerChoice() override;
    void UpdateEventInDecks(SurvivalEvent& survivalEvent) override {
        _decks.UpdateEventInDecks(survivalEvent);
    }
    const std::vector<Deck*>& ActiveDecks() const { return _decks.ActiveDecks(); }

    std::string Serialize() const override;
    void AppendSerialized(SaveText& text) const override;
    void Deserialize(const std::string& jsonData) override;
    void Register() override;
    void Unregister() override;
    std::string ID() const override { return std::string(SAVE_ID); }
    // The log starts empty with each survival scene.
    void ResetData() override {}

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    static inline platform::Weak<QuelvarEventManager> _instance;

    void DisplayContent(EQuelvarEventPhase phase, const EventContentData& content, bool recreate);
    void AddContentToView(EQuelvarEventPhase phase, const EventContentData& content);
    // The log of that day, opening it and any skipped day before it; throws before day 1.
    DayEventContentList& OpenDayEntry(int32_t day, std::string_view what);
    DayEventContentList* DayEntry(int32_t day);
    const DayEventContentList* DayEntry(int32_t day) const;
    void ShowOnPage(const DayEventContentList& entry, size_t first);
    void RefillReportPanel();

    QuelvarEventManagerLinks _links;
    ChoiceIcons _icons;
    EventManagerDecks _decks;
    ViewSlot<IEventView> _eventView;
    ViewSlot<IReportPanel> _reportPanelController;
    QuelvarEvent* _runtimeEvent = nullptr;
    std::vector<DayEventContentList> _dayEventContentLists;
    int32_t _reportLastDayCounter = 0;
    bool _isInstance = false;
    bool _readFromSave = false;
};

} // namespace quelvar
