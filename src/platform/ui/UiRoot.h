#pragma once

#include "platform/lifetime/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

#include <optional>
#include <string>
#include <string_view>

namespace quelvar::platform {

class IRenderer;

// The screen: full-screen layers, each a widget tree, drawn by ascending sort order. A scene
// or component adds its own layer and removes it at teardown.
class UiRoot {
public:
    UiRoot();
    ~UiRoot();
    UiRoot(const UiRoot&) = delete;
    UiRoot& operator=(const UiRoot&) = delete;

    // The screen of the process (the newest live root), or none.
    static UiRoot* Current() { return _current; }

    // A new empty layer covering the screen; the reference stays valid until it is removed.
    Widget& AddLayer(std::string name, int sortOrder);
    // Destroys the layer and its widgets; false when it is not one of this root's layers.
    bool RemoveLayer(const Widget& layer);

    // Every layer, as the children of one full-screen widget.
    const Widget& Layers() const { return _layers; }
    // A layer or widget by name or "a/b/c" path, as Widget::Find.
    Widget* Find(std::string_view path) const;

    // The topmost visible widget under the point that stops the pointer, if any.
    Widget* HitTest(Point point);
    bool IsPointerOverUi(Point point);
    // A tap at the point: reaches the topmost widget there, which clicks only when it is
    // interactable. Returns whether a widget was clicked.
    bool Tap(Point point);
    // Clicks the named widget as Widget::Tap does, wherever it lies; for tests and scripts.
    bool TapWidget(std::string_view path);

    // The button the keyboard's Return or a pad's South presses while it can be used, drawn
    // with a frame; none clears the choice.
    void Select(Button* button);
    Button* Selected() const { return _selected.Get(); }

    // The widget typing goes to, while it is visible and interactable; none clears the focus.
    void SetFocus(Widget* widget) { _focused = widget; }
    Widget* Focused() const;

    // A picture drawn over everything at the pointer in place of the system's cursor (hidden
    // meanwhile); none brings the system's cursor back.
    void SetCursor(std::optional<Sprite> sprite, Size size);
    void MoveCursor(Point pointer) {
        _cursor.Rect.X = pointer.X;
        _cursor.Rect.Y = pointer.Y;
    }
    const Image& Cursor() const { return _cursor; }

    // Lays every layer out (labels measure and wrap, layout groups place their children).
    void Layout(IRenderer& renderer);
    void Draw(IRenderer& renderer) const;

private:
    inline static UiRoot* _current = nullptr;
    UiRoot* _previous = nullptr;
    Widget _layers;
    Image _cursor;
    Weak<Widget> _focused;
    Weak<Button> _selected;
};

} // namespace quelvar::platform
