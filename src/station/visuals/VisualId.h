#pragma once

#include "core/base/TZAsset.h"

#include <functional>
#include <string>

namespace quelvar {

// Names one variant of a station prop. Props, save records and graphs tell variants apart by
// its guid.
class VisualId : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::string& Id() const { return Guid(); }
    std::string ToString() const { return Guid(); }
    bool Equals(const VisualId* other) const { return other && other->Guid() == Guid(); }
};

} // namespace quelvar

template <> struct std::hash<quelvar::VisualId> {
    size_t operator()(const quelvar::VisualId& id) const noexcept {
        return std::hash<std::string>()(id.Guid());
    }
};
