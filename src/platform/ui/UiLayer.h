#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/scene/Component.h"
#include "platform/ui/Widget.h"

#include <string>

namespace quelvar::platform {

// A component that owns one layer of the current screen for as long as it
// lives, so a scene's widgets go with the scene.
class UiLayer : public Component {
public:
    UiLayer(std::string name, int sortOrder) : _name(std::move(name)), _sortOrder(sortOrder) {}
    // The layer goes with the component, also when its object never woke (built inactive).
    ~UiLayer() override;

    // The layer's root widget; throws EngineException when there is no screen.
    Widget& Root();
    // The root once made, else none.
    Widget* Layer() const { return _layer.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _name;
    int _sortOrder;
    Weak<Widget> _layer;
};

} // namespace quelvar::platform
