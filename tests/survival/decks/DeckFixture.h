/*
 * Builds the asset world in which the deck tests run and gives them short accessors into it. The
 * constructor registers the types, loads texts and assets, and installs the deck entries; the
 * destructor takes the entries out again. The entries work on the active-deck list and on
 * currentPlanet, so a test can read both to see what switching a deck did, and can read log for
 * the messages.
 */
#pragma once

#include "core/save/SaveEvent.h"
#include "graph/GraphRegistration.h"
#include "graph/events/SurvivalEvent.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/errors/EngineException.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"
#include "station/registry/RegistryRegistration.h"
#include "survival/crew/CrewRegistration.h"
#include "survival/decks/ActiveDecksListenerList.h"
#include "survival/decks/Deck.h"
#include "survival/decks/DeckRegistration.h"
#include "survival/decks/EventManagerDecks.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/pipeline/PipelineRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace quelvar::testing {

// The decks of tests/fixtures/survival/decks, loaded fresh for each test, with
// the event manager's deck entries installed over the fixture's active decks.
class DeckTest : public ::testing::Test {
protected:
    using State = SurvivalEvent::EEventState;

    DeckTest() {
        // The types are registered before LoadFolder, which creates assets of these types.
        RegisterGraphTypes(database);
        RegisterCrewTypes(database);
        RegisterRegistryTypes(database);
        RegisterDeckTypes(database);
        RegisterPipelineTypes(database);
        database.RegisterType<SaveEvent>("SaveEvent");
        platform::Localization::Instance().LoadTerms(QUELVAR_FIXTURES_DIR "/survival/decks/terms.json");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/survival/decks/assets");
        // This has to follow LoadFolder: ActiveDecks looks its asset up in the database and throws
        // when it is not there.
        entries = std::make_unique<EventManagerDecks>(ActiveDecks(), currentPlanet);
        DeckListenerService::Install(*entries, _lifetime);
    }
    // The body runs before the members are destroyed, so the entries still exist while they are
    // uninstalled.
    ~DeckTest() override { DeckListenerService::Uninstall(*entries); }

    // Throws when the database finds no T under the guid, so callers get a valid reference and
    // need no null check.
    template <typename T> T& Get(std::string_view guid) const {
        auto* asset = database.Find<T>(guid);
        if (!asset) throw platform::EngineException("fixture asset missing: " + std::string(guid));
        return *asset;
    }

    SurvivalEvent& Event(std::string_view guid) const { return Get<SurvivalEvent>(guid); }
    Deck& DeckOf(std::string_view guid) const { return Get<Deck>(guid); }
    ActiveDecksListenerList& ActiveDecks() const { return Get<ActiveDecksListenerList>("active_decks"); }
    SaveEvent& Save() const { return Get<SaveEvent>("save_decks"); }

    // Puts the events of the list in the states given, in the same order.
    void SetStates(std::initializer_list<std::pair<std::string_view, State>> states) const {
        // This touches the events alone. A deck sorted earlier keeps its lists until it is sorted
        // or updated again.
        for (const auto& [guid, state] : states)
            Event(guid).SetCurrentState(state);
    }

    // The events of a list of entries, in list order.
    static std::vector<SurvivalEvent*> EventsOf(const Deck::EntryList& entries) {
        std::vector<SurvivalEvent*> events;
        for (const auto* entry : entries)
            events.push_back(entry->GetSurvivalEvent());
        return events;
    }

    // Declared first, so it exists before the other members and is destroyed after them.
    platform::CapturingLogSink log;
    platform::AssetDatabase database;
    // The entries write the planet through this variable; null means no planet. It is declared
    // before them, so it outlives them.
    PlanetDeck* currentPlanet = nullptr;
    std::unique_ptr<EventManagerDecks> entries;

private:
    // Passed to Install together with the entries. Being the last member it is destroyed first,
    // ahead of the entries it accompanies.
    std::shared_ptr<const char> _lifetime = std::make_shared<const char>('\0');
};

} // namespace quelvar::testing
