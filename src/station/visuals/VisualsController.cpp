/*
 * Keeps a prop's variant objects in step with the choice held in its data. Awaking gathers the
 * variants, applies the choice once and then registers with the manager, whose later calls repeat
 * the refresh. Changing the data alone moves nothing on screen until such a refresh.
 */
#include "station/visuals/VisualsController.h"

#include "platform/scene/SceneObject.h"
#include "station/visuals/Visual.h"
#include "station/visuals/VisualId.h"
#include "station/visuals/VisualsData.h"
#include "station/visuals/VisualsManager.h"

namespace quelvar {

void VisualsController::CustomAwake() {
    _visuals = Object().GetComponentsInChildren<Visual>(true);
    RefreshVisualsState();
    if (auto* manager = VisualsManager::Instance()) manager->RegisterVisualsController(*this);
}

void VisualsController::CustomTeardown() {
    // Instance() would search the scene and log a warning when no manager is left, which teardown
    // has no need of.
    if (auto* manager = VisualsManager::CurrentInstance()) manager->UnregisterVisualsController(*this);
}

void VisualsController::RefreshVisualsState() {
    if (!_visualsData) return;
    for (size_t index = 0; index < _visuals.size(); ++index) {
        auto& object = _visuals[index]->Object();
        const bool shown = ShouldVisualBeShown(index);
        if (object.ActiveSelf() != shown) object.SetActive(shown);
    }
}

bool VisualsController::ShouldVisualBeShown(size_t index) const {
    const Visual* visual = _visuals[index];
    const auto* id = visual->Id();
    // Guids are compared, not pointers. A null choice equals no id, so the prop then shows
    // nothing.
    return id && id->Equals(_visualsData->RuntimeData().VisualToDisplay()) && !visual->IsBlockedByAnyVisual();
}

void VisualsController::HideVisuals() {
    for (auto* visual : _visuals)
        visual->Object().SetActive(false);
}

void VisualsController::ResetVisualsData() {
    if (_isAffectedByVisualsReset && _visualsData) _visualsData->ResetToInitialState();
}

} // namespace quelvar
