/*
 * Checks how the end-of-game state and the ending texts are saved, restored and reset. The fixture
 * registers the save, graph and ending types and then loads one folder of assets, from which tests
 * take the shared data object, its slides and a dynamic text by guid. Tests change the runtime
 * data in place and compare it with the exact JSON record, or feed a record in and read the
 * runtime data back. Graphs are pointers in memory and guids in the record.
 */
#include "outcomes/endgame/EndGameData.h"

#include "core/save/SaveRegistration.h"
#include "graph/GraphRegistration.h"
#include "outcomes/endgame/EndGameCanvas.h"
#include "outcomes/endgame/EndGameRegistration.h"
#include "outcomes/endgame/EndGameTexts.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace quelvar;

namespace {

class EndGameDataTest : public ::testing::Test {
protected:
    EndGameDataTest() {
        // Registration comes before LoadFolder because the loader can only create assets of types
        // it knows.
        RegisterSaveTypes(database);
        RegisterGraphTypes(database);
        RegisterEndGameTypes(database);
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/outcomes/endgame");
    }
    ~EndGameDataTest() override { database.Shutdown(); }

    EndGameData& Data() { return *database.Find<EndGameData>("end_game"); }
    // Returns a pointer because the runtime fields hold graphs as pointers, with null meaning that
    // no slide is chosen.
    EndGameCanvas* Slide(const char* guid) { return database.Find<EndGameCanvas>(guid); }

    platform::CapturingLogSink log;
    platform::AssetDatabase database;
};

TEST_F(EndGameDataTest, TheRecordKeepsItsKeysInOrderAndNamesEachGraphByGuid) {
    // This must be a reference: the writes below have to reach the object that Serialize reads.
    auto& data = Data().RuntimeData();
    data.ShouldEndGame = true;
    data.MainQuestSummary = Slide("slide_quest");
    data.SessionSummary = Slide("slide_session");
    data.AdditionalEndingSummaryOrder = EAdditionalSummaryOrder::AfterCaptainSlide;
    // The comparison is on text, so key order and spelling count. Record keys differ from field
    // names in places, such as ShouldGameEnd for ShouldEndGame. Unset graphs are written as empty
    // strings, and AfterCaptainSlide is written as 3.
    EXPECT_EQ(Data().Serialize(),
              R"({"ShouldGameEnd":true,"IsGameWon":false,"MainQuestSummary":"slide_quest",)"
              R"("CaptainsFate":"","SessionSummary":"slide_session","AdditionalSummary":"",)"
              R"("AdditionalSummaryOrder":3})");
}

TEST_F(EndGameDataTest, SavedGraphsResolveAmongTheEndingGraphsAndAnUnknownOneReadsAsNone) {
    // Set beforehand so that the null check below proves the empty string in the record clears an
    // existing slide instead of leaving it alone.
    Data().RuntimeData().CaptainsFate = Slide("slide_extra");
    Data().Deserialize(
        R"({"ShouldGameEnd":true,"IsGameWon":true,"MainQuestSummary":"slide_gone",)"
        R"("CaptainsFate":"","SessionSummary":"slide_session","AdditionalSummary":"slide_extra",)"
        R"("AdditionalSummaryOrder":2})");
    const auto& data = Data().RuntimeData();
    EXPECT_TRUE(data.ShouldEndGame);
    EXPECT_TRUE(data.IsGameWon);
    EXPECT_EQ(data.MainQuestSummary, nullptr) << "not among the ending graphs";
    EXPECT_EQ(data.CaptainsFate, nullptr) << "saved as none";
    EXPECT_EQ(data.SessionSummary, Slide("slide_session"));
    EXPECT_EQ(data.AdditionalEndingSummary, Slide("slide_extra"));
    EXPECT_EQ(data.AdditionalEndingSummaryOrder, EAdditionalSummaryOrder::AfterCharacterSlides);
}

TEST_F(EndGameDataTest, AResetClearsTheEndAndTheGraphsButKeepsTheAdditionalOrder) {
    auto& data = Data().RuntimeData();
    data.ShouldEndGame = true;
    data.IsGameWon = true;
    data.MainQuestSummary = data.CaptainsFate = data.SessionSummary = data.AdditionalEndingSummary =
        Slide("slide_quest");
    // A non-default order is chosen so that its survival can be told apart from a reset. The
    // reference taken above is read again after ResetData, so the reset has to happen in place.
    data.AdditionalEndingSummaryOrder = EAdditionalSummaryOrder::AfterCaptainSlide;
    Data().ResetData();
    EXPECT_FALSE(data.ShouldEndGame);
    EXPECT_FALSE(data.IsGameWon);
    for (const auto* graph :
         {data.MainQuestSummary, data.CaptainsFate, data.SessionSummary, data.AdditionalEndingSummary})
        EXPECT_EQ(graph, nullptr);
    EXPECT_EQ(data.AdditionalEndingSummaryOrder, EAdditionalSummaryOrder::AfterCaptainSlide);
}

TEST_F(EndGameDataTest, ADynamicTextTakesASavedTermButAnEmptyOneKeepsTheCurrentTerm) {
    auto& text = *database.Find<DynamicEndGameText>("dynamic_text");
    EXPECT_EQ(text.RuntimeValue().Term, "ENDING_DEFAULT");
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info,
                             "DynamicEndGameText DynamicText has not connected Save Event"));
    text.Deserialize(R"({"Term":{"mTerm":"ENDING_CHANGED"}})");
    EXPECT_EQ(text.RuntimeValue().Term, "ENDING_CHANGED");
    // An empty term is ignored, so ENDING_CHANGED from the record before it stays. Only the reset
    // below brings ENDING_DEFAULT back.
    text.Deserialize(R"({"Term":{"mTerm":""}})");
    EXPECT_EQ(text.RuntimeValue().Term, "ENDING_CHANGED");
    text.ResetToInitialState();
    EXPECT_EQ(text.RuntimeValue().Term, "ENDING_DEFAULT");
    // The records read above held just mTerm, yet the saved one has the remaining fields too, with
    // false and 0 as their values.
    EXPECT_EQ(
        text.Serialize(),
        R"({"Term":{"mTerm":"ENDING_DEFAULT","mRTL_IgnoreArabicFix":false,"mRTL_MaxLineLength":0,"mRTL_ConvertNumbers":false,"m_DontLocalizeParameters":false}})");
}

} // namespace
