#pragma once

#include "platform/assets/DataAsset.h"

#include <string>

namespace quelvar {

// Base of the game's data assets. Its Guid (from DataAsset) is the key under
// which save files name the asset.
class TZAsset : public platform::DataAsset {
public:
    // Prefix of identifiers the authoring tool makes for new assets of this
    // kind; kinds that name their own take it from GuidPrefixes.h.
    virtual std::string GuidPrefix() const { return TypeName(); }
};

} // namespace quelvar
