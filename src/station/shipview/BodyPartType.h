#pragma once

#include "core/base/TZAsset.h"

#include <string>
#include <string_view>

namespace quelvar {

// A kind of body part (base pose, eyelids, face...): whether one must show and whether
// every matching part of the kind shows or only the best.
class BodyPartType : public TZAsset {
public:
    void Load(platform::AssetReader& reader) override;

    const std::string& Id() const { return _id; }
    // DataAsset::Name() stays the asset's own name.
    const std::string& PartName() const { return _name; }
    bool IsMandatory() const { return _isMandatory; }
    bool MultipleActiveAllowed() const { return _multipleActiveAllowed; }
    bool Is(std::string_view id) const { return _id == id; }
    bool Equals(const BodyPartType* other) const { return other && _id == other->_id; }

private:
    std::string _id;
    std::string _name;
    bool _isMandatory = false;
    bool _multipleActiveAllowed = false;
};

} // namespace quelvar
