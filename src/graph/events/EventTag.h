#pragma once

#include "core/base/TZAsset.h"

namespace quelvar {

// An authored marker that survival events carry; a tag is its identity.
class EventTag : public TZAsset {
public:
    void Load(platform::AssetReader&) override {}
};

} // namespace quelvar
