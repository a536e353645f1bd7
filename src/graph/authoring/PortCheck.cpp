/*
 * Compares the ports of each node on a canvas with those of a duplicate of that node and collects
 * the differences as content messages. CheckCanvas runs one NodePortCheck per node, all adding to
 * the same list. Run makes the duplicate and gives inputs and outputs separately to Compare, which
 * pairs the created ports through ComparePort and sends the surplus to CheckAddedPort. The
 * AddedPortRule of the class, if it has one, says where surplus outputs sit, which types they may
 * have and which created ports may change type.
 */
#include "graph/authoring/PortCheck.h"

#include "graph/authoring/AddedPorts.h"
#include "graph/model/Node.h"
#include "graph/model/NodeCanvas.h"
#include "graph/model/NodeRegistry.h"
#include "graph/model/PortTypes.h"

#include <fmt/format.h>

#include <span>

namespace quelvar {

namespace {

struct PortSide {
    std::string_view Noun;
    bool Outputs;
};

bool IsMulti(const NodeKnob& port) {
    return dynamic_cast<const NodeMultiInput*>(&port) != nullptr;
}

class NodePortCheck {
public:
    NodePortCheck(const NodeCanvas& canvas, const Node& node, std::vector<ContentMessage>& found)
        : _canvas(canvas), _node(node), _found(found) {}

    void Run() {
        // Every class of the game can be created; one that cannot has nothing to compare with.
        const auto className = NodeRegistry::Instance().ClassNameOf(_node);
        // A node without a registered class name or without a layout is passed over with no
        // message.
        if (className.empty() || !_node.Layout()) return;
        std::unique_ptr<Node> fresh;
        try {
            fresh = _node.Duplicate();
        } catch (const std::exception& error) {
            // A failed duplicate becomes an error on this node, so the nodes after it are still
            // checked.
            Add(EMessageType::ERROR,
                fmt::format("its class makes no ports to compare with: {0}", error.what()));
            return;
        }
        const AddedPortRule* rule = AddedPortRuleOf(className);
        Compare({"input", false}, AsKnobs(_node.Inputs()), AsKnobs(fresh->Inputs()), rule);
        Compare({"output", true}, AsKnobs(_node.Outputs()), AsKnobs(fresh->Outputs()), rule);
    }

private:
    template <typename Port> static std::vector<const NodeKnob*> AsKnobs(const GraphList<Port*>& ports) {
        return {ports.begin(), ports.end()};
    }

    // Created ports keep their index unless the family adds ports before some of them.
    void Compare(PortSide side, std::span<const NodeKnob* const> loaded,
                 std::span<const NodeKnob* const> made, const AddedPortRule* rule) {
        // Example: the class makes 3 outputs, 5 are loaded and the rule inserts at 1. Then added
        // is 2 and insertAt is 1, so created output 0 is compared at 0, created outputs 1 and 2 at
        // 3 and 4, and the loaded outputs 1 and 2 are checked as added ones.
        const size_t added = loaded.size() > made.size() ? loaded.size() - made.size() : 0;
        size_t insertAt = made.size();
        if (rule && side.Outputs && rule->OutputsInsertedAt >= 0)
            insertAt = std::min(static_cast<size_t>(rule->OutputsInsertedAt), made.size());
        for (size_t i = 0; i < made.size(); ++i) {
            const size_t at = i < insertAt ? i : i + added;
            // With fewer ports than the class makes, added is 0 and ports pair by plain index. A
            // port cut from the middle therefore shows up as differences in the ports after it,
            // and it is the last index that is reported missing.
            if (at >= loaded.size()) {
                Add(EMessageType::ERROR, fmt::format("{0} {1} \"{2}\" ({3}) of its class is missing",
                                                     side.Noun, i, made[i]->Name(), made[i]->TypeID()));
                continue;
            }
            ComparePort(side, at, *loaded[at], *made[i], IsRetyped(rule, side, i));
        }
        for (size_t i = 0; i < added; ++i) {
            CheckAddedPort(side, insertAt + i, i, *loaded[insertAt + i], rule);
        }
    }

