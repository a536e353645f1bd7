#include "ContentCheckMode.h"
#include "GameRegistration.h"

#include "platform/assets/AssetDatabase.h"
#include "platform/l10n/Localization.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace quelvar;
using namespace quelvar::platform;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The shipped content with every asset type of the game, from the folders the
// game loads (the data assets and the content-pack lists beside the bundles):
// no error, no unread key.
TEST(ContentLoad, EveryAssetUnderContentLoadsWithoutAReport) {
    const std::string content = QUELVAR_CONTENT_DIR;
    ASSERT_THAT(AssetDatabase::AssetFilesIn(content + "/assets"), Not(IsEmpty()));
    AssetDatabase database;
    RegisterGameTypes(database);
    for (const char* folder : {"/assets", "/bundles"})
        database.LoadFolder(content + folder);
    EXPECT_THAT(database.Errors(), IsEmpty());
    EXPECT_THAT(database.Warnings(), IsEmpty());
}

TEST(ContentLoad, TheTermsLoadWithoutAReport) {
    CapturingLogSink log;
    EXPECT_TRUE(Localization::Instance().LoadTerms(QUELVAR_CONTENT_DIR "/l10n/terms.json"));
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.Level, LogLevel::Info) << entry.Text;
}

// The whole check passes on the shipped content, and the authoring checks on the test campaign.
TEST(ContentCheck, TheGameAndTheTestCampaignHaveNoFinding) {
    const auto game = CheckGameContent(QUELVAR_CONTENT_DIR);
    EXPECT_THAT(game.Errors, IsEmpty());
    EXPECT_THAT(game.Warnings, IsEmpty());
    // The campaign keeps nodes that tests run one by one, with their "In" open.
    const auto campaign = CheckContentFolder(QUELVAR_FIXTURES_DIR "/campaign/assets");
    EXPECT_THAT(campaign.Errors, IsEmpty());
    EXPECT_THAT(campaign.Warnings, Each(HasSubstr("flow input is not connected")));
}

TEST(ContentCheck, EachFaultIsReportedWithFileCanvasNodeAndText) {
    const std::string folder = QUELVAR_FIXTURES_DIR "/content_check/assets";
    const std::string file = folder + "/faulty_day.json";
    const auto report = CheckContentFolder(folder);

    const std::string day = file + ": canvas Faulty Day, ";
    EXPECT_THAT(
        report.Errors,
        ElementsAre(
            file + ": asset Badly Named Tag has the identifier \"check tag\", which is not well formed",
            file + ": Sprite Atlas Manager | Location of Atlases Structure Template is not defined in Unset "
                   "Atlases.",
            file + ": Sprite Atlas Manager | Atlases Structure Name is not defined in Unset Atlases.",
            // The missing name of the second is a warning, which its level 9 does not write.
            file + ": Sprite Atlas Manager | Master atlas variant name is not defined in Unnamed Atlases.\n "
                   "The 'Master Atlas' property in Variant Sprite Atlases will be null.",
            day + "node 1 (EE_GetYesNoResultNode): Result input is not connected: EE_GetYesNoResultNode",
            day + "node 2 (EE_ActivateDeckNode): Input Deck is null or not connected in EE_ActivateDeckNode",
            day + "node 3 (EE_modifyNeedNode): No Character set nor connected in Modify need",
            day + "node 3 (EE_modifyNeedNode): No Character Need connected in Modify need"));
    // The set-need node, as open as the modify-need node, checks nothing of its own; both
    // keep a port name of an older version.
    EXPECT_THAT(report.Warnings,
                ElementsAre(day + "node 2 (EE_ActivateDeckNode): IN flow input is not connected in node "
                                  "EE_ActivateDeckNode. This node will never be invoked.",
                            day + "node 3 (EE_modifyNeedNode): No flow input connected to Modify need",
                            day +
                                "node 3 (EE_modifyNeedNode): input 2 is named \"Amount\", its class names it "
                                "\"Change amount\"",
                            day + "node 4 (EE_setNeedNode): input 2 is named \"Value\", its class names it "
                                  "\"Value to set\""));

    // The game's --check-content fails on it, each error on a line of its own.
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(QUELVAR_FIXTURES_DIR "/content_check", out), 1);
    for (const auto& error : report.Errors)
        EXPECT_THAT(out.str(), ::testing::HasSubstr("error: " + error + "\n"));
    EXPECT_THAT(out.str(), ::testing::ContainsRegex("content check: [0-9]+ errors, [0-9]+ warnings\n$"));
}

// The choice nodes' own checks, beside the open "In" that the event-node check warns of.
TEST(ContentCheck, ChoiceNodesReportTheirOpenResultsMissingOptionsAndNegativeAmounts) {
    const std::string file = QUELVAR_FIXTURES_DIR "/choice_checks/assets/faulty_choices.json";
    const auto report = CheckContentFolder(QUELVAR_FIXTURES_DIR "/choice_checks/assets");

    const std::string at = file + ": canvas Faulty Choices, node ";
    EXPECT_THAT(
        report.Errors,
        ElementsAre(
            // Only the second amount is negative with a kind; the third has no kind.
            at + "1 (EE_DisplayChooseResourceNode ): Resource of id: 2 in DisplayChooseResourceNode can't be "
                 "negative. Current value -3",
            at + "2 (EE_GetItemResultNode): Result input is not connected: EE_GetItemResultNode",
            // Only "Item 2" is connected, and nothing feeds its item.
            at + "2 (EE_GetItemResultNode): Item 2 Output is connected but Item 2 Input is not or it's value "
                 "is "
                 "null in node: EE_GetItemResultNode",
            at + "2 (EE_GetItemResultNode): No Choice output is not connected: EE_GetItemResultNode",
            at + "3 (EE_TestAttributeNode): Attribute value is null or not connected: EE_TestAttributeNode",
            at + "5 (EE_GetAttributeResultNode): Result input is not connected: EE_GetAttributeResultNode"));
    const std::string open = " flow input is not connected in node ";
    EXPECT_THAT(
        report.Warnings,
        ElementsAre(at + "2 (EE_GetItemResultNode): IN" + open +
                        "EE_GetItemResultNode. This node will never be invoked.",
                    at + "3 (EE_TestAttributeNode): IN" + open +
                        "EE_TestAttributeNode. This node will never be invoked.",
                    at + "3 (EE_TestAttributeNode): This will always be FAILURE:, EE_TestAttributeNode",
                    at + "5 (EE_GetAttributeResultNode): IN" + open +
                        "EE_GetAttributeResultNode. This node will never be invoked."));
}
