/*
 * Pins the JSON record of a localized string: its key names, their order and how a partial record
 * is read over an existing value.
 */
#include "platform/l10n/LocalizedString.h"

#include <gtest/gtest.h>

using namespace quelvar::platform;

TEST(LocalizedString, WritesTheTermRecordKeysInOrderAndReadsItBack) {
    const LocalizedString value{
        .Term = "CREW_HISTORY_1", .MaxLineLength = 12, .DontLocalizeParameters = true};
    // The text is compared whole, so fields left at their defaults must be written too.
    EXPECT_EQ(json::ToJson(value), R"({"mTerm":"CREW_HISTORY_1","mRTL_IgnoreArabicFix":false,)"
                                   R"("mRTL_MaxLineLength":12,"mRTL_ConvertNumbers":false,)"
                                   R"("m_DontLocalizeParameters":true})");
    EXPECT_EQ(json::FromJson<LocalizedString>(json::ToJson(value)), value);
}

TEST(LocalizedString, ReadingKeepsFieldsAbsentFromTheRecordAndRefusesWrongTypes) {
    LocalizedString value{.Term = "OLD", .IgnoreArabicFix = true, .MaxLineLength = 7};
    json::OverwriteFrom(R"({"mTerm":"NEW","mRTL_ConvertNumbers":true})", value);
    // Just the two keys in the record change: OLD becomes NEW and ConvertNumbers turns true, while
    // the 7 and IgnoreArabicFix stay.
    EXPECT_EQ(value,
              (LocalizedString{
                  .Term = "NEW", .IgnoreArabicFix = true, .MaxLineLength = 7, .ConvertNumbers = true}));
    EXPECT_THROW(json::OverwriteFrom(R"({"mRTL_MaxLineLength":"long"})", value), nlohmann::json::exception);
    EXPECT_THROW(json::OverwriteFrom(R"("CREW_HISTORY_1")", value), std::exception);
}
