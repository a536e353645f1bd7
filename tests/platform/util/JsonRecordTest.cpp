/*
 * Writes records to JSON text and reads them back, with an outer record that holds a nested one, a
 * list of them, an enum and a private field. The field list given to QUELVAR_JSON_RECORD decides
 * which fields take part and in what order they are written. Reading over an existing record
 * changes just the fields the text gives a value.
 */
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar::platform::json;

namespace {

enum class Mood { Calm, Angry };

struct Inner {
    float Weight = 0;
    int Count = 0;
    // The type can still be filled from a brace list such as {0.3f, 2}, which the tests rely on.
    QUELVAR_JSON_RECORD(Inner, Weight, Count)
};

class Outer {
public:
    std::string Name;
    float Speed = 1.5f;
    Mood Feeling = Mood::Calm;
    bool Alive = true;
    Inner Load;
    std::vector<Inner> Stack;

    int Hidden() const { return _hidden; }
    void SetHidden(int value) { _hidden = value; }

private:
    int _hidden = 3;
    // Placed inside the class, the list can name the private _hidden.
    QUELVAR_JSON_RECORD(Outer, Name, Speed, Feeling, Alive, Load, Stack, _hidden)
};

} // namespace

TEST(JsonRecord, WritesCompactInDeclarationOrderWithShortestSingleFloats) {
    Outer record;
    record.Name = "Ada";
    record.Speed = 0.1f;
    record.Feeling = Mood::Angry;
    record.Load = {0.3f, 2};
    record.Stack = {{1.0f, 1}, {1e-7f, 0}};
    // Widened to double, 0.1f would print as 0.10000000149011612; the text keeps the shortest
    // digits that give the same float. The enum is written as its number, Angry as 1.
    EXPECT_EQ(ToJson(record), R"({"Name":"Ada","Speed":0.1,"Feeling":1,"Alive":true,)"
                              R"("Load":{"Weight":0.3,"Count":2},)"
                              R"("Stack":[{"Weight":1,"Count":1},{"Weight":1e-07,"Count":0}],"_hidden":3})");
}

TEST(JsonRecord, DumpCompactAppliesTheFloatRuleEverywhere) {
    struct Case {
        Json Value;
        std::string Text;
    };
    // 1e300 fits no float and keeps its double form. JSON has no NaN, so null stands in, and a
    // byte that is not UTF-8 turns into the replacement character.
    const std::vector<Case> cases = {
        {Json(static_cast<double>(0.1f)), "0.1"},
        {Json(static_cast<double>(-2.5f)), "-2.5"},
        {Json(static_cast<double>(16777216.0f)), "16777216"},
        {Json(1e300), "1e+300"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Json::parse(R"({"b":[0.2,{"c":0.7}],"a":"x\"y"})"), R"({"b":[0.2,{"c":0.7}],"a":"x\"y"})"},
        {Json(std::string("bad \xff byte")), "\"bad \xef\xbf\xbd byte\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DumpCompact(c.Value), c.Text);
}

TEST(JsonRecord, OverwriteKeepsFieldsTheTextLeavesOutAlsoInNestedRecords) {
    Outer record;
    record.Name = "kept";
    record.Load = {4.0f, 9};
    record.SetHidden(11);
    // The null leaves Alive as it was, and Load gets a new Count of 5 while its Weight stays 4.
    OverwriteFrom(R"({"Speed":2.25,"Load":{"Count":5},"Alive":null,"Unknown":1})", record);
    EXPECT_EQ(record.Name, "kept");
    EXPECT_EQ(record.Speed, 2.25f);
    EXPECT_TRUE(record.Alive);
    EXPECT_EQ(record.Load.Weight, 4.0f);
    EXPECT_EQ(record.Load.Count, 5);
    EXPECT_EQ(record.Hidden(), 11);
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
    Outer written;
    written.Name = "Bo";
    written.Speed = 0.7f;
    written.Feeling = Mood::Angry;
    written.Stack = {{0.1f, 1}, {0.2f, 2}};
    written.SetHidden(-4);
    const auto read = FromJson<Outer>(ToJson(written));
    EXPECT_EQ(ToJson(read), ToJson(written));
    EXPECT_EQ(read.Speed, 0.7f);
    EXPECT_EQ(read.Stack.size(), 2u);
}

TEST(JsonRecord, TextThatIsNoRecordThrows) {
    Outer record;
    EXPECT_ANY_THROW(OverwriteFrom("[1,2]", record));
    EXPECT_ANY_THROW(OverwriteFrom(R"({"Speed":"fast"})", record));
    // The text stops inside a string, so this one fails as syntax, not as a wrong type.
    EXPECT_ANY_THROW(OverwriteFrom(R"({"Name":"cut)", record));
}
