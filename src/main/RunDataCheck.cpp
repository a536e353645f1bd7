/*
 * Searches loaded data for gaps that would leave the game with nothing to draw, show or start.
 * Three of the four checks walk the asset database, while the poster check reads the settings of
 * the Loading scene instead. They share nothing but the report, and a finding does not end the
 * search, so one call gathers them all.
 */
#include "RunDataCheck.h"

#include "core/content/AvailableContentsPacks.h"
#include "core/flow/DisplayPoster.h"
#include "core/flow/SceneSettings.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/missions/Mission.h"
#include "outcomes/missions/MissionManagerData.h"
#include "platform/assets/AssetDatabase.h"
#include "survival/crew/Character.h"
#include "survival/decks/Deck.h"
#include "survival/decks/DeckList.h"
#include "survival/scheduler/Scheduler.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace quelvar {

namespace {

constexpr std::string_view COMMON_PACK = "Common";

// All conditions must hold: a deck of weight 2 without events fails, and so does one with five
// events and weight 0. A null entry counts as a deck that cannot draw.
bool CanDraw(const Deck* deck) {
    return deck && deck->DeckProbability() > 0 && !deck->SurvivalEvents().empty();
}

void CheckStartDecks(const std::string& where, const DeckList* decks, ContentCheckReport& report) {
    // One deck that can draw is enough. A null list, an empty one and one with only useless decks
    // all end in the error, and the message tells the null case apart.
    if (decks && std::any_of(decks->Decks().begin(), decks->Decks().end(), CanDraw)) return;
    report.Error(fmt::format("{0}: {1}: no deck of weight above 0 holds an event, so day 1 draws nothing",
                             where, decks ? "the start decks " + decks->Name() : "no start decks"));
}

void CheckDecks(const platform::AssetDatabase& database, ContentCheckReport& report) {
    for (const auto* scheduler : database.All<Scheduler>()) {
        CheckStartDecks(
            fmt::format("{0}: asset {1}: _defaultStartDecks", scheduler->SourceFile(), scheduler->Name()),
            scheduler->StartDecks(), report);
    }
    // The plain survival run is no mission start: it keeps the scheduler's decks.
    std::set<const Mission*> survivalRuns;
    // Gathered from all manager assets before any mission is looked at, so a mission named by just
    // one of them is already exempt.
    for (const auto* data : database.All<MissionManagerData>()) {
        survivalRuns.insert(data->SurvivalMission());
    }
    for (const auto* mission : database.All<Mission>()) {
        if (survivalRuns.contains(mission)) continue;
        CheckStartDecks(fmt::format("{0}: asset {1}: _startDecks", mission->SourceFile(), mission->Name()),
                        mission->StartDecks(), report);
    }
    for (const auto* deck : database.All<Deck>()) {
        if (deck->SurvivalEvents().empty())
            report.Warning(fmt::format("{0}: deck {1} has no entries", deck->SourceFile(), deck->Name()));
    }
}

void CheckCommonPack(const platform::AssetDatabase& database, ContentCheckReport& report) {
    // Each pack list is judged by itself, and a "Common" pack that is present but disabled counts
    // as missing. With no pack list loaded there is no finding.
    for (const auto* packs : database.All<AvailableContentsPacks>()) {
        const auto& list = packs->ContentPacks();
        if (std::any_of(list.begin(), list.end(),
                        [](const ContentPack& pack) { return pack.Name == COMMON_PACK && pack.Enabled; }))
            continue;
        report.Error(
            fmt::format("{0}: pack list {1} has no enabled \"{2}\" pack, so the first scene change is "
                        "never asked for",
                        packs->SourceFile(), packs->Name(), COMMON_PACK));
    }
}

void CheckPosters(ContentCheckReport& report) {
    const auto settings = ReadSceneSettings<DisplayPoster::Settings>("Loading", "DisplayPoster");
    if (!settings.Posters.empty()) return;
    report.Error(
        fmt::format("{0}: DisplayPoster._posters: no poster, so the loading screen has nothing to show",
                    SceneSettings::PathOf("Loading")));
}

void CheckPersonalGoals(const platform::AssetDatabase& database, ContentCheckReport& report) {
    std::set<const Goal*> checked;
    for (const auto* character : database.All<Character>()) {
        const auto* goal = character->StaticData().PersonalGoal();
        // The insert fails for a goal already seen, so a goal shared by two characters is reported
        // once. Characters without a goal are skipped.
        if (!goal || !checked.insert(goal).second) continue;
        // Pairing each field name with the address of its text lets one body test both without
        // copying. Only an empty term is a finding here; whether the term is known is not looked
        // at.
        for (const auto& [field, text] : {std::pair{"_goalName", &goal->DisplayName()},
                                          std::pair{"_goalDescription", &goal->Description()}}) {
            if (!text->Term.empty()) continue;
            report.Error(fmt::format("{0}: goal {1}: {2} is not set, and the crew's personal goal shows it",
                                     goal->SourceFile(), goal->Name(), field));
        }
    }
}

} // namespace

void CheckRunData(const platform::AssetDatabase& database, ContentCheckReport& report) {
    CheckDecks(database, report);
    CheckCommonPack(database, report);
    CheckPosters(report);
    CheckPersonalGoals(database, report);
}

} // namespace quelvar
