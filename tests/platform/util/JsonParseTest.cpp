/*
 * Feeds JSON text to Parse, TryParse and the record readers and checks which input is refused and
 * how. The depth tests build their text from a nesting count, and the number tests read into a
 * small record with one field for each kind of number it covers. Parse throws on refusal, while
 * TryParse returns something false and leaves the reason in the string it is given.
 */
#include "platform/json/JsonParse.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace quelvar::platform::json;

namespace {

// A depth of 2 gives "[[]]". The halves balance, so text made of square brackets is valid JSON at
// any depth and can be refused for its depth alone.
std::string Nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

struct Counters {
    int Days = 7;
    uint8_t Crew = 3;
    float Oxygen = 0.5f;
    std::vector<int> Rolls{1};
    QUELVAR_JSON_RECORD(Counters, Days, Crew, Oxygen, Rolls)
};

} // namespace

TEST(JsonParse, RefusesNestingBeyondTheLimitBeforeBuildingAnything) {
    struct Case {
        const char* Name;
        std::string Text;
        bool TooDeep;
    };
    // The row of braces is not valid JSON, as an object needs keys, so it yields the depth
    // exception only if depth is judged before syntax: 1 bracket and 256 braces make 257 levels.
    const std::vector<Case> cases = {
        {"AtTheLimit", Nested(MAX_JSON_DEPTH), false},
        {"OneBeyond", Nested(MAX_JSON_DEPTH + 1), true},
        {"ObjectsCountToo", "[" + Nested(MAX_JSON_DEPTH, '{', '}') + "]", true},
        {"FiftyThousandLevels", Nested(50000), true},
        {"BracketsInStringsDoNotCount", "[\"" + std::string(5000, '[') + "\"]", false},
        {"EscapedQuoteKeepsTheString", "[\"\\\"" + std::string(5000, '{') + "\"]", false},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        if (testCase.TooDeep) {
            EXPECT_THROW(Parse(testCase.Text), JsonDepthException);
        } else {
            EXPECT_NO_THROW(Parse(testCase.Text));
        }
    }
}

TEST(JsonParse, TryParseGivesTheReasonOfEitherFault) {
    std::string error;
    EXPECT_FALSE(TryParse(Nested(MAX_JSON_DEPTH + 1), error));
    // Bytes are counted from 1: the 257th opening bracket is the first one over the limit of 256.
    EXPECT_EQ(error, "nested deeper than 256 levels at byte 257");
    EXPECT_FALSE(TryParse("{\"a\":", error));
    EXPECT_NE(error.find("syntax error"), std::string::npos) << error;
    EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
    const auto parsed = TryParse(R"({"a":[1,2]})", error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at("a").size(), 2u);
}

TEST(JsonParse, RecordsRefuseNumbersThatDoNotFitAndKeepTheRest) {
    struct Case {
        const char* Text;
        bool Refused;
    };
    // A number is refused, not cut or wrapped: 2.7 does not become 2, and 256 does not become 0 in
    // a uint8_t. A float ends near 3.4e38, so -3.5e38 is out. One bad element refuses its whole
    // list.
    const std::vector<Case> cases = {
        {R"({"Days":2147483647})", false},
        {R"({"Days":2147483648})", true},
        {R"({"Days":-2147483649})", true},
        {R"({"Days":2.7})", true},
        {R"({"Days":1e300})", true},
        {R"({"Days":"7"})", true},
        {R"({"Crew":255})", false},
        {R"({"Crew":256})", true},
        {R"({"Crew":-1})", true},
        {R"({"Oxygen":2})", false},
        {R"({"Oxygen":-3.5e38})", true},
        {R"({"Oxygen":1e300})", true},
        {R"({"Rolls":[4,5,6]})", false},
        {R"({"Rolls":[4,5.5]})", true},
        {R"({"Rolls":[4,9999999999]})", true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Text);
        if (testCase.Refused) {
            Counters record;
            EXPECT_THROW(OverwriteFrom(testCase.Text, record), std::exception);
        } else {
            EXPECT_NO_THROW(FromJson<Counters>(testCase.Text));
        }
    }
    const auto read = FromJson<Counters>(R"({"Days":-12,"Crew":200,"Oxygen":2,"Rolls":[4,5,6]})");
    EXPECT_EQ(read.Days, -12);
    EXPECT_EQ(read.Crew, 200);
    EXPECT_EQ(read.Oxygen, 2.0f);
    EXPECT_EQ(read.Rolls, (std::vector<int>{4, 5, 6}));
}

TEST(JsonParse, ARefusedNumberNamesItsFieldAndValue) {
    try {
        FromJson<Counters>(R"({"Days":2147483648})");
        // Reached only if the read did not throw; without it the test would pass with no check
        // made.
        FAIL() << "read";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Field Days must be a number in range, not 2147483648");
    }
}
