/*
 * Gives event manager tests a scene, the survival content and two recorders that stand in for the
 * event window and the report page. A test adds a manager, which is wired to the fixture's
 * pipeline, decks and state, then runs the night pipeline and looks at what the recorders kept.
 * All managers added in one test share the same two recorders.
 */
#pragma once

#include "survival/crew/SurvivalContent.h"

#include "graph/GraphRegistration.h"
#include "platform/lifetime/Trackable.h"
#include "platform/scene/Scene.h"
#include "survival/crew/CharacterList.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/DeckRegistration.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/pipeline/EndOfDayListenerList.h"
#include "survival/pipeline/PipelineRegistration.h"

#include <string>
#include <vector>

namespace quelvar::testing {

// An event window that keeps what it was handed.
struct RecordingEventView : platform::Trackable, IEventView {
    void AddContent(const EventContentData& content) override { Shown.push_back(content); }
    // The overload without arguments is only counted; the ones that take card data add their kind
    // to KindsSet instead.
    void SetChoiceContent() override { ++YesNoCardsSet; }
    void SetChoiceContent(Character*, const std::array<const CharacterAttribute*, 4>&) override {
        KindsSet.push_back("attribute");
    }
    void SetChoiceContent(bool, const GameResource&, const GameResource&, const GameResource&) override {
        KindsSet.push_back("resource");
    }
    void SetChoiceContent(const std::array<IItem*, 4>&, bool) override { KindsSet.push_back("item"); }
    void SetChoiceContent(const std::array<Character*, 4>&) override { KindsSet.push_back("character"); }
    void SetChoiceContent(const std::array<BaseActionCondition*, 4>&) override {
        KindsSet.push_back("sprite");
    }
    void SetIgnoreCharacterLock(bool ignoreLock) override { IgnoreLock = ignoreLock; }
    // There is no card controller behind this window, so code that asks for the choice gets null.
    ChoiceCardController* GetPlayerChoice() override { return nullptr; }
    void SetPlayerChoice() override {}
    void PrepareEventView() override {}

    std::vector<EventContentData> Shown;
    int YesNoCardsSet = 0;
    // The card kinds set up, in call order.
    std::vector<std::string> KindsSet;
    bool IgnoreLock = false;
};

// A report page that keeps what it was handed: texts as shown, summaries by their card.
struct RecordingReportPanel : platform::Trackable, IReportPanel {
    // Keeps only the shown text, so a report can be compared as a plain list of strings.
    void AddContent(const EventContentData& content) override { Shown.push_back(content.ShownText()); }
    void AddChoiceSummary(const std::vector<std::string>& pictures, int32_t choice) override {
        // Four pictures with choice 1 are kept as "choice 1 of 4"; the picture names themselves
        // are not recorded.
        Shown.push_back("choice " + std::to_string(choice) + " of " + std::to_string(pictures.size()));
    }
    void ClearContents() override {
        // Shown holds only what arrived since the last clear, while Cleared keeps counting across
        // clears.
        Shown.clear();
        ++Cleared;
    }
    void SetDataAfterLoad() override { ++LoadedCalls; }

    std::vector<std::string> Shown;
    int Cleared = 0;
    int LoadedCalls = 0;
};

// The survival content plus the manager's pipeline and active decks, and a
// scene to put managers in; the current day is the test's to move.
class EventManagerTest : public SurvivalContentTest {
protected:
    // The folder is loaded last, after the graph, deck and pipeline types have been registered
    // with the database.
    EventManagerTest() {
        RegisterGraphTypes(database);
        RegisterDeckTypes(database);
        RegisterPipelineTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/events");
    }

    EndOfDayListenerList& Pipeline() const { return Get<EndOfDayListenerList>("events_pipeline"); }

    // The day and the several-events flag are passed as callbacks that read the fixture when
    // called, so a test may change either after adding a manager. Those callbacks capture this, so
    // a manager must not call them once the fixture is gone. Give each manager its own name when a
    // test needs to tell them apart in the scene.
    QuelvarEventManager& AddManager(const std::string& name = "EventManager") {
        QuelvarEventManagerLinks links{Pipeline(),
                                       Get<ActiveDecksListenerList>("events_active_decks"),
                                       currentPlanet,
                                       [this] { return currentDay; },
                                       &Save(),
                                       crew,
                                       [this] { return severalEvents; }};
        auto& manager = world.scene->CreateObject(name).AddComponent<QuelvarEventManager>(
            std::move(links), ChoiceIcons{"yes_card", "no_card", "no_choice_card"});
        manager.AttachEventView(eventView, eventView.LifetimeToken());
        manager.AttachReportPanel(reportPanel, reportPanel.LifetimeToken());
        return manager;
    }

    // Sets only the plain text; every other field keeps its default.
    static EventContentData Text(std::string text) {
        EventContentData content;
        content.PureText = std::move(text);
        return content;
    }

    // The status is read straight after the start, so a night still waiting on something fails
    // here. A failed ASSERT leaves only this helper, and the calling test carries on.
    void RunNight() {
        const auto night = world.engine.Routines().Start(Pipeline().NotifyEndOfDay());
        ASSERT_EQ(night.Status(), platform::RoutineStatus::Completed);
    }

    PlanetDeck* currentPlanet = nullptr;
    int32_t currentDay = 1;
    bool severalEvents = false;
    CharacterList* crew = nullptr;
    // Members are destroyed in reverse order, so both recorders go before the world whose scene
    // holds the managers. Keep that in mind when reordering: the managers receive the recorders'
    // lifetime tokens when they are attached.
    SurvivalScene world;
    RecordingEventView eventView;
    RecordingReportPanel reportPanel;
};

} // namespace quelvar::testing
