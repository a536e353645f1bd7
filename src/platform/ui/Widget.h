#pragma once

#include "platform/lifetime/Trackable.h"
#include "platform/render/Geometry.h"
#include "platform/ui/UiEvent.h"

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
    // One that is not interactable ignores taps and drags, and so do its descendants, yet it
    // still covers what lies under it.
    bool Interactable = true;
    // Whether pointer hits stop here, so the pointer counts as over the interface; images and
    // buttons do, containers and labels let the pointer through.
    bool BlocksPointer = false;

    // Children are cut to this widget's rectangle, when drawn and when hit.
    bool ClipsChildren = false;

    // The pointer came onto this widget or left it (the topmost one that stops the pointer).
    UiEvent<> OnPointerEnter;
    UiEvent<> OnPointerExit;

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder);
    // Moves the widget after the siblings of its sort order, so it draws over them.
    void SetAsLastSibling();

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
    bool IsInteractableInHierarchy() const;

    // Clicks the widget when a player could: visible with its ancestors, stopping the pointer
    // and interactable. Returns whether it was clicked.
    bool Tap();

    // Lays out the children first, then this widget (a layout group sizes itself to children
    // that have measured their text).
    void Layout(IRenderer& renderer);
    // Draws this widget, then its children, unless it is hidden. parentOrigin is the
    // parent's top-left corner on the screen; alpha the product of the faded groups above.
    void Draw(IRenderer& renderer, Point parentOrigin, float alpha = 1.0f) const;
    // The topmost visible widget under the point that stops the pointer, if any.
    Widget* HitTest(Point point, Point parentOrigin);

    // Pointer presses, drags and the wheel, delivered by the input router. A drag goes to the
    // nearest widget from the pressed one upwards that takes drags; the wheel likewise.
    virtual bool TakesDrags() const { return false; }
    virtual void BeginDrag(Point) {}
    virtual void Drag(Point) {}
    // Returns whether the wheel was used here.
    virtual bool Scroll(float) { return false; }

    // Typing, delivered by the input router to the widget that has the focus: the frame's
    // IInput::TypedText.
    virtual bool TakesText() const { return false; }
    virtual void Type(std::string_view) {}

protected:
    // Whether a hit inside the rectangle, at this point from its top-left corner, stops here.
    virtual bool TakesPointerAt(Point) const { return true; }
    virtual void LayoutSelf(IRenderer&) {}
    virtual void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const;
    virtual void HandleClick();
    // How much this widget fades itself and its subtree (faded groups).
    virtual float OwnAlpha() const { return 1.0f; }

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
