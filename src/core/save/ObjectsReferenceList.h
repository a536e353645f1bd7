#pragma once

#include "core/base/TZAsset.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"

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
    // None for an identifier the table lacks.
    virtual platform::DataAsset* FindReferenceObjectByGUID(const std::string& id) = 0;

    // Throws EngineException "There is no {0} in dictionary" for an identifier the table lacks.
    platform::DataAsset* GetReferenceObjectByGUID(const std::string& id) {
        if (platform::DataAsset* found = FindReferenceObjectByGUID(id)) return found;
        throw platform::EngineException(platform::Log::Format("There is no {0} in dictionary", id));
    }
};

} // namespace quelvar
