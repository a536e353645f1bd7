#pragma once

#include "core/base/TZAsset.h"

#include <string>

namespace quelvar {

// Identifier-to-asset table that a save event builds while one of its files
// is read, so that records can name other assets by identifier.
class ObjectsReferenceList : public TZAsset {
public:
    // Makes the table for a file that is being read.
    virtual void Build() = 0;
    // Releases the table once reading is over.
    virtual void Destroy() = 0;
    virtual platform::DataAsset* GetReferenceObjectByGUID(const std::string& id) = 0;
};

} // namespace quelvar
