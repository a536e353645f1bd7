/*
 * Feeds small JSON records to JsonAssetReader and checks both the values that come back and the
 * exact messages left in a ContentReport. The file name and guid given to each reader open its
 * messages, which makes them comparable as whole strings. Fields are read first and references are
 * bound afterwards by ResolveReferences. ReportUnreadKeys has to come last, since a key counts as
 * unknown only once the reads are over.
 */
#include "platform/assets/JsonAssetReader.h"

#include "platform/assets/TestAssets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace quelvar::platform;
using namespace quelvar::platform::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST(JsonAssetReader, NestedRecordsReportWithTheirFieldPath) {
    const auto record = nlohmann::ordered_json::parse(R"({
        "kind": "graph",
        "nodes": [{"name": "start", "target": "char-ada"}, {"nmae": "end"}, 3],
        "position": {"x": 1, "y": "high"}
    })");
    ContentReport report;
    JsonAssetReader reader(record, "graph.json", "graph-1", report);

    // References bind into their targets later, so the targets must not move.
    std::vector<Item*> targets(3);
    std::vector<std::string> names;
    // The third element is the number 3, not an object. It is reported here, yet it still takes a
    // place in the list, so the loop runs three times and its name is then reported missing as
    // well.
    const auto nodes = reader.NestedList("nodes");
    for (size_t i = 0; i < nodes.size(); ++i) {
        names.push_back(nodes[i]->Required<std::string>("name"));
        // Only the first node has a target. The other two leave no error, so a reference read this
        // way may be absent.
        nodes[i]->Reference("target", targets[i]);
    }
    auto position = reader.Nested("position");
    EXPECT_EQ(position->Required<int>("x"), 1);
    // The value is dropped; the read is made for the error it leaves, as "high" is not a number.
    position->Required<int>("y");
    // The record has no "size", but Nested still gives a reader to call. Its width falls back to
    // 4, and neither the missing record nor the missing field is reported.
    EXPECT_EQ(reader.Nested("size")->Optional<int>("width", 4), 4);
    position.reset();

    Character ada;
    ada.SetIdentity("Character", "char-ada", "Ada");
    // The guid is found, but it names a Character while the target is an Item pointer. The binding
    // is refused with an error and targets[0] stays null.
    reader.ResolveReferences([&ada](std::string_view guid) { return guid == ada.Guid() ? &ada : nullptr; });
    reader.ReportUnreadKeys();

    EXPECT_THAT(names, ElementsAre("start", "", ""));
    EXPECT_EQ(targets[0], nullptr);
    const std::string place = "graph.json: asset 'graph-1' field ";
    // ElementsAre also fixes the order, which follows the calls: the list, the names in the loop,
    // the position, and the references last.
    EXPECT_THAT(
        report.Errors(),
        ElementsAre(
            place + "'nodes[2]': must be an object", place + "'nodes[1].name': missing mandatory field",
            place + "'nodes[2].name': missing mandatory field", place + "'position.y': has the wrong type",
            place + "'nodes[0].target': asset 'char-ada' is a Character, which this field does not "
                    "take"));
    // The misspelt "nmae" shows up twice, as a missing name among the errors and as an unknown
    // field here.
    EXPECT_THAT(report.Warnings(), ElementsAre(place + "'kind': unknown field, nothing reads it",
                                               place + "'nodes[1].nmae': unknown field, nothing reads it"));
}

