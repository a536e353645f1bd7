// Every report a damaged canvas file gives, word for word and in order, as the content check
// shows them to an author.
#include "graph/GraphRegistration.h"
#include "graph/support/GraphTest.h"
#include "graph/support/TestNodes.h"
#include "platform/files/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace quelvar::testing {
namespace {

// A canvas file around its nodes list.
std::string WithNodes(const std::string& nodes) {
    // The nodes text goes in as it is, so a case can pass something that is no list at all. The
    // part before it is 50 bytes long, and the case that expects a byte position depends on that
    // length.
    return R"({"type":"TestEvent","guid":"c","name":"C","nodes":)" + nodes + "}";
}

// The database's errors ("E ") then warnings ("W ") for one file, its path written as "FILE".
std::vector<std::string> ReportsOf(const std::string& text) {
    // A fresh folder for each call keeps the reports of one case out of the next, since LoadFolder
    // is given the folder and not the file. Being declared first, it is destroyed last, after the
    // database that loaded from it.
    TempFolder folder;
    const auto file = folder / "canvas.json";
    platform::files::WriteFileReplacing(file, text);
    platform::CapturingLogSink log;
    platform::AssetDatabase database;
    // Registration has to come before LoadFolder: the files name their asset type and their node
    // classes as text, and a class that is not registered is itself reported as an error.
    RegisterGraphTypes(database);
    // The registry is one shared instance while the database is new for each case, so this call is
    // repeated on the same registry and has to tolerate that.
    RegisterTestNodes(NodeRegistry::Instance());
    database.RegisterType<TestEvent>("TestEvent");
    database.LoadFolder(folder.Path());
    std::vector<std::string> reports;
    const auto add = [&](const char* kind, const std::vector<std::string>& texts) {
        // Each text is taken by value because the next step may rewrite it, while the list it
        // comes from is const.
        for (auto text : texts) {
            // The temporary path is not known when the expected texts are written, so it is
            // swapped for a fixed word. Only a path at the very start is replaced: "<path>: bad
            // JSON" becomes "FILE: bad JSON", and a path further on in a text would stay and make
            // the comparison fail.
            if (text.starts_with(file.string())) text.replace(0, file.string().size(), "FILE");
            reports.push_back(kind + text);
        }
    };
    // Errors are collected before warnings whatever order they arose in. The order within each of
    // the two lists is therefore checked, but not how errors and warnings interleave.
    add("E ", database.Errors());
    add("W ", database.Warnings());
    return reports;
}

struct DamagedCanvas {
    const char* What;
    // The exact bytes matter where a position is expected. In "nested too deep", 50 bytes of
    // wrapper and 76 of node text come before the first bracket, with four levels already open.
    // The 253rd bracket opens level 257, one over the limit of 256, and stands at byte 126 + 253 =
    // 379. Renaming the class or adding a field in that row moves the number. In "not JSON" the
    // text is 20 characters long, so the parser stops at column 21.
    std::string Text;
    // The complete list, not a selection: a report missing here fails the case just as a wrong one
    // does. An empty list means that the file must load without a single error or warning.
    std::vector<std::string> Reports;
};

// The reports also fix how far loading goes on after damage. Broken JSON gives one error and
// nothing else, but a bad node does not hide its neighbours: in "entries that are not objects"
// both entry 0 and entry 2 are reported, under their places in the file. An unknown class leaves
// its inputs, outputs and fields unread without a warning for them, while a stray key beside them
// is still reported. A field of the wrong kind is reported once, so the id 7 gives no second error
// about not matching its class.
TEST(CanvasLoadReports, EachDamagedCanvasReportsWhatItAlwaysReported) {
    // The closing brace is left off on purpose so that a case can append more keys; each use has
    // to close the object itself. Appending a key that is already here writes it twice, and the
    // later one counts: the wrong identifier case adds a second id, and the report complains about
    // 'EE_Other'. In "a key written twice" the second class likewise wins, which is why its id
    // raises no error, and the doubled size is reported once.
    const std::string flowNode = R"({"class":"OnActionNode","id":"EE_OnActionNode","name":"On")";
    // Link entries are [node index, port index], counted from 0. In "link entries that name
    // nothing" node 1 has five inputs, so [1,5] is the first index past the end, and [9,0] names a
    // node beyond the two present. A link must be listed at both ends: the case for one-sided
    // links leaves out one end of each, and the case for mixed types lists both so that only the
    // types are reported. There, Flow against a value is an error, while Int into Bool is just a
    // warning.
    const DamagedCanvas cases[] = {
        {"not JSON",
         R"({"type":"TestEvent",)",
         {"E FILE: bad JSON: parse error at line 1, column 21: syntax error while parsing object key - "
          "unexpected end of input; expected string literal"}},
        {"nested too deep",
         WithNodes(R"([{"class":"TestValueNode","id":"TEST_ValueNode","name":"V","fields":{"deep":)" +
                   std::string(300, '[') + std::string(300, ']') + "}}]"),
         {"E FILE: bad JSON: nested deeper than 256 levels at byte 379"}},
        {"no nodes",
         R"({"type":"TestEvent","guid":"c","name":"C"})",
         {"E FILE: asset 'c' field 'nodes': missing mandatory field"}},
        {"nodes not a list", WithNodes(R"({"a":1})"), {"E FILE: asset 'c' field 'nodes': must be a list"}},
        {"entries that are not objects",
         WithNodes("[1," + flowNode + R"(},"x"])"),
         {"E FILE: asset 'c' field 'nodes[0]': must be an object",
          "E FILE: asset 'c' field 'nodes[2]': must be an object"}},
        {"node fields missing or of the wrong kind",
         WithNodes(R"([{"class":3,"index":1.5,"version":3000000000,"rect":[1,2,3]},)"
                   R"({"class":"TestCountNode","id":7,"name":false,"index":-3000000000,"rect":"r"}])"),
         {"E FILE: asset 'c' field 'nodes[0].class': must be a string",
          "E FILE: asset 'c' field 'nodes[0].id': missing mandatory field",
          "E FILE: asset 'c' field 'nodes[0].name': missing mandatory field",
          "E FILE: asset 'c' field 'nodes[0].index': must be a 32-bit integer",
          "E FILE: asset 'c' field 'nodes[0].version': must be a 32-bit integer",
          "E FILE: asset 'c' field 'nodes[0].rect': must be [x, y, width, height]",
          "E FILE: asset 'c' field 'nodes[1].id': must be a string",
          "E FILE: asset 'c' field 'nodes[1].name': must be a string",
          "E FILE: asset 'c' field 'nodes[1].index': must be a 32-bit integer",
          "E FILE: asset 'c' field 'nodes[1].rect': must be [x, y, width, height]"}},
        {"an unknown class and what it leaves unread",
         WithNodes(R"([{"class":"NoSuchNode","id":"X","name":"N","inputs":[1],"outputs":"x",)"
                   R"("fields":{"a":1},"extra":true}])"),
         {"E FILE: asset 'c' field 'nodes[0].class': no node class 'NoSuchNode' is registered",
          "W FILE: asset 'c' field 'nodes[0].extra': unknown field, nothing reads it"}},
        {"a wrong identifier and unknown keys at every level",
         R"({"type":"TestEvent","guid":"c","name":"C","colour":1,"nodes":[)" + flowNode +
             R"(,"id":"EE_Other","size":2,"outputs":[{"name":"Out","type":"Flow","connected":false,)"
             R"("colour":3}],"fields":{"note":"x"}}],"editorStates":[{"a":1}]})",
         {"E FILE: asset 'c' field 'nodes[0].id': class 'OnActionNode' has the type identifier "
          "'EE_OnActionNode', not 'EE_Other'",
          "W FILE: asset 'c' field 'colour': unknown field, nothing reads it",
          "W FILE: asset 'c' field 'nodes[0].size': unknown field, nothing reads it",
          "W FILE: asset 'c' field 'nodes[0].outputs[0].colour': unknown field, nothing reads it",
          "W FILE: asset 'c' field 'nodes[0].fields.note': unknown field, nothing reads it"}},
        {"port lists that are not lists of objects",
         WithNodes(R"([{"class":"TestCountNode","id":"TEST_CountNode","name":"Count","inputs":{"name":"In"},)"
                   R"("outputs":[{"name":"Out","type":"Flow","connected":false},"port"]}])"),
         {"E FILE: asset 'c' field 'nodes[0].inputs': must be a list",
          "E FILE: asset 'c' field 'nodes[0].outputs[1]': must be an object"}},
        {"port fields missing or of the wrong kind",
         WithNodes(R"([{"class":"TestCountNode","id":"TEST_CountNode","name":"Count",)"
                   R"("inputs":[{"type":"Flow","multi":"yes"},{"name":1,"type":"Int","connected":"no"}],)"
                   R"("outputs":[{"name":"Out","connected":true,"multi":true}]}])"),
         {"E FILE: asset 'c' field 'nodes[0].inputs[0].name': missing mandatory field",
          "E FILE: asset 'c' field 'nodes[0].inputs[0].connected': missing mandatory field",
          "E FILE: asset 'c' field 'nodes[0].inputs[0].multi': must be true or false",
          "E FILE: asset 'c' field 'nodes[0].inputs[1].name': must be a string",
          "E FILE: asset 'c' field 'nodes[0].inputs[1].connected': must be true or false",
          "E FILE: asset 'c' field 'nodes[0].outputs[0].type': missing mandatory field",
          "W FILE: asset 'c' field 'nodes[0].outputs[0].multi': unknown field, nothing reads it"}},
        {"link entries that name nothing",
         WithNodes("[" + flowNode +
                   R"(,"outputs":[{"name":"Out","type":"Flow","connected":true,)"
                   R"("connections":[[1,0],[9,0],[1,5],[1],"x",[-1,0],[1.5,0]]}]},)"
                   R"({"class":"TestCountNode","id":"TEST_CountNode","name":"Count","inputs":[)"
                   R"({"name":"In","type":"Flow","multi":true,"connected":true,"connections":[[0,0],[0,2]]},)"
                   R"({"name":"Value","type":"Int","connected":true,"connection":[5,0]},)"
                   R"({"name":"List","type":"Int","connected":true,"connections":[[0,0]]},)"
                   R"({"name":"Multi","type":"Int","multi":true,"connected":true,"connections":{"a":1}},)"
                   R"({"name":"Null","type":"Int","connected":false,"connection":null}]}])"),
         {"E FILE: asset 'c' field 'nodes[0].outputs[0].connections[1]': there is no node 9 on this canvas",
          "E FILE: asset 'c' field 'nodes[0].outputs[0].connections[2]': node 1 has no input 5",
          "E FILE: asset 'c' field 'nodes[0].outputs[0].connections[3]': must be [node index, port index]",
          "E FILE: asset 'c' field 'nodes[0].outputs[0].connections[4]': must be [node index, port index]",
          "E FILE: asset 'c' field 'nodes[0].outputs[0].connections[5]': must be [node index, port index]",
          "E FILE: asset 'c' field 'nodes[0].outputs[0].connections[6]': must be [node index, port index]",
          "E FILE: asset 'c' field 'nodes[1].inputs[0].connections[1]': node 0 has no output 2",
          "E FILE: asset 'c' field 'nodes[1].inputs[1].connection': there is no node 5 on this canvas",
          R"(E FILE: asset 'c' field 'nodes[1].inputs[2].connections': a single input takes one "connection", not a list)",
          "E FILE: asset 'c' field 'nodes[1].inputs[3].connections': must be a list"}},
        {"links listed at one end only",
         WithNodes("[" + flowNode +
                   R"(,"outputs":[{"name":"Out","type":"Flow","connected":true,"connections":[[1,0]]}]},)"
                   R"({"class":"TestReadNode","id":"TEST_ReadNode","name":"Read","inputs":[)"
                   R"({"name":"In","type":"Flow","multi":true,"connected":false},)"
                   R"({"name":"Value","type":"Int","connected":true,"connection":[2,0]}]},)"
                   R"({"class":"TestValueNode","id":"TEST_ValueNode","name":"V","outputs":[)"
                   R"({"name":"Value","type":"Int","connected":true}]}])"),
         {"E FILE: asset 'c' field 'nodes[1].inputs[1].connection': output 0 of node 2 does not list this "
          "connection",
          "E FILE: asset 'c' field 'nodes[0].outputs[0].connections[0]': input 0 of node 1 does not list "
          "this connection"}},
        {"flow and values mixed, and a value no reader can take",
         WithNodes("[" + flowNode +
                   R"(,"outputs":[{"name":"Out","type":"Flow","connected":true,"connections":[[1,1]]}]},)"
                   R"({"class":"TestReadNode","id":"TEST_ReadNode","name":"Read","inputs":[)"
                   R"({"name":"In","type":"Flow","multi":true,"connected":true,"connections":[[2,0]]},)"
                   R"({"name":"Value","type":"Int","connected":true,"connection":[0,0]},)"
                   R"({"name":"Flag","type":"Bool","connected":true,"connection":[3,0]}]},)"
                   R"({"class":"TestValueNode","id":"TEST_ValueNode","name":"V","outputs":[)"
                   R"({"name":"Value","type":"Bool","connected":true,"connections":[[1,0]]}]},)"
                   R"({"class":"TestValueNode","id":"TEST_ValueNode","name":"W","outputs":[)"
                   R"({"name":"Value","type":"Int","connected":true,"connections":[[1,2]]}]}])"),
         {"E FILE: asset 'c' field 'nodes[0].outputs[0].connections[0]': this Flow output feeds input 1 of "
          "node 1, of type Int: flow and values do not mix",
          "E FILE: asset 'c' field 'nodes[2].outputs[0].connections[0]': this Bool output feeds input 0 of "
          "node 1, of type Flow: flow and values do not mix",
          "W FILE: asset 'c' field 'nodes[3].outputs[0].connections[0]': this Int output feeds input 2 of "
          "node 1, of type Bool, which can never read it"}},
        {"fields that are not an object",
         WithNodes(R"([{"class":"TestValueNode","id":"TEST_ValueNode","name":"V","fields":[1]}])"),
         {"E FILE: asset 'c' field 'nodes[0].fields': must be an object"}},
        {"fields a node cannot read",
         WithNodes(R"([{"class":"TestThrowNode","id":"TEST_ThrowNode","name":"T","fields":{"cause":2}},)"
                   R"({"class":"TestValueNode","id":"TEST_ValueNode","name":"V","fields":{"int":"x"}},)"
                   R"({"class":"TestValueNode","id":"TEST_ValueNode","name":"A","fields":{"asset":"nope"}},)"
                   R"({"class":"TestCrewListNode","id":"TEST_CrewListNode","name":"L",)"
                   R"("fields":{"characters":["gone",3]}}])"),
         {"E FILE: asset 'c' field 'nodes[0].fields.message': missing mandatory field",
          "E FILE: asset 'c' field 'nodes[0].fields.cause': has the wrong type",
          "E FILE: asset 'c' field 'nodes[1].fields.int': has the wrong type",
          "E FILE: asset 'c' field 'nodes[3].fields.characters[1]': must be a guid string",
          "E FILE: asset 'c' field 'nodes[2].fields.asset': no asset has the guid 'nope'",
          "E FILE: asset 'c' field 'nodes[3].fields.characters[0]': no asset has the guid 'gone'"}},
        {"a key written twice",
         WithNodes(R"([{"class":"TestCountNode","class":"OnActionNode","id":"EE_OnActionNode",)"
                   R"("name":"A","size":1,"name":"B","size":2}])"),
         {"W FILE: asset 'c' field 'nodes[0].size': unknown field, nothing reads it"}},
        {"a whole canvas",
         R"({"type":"TestEvent","guid":"c","name":"C","nodes":[)" + flowNode +
             R"(,"index":0,"version":2,"rect":[1,2.5,3,4],"outputs":[)"
             R"({"name":"Out","type":"Flow","connected":true,"connections":[[1,0],[2,0]]}]},)"
             R"({"class":"TestCountNode","id":"TEST_CountNode","name":"A","inputs":[)"
             R"({"name":"In","type":"Flow","multi":true,"connected":true,"connections":[[0,0]]}]},)"
             R"({"class":"TestReadNode","id":"TEST_ReadNode","name":"R","fields":{"reads":2},"inputs":[)"
             R"({"name":"In","type":"Flow","multi":true,"connected":true,"connections":[[0,0]]},)"
             R"({"name":"Value","type":"Int","connected":true,"connection":[3,0]}]},)"
             R"({"class":"TestValueNode","id":"TEST_ValueNode","name":"V","fields":{"int":4,"asset":"c"},)"
             R"("outputs":[{"name":"Value","type":"Int","connected":true,"connections":[[2,1]]}]}],)"
             R"("editorStates":[{"zoom":1}]})",
         {}},
    };
    // In "fields a node cannot read" the guid errors for nodes 2 and 3 come after the wrong entry
    // in node 3, because guids are looked up once the fields of all nodes have been read. The last
    // row relies on such a lookup too: its asset field holds "c", the guid of the very canvas
    // being loaded. That row is the control for the others, using links, fields, rect and
    // editorStates together without a report.
    for (const auto& damaged : cases) {
        // The matcher compares number, order and wording together, so changing a message or the
        // sequence of the checks in the loader means changing the rows here.
        EXPECT_THAT(ReportsOf(damaged.Text), ::testing::ElementsAreArray(damaged.Reports)) << damaged.What;
    }
}

} // namespace
} // namespace quelvar::testing
