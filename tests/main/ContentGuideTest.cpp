// The author's guide's whole event, added to a copy of the content as the guide says: the check
// finds nothing in it, and it plays its phases with no error.
#include "ContentCheckMode.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Find.h"
#include "station/event/EventView.h"
#include "station/starlog/JournalPage.h"
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ItemList.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::testing;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// The JSON blocks of the guide, in order.
std::vector<std::string> GuideBlocks() {
    // The macro is a string literal that the compiler joins with the path. If the file does not
    // open, the loop never runs and the list comes back empty, which the fixture's constructor
    // turns into an exception.
    std::ifstream file(QUELVAR_CONTENT_DIR "/../docs/content-guide.md");
    std::vector<std::string> blocks;
    std::string line;
    // Points at the block being filled, or is null between blocks. Growing the vector can move its
    // strings, but the pointer is set anew at that same moment, so it does not dangle.
    std::string* open = nullptr;
    while (std::getline(file, line)) {
        // Only a line that is exactly this opens a block. Text inside fences of another language
        // is skipped, because the pointer is still null there.
        if (line == "```json") {
            open = &blocks.emplace_back();
        } else if (line == "```") {
            open = nullptr;
        } else if (open) {
            *open += line + '\n';
        }
    }
    return blocks;
}

// Rewrites one file in place. The reading stream is a temporary that closes at the end of its
// statement, before the file is truncated for writing. The ordered JSON type keeps the keys in
// their order.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json json;
    std::ifstream(file) >> json;
    edit(json);
    std::ofstream(file, std::ios::trunc) << json.dump(2);
}

// Linear search that returns a reference into the array, so callers edit the document itself. An
// unknown guid throws, which stops the test at setup.
Json& Asset(Json& assets, const std::string& guid) {
    for (auto& asset : assets)
        if (asset.value("guid", "") == guid) return asset;
    throw std::runtime_error("no asset " + guid);
}

// A copy of the content with the guide's event, its terms, its deck entry and its registry entry.
class ContentGuide : public ::testing::Test {
protected:
    ContentGuide() {
        const auto blocks = GuideBlocks();
        // Checked before the blocks are indexed: the first must be the event and the second its
        // terms, so the order of the guide's JSON blocks matters here.
        if (blocks.size() < 2) throw std::runtime_error("the guide has no event and terms");
        fs::copy(QUELVAR_CONTENT_DIR, content, fs::copy_options::recursive);
        event = Json::parse(blocks[0]);
        EditJson(content / "assets/events.json", [&](Json& j) { j.push_back(event); });
        // The guide shows the terms as bare members, so braces are put round them to parse: "A":
        // {...} becomes {"A": {...}}.
        const auto terms = Json::parse("{" + blocks[1] + "}");
        EditJson(content / "l10n/terms.json", [&](Json& j) {
            for (const auto& [term, texts] : terms.items())
                j["terms"][term] = texts;
        });
        EditJson(content / "assets/survival.json", [&](Json& j) {
            Asset(j, "deck_space")["_survivalEvents"].push_back(
                {{"_survivalEvent", event["guid"]}, {"_probability", 1}});
            Asset(j, "survival_registry")["_survivalEvents"].push_back(event["guid"]);
        });
    }

    TempFolder folder;
    // Initialised from folder, so it has to stay declared after it.
    fs::path content = folder / "content";
    // Kept after the edit because the playing test needs its guid to book the event and to
    // recognise it.
    Json event;
};

TEST_F(ContentGuide, TheGuidesEventPassesTheCheck) {
    const auto report = CheckGameContent(content);
    // Only lines that mention the event count, in either spelling since find is case sensitive.
    // Messages about other content do not fail this test.
    for (const auto* lines : {&report.Errors, &report.Warnings, &report.Infos})
        for (const auto& line : *lines)
            for (const char* name : {"odd_signal", "ODD_SIGNAL"})
                EXPECT_EQ(line.find(name), std::string::npos) << line;
}

TEST_F(ContentGuide, TheGuidesEventPlaysItsPhases) {
    // The run keeps its data apart from the folder that holds the content copy.
    const TempFolder data;
    CampaignRun run(data.Path(),
                    {content, {content / "assets", content / "bundles"}, content / "l10n/terms.json", true});
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    platform::Random::Seed(TestSeed(5));
    StartWithFirstDay(run, [&run] { run.StartNewGame(); });
    run.Get<Scheduler>("scheduler")
        .ScheduleEvent(run.Get<SurvivalEvent>(event["guid"].get<std::string>()), 1, 1, true);
    pilot.PlayDay();
    pilot.EndDay();
    // Fatal, because the taps below would otherwise answer some other event.
    ASSERT_EQ(run.TodaysEvent(), event["guid"].get<std::string>());

    // Created after the start, so the final check covers what is logged from here on: opening the
    // event, answering it and the night that follows.
    platform::CapturingLogSink log;
    // From day two the journal opens by itself.
    pilot.TapProp("StarlogComputer");
    pilot.TapWidget("StarlogWindow", "Close");
    pilot.TapProp("EventComputer");
    auto& cards = platform::FindFirst<EventView>()->Cards();
    // The yes card's position is looked up, not assumed: a card counts if it is enabled and of
    // type YES. Position 2, for example, leads to a tap on "Card2". Minus one means none was
    // found.
    int32_t yes = -1;
    for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position)
        if (cards.Card(position).Enabled() && cards.Card(position).GetChoiceType() == EPlayerChoice::YES)
            yes = position;
    ASSERT_GE(yes, 0) << "no yes card";
    pilot.TapWidget("EventWindow", "Card" + std::to_string(yes));
    pilot.TapWidget("EventWindow", "Accept");
    pilot.EndDay();
    pilot.TapProp("StarlogComputer");
    EXPECT_THAT(ShownJournalPage(pilot.Screen()).Lines,
                ::testing::Contains("The tone stopped during the night."));
    EXPECT_THAT(log.Texts(platform::LogLevel::Error), ::testing::IsEmpty());
}

} // namespace
