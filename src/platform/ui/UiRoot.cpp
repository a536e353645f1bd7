#include "platform/ui/UiRoot.h"

namespace quelvar::platform {

UiRoot::UiRoot()
    : _previous(_current), _layers("", {0, 0, REFERENCE_RESOLUTION.Width, REFERENCE_RESOLUTION.Height}) {
    _current = this;
}

UiRoot::~UiRoot() {
    if (_current == this) _current = _previous;
}

Widget& UiRoot::AddLayer(std::string name, int sortOrder) {
    Widget& layer = _layers.AddChild<Widget>(std::move(name), _layers.Rect);
    layer.SetSortOrder(sortOrder);
    return layer;
}

bool UiRoot::RemoveLayer(const Widget& layer) {
    return _layers.RemoveChild(layer);
}

Widget* UiRoot::Find(std::string_view path) const {
    return _layers.Find(path);
}

Widget* UiRoot::HitTest(Point point) {
    return _layers.HitTest(point, {});
}

bool UiRoot::IsPointerOverUi(Point point) {
    return HitTest(point) != nullptr;
}

bool UiRoot::Tap(Point point) {
    Widget* hit = HitTest(point);
    return hit && hit->Tap();
}

bool UiRoot::TapWidget(std::string_view path) {
    Widget* widget = Find(path);
    return widget && widget->Tap();
}

void UiRoot::Draw(IRenderer& renderer) const {
    _layers.Draw(renderer, {});
}

} // namespace quelvar::platform
