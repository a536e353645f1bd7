#pragma once

#include "platform/render/TextStyle.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace quelvar::platform {

// A one-line box the player types into: a tap gives it the focus, typed text is appended,
// Backspace erases the last character and Return raises OnSubmit. The focused field shows a
// caret after its text.
class TextField : public Image {
public:
    explicit TextField(std::string name = {}, platform::Rect rect = {});

    std::string Text;
    TextStyle Style;
    UiEvent<> OnSubmit;

    bool HasFocus() const;

    bool TakesText() const override { return true; }
    void Type(std::string_view typed) override;

protected:
    void HandleClick() override;
    void DrawSelf(IRenderer& renderer, const platform::Rect& screenRect, float alpha) const override;
};

// The text without its last character: a whole UTF-8 sequence, never a part of one.
void EraseLastCharacter(std::string& text);

} // namespace quelvar::platform
