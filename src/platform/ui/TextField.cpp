/*
 * Draws an image box with its text and edits that text from the characters handed to Type. A click
 * asks the current UiRoot for the focus, and the root holds that state: HasFocus compares against
 * it on each call, so the field has no flag of its own to keep in step. Erase and submit arrive as
 * control characters among the typed text.
 */
#include "platform/ui/TextField.h"

#include "platform/input/IInput.h"
#include "platform/render/IRenderer.h"
#include "platform/ui/UiRoot.h"

namespace quelvar::platform {

namespace {
constexpr float PADDING = 10;
constexpr auto CARET = "|";
} // namespace

TextField::TextField(std::string name, platform::Rect rect) : Image(std::move(name), rect) {
    Color = {12, 14, 26, 255};
    Style.FontSize = 24;
    Style.Color = {235, 235, 240, 255};
    Style.Vertical = VerticalAlignment::Middle;
}

bool TextField::HasFocus() const {
    const auto* root = UiRoot::Current();
    return root && root->Focused() == this;
}

void TextField::Type(std::string_view typed) {
    for (const char each : typed) {
        if (each == IInput::ERASE) {
            EraseLastCharacter(Text);
        } else if (each == IInput::SUBMIT) {
            // A listener may hide or destroy this field; the rest of the frame's typing is dropped.
            OnSubmit.Invoke();
            return;
        } else {
            // Works byte by byte: the bytes of a multi-byte character are appended in turn and
            // form the whole character again.
            Text += each;
        }
    }
}

void TextField::HandleClick() {
    if (auto* root = UiRoot::Current()) root->SetFocus(this);
}

void TextField::DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const {
    Image::DrawSelf(renderer, screenRect, alpha);
    // The caret goes into the drawn copy and leaves Text unchanged; an empty field with the focus
    // still has the caret to draw.
    const std::string shown = HasFocus() ? Text + CARET : Text;
    if (shown.empty()) return;
    TextStyle style = Style;
    style.Color = style.Color.Faded(alpha);
    if (style.Color.A == 0) return;
    const platform::Rect inner{screenRect.X + PADDING, screenRect.Y, screenRect.Width - 2 * PADDING,
                               screenRect.Height};
    renderer.DrawText(shown, inner, style);
}

void EraseLastCharacter(std::string& text) {
    // Continuation bytes are 10xxxxxx; the character starts at the first byte that is not one.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    // In "é" (C3 A9) the loop drops A9 and this drops C3; a one-byte character skips the loop.
    if (!text.empty()) text.pop_back();
}

} // namespace quelvar::platform