    // For outputs the rule names a single index, for inputs a count from the start: RetypedInputs
    // of 2 covers inputs 0 and 1.
    static bool IsRetyped(const AddedPortRule* rule, PortSide side, size_t index) {
        if (!rule) return false;
        return side.Outputs ? rule->RetypedOutput == static_cast<int>(index)
                            : static_cast<int>(index) < rule->RetypedInputs;
    }

    void CheckAddedPort(PortSide side, size_t index, size_t addedIndex, const NodeKnob& port,
                        const AddedPortRule* rule) {
        // An added port passes only if the rule allows ports on this side, the port takes a single
        // connection and its type fits. Without a rule no added port passes.
        const bool fits = rule && rule->TypeFits && rule->AddsOn(side.Outputs) && !IsMulti(port) &&
                          rule->TypeFits(port.TypeID());
        if (!fits) {
            Add(EMessageType::ERROR,
                fmt::format("{0} {1} \"{2}\" ({3}) is not a port of its class (added ports: {4})", side.Noun,
                            index, port.Name(), port.TypeID(), rule ? rule->Description : "none"));
            return;
        }
        // Without NameAt, added ports may have any name. NameAt counts from the first added port,
        // while the message gives the index among all ports of that side.
        if (!rule->NameAt) return;
        const auto expected = rule->NameAt(addedIndex);
        if (port.Name() != expected) {
            Add(EMessageType::WARNING, fmt::format("{0} {1} is named \"{2}\", its class names it \"{3}\"",
                                                   side.Noun, index, port.Name(), expected));
        }
    }

    void ComparePort(PortSide side, size_t index, const NodeKnob& loaded, const NodeKnob& made,
                     bool retyped) {
        // A retyped port may have any type but Flow, and its connection kind is not compared. For
        // the others the kind is looked at only when the types agree, so a port gets at most one
        // error here; its name is compared in every case.
        if (retyped) {
            if (IsFlowPortType(loaded.TypeID()))
                Add(EMessageType::ERROR, fmt::format("{0} {1} \"{2}\" must carry a value, not Flow",
                                                     side.Noun, index, loaded.Name()));
        } else if (loaded.TypeID() != made.TypeID()) {
            Add(EMessageType::ERROR,
                fmt::format("{0} {1} \"{2}\" is of the type {3}, its class makes {4}", side.Noun, index,
                            loaded.Name(), loaded.TypeID(), made.TypeID()));
        } else if (IsMulti(loaded) != IsMulti(made)) {
            Add(EMessageType::ERROR,
                fmt::format("{0} {1} \"{2}\" takes {3} connection, its class makes it take {4}", side.Noun,
                            index, loaded.Name(), IsMulti(loaded) ? "more than one" : "one",
                            IsMulti(made) ? "more than one" : "one"));
        }
        if (loaded.Name() != made.Name()) {
            Add(EMessageType::WARNING, fmt::format("{0} {1} is named \"{2}\", its class names it \"{3}\"",
                                                   side.Noun, index, loaded.Name(), made.Name()));
        }
    }

    void Add(EMessageType level, std::string text) {
        _found.push_back({level, _canvas.SourceFile(), _canvas.Name(), _node.Index(),
                          std::string(_node.GetID()), std::move(text)});
    }

    const NodeCanvas& _canvas;
    const Node& _node;
    std::vector<ContentMessage>& _found;
};

} // namespace

std::vector<ContentMessage> PortCheck::CheckCanvas(const NodeCanvas& canvas) {
    std::vector<ContentMessage> found;
    for (const auto& node : canvas.Nodes()) {
        NodePortCheck(canvas, *node, found).Run();
    }
    return found;
}

} // namespace quelvar
