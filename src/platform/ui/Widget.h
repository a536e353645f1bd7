#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/render/Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelvar::platform {

class IRenderer;

// A node of the retained interface tree. Its rectangle is in reference coordinates relative
// to its parent's top-left corner; the parent owns its children and keeps them in draw order
// (ascending sort order, then order of adding), so later siblings lie on top.
class Widget : public Trackable {
public:
    explicit Widget(std::string name = {}, platform::Rect rect = {});
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    std::string Name;
    platform::Rect Rect;
    // A hidden widget hides its whole subtree.
    bool Visible = true;
    // One that is not interactable ignores taps, yet still covers what lies under it.
    bool Interactable = true;
    // Whether pointer hits stop here, so the pointer counts as over the interface; images and
    // buttons do, containers and labels let the pointer through.
    bool BlocksPointer = false;

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder);

    Widget* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Widget>>& Children() const { return _children; }

    template <typename T = Widget, typename... Args> T& AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *child;
        PlaceChild(std::move(child));
        return added;
    }
    // Destroys the child and its subtree; false when it is not a child of this widget.
    bool RemoveChild(const Widget& child);

    // A name, or a path "a/b/c": the first name is looked for among all descendants
    // (depth-first, in draw order), each further name among the children of the one before.
    Widget* Find(std::string_view path) const;

    // The rectangle on the screen, in reference coordinates.
    platform::Rect ScreenRect() const;
    bool IsVisibleInHierarchy() const;

    // Clicks the widget when a player could: visible with its ancestors, stopping the pointer
    // and interactable. Returns whether it was clicked.
    bool Tap();

    // Draws this widget, then its children, unless it is hidden. parentOrigin is the
    // parent's top-left corner on the screen.
    void Draw(IRenderer& renderer, Point parentOrigin) const;
    // The topmost visible widget under the point that stops the pointer, if any.
    Widget* HitTest(Point point, Point parentOrigin);

protected:
    virtual void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect) const;
    virtual void HandleClick();

private:
    void PlaceChild(std::unique_ptr<Widget> child);
    std::unique_ptr<Widget> Release(const Widget& child);
    Widget* FindDescendant(std::string_view name) const;
    Widget* FindChild(std::string_view name) const;

    Widget* _parent = nullptr;
    int _sortOrder = 0;
    std::vector<std::unique_ptr<Widget>> _children;
};

} // namespace quelvar::platform