TEST(JsonAssetReader, FieldReadsTakeOnlyValuesOfTheirType) {
    // Read turns the field n into text so that one table can cover several types. An empty Error
    // means that the read must leave no error.
    struct Case {
        const char* Json;
        std::function<std::string(AssetReader&)> Read;
        std::string Value;
        std::string Error;
    };
    // The fallbacks differ from the stored values, so a refused read can be told from a converted
    // one: 1.5 read as an int gives -1, not 1. The limits are tried from both sides: 2147483647
    // fits an int and 2147483648 does not, while 1e39 is too large for a float but not for a
    // double.
    const Case cases[] = {
        {R"({"n": 1.5})", [](AssetReader& r) { return std::to_string(r.Required<int>("n", -1)); }, "-1",
         "has the wrong type"},
        {R"({"n": -1})", [](AssetReader& r) { return std::to_string(r.Required<unsigned>("n", 9)); }, "9",
         "has the wrong type"},
        {R"({"n": "3"})", [](AssetReader& r) { return std::to_string(r.Optional<int>("n")); }, "0",
         "has the wrong type"},
        {R"({"n": 3})", [](AssetReader& r) { return std::to_string(r.Required<float>("n")); }, "3.000000",
         ""},
        {R"({})", [](AssetReader& r) { return std::to_string(r.Optional<int>("n", 7)); }, "7", ""},
        {R"({"n": null})", [](AssetReader& r) { return r.Optional<std::string>("n", "kept"); }, "kept",
         "has the wrong type"},
        {R"({})", [](AssetReader& r) { return std::to_string(r.Required<bool>("n")); }, "0",
         "missing mandatory field"},
        {R"({"n": true})", [](AssetReader& r) { return std::to_string(r.Required<bool>("n")); }, "1", ""},
        {R"({"n": 2147483648})", [](AssetReader& r) { return std::to_string(r.Required<int>("n", 5)); }, "5",
         "is out of range"},
        {R"({"n": -2147483649})", [](AssetReader& r) { return std::to_string(r.Required<int>("n", 6)); }, "6",
         "is out of range"},
        {R"({"n": 2147483647})", [](AssetReader& r) { return std::to_string(r.Required<int>("n")); },
         "2147483647", ""},
        {R"({"n": 4294967296})", [](AssetReader& r) { return std::to_string(r.Required<unsigned>("n", 4)); },
         "4", "is out of range"},
        {R"({"n": 1e39})", [](AssetReader& r) { return std::to_string(r.Required<float>("n", 2.5f)); },
         "2.500000", "is out of range"},
        {R"({"n": 1e39})", [](AssetReader& r) { return std::to_string(r.Required<double>("n")); },
         std::to_string(1e39), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        const auto record = nlohmann::ordered_json::parse(c.Json);
        ContentReport report;
        JsonAssetReader reader(record, "f.json", "g", report);
        EXPECT_EQ(c.Read(reader), c.Value);
        if (c.Error.empty()) {
            EXPECT_THAT(report.Errors(), IsEmpty());
        } else {
            // Exactly one error is allowed, so a bad value must not be reported as missing too.
            EXPECT_THAT(report.Errors(), ElementsAre("f.json: asset 'g' field 'n': " + c.Error));
        }
    }
}

// Every key read once or more, a key read twice, one written twice, a record opened twice: the
// reader must still find each key nothing read.
TEST(JsonAssetReader, UnreadKeysAreFoundHoweverOftenTheOthersWereRead) {
    struct Case {
        const char* Text;
        std::vector<const char*> Reads;
        std::vector<std::string> Unread;
    };
    // Counting reads against keys would not be enough. In the second case two reads of a match the
    // number of keys, yet b is unread. In the third, one read of a has to cover both of its
    // copies.
    const std::vector<Case> cases = {
        {R"({"a": 1, "b": 2})", {"a", "b"}, {}},
        {R"({"a": 1, "b": 2})", {"a", "a"}, {"b"}},
        {R"({"a": 1, "a": 2, "b": 3})", {"a", "b"}, {}},
        {R"({"a": 1, "a": 2, "b": 3})", {"a", "a"}, {"b"}},
        {R"({"n": {"x": 1, "y": 2}})", {"n.x", "n.x"}, {"n.y"}},
        {R"({"n": {"x": 1, "y": 2}})", {"n.x", "n.y"}, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text);
        const auto document = json::FlatJson::Parse(test.Text);
        ContentReport report;
        JsonAssetReader reader(document, json::FlatJson::ROOT, "f.json", "g", report);
        for (const std::string read : test.Reads) {
            // "n.x": the field x of the record n, opened anew for each read.
            if (read.size() > 2 && read[1] == '.') {
                // What is read through one opening of n must still count after the next, or
                // reading n.x and then n.y would leave one of them reported.
                reader.Nested(read.substr(0, 1))->Member(read.substr(2));
            } else {
                reader.Member(read);
            }
        }
        reader.ReportUnreadKeys();
        std::vector<std::string> expected;
        for (const auto& key : test.Unread)
            expected.push_back("f.json: asset 'g' field '" + key + "': unknown field, nothing reads it");
        EXPECT_EQ(report.Warnings(), expected);
    }
}

} // namespace
