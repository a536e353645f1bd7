#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace quelvar {

class TZAsset;

// Holds the scene's references to data assets; nothing reads the list.
class ReferenceAssetManager : public platform::Component {
public:
    explicit ReferenceAssetManager(std::vector<TZAsset*> referenceList)
        : _referenceList(std::move(referenceList)) {}

    const std::vector<TZAsset*>& ReferenceList() const { return _referenceList; }

private:
    std::vector<TZAsset*> _referenceList;
};

} // namespace quelvar
