/*
 * Routes what event graphs display to the event window or the report page, and logs it per day. A
 * display call takes the phase from its canvas, hands the record to the attached view and then
 * appends it to the current day's entry. Either view may be absent, and the log is still written.
 * End-of-day steps registered on awake keep the picked card, restart the report count, store crew
 * figures and open the next entry. Saving writes the entries and the count; loading replaces both
 * and refills the report page once a panel is there.
 */
#include "survival/events/QuelvarEventManager.h"

#include "core/save/SaveEvent.h"
#include "graph/functions/NodeFunction.h"
#include "platform/errors/EngineException.h"
#include "platform/json/JsonRecord.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterAttributeValue.h"
#include "survival/crew/CharacterList.h"
#include "survival/decks/DeckListenerService.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/events/ChoiceCardPlacement.h"
#include "survival/events/ReportPhaseCanvas.h"
#include "survival/items/IItem.h"
#include "survival/items/IItemStaticData.h"
#include "survival/items/Resource.h"
#include "survival/pipeline/EndOfDayListenerList.h"

#include <algorithm>
#include <utility>

namespace quelvar {

namespace {

constexpr std::string_view SYSTEM_NAME = "QuelvarEventManager";
constexpr std::string_view GOAL_NAME_PLACEHOLDER = "{[GOAL_NAME]}";

using OnEndOfDay = EndOfDayListenerList::OnEndOfDay;

// This helper and the four after it each bind one pipeline step to the manager. Registering and
// unregistering both go through them, so the two sides name the same method and object.
OnEndOfDay ResetCounterCallback(QuelvarEventManager& manager) {
    return OnEndOfDay::Bind<&QuelvarEventManager::ResetCounter>(manager);
}
OnEndOfDay SetDayParametersCallback(QuelvarEventManager& manager) {
    return OnEndOfDay::Bind<&QuelvarEventManager::SetDayParameters>(manager);
}
OnEndOfDay SetPlayerChoiceCallback(QuelvarEventManager& manager) {
    return OnEndOfDay::Bind<&QuelvarEventManager::SetPlayerChoice>(manager);
}
OnEndOfDay PrepareEventViewCallback(QuelvarEventManager& manager) {
    return OnEndOfDay::Bind<&QuelvarEventManager::PrepareEventView>(manager);
}
OnEndOfDay OnEndOfDayCallback(QuelvarEventManager& manager) {
    return OnEndOfDay::Bind<&QuelvarEventManager::OnEndOfDay>(manager);
}

} // namespace

// The decks are built from the stored links, not from the parameter, which has been moved from by
// then. This needs _links to stay declared before _decks in the class, since members are
// initialised in declaration order.
QuelvarEventManager::QuelvarEventManager(QuelvarEventManagerLinks links, ChoiceIcons icons)
    : _links(std::move(links)), _icons(std::move(icons)), _decks(_links.ActiveDecks, _links.CurrentPlanet) {}

QuelvarEventManager& QuelvarEventManager::Get(std::string_view operation) {
    auto* manager = Instance();
    if (!manager) ThrowSceneServiceMissing(IEventManagerService::MANAGER_NAME, operation);
    return *manager;
}

EQuelvarEventPhase QuelvarEventManager::GetCanvasPhase(const NodeCanvas* canvas) {
    if (const auto* event = dynamic_cast<const QuelvarEvent*>(canvas)) return event->CurrentPhase();
    // A function has no phase of its own and takes that of the event it was called from. If its
    // original canvas is not an event, control falls through to the checks below.
    if (const auto* function = dynamic_cast<const NodeFunction*>(canvas))
        if (const auto* event = function->GetOriginalCanvasAs<QuelvarEvent>()) return event->CurrentPhase();
    // Goals run at night, and their lines belong to the day's report.
    if (dynamic_cast<const ReportPhaseCanvas*>(canvas)) return EQuelvarEventPhase::REPORT;
    // A null canvas ends here too, because each cast above gives null for it.
    throw platform::EngineException(std::string(WRONG_CANVAS));
}

void QuelvarEventManager::DisplayTextIconContent(const NodeCanvas* canvas, ETextIconContentType kind,
                                                 float amount, Resource& resource, bool recreate) {
    DisplayContent(GetCanvasPhase(canvas), EventContentData::IconLine(kind, amount, resource), recreate);
}

void QuelvarEventManager::DisplayTextIconContent(const NodeCanvas* canvas, ETextIconContentType kind,
                                                 float amount, IItem& item, bool recreate) {
    DisplayContent(GetCanvasPhase(canvas), EventContentData::IconLine(kind, amount, item), recreate);
}

void QuelvarEventManager::DisplayTextIconContent(const NodeCanvas* canvas, bool damaged, IItem& item,
                                                 bool recreate) {
    DisplayContent(GetCanvasPhase(canvas), EventContentData::DamageLine(damaged, item), recreate);
}

void QuelvarEventManager::DisplayContent(EQuelvarEventPhase phase, const EventContentData& content,
                                         bool recreate) {
    // The view comes first, so a day below 1 throws from the log only after the record has been
    // shown. With recreate set the record is already in the log, and adding it again would double
    // it at the next rebuild.
    AddContentToView(phase, content);
    if (!recreate) AddEventContentDataToDay(_links.CurrentDay(), content);
}

// A phase other than REPORT or ACTION shows nothing here, yet DisplayContent still logs the
// record.
void QuelvarEventManager::AddContentToView(EQuelvarEventPhase phase, const EventContentData& content) {
    if (phase == EQuelvarEventPhase::REPORT) {
        if (auto* panel = _reportPanelController.Get()) panel->AddContent(content);
        // Counted even with no panel attached, because CreateStarlogPage uses the count to find
        // tonight's lines at the end of the day's log.
        ++_reportLastDayCounter;
    } else if (phase == EQuelvarEventPhase::ACTION) {
        if (auto* view = _eventView.Get()) view->AddContent(content);
    }
}

void QuelvarEventManager::AddEventContentDataToDay(int32_t day, EventContentData content) {
    OpenDayEntry(day, "Event content").Add(std::move(content));
}

// The returned reference points into the vector and holds only until the log next grows, so use it
// at once. With two entries, a call for day 5 resizes to five and returns index 4; days 3 and 4
// stay empty.
DayEventContentList& QuelvarEventManager::OpenDayEntry(int32_t day, std::string_view what) {
    if (day < 1)
        throw platform::EngineException(std::string(what) + " logged for day " + std::to_string(day));
    // Skipped days get empty entries so that entry i stays the log of day i + 1.
    if (_dayEventContentLists.size() < static_cast<size_t>(day))
        _dayEventContentLists.resize(static_cast<size_t>(day));
    return _dayEventContentLists[static_cast<size_t>(day - 1)];
}

void QuelvarEventManager::DisplayChoiceContent() {
    if (auto* view = _eventView.Get()) view->SetChoiceContent();
    // The four pictures are by card position, so yes is position 2 and no is position 3.
    AddEventContentDataToDay(_links.CurrentDay(),
                             EventContentData::Choice({"", "", _icons.YesIcon, _icons.NoIcon}));
}

namespace {

// The pictures of the cards a fill from firstPosition down leaves, by position, as the cards
// show them.
template <typename Option, typename PictureOf>
std::vector<std::string> PicturesByPosition(const std::array<Option*, 4>& options, int32_t firstPosition,
                                            PictureOf pictureOf) {
    // Placement needs only to know which options exist. It answers with an option index for each
    // card position, negative for a card left off, and that position keeps an empty picture name.
    std::array<bool, 4> isSet{};
    std::ranges::transform(options, isSet.begin(), [](const Option* option) { return option != nullptr; });
    const auto placed = ChoiceCardPlacement::PlaceFromLastCard(isSet, firstPosition);
    std::vector<std::string> pictures(placed.size());
    for (size_t position = 0; position < placed.size(); ++position) {
        if (placed[position] >= 0)
            pictures[position] = pictureOf(*options.at(static_cast<size_t>(placed[position])));
    }
    return pictures;
}

} // namespace

// The view gets the raw attributes, while the log gets picture names worked out now, so a later
// rebuild shows the levels as they were when the choice was offered.
void QuelvarEventManager::DisplayChoiceContent(Character* character,
                                               const std::array<const CharacterAttribute*, 4>& attributes) {
    if (auto* view = _eventView.Get()) view->SetChoiceContent(character, attributes);
    auto pictures = PicturesByPosition(attributes, 3, [character](const CharacterAttribute& attribute) {
        // No character means the whole crew is tested: the level comes from the combined value and
        // the team variant of the icon is used.
        if (!character) {
            return attribute
                .GetAttributeLevel(CharacterAttribute::CalculateTeamAttributeValue(attribute.Id()))
                .TeamIconName();
        }
        const auto* value = character->RuntimeData().GetAttributeByObject(attribute);
        // A character without a value for this attribute gets the icon of level value 0.
        return attribute.GetAttributeLevel(value ? value->Value() : 0.0f).IconName();
    });
    AddEventContentDataToDay(_links.CurrentDay(), EventContentData::Choice(std::move(pictures)));
}

void QuelvarEventManager::DisplayChoiceContent(bool useResource, const GameResource& resource1,
                                               const GameResource& resource2, const GameResource& resource3) {
    if (auto* view = _eventView.Get()) view->SetChoiceContent(useResource, resource1, resource2, resource3);
    std::vector<std::string> pictures;
    // Resources keep the order of the arguments and are not moved together as the other kinds are.
    // With only the first and third set, the log holds icon, empty, icon, and then the no-choice
    // icon at position 3.
    for (const GameResource* resource : {&resource1, &resource2, &resource3})
        pictures.push_back(resource->Resource ? resource->Resource->IconName() : std::string());
    pictures.push_back(_icons.NoChoiceIcon);
    AddEventContentDataToDay(_links.CurrentDay(), EventContentData::Choice(std::move(pictures)));
}

void QuelvarEventManager::DisplayChoiceContent(const std::array<IItem*, 4>& items, bool useCardAsNoChoice) {
    if (auto* view = _eventView.Get()) view->SetChoiceContent(items, useCardAsNoChoice);
    // Asks the same placement rule that the picture fill depends on. If the last card is the
    // no-choice card, the items fill from position 2 down and the last picture is overwritten
    // below; otherwise they start at position 3.
    const bool noChoiceCard = ChoiceCardPlacement::UsesNoChoiceCard(items, useCardAsNoChoice);
    auto pictures = PicturesByPosition(items, noChoiceCard ? 2 : 3, [](const IItem& item) {
        return item.BaseStaticData().IconJournalName();
    });
    if (noChoiceCard) pictures.back() = _icons.NoChoiceIcon;
    AddEventContentDataToDay(_links.CurrentDay(), EventContentData::Choice(std::move(pictures)));
}

void QuelvarEventManager::DisplayChoiceContent(const std::array<Character*, 4>& characters) {
    if (auto* view = _eventView.Get()) view->SetChoiceContent(characters);
    auto pictures = PicturesByPosition(characters, 3, [](const Character& character) {
        return character.StaticData().Icons().JournalIconName();
    });
    AddEventContentDataToDay(_links.CurrentDay(), EventContentData::Choice(std::move(pictures)));
}

void QuelvarEventManager::DisplayChoiceContent(const std::array<BaseActionCondition*, 4>& choices) {
    if (auto* view = _eventView.Get()) view->SetChoiceContent(choices);
    auto pictures =
        PicturesByPosition(choices, 3, [](const BaseActionCondition& choice) { return choice.SpriteName(); });
    AddEventContentDataToDay(_links.CurrentDay(), EventContentData::Choice(std::move(pictures)));
}

void QuelvarEventManager::SetIgnoreLockForCharacterChoice(bool ignoreLock) {
    if (auto* view = _eventView.Get()) view->SetIgnoreCharacterLock(ignoreLock);
}

void QuelvarEventManager::SetDaysChoiceForStarlog(int32_t choice, int32_t survivalEventIndex) {
    // A day with no entry is not opened here, and the pick is dropped. The choice itself must
    // therefore have been logged first, which the DisplayChoiceContent calls do.
    if (auto* entry = DayEntry(_links.CurrentDay())) entry->SetPlayerChoice(choice, survivalEventIndex);
}

void QuelvarEventManager::DisplayChoiceSummaryContent(const std::vector<std::string>& pictures,
                                                      int32_t choice) {
    // Only the page changes: the record is not logged and the report count does not move, so
    // ShowOnPage can call this for records already in the log.
    if (auto* panel = _reportPanelController.Get()) panel->AddChoiceSummary(pictures, choice);
}

void QuelvarEventManager::DisplayGoalsUpdate(const platform::LocalizedString& text,
                                             const platform::LocalizedString& goalName) {
    // An empty term is never looked up. A goal name that is missing, untranslated or translated to
    // nothing leaves the text without a replacement for the placeholder.
    const auto translation = goalName.Term.empty()
                                 ? std::nullopt
                                 : platform::Localization::Instance().GetTranslation(goalName.Term);
    const bool hasGoalName = translation && !translation->empty();
    // Goals pass the report phase directly, since no canvas is at hand to take it from. The line
    // is always logged, as it is new and not part of a rebuild.
    DisplayContent(EQuelvarEventPhase::REPORT,
                   hasGoalName ? EventContentData::TopText(text, std::string(GOAL_NAME_PLACEHOLDER), goalName)
                               : EventContentData::TopText(text),
                   false);
}

void QuelvarEventManager::CreateStarlogPage(int32_t day, bool fromSave) {
    const auto* entry = DayEntry(day);
    if (!entry) return;
    const auto& records = entry->EventContentList();
    // On a day of several events the page is rebuilt whole, so that its
    // earlier events stay readable behind tonight's report.
    const bool wholeDay = fromSave || day != _links.CurrentDay() ||
                          (_links.CurrentDayHasSeveralEvents && _links.CurrentDayHasSeveralEvents());
    // Tonight's lines are the last ones logged, so a partial page takes its length from the count.
    // With 8 records and a count of 3 it starts at index 5. The limits keep a negative count from
    // a save from becoming a huge size, and a count above the log's length from making the start
    // index wrap below zero.
    const auto shown =
        wholeDay ? records.size()
                 : std::min(records.size(), static_cast<size_t>(std::max(_reportLastDayCounter, 0)));
    ShowOnPage(*entry, records.size() - shown);
}

// Walks the log from first to its end in logged order. Plain records go straight to the panel,
// while each choice record is paired with a stored pick and shown as a summary.
void QuelvarEventManager::ShowOnPage(const DayEventContentList& entry, size_t first) {
    const auto& records = entry.EventContentList();
    const auto& choices = entry.PlayerChoices();
    size_t choiceRecords = 0;
    for (size_t index = first; index < records.size(); ++index) {
        const auto& record = records[index];
        if (record.ContentType != EEventContentType::CHOICE) {
            // Shown again, not newly reported: the night's count stays as it was.
            if (auto* panel = _reportPanelController.Get()) panel->AddContent(record);
            continue;
        }
        // Picks are matched by the order of the choice records met in this walk, not by record
        // index. Records text, choice, text, choice use picks 0 and 1.
        const auto k = choiceRecords++;
        int32_t choice = -1;
        if (k < choices.size()) {
            choice = choices[k];
        } else {
            // More choice records than stored picks: with one pick and two choices, the second
            // summary reuses pick 0.
            platform::Log::Error("Index out of range.");
            // A day that recorded no card at all shows the summary with none picked.
            if (!choices.empty()) choice = choices.front();
        }
        DisplayChoiceSummaryContent(record.ChoiceSprites, choice);
    }
}

void QuelvarEventManager::SetDayParameters() {
    // Without a crew list there are no figures, and no entry is opened for the day.
    if (!_links.Crew) return;
    // A day that has shown nothing yet still keeps its figures.
    OpenDayEntry(_links.CurrentDay(), "Day parameters")
        .SetDayParameters(_links.Crew->GetLiveCharactersCount(), _links.Crew->GetLiveCharactersAboard(),
                          _links.Crew->IsCrewAllFemale() == 1);
}

std::optional<DayParametersValues> QuelvarEventManager::GetDayParameters(int32_t day) const {
    const auto* entry = DayEntry(day);
    // Nothing is returned for a day outside the log; unlike SetDayParameters, reading never opens
    // an entry.
    if (!entry) return std::nullopt;
    return entry->DayParameters();
}

void QuelvarEventManager::OnEndOfDay() {
    const auto day = _links.CurrentDay();
    // Index day is the slot of the following day. At the end of day 3 with three entries a fourth
    // is added for day 4; if it already exists nothing happens. One call adds at most one entry,
    // and OpenDayEntry fills wider gaps.
    if (day >= 0 && _dayEventContentLists.size() <= static_cast<size_t>(day))
        _dayEventContentLists.emplace_back();
}

DayEventContentList* QuelvarEventManager::DayEntry(int32_t day) {
    // The cast only takes off the const that as_const added, so both forms share one range check.
    return const_cast<DayEventContentList*>(std::as_const(*this).DayEntry(day));
}

const DayEventContentList* QuelvarEventManager::DayEntry(int32_t day) const {
    // Days count from 1, so day 0 and days past the log give null instead of an entry. The first
    // test must come first, since a negative day would turn into a large size in the second.
    if (day < 1 || static_cast<size_t>(day) > _dayEventContentLists.size()) return nullptr;
    return &_dayEventContentLists[static_cast<size_t>(day - 1)];
}

QuelvarEvent* QuelvarEventManager::RuntimeEvent() {
    // Reading the event can start it: one still waiting in READY is run before it is returned.
    // Callers should expect its nodes to take effect during this call, and null when no event is
    // set.
    if (_runtimeEvent && _runtimeEvent->CurrentPhase() == EQuelvarEventPhase::READY) _runtimeEvent->Run();
    return _runtimeEvent;
}

ChoiceCardController* QuelvarEventManager::GetPlayerChoice() {
    auto* view = _eventView.Get();
    // Null means either that no window is attached or that the window has kept no card.
    return view ? view->GetPlayerChoice() : nullptr;
}

std::string QuelvarEventManager::Serialize() const {
    SaveText text;
    AppendSerialized(text);
    return text.Joined();
}

// The record {"List": [days], "ReportCount": n}, spliced from the days' kept texts.
void QuelvarEventManager::AppendSerialized(SaveText& text) const {
    text += "{\"List\":[";
    for (const auto& entry : _dayEventContentLists) {
        // The first entry is recognised by its address, so commas stand only between days. Two
        // days with texts A and B and a count of 3 give {"List":[A,B],"ReportCount":3}. An empty
        // log never enters the loop, so front() is not called on an empty vector.
        if (&entry != &_dayEventContentLists.front()) text += ',';
        text.Refer(entry.SavedText());
    }
    text += "],\"ReportCount\":";
    text += std::to_string(_reportLastDayCounter);
    text += '}';
}

void QuelvarEventManager::Deserialize(const std::string& jsonData) {
    const auto record = platform::json::Parse(jsonData);
    platform::json::RequireObject(record, "EventManagerWrapper");
    // Everything is read into locals first, so an exception from a bad record leaves the present
    // log and count as they were. The array order must be kept, because the position alone tells
    // the day. A missing list gives an empty log.
    std::vector<DayEventContentList> loaded;
    if (const auto list = record.find("List"); list != record.end() && list->is_array())
        for (const auto& entry : *list)
            loaded.emplace_back(entry, _links.Save);
    int32_t reportCount = 0;
    platform::json::ReadField(record, "ReportCount", reportCount);
    _reportLastDayCounter = reportCount;
    _dayEventContentLists = std::move(loaded);
    // Set before the refill, which does nothing while no panel is attached; AttachReportPanel then
    // sees the flag and does the refill later.
    _readFromSave = true;
    RefillReportPanel();
}

void QuelvarEventManager::AttachReportPanel(IReportPanel& panel, std::weak_ptr<const void> lifetime) {
    _reportPanelController.Attach(panel, std::move(lifetime));
    // The save is read when the manager registers, before the scene's journal exists.
    if (_readFromSave) RefillReportPanel();
}

void QuelvarEventManager::RefillReportPanel() {
    auto* panel = _reportPanelController.Get();
    if (!panel) return;
    // Clearing first keeps lines from appearing twice when a panel is refilled. The page is then
    // built as from a save, so it shows the whole current day whatever the count says. The day
    // cycle must already hold the loaded day at this point.
    panel->ClearContents();
    panel->SetDataAfterLoad();
    CreateStarlogPage(_links.CurrentDay(), true);
}

void QuelvarEventManager::Register() {
    if (_links.Save) _links.Save->RegisterListener(*this);
}

void QuelvarEventManager::Unregister() {
    if (_links.Save) _links.Save->UnregisterListener(*this);
}

void QuelvarEventManager::CustomAwake() {
    // A second manager destroys itself and returns before _isInstance is set, so its teardown
    // leaves the first one's registrations alone.
    if (_instance && _instance.Get() != this) {
        platform::Destroy(*this);
        return;
    }
    _instance = this;
    _isInstance = true;
    EventManagerService::Install(*this, LifetimeToken());
    DeckListenerService::Install(_decks, LifetimeToken());
    auto& pipeline = _links.EndOfDay;
    // The picked card has to be kept before PrepareEventView empties the window, and these two
    // steps are registered in different layers.
    pipeline.RegisterOnEndOfDay(SetPlayerChoiceCallback(*this), EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER,
                                SET_PLAYER_CHOICE_PRIORITY, std::string(SYSTEM_NAME));
    pipeline.RegisterOnEndOfDay(ResetCounterCallback(*this), EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER,
                                RESET_COUNTER_PRIORITY, std::string(SYSTEM_NAME));
    pipeline.RegisterOnEndOfDay(PrepareEventViewCallback(*this), EndOfDayListenerList::PREPARE_SYSTEM_LAYER,
                                PREPARE_EVENT_VIEW_PRIORITY, std::string(SYSTEM_NAME));
    pipeline.RegisterOnEndOfDay(SetDayParametersCallback(*this), EndOfDayListenerList::PREPARE_SYSTEM_LAYER,
                                SET_DAY_PARAMETERS_PRIORITY, std::string(SYSTEM_NAME));
    pipeline.RegisterOnEndOfDay(OnEndOfDayCallback(*this), EndOfDayListenerList::RESET_LAYER,
                                RESET_LISTENER_LIST_PRIORITY, std::string(SYSTEM_NAME));
    // Comes last because registering can read the save, and Deserialize then runs on this manager
    // at once.
    Register();
}

void QuelvarEventManager::CustomTeardown() {
    // Only the manager that finished CustomAwake has anything to undo. Each step is removed from
    // the layer it was registered in, so a layer changed in CustomAwake must be changed here as
    // well.
    if (!_isInstance) return;
    auto& pipeline = _links.EndOfDay;
    pipeline.UnregisterOnEndOfDay(SetPlayerChoiceCallback(*this),
                                  EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER);
    pipeline.UnregisterOnEndOfDay(ResetCounterCallback(*this), EndOfDayListenerList::PRE_EVENTS_SYSTEM_LAYER);
    pipeline.UnregisterOnEndOfDay(PrepareEventViewCallback(*this),
                                  EndOfDayListenerList::PREPARE_SYSTEM_LAYER);
    pipeline.UnregisterOnEndOfDay(SetDayParametersCallback(*this),
                                  EndOfDayListenerList::PREPARE_SYSTEM_LAYER);
    pipeline.UnregisterOnEndOfDay(OnEndOfDayCallback(*this), EndOfDayListenerList::RESET_LAYER);
    Unregister();
    EventManagerService::Uninstall(*this);
    DeckListenerService::Uninstall(_decks);
}

} // namespace quelvar
