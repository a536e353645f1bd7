#pragma once

#include "core/base/TZAsset.h"

#include <string>
#include <string_view>

namespace quelvar {

// An authored marker that survival events carry; a tag is its identity.
class EventTag : public TZAsset {
public:
    // How save files and the reference registry name a tag: this prefix and the tag's asset name.
    static constexpr std::string_view SAVE_KEY_PREFIX = "etag_";

    void Load(platform::AssetReader&) override {}
    std::string SaveKey() const { return std::string(SAVE_KEY_PREFIX) + Name(); }
};

} // namespace quelvar
