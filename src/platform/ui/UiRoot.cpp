/*
 * Holds the layers as children of one full-screen widget and hands finding, hit testing, layout
 * and drawing to that tree. The cursor is an image outside the tree, so hit tests do not find it
 * and it is drawn after the layers. Focus and selection are weak references, so a destroyed widget
 * counts as none.
 */
#include "platform/ui/UiRoot.h"

#include "platform/render/IRenderer.h"

namespace quelvar::platform {

UiRoot::UiRoot()
    : _previous(_current), _layers("", {0, 0, REFERENCE_RESOLUTION.Width, REFERENCE_RESOLUTION.Height}),
      _cursor("Cursor") {
    _current = this;
    _cursor.Visible = false;
    _cursor.BlocksPointer = false;
}

UiRoot::~UiRoot() {
    // Roots nest: the newest gives the place back to the one it took it from, so they must be
    // destroyed in reverse order of creation.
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

Widget* UiRoot::Focused() const {
    Widget* widget = _focused.Get();
    // The stored focus outlasts a time when the widget is hidden or disabled, so typing reaches it
    // again once it is usable.
    return widget && widget->IsVisibleInHierarchy() && widget->IsInteractableInHierarchy() ? widget : nullptr;
}

void UiRoot::Select(Button* button) {
    // The old flag is cleared before the new one is set, so selecting the same button again leaves
    // it selected.
    if (auto* previous = _selected.Get()) previous->_selected = false;
    _selected = button;
    if (button) button->_selected = true;
}

void UiRoot::SetCursor(std::optional<Sprite> sprite, Size size) {
    _cursor.Visible = sprite.has_value();
    _cursor.Sprite = std::move(sprite);
    _cursor.Rect.Width = size.Width;
    _cursor.Rect.Height = size.Height;
}

void UiRoot::Layout(IRenderer& renderer) {
    _layers.Layout(renderer);
}

void UiRoot::Draw(IRenderer& renderer) const {
    _layers.Draw(renderer, {});
    renderer.SetSystemCursorVisible(!_cursor.Visible);
    _cursor.Draw(renderer, {});
}

} // namespace quelvar::platform
