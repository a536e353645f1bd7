/*
 * Collects authoring findings into one flat list of messages. For each loaded canvas,
 * CheckDatabase first runs the node pass, which may migrate nodes in place, and then appends the
 * port and link findings. That order matters because the later checks read the ports left by the
 * migration.
 */
#include "graph/authoring/ContentCheck.h"

#include "graph/authoring/GraphLinkCheck.h"
#include "graph/authoring/PortCheck.h"
#include "graph/model/NodeCanvas.h"
#include "platform/assets/AssetDatabase.h"

#include <fmt/format.h>

namespace quelvar {

namespace {

ContentMessage MessageOf(const NodeCanvas& canvas, const Node& node, EMessageType level, std::string text) {
    return {level,        canvas.SourceFile(),       canvas.Name(),
            node.Index(), std::string(node.GetID()), std::move(text)};
}

// Takes the source list by value so its strings can be moved out instead of copied.
void Append(std::vector<ContentMessage>& found, std::vector<ContentMessage> messages) {
    found.insert(found.end(), std::make_move_iterator(messages.begin()),
                 std::make_move_iterator(messages.end()));
}

} // namespace

std::string ContentMessage::Describe() const {
    return fmt::format("{0}: canvas {1}, node {2} ({3}): {4}", File, Canvas, NodeIndex, NodeId, Text);
}

std::vector<ContentMessage> ContentCheck::CheckCanvas(NodeCanvas& canvas) {
    std::vector<ContentMessage> found;
    for (const auto& node : canvas.Nodes()) {
        try {
            // Recreate raises the stored version to the current one, so checking the same canvas
            // again does not migrate the node twice. Nodes at or above the current version are
            // left alone.
            if (node->NodeVersion() < node->GetCurrentNodeVersion()) {
                node->Recreate();
                node->SetNodeNumber(&canvas);
                for (const auto& line : node->RecreationLog()) {
                    found.push_back(MessageOf(canvas, *node, EMessageType::INFO, line));
                }
            }
            node->Validate(canvas);
        } catch (const std::exception& error) {
            // The continue below skips the node's collected messages after a throw, but recreation
            // lines already appended to found stay there. The remaining nodes are still checked.
            found.push_back(MessageOf(canvas, *node, EMessageType::ERROR,
                                      fmt::format("the authoring check failed: {0}", error.what())));
            continue;
        }
        // Messages come out grouped by level within each node, information first and errors last.
        for (const auto level : {EMessageType::INFO, EMessageType::WARNING, EMessageType::ERROR}) {
            for (const auto& [id, text] : node->Messages().Of(level)) {
                found.push_back(MessageOf(canvas, *node, level, text));
            }
        }
    }
    return found;
}

std::vector<ContentMessage> ContentCheck::CheckDatabase(const platform::AssetDatabase& database) {
    std::vector<ContentMessage> found;
    for (auto* canvas : database.All<NodeCanvas>()) {
        if (canvas->LoadFailed()) continue;
        // Migrated first, so the ports compared are the current version's.
        Append(found, CheckCanvas(*canvas));
        Append(found, PortCheck::CheckCanvas(*canvas));
        Append(found, GraphLinkCheck::CheckCanvas(*canvas));
    }
    return found;
}

} // namespace quelvar
