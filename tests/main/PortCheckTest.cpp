// Ports beyond those a class creates: each family's added ports, one record it takes and one it refuses.
#include "ContentCheckMode.h"
#include "GameRegistration.h"

#include "graph/model/Node.h"
#include "graph/model/NodeKnob.h"
#include "graph/model/NodeRegistry.h"
#include "platform/assets/AssetDatabase.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

using namespace quelvar;

namespace {

using Json = nlohmann::ordered_json;

enum class Side { Input, Output };
// Taken wants none of the texts the test looks for, Misnamed wants exactly one naming warning and
// no refusal, and Refused wants at least one of the two error texts.
enum class Outcome { Taken, Misnamed, Refused };

// Rows fill these fields by position, so a new field belongs at the end with a default, and a row
// that sets a late field must also spell out those before it.
struct Case {
    const char* Class;
    Side PortSide;
    // A port added after those the class creates, or, with Retype, the type given to output 0
    // (or to inputs 0 and 1).
    const char* Name;
    const char* Type;
    Outcome Expected;
    // With this set no port is added and Name is left unread; only Type changes the record.
    bool Retype = false;
    // Where an added output goes among the created ones; -1: after them.
    int InsertAt = -1;
    // The node's authored fields, for a kind that needs some to load.
    const char* Fields = "{}";
};

// Only input records carry "multi"; an output record has no such key.
Json PortRecord(const NodeKnob& port, bool input) {
    Json record = {{"name", port.Name()}, {"type", port.TypeID()}, {"connected", false}};
    // Casting the pointer gives null for a plain input, where casting a reference would throw.
    if (input) record["multi"] = dynamic_cast<const NodeMultiInput*>(&port) != nullptr;
    return record;
}

// A canvas of one node of the class with the ports a new node has, then the case's change.
Json CanvasWith(const Case& row) {
    auto node = NodeRegistry::Instance().Create(row.Class);
    // Comes before the id and the ports are read, so the record shows the node as it stands after
    // Create.
    node->Create({0, 0});
    Json record = {{"class", row.Class},
                   {"id", std::string(node->GetID())},
                   {"name", "Node"},
                   {"inputs", Json::array()},
                   {"outputs", Json::array()}};
    // Throws on malformed JSON; the default "{}" gives an empty object.
    record["fields"] = Json::parse(row.Fields);
    for (const auto* input : node->Inputs())
        record["inputs"].push_back(PortRecord(*input, true));
    for (const auto* output : node->Outputs())
        record["outputs"].push_back(PortRecord(*output, false));
    // The two Retype branches come first, so the later ones always add a port.
    if (row.Retype && row.PortSide == Side::Output) {
        // Needs a class with at least one output, since indexing past the end would grow the array
        // instead of failing.
        record["outputs"][0]["type"] = row.Type;
    } else if (row.Retype) {
        // Both inputs change together, so the pair never disagrees: the GreaterNode row makes two
        // Float inputs and the EqualNode row two Flow inputs.
        record["inputs"][0]["type"] = row.Type;
        record["inputs"][1]["type"] = row.Type;
    } else if (row.PortSide == Side::Input) {
        record["inputs"].push_back(
            {{"name", row.Name}, {"type", row.Type}, {"connected", false}, {"multi", false}});
    } else {
        auto& outputs = record["outputs"];
        const Json added = {{"name", row.Name}, {"type", row.Type}, {"connected", false}};
        // InsertAt may be at most the number of created outputs. The SwitchNode row uses 1, which
        // puts "Element 2" right after output 0 and moves the later outputs down by one.
        outputs.insert(row.InsertAt < 0 ? outputs.end() : outputs.begin() + row.InsertAt, added);
    }
    // The file holds an array of one asset. Its guid is the text the test searches for to learn
    // whether the asset itself failed.
    return Json::array({{{"type", "SurvivalEvent"},
                         {"guid", "ports-case"},
                         {"name", "Ports"},
                         {"nodes", Json::array({record})}}});
}

// Keeps the lines that contain the part, in their order; the match is case-sensitive and the
// result is empty when nothing fits.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> found;
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

class AddedPorts : public ::testing::TestWithParam<Case> {
protected:
    // Runs once before the first case, because CanvasWith asks the node registry for classes by
    // name.
    static void SetUpTestSuite() {
        // The node classes register with the game's types.
        platform::AssetDatabase database;
        RegisterGameTypes(database);
    }
};

TEST_P(AddedPorts, AreTakenWhenTheirFamilyAddsThem) {
    const auto& row = GetParam();
    const TempFolder folder;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the folder is checked.
    std::ofstream(folder / "ports.json") << CanvasWith(row).dump(1);

    // An asset that fails to load could leave no port messages at all, and a Taken row would then
    // pass for the wrong reason; hence the assertion that follows.
    const auto report = CheckContentFolder(folder.Path());
    // The canvas loaded, so its ports were compared.
    ASSERT_THAT(Matching(report.Errors, "asset 'ports-case'"), ::testing::IsEmpty());
    const auto refused = Matching(report.Errors, "is not a port of its class");
    const auto retyped = Matching(report.Errors, "must carry a value");
    const auto misnamed = Matching(report.Warnings, "its class names it");
    switch (row.Expected) {
    case Outcome::Taken:
        EXPECT_THAT(refused, ::testing::IsEmpty());
        EXPECT_THAT(retyped, ::testing::IsEmpty());
        EXPECT_THAT(misnamed, ::testing::IsEmpty());
        // Looked for in Taken rows only; the other outcomes leave this message unchecked.
        EXPECT_THAT(Matching(report.Errors, "of the type"), ::testing::IsEmpty());
        break;
    case Outcome::Misnamed:
        EXPECT_THAT(refused, ::testing::IsEmpty());
        // DisplayTextNode takes an Object input called "Var 0"; the same port called "Var 1" must
        // still be accepted, with a single warning about its name.
        EXPECT_THAT(misnamed, ::testing::SizeIs(1));
        break;
    case Outcome::Refused:
        // Either kind of refusal will do. All the errors are printed, so a failure shows which
        // message came instead.
        EXPECT_FALSE(refused.empty() && retyped.empty()) << ::testing::PrintToString(report.Errors);
        break;
    }
}

// Many rows differ from a neighbour in one point: "Term 3" is taken as LocalizedString and refused
// as String. The index in the test name keeps it unique where a class appears more than once, as
// in 0_DisplayTextNode and 2_DisplayTextNode.
INSTANTIATE_TEST_SUITE_P(
    OnePerFamily, AddedPorts,
    ::testing::Values(Case{"DisplayTextNode", Side::Input, "Var 0", "Object", Outcome::Taken},
                      Case{"DisplayTopTextNode", Side::Input, "Var 0", "Int", Outcome::Refused},
                      Case{"DisplayTextNode", Side::Input, "Var 1", "Object", Outcome::Misnamed},
                      Case{"GetRandomTextNode", Side::Input, "Term 3", "LocalizedString", Outcome::Taken},
                      Case{"GetRandomTextNode", Side::Input, "Term 3", "String", Outcome::Refused},
                      Case{"AndNode", Side::Input, "C", "Bool", Outcome::Taken},
                      Case{"OrNode", Side::Output, "C", "Bool", Outcome::Refused},
                      Case{"ChanceNode", Side::Output, "C", "Flow", Outcome::Taken},
                      Case{"ChanceNode", Side::Output, "C", "Int", Outcome::Refused},
                      Case{"SwitchNode", Side::Output, "Element 2", "Flow", Outcome::Taken, false, 1},
                      Case{"SwitchNode", Side::Input, "Element 2", "Flow", Outcome::Refused},
                      Case{"ScheduleNode", Side::Input, "Crew", "Character", Outcome::Taken},
                      Case{"ScheduleV3Node", Side::Input, "Crew", "Bool", Outcome::Refused},
                      Case{"GetListElementNode", Side::Output, "Element", "Character", Outcome::Taken, true},
                      Case{"GetListElementNode", Side::Output, "Element", "Flow", Outcome::Refused, true},
                      Case{"IncrementIntVariableNode", Side::Output, "Data output", "Int", Outcome::Taken},
                      Case{"SetVariableNode", Side::Input, "Data", "Flow", Outcome::Refused},
                      Case{"ExecuteFunctionNode", Side::Input, "Amount", "Float", Outcome::Taken},
                      Case{"SetOutputValueNode", Side::Output, "Yes", "Flow", Outcome::Refused, false, -1,
                           R"({"outputDefinition": {"name": "Yes", "type": "Int"}})"},
                      Case{"GreaterNode", Side::Input, "A", "Float", Outcome::Taken, true},
                      Case{"EqualNode", Side::Input, "A", "Flow", Outcome::Refused, true},
                      Case{"GetTextNode", Side::Output, "Text", "LocalizedString", Outcome::Refused}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.Class; });

} // namespace
