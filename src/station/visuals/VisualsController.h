#pragma once

#include "core/base/TZBehaviour.h"

#include <cstddef>
#include <vector>

namespace quelvar {

class Visual;
class VisualsData;

// A station prop with variants: shows the variant its data chose, when no other prop blocks it.
class VisualsController : public TZBehaviour {
public:
    VisualsController(VisualsData* visualsData, bool isAffectedByVisualsReset)
        : _visualsData(visualsData), _isAffectedByVisualsReset(isAffectedByVisualsReset) {}

    VisualsData* Data() const { return _visualsData; }
    bool IsAffectedByVisualsReset() const { return _isAffectedByVisualsReset; }

    // Switches only the variants whose shown state changes; nothing without data.
    void RefreshVisualsState();
    bool ShouldVisualBeShown(size_t index) const;
    // Every variant off; the data stays, so the next refresh brings the choice back.
    void HideVisuals();
    // Back to the default variant, for props marked for it; shown at the next refresh.
    void ResetVisualsData();
    const std::vector<Visual*>& GetVisualsList() const { return _visuals; }

protected:
    void CustomAwake() override;
    void CustomTeardown() override;

private:
    VisualsData* _visualsData;
    bool _isAffectedByVisualsReset;
    // Found under the prop when it is created, inactive ones included.
    std::vector<Visual*> _visuals;
};

} // namespace quelvar
