#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace quelvar {

class VisualId;
class VisualsData;

// While this prop shows this variant, a variant that names the pair stays hidden. A pair
// without a variant blocks while its prop shows nothing.
struct VisualDataVisualIdPair {
    VisualsData* VisualData = nullptr;
    quelvar::VisualId* VisualId = nullptr;
};

// One variant's object under a prop.
class Visual : public platform::Component {
public:
    explicit Visual(quelvar::VisualId* id, std::vector<VisualDataVisualIdPair> blockedByVisuals = {})
        : _id(id), _blockedByVisuals(std::move(blockedByVisuals)) {}

    quelvar::VisualId* Id() const { return _id; }
    bool IsBlockedByAnyVisual() const;

private:
    quelvar::VisualId* _id;
    std::vector<VisualDataVisualIdPair> _blockedByVisuals;
};

} // namespace quelvar
