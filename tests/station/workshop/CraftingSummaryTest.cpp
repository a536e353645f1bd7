/*
 * Checks how many icons a range of lengths lights and what the summary paper prints in its slots.
 * The fixture builds one paper on a bare widget, and the tests change the shared workshop data and
 * store, refill the paper and read its labels and icons back. The gap in the table is tested on a
 * separate asset database loaded from a file the test writes.
 */
#include "station/workshop/CraftingSummary.h"
#include "station/workshop/LengthsRanges.h"

#include "platform/assets/AssetDatabase.h"
#include "survival/crafting/CraftingFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

using A = EPlannedCraftingAction;

// A paper over the fixture workshop with the campaign's table [1..1, 2..3, 4..6].
class CraftingSummaryTest : public CraftingCampaignTest {
protected:
    // The new game comes first, because the paper's object is created in the running survival
    // scene.
    CraftingSummaryTest() {
        Run().StartNewGame();
        auto& object = SurvivalScene().CreateObject("Desk");
        summary = &BuildCraftingSummaryPaper(object, desk, {0, 0, 480, 380},
                                             {&Workshop(), &Lengths(), &Store(), {}, std::nullopt, {}, {}});
    }

    LengthsRanges& Lengths() { return Run().Get<LengthsRanges>("lengths_ranges"); }
    std::string Slot(int i) {
        return dynamic_cast<Label&>(*desk.Find("CraftingSummaryPaper/Slot" + std::to_string(i) + "/Text"))
            .Text;
    }
    bool SlotShown(int i) { return desk.Find("CraftingSummaryPaper/Slot" + std::to_string(i))->Visible; }
    // An icon reference that is unset counts as not shown.
    int IconsShown() {
        int shown = 0;
        for (const auto& icon : summary->TimeIcons())
            shown += icon.Get() && icon.Get()->Visible;
        return shown;
    }

    Widget desk;
    CraftingSummaryController* summary = nullptr;
};

TEST_F(CraftingSummaryTest, TheLengthTableCountsTheLastOverlappingEntry) {
    // 2..5 touches the second and third entries and counts up to the third, so 3 icons. 7..9 lies
    // past the table and still gives 3, while 0..0 lies before it and gives 1.
    const struct { int Min, Max, Icons; } cases[] = {{2, 5, 3}, {7, 9, 3}, {0, 0, 1}, {1, 1, 1}, {2, 3, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Lengths().GetAmountOfLengthsIconsForRange(c.Min, c.Max), c.Icons) << c.Min << ".." << c.Max;
    EXPECT_FALSE(Run().log.Contains(LogLevel::Error, "Haven't found"));
}

TEST_F(CraftingSummaryTest, AGapInTheTableFallsBackToOneIconAndSaysSo) {
    AssetDatabase database;
    database.RegisterType<LengthsRanges>("LengthsRanges");
    const auto tables = folder.Path() / "tables";
    std::filesystem::create_directories(tables);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before LoadFolder reads it.
    std::ofstream(tables / "gap.json") << R"({"type": "LengthsRanges", "guid": "gap", "name": "Gap",)"
                                       << R"( "_ranges": [{"_min": 1, "_max": 1}, {"_min": 4, "_max": 6}]})";
    database.LoadFolder(tables);
    EXPECT_EQ(database.Find<LengthsRanges>("gap")->GetAmountOfLengthsIconsForRange(2, 3), 1);
    EXPECT_TRUE(
        Run().log.Contains(LogLevel::Error, "Haven't found correct length for min: 2 max: 3 in \"Gap\""));
}

TEST_F(CraftingSummaryTest, SlotsReadOwnedOverRequiredTheYieldOfARecyclingOrTheReactivation) {
    auto& data = Workshop().RuntimeData();
    const struct {
        const char* Name;
        A Action;
        int Power; // owned
        bool Ongoing;
        const char* Slot0;
        int Icons;
    } cases[] = {
        {"repair, 3 power of 5 owned", A::REPAIR, 5, false, "3/3", 3},
        {"repair, 1 owned", A::REPAIR, 1, false, "1/3", 3},
        {"repair ongoing", A::REPAIR, 1, true, "3/3", 3},
        {"recycling yields 4", A::RECYCLE, 1, false, "+ 4 ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Store().SetResource("resource_power", c.Power);
        // Just one flag is set while both records hold the same job, so the flag alone decides the
        // text: with 1 owned of 3 required, a planned repair reads 1/3 and an ongoing one 3/3.
        data.IsOngoing = c.Ongoing;
        data.IsPlanned = !c.Ongoing;
        data.PlannedCraftingActionData = {c.Action, &Drill(), nullptr};
        data.OngoingCraftingActionData = data.PlannedCraftingActionData;
        summary->SetContent(false);
        EXPECT_EQ(Slot(0), c.Slot0);
        EXPECT_FALSE(SlotShown(1)) << "a cost of one resource shows one slot";
        EXPECT_EQ(IconsShown(), c.Icons);
    }
    Store().SetResource("resource_mineral", 12);
    summary->SetActivationContent();
    EXPECT_EQ(Slot(0), "2/12") << "required first, then owned";
    EXPECT_EQ(IconsShown(), 1);
}

TEST_F(CraftingSummaryTest, APaperWithoutAJobSaysWhatIsMissing) {
    EXPECT_THROW(summary->SetContent(false), EngineException);
    // Now a job is flagged as planned but names neither an item nor a system, which has a message
    // of its own.
    Workshop().RuntimeData().IsPlanned = true;
    try {
        summary->SetContent(false);
        FAIL() << "no failure";
    } catch (const EngineException& error) {
        EXPECT_STREQ(
            error.what(),
            "Both System and Item are null so there is nothing to set in SetContent() for summary paper.");
    }
}

} // namespace
