#pragma once

#include "graph/authoring/NodeMessageLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quelvar {

namespace platform {
class AssetDatabase;
}

class NodeCanvas;

// One finding of the content check, placed by file, canvas and node.
struct ContentMessage {
    EMessageType Level = EMessageType::INFO;
    std::string File;
    std::string Canvas;
    int32_t NodeIndex = -1;
    std::string NodeId;
    std::string Text;

    // "FILE: canvas NAME, node INDEX (ID): TEXT"
    std::string Describe() const;
};

// The authoring checks over loaded graphs: a node stored under an older
// version is migrated first (its recreation log is listed as information),
// then every node runs its validation pass and its messages are collected.
// A node whose check throws is an error of that node.
class ContentCheck {
public:
    static std::vector<ContentMessage> CheckCanvas(NodeCanvas& canvas);
    // Every canvas of the database that loaded; a canvas that failed to load
    // has been reported by the load.
    static std::vector<ContentMessage> CheckDatabase(const platform::AssetDatabase& database);
};

} // namespace quelvar
