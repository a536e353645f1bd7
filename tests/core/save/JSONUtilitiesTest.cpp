/*
 * Feeds whole save texts to SplitJSON and compares the records it cuts out, or expects a
 * SaveTextException. The splitter drops the outer two characters, then takes each key up to its
 * colon and each record up to its matching brace. It respects strings first and falls back to
 * counting plain braces when that fails.
 */
#include "core/save/JSONUtilities.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace quelvar;

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;

struct SplitCase {
    const char* Name;
    std::string Text;
    std::optional<Records> Expected; // none: the split fails
};

// Copies the records into a plain list of pairs, so that the comparison covers their order as well
// as their content.
Records AsList(const SaveRecords& records) {
    return {records.begin(), records.end()};
}

class SplitJSONTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitJSONTest, SplitsOrFails) {
    const auto& param = GetParam();
    // A missing expectation means failure, which is not the same as an empty list: "{}" splits
    // into no records, while an empty text throws.
    if (!param.Expected) {
        EXPECT_THROW(JSONUtilities::SplitJSON(param.Text), SaveTextException);
        return;
    }
    EXPECT_EQ(AsList(JSONUtilities::SplitJSON(param.Text)), *param.Expected);
}

// UnterminatedString loses its outer braces and leaves a:{"s":"}, whose string does not end;
// counting plain braces then gives {"s":"}. UnclosedRecord leaves a:{"n":{1, with two braces open
// and none closed, so both ways fail. A repeated key fails the whole text instead of letting one
// record win.
INSTANTIATE_TEST_SUITE_P(
    Texts, SplitJSONTest,
    ::testing::Values(
        SplitCase{"Empty", "{}", Records{}}, SplitCase{"OneCharacter", "{", std::nullopt},
        SplitCase{"NoCharacter", "", std::nullopt},
        SplitCase{
            "FileOrderAndNesting", R"({b:{"x":{"y":{}}},a:{"n":1},SAVE_VERSION:{"Version":4}})",
            Records{{"b", R"({"x":{"y":{}}})"}, {"a", R"({"n":1})"}, {"SAVE_VERSION", R"({"Version":4})"}}},
        SplitCase{"BalancedBracesInString", R"({t:{"s":"Day {0} of {1}"},u:{}})",
                  Records{{"t", R"({"s":"Day {0} of {1}"})"}, {"u", "{}"}}},
        SplitCase{"UnbalancedBraceInString", R"({t:{"s":"a } b {{"},u:{"n":2}})",
                  Records{{"t", R"({"s":"a } b {{"})"}, {"u", R"({"n":2})"}}},
        SplitCase{"EscapedQuoteInString", R"({t:{"s":"say \"}\" now"},u:{}})",
                  Records{{"t", R"({"s":"say \"}\" now"})"}, {"u", "{}"}}},
        SplitCase{"EscapedBackslashEndsString", R"({t:{"s":"dir\\"},u:{"v":"}"}})",
                  Records{{"t", R"({"s":"dir\\"})"}, {"u", R"({"v":"}"})"}}},
        // Keys are taken as written and any one separator is skipped.
        SplitCase{"KeysAsWritten", R"({"q":{};z:{}})", Records{{R"("q")", "{}"}, {"z", "{}"}}},
        SplitCase{"OuterCharactersDroppedUnread", "[a:{}]", Records{{"a", "{}"}}},
        SplitCase{"WhiteSpaceAroundIgnored", "\r\n {a:{},b:{}}\n", Records{{"a", "{}"}, {"b", "{}"}}},
        SplitCase{"OnlyWhiteSpace", " \n ", std::nullopt},
        SplitCase{"DuplicateKey", "{a:{},b:{},a:{}}", std::nullopt},
        SplitCase{"UnclosedRecord", R"({a:{"n":{1})", std::nullopt},
        SplitCase{"NoColon", "{abc}", std::nullopt}, SplitCase{"NoObject", "{a:1}", std::nullopt},
        // Once the string-aware split fails, every brace counts: one changed quote costs one record.
        SplitCase{"UnterminatedString", R"({a:{"s":"}})", Records{{"a", R"({"s":"})"}}},
        SplitCase{"OneChangedQuote", R"({a:{"s":"x},b:{"n":2}})",
                  Records{{"a", R"({"s":"x})"}, {"b", R"({"n":2})"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
