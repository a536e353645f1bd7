/*
 * Implements the widget tree: a parent owns its children, keeps them sorted by sort order, and is
 * known to them through a plain back pointer. Rects are relative to the parent, so drawing and hit
 * testing add up origins on the way down, ScreenRect on the way up. Children are drawn first to
 * last but hit tested last to first, so the one drawn on top is hit first. Visibility and
 * interactability depend on the whole chain of ancestors.
 */
#include "platform/ui/Widget.h"

#include "platform/render/IRenderer.h"

#include <algorithm>

namespace quelvar::platform {

Widget::Widget(std::string name, platform::Rect rect) : Name(std::move(name)), Rect(rect) {}

void Widget::SetSortOrder(int sortOrder) {
    if (sortOrder == _sortOrder) return;
    if (!_parent) {
        _sortOrder = sortOrder;
        return;
    }
    // Release clears _parent, so the parent is kept here. The order changes while the widget is
    // out of the list, because PlaceChild's binary search needs the list to be sorted.
    Widget& parent = *_parent;
    auto self = parent.Release(*this);
    _sortOrder = sortOrder;
    parent.PlaceChild(std::move(self));
}

// Moves the widget behind siblings of its own sort order only; those of a higher order are still
// drawn over it.
void Widget::SetAsLastSibling() {
    if (!_parent) return;
    Widget& parent = *_parent;
    parent.PlaceChild(parent.Release(*this));
}

void Widget::PlaceChild(std::unique_ptr<Widget> child) {
    child->_parent = this;
    // After every sibling of the same order, so equal orders keep the order of adding.
    auto place = std::upper_bound(_children.begin(), _children.end(), child->_sortOrder,
                                  [](int order, const auto& sibling) { return order < sibling->_sortOrder; });
    // With orders 0, 5, 5, 10, a new 5 goes in just before the 10.
    _children.insert(place, std::move(child));
}

std::unique_ptr<Widget> Widget::Release(const Widget& child) {
    auto found = std::find_if(_children.begin(), _children.end(),
                              [&child](const auto& each) { return each.get() == &child; });
    if (found == _children.end()) return nullptr;
    auto released = std::move(*found);
    _children.erase(found);
    released->_parent = nullptr;
    return released;
}

// The released pointer is a temporary, so the child and its subtree are destroyed here and the
// reference must not be used after a true result.
bool Widget::RemoveChild(const Widget& child) {
    return Release(child) != nullptr;
}

Widget* Widget::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->Name == name) return child.get();
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so the first match in
// that order wins.
Widget* Widget::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->Name == name) return child.get();
        if (Widget* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Widget* Widget::Find(std::string_view path) const {
    size_t slash = path.find('/');
    // For "a/b/c", a may lie at any depth, but b must be a direct child of a, and c of b. Only the
    // first a found is tried.
    Widget* current = FindDescendant(path.substr(0, slash));
    while (current && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
    }
    return current;
}

platform::Rect Widget::ScreenRect() const {
    platform::Rect screen = Rect;
    for (const Widget* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        screen = screen.MovedBy(ancestor->Rect.Origin());
    }
    return screen;
}

bool Widget::IsVisibleInHierarchy() const {
    for (const Widget* widget = this; widget; widget = widget->_parent) {
        if (!widget->Visible) return false;
    }
    return true;
}

bool Widget::IsInteractableInHierarchy() const {
    for (const Widget* widget = this; widget; widget = widget->_parent) {
        if (!widget->Interactable) return false;
    }
    return true;
}

bool Widget::Tap() {
    if (!IsVisibleInHierarchy() || !BlocksPointer || !IsInteractableInHierarchy()) return false;
    // The handler may destroy this widget, so no member is read after it.
    HandleClick();
    return true;
}

void Widget::Layout(IRenderer& renderer) {
    if (!Visible) return;
    // Children go first, so a parent that measures them, as a scroll view does, reads sizes from
    // this pass.
    for (const auto& child : _children) {
        child->Layout(renderer);
    }
    LayoutSelf(renderer);
}

void Widget::Draw(IRenderer& renderer, Point parentOrigin, float alpha) const {
    if (!Visible) return;
    // Alphas multiply down the tree: 0.5 inside 0.5 draws at 0.25.
    alpha *= OwnAlpha();
    const platform::Rect screenRect = Rect.MovedBy(parentOrigin);
    DrawSelf(renderer, screenRect, alpha);
    if (ClipsChildren) renderer.PushClip(screenRect);
    for (const auto& child : _children) {
        child->Draw(renderer, screenRect.Origin(), alpha);
    }
    if (ClipsChildren) renderer.PopClip();
}

Widget* Widget::HitTest(Point point, Point parentOrigin) {
    if (!Visible) return nullptr;
    const platform::Rect screenRect = Rect.MovedBy(parentOrigin);
    // Without clipping, a child lying outside its parent can still be hit; with it, a point
    // outside reaches no child, matching what is drawn.
    if (!ClipsChildren || screenRect.Contains(point)) {
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
            if (Widget* hit = (*child)->HitTest(point, screenRect.Origin())) return hit;
        }
    }
    const bool hit = BlocksPointer && screenRect.Contains(point) &&
                     TakesPointerAt({point.X - screenRect.X, point.Y - screenRect.Y});
    return hit ? this : nullptr;
}

void Widget::DrawSelf(IRenderer&, const platform::Rect&, float) const {}

void Widget::HandleClick() {}

} // namespace quelvar::platform
