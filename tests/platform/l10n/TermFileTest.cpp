/*
 * Checks how a term file is parsed, with problems gathered in a ContentReport instead of thrown.
 * Parse returns a table even for faulty text, and a problem shows up both in the report and in the
 * error log. The last test loads the term file of the content folder through Localization, so a
 * mistake in that data fails here.
 */
#include "platform/assets/ContentReport.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TermTable.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace quelvar::platform;

TEST(TermTable, ReadsTextsPerLanguageWithoutFallingBackToTheFirst) {
    ContentReport report;
    const auto table = TermTable::Parse(R"({"languages":["English","Polish"],
        "terms":{"HELLO":{"English":"Hello","Polish":"Cześć"},"ONLY_EN":{"English":"Only"}}})",
                                        "terms.json", report);
    EXPECT_TRUE(report.Errors().empty());
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Polish"}));
    EXPECT_EQ(table.Find("HELLO", "Polish"), "Cześć");
    EXPECT_EQ(table.Find("ONLY_EN", "Polish"), std::nullopt);
    EXPECT_EQ(table.Find("NOPE", "English"), std::nullopt);
}

TEST(TermTable, ReportsBadEntriesWithTheirPlaceAndKeepsTheRest) {
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // 50,000 nested lists go far past the 256 levels allowed; a parser that recursed once per
    // level could run out of stack. The string is a named local because the table below keeps a
    // pointer into it.
    const std::string deep = R"({"languages":["English"],"terms":{"A":)" + std::string(50000, '[') +
                             std::string(50000, ']') + "}}";
    const Case cases[] = {
        {"not json", "is not a JSON object"},
        {deep.c_str(), "is not a JSON object: nested deeper than 256 levels"},
        {R"({"terms":{}})", "'languages': must be a non-empty list"},
        {R"({"languages":["English","English"],"terms":{}})", "'languages[1]': is listed twice"},
        {R"({"languages":["English"]})", "'terms': must be an object"},
        {R"({"languages":["English"],"terms":{"A":"x","OK":{"English":"fine"}}})",
         "'terms.A': must be an object"},
        {R"({"languages":["English"],"terms":{"A":{"Klingon":"x"},"OK":{"English":"fine"}}})",
         "'terms.A.Klingon': names a language that is not listed"},
        {R"({"languages":["English"],"terms":{"A":{"English":3},"OK":{"English":"fine"}}})",
         "'terms.A.English': must be a text"},
    };
    for (const auto& testCase : cases) {
        CapturingLogSink sink;
        ContentReport report;
        const auto table = TermTable::Parse(testCase.Text, "terms.json", report);
        // Exactly one error, so a bad entry must not bring further reports in its wake. The lines
        // below read that first entry, hence the ASSERT.
        ASSERT_EQ(report.Errors().size(), 1u) << testCase.Text;
        EXPECT_TRUE(report.Errors()[0].starts_with("terms.json")) << report.Errors()[0];
        EXPECT_NE(report.Errors()[0].find(testCase.Expected), std::string::npos) << report.Errors()[0];
        EXPECT_TRUE(sink.Contains(LogLevel::Error, testCase.Expected));
        // Cases with an OK term put a good entry beside the bad one, and the good one must
        // survive. Where the file is broken as a whole there is no such term to look up.
        if (table.HasLanguage("English") &&
            std::string_view(testCase.Text).find("OK") != std::string_view::npos) {
            EXPECT_EQ(table.Find("OK", "English"), "fine") << testCase.Text;
        }
    }
}

TEST(TermTable, ShippedTermFileLoadsCleanWithEnglishFirst) {
    CapturingLogSink sink;
    Localization localization;
    EXPECT_TRUE(localization.LoadTerms(QUELVAR_CONTENT_DIR "/l10n/terms.json"));
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
    ASSERT_FALSE(localization.Languages().empty());
    EXPECT_EQ(localization.Languages().front(), "English");
    EXPECT_EQ(localization.CurrentLanguage(), "English");
}
