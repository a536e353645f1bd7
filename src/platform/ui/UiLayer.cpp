/*
 * Creates a layer on the current screen when Root is first called, shows and hides it with the
 * component, and removes it on destruction.
 */
#include "platform/ui/UiLayer.h"

#include "platform/errors/EngineException.h"
#include "platform/ui/UiRoot.h"

namespace quelvar::platform {

Widget& UiLayer::Root() {
    if (!_layer) {
        auto* screen = UiRoot::Current();
        if (!screen) throw EngineException("No screen to add the interface layer '" + _name + "' to");
        _layer = &screen->AddLayer(_name, _sortOrder);
        // OnEnable acts only on a layer that exists, so one made later takes its first visibility
        // here.
        _layer->Visible = IsActiveAndEnabled();
    }
    return *_layer;
}

void UiLayer::OnEnable() {
    if (_layer) _layer->Visible = true;
}

void UiLayer::OnDisable() {
    if (_layer) _layer->Visible = false;
}

UiLayer::~UiLayer() {
    if (auto* screen = UiRoot::Current(); screen && _layer) screen->RemoveLayer(*_layer);
}

} // namespace quelvar::platform
