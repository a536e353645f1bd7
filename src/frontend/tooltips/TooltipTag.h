#pragma once

#include "core/base/TZAsset.h"

#include <string>

namespace quelvar {

// A group of tooltips that graphs can hide together. Tags are the same tag when their
// identifiers are.
class TooltipTag : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::string& Id() const { return Guid(); }
    const std::string& TagName() const { return _name; }
    std::string ToString() const { return Id(); }

    bool operator==(const TooltipTag& other) const { return Id() == other.Id(); }

private:
    std::string _name;
};

} // namespace quelvar
