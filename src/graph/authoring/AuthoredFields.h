#pragma once

#include "platform/assets/RecordingAssetReader.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace quelvar {

// A node's authored fields as its canvas stored them, with the assets their references
// were bound to: what a duplicate reads again to become a copy of the node.
struct AuthoredFields {
    nlohmann::ordered_json Record;
    std::shared_ptr<platform::BoundReferences> References = std::make_shared<platform::BoundReferences>();
};

} // namespace quelvar
