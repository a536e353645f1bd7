/*
 * Pushes synthetic SDL events and checks that one BeginFrame turns them into that frame's typed
 * text and key presses.
 */
#include "platform/input/SdlInput.h"
#include "platform/errors/EngineException.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace quelvar::platform;

namespace {

void PushTyped(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // strncpy adds no terminator when the text fills its limit; the event is zeroed and its last
    // byte kept back, so the text still ends in zero.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

} // namespace

TEST(SdlInput, TextInputEventsAreTheFramesTypedTextInOrder) {
    std::unique_ptr<SdlInput> input;
    try {
        input = std::make_unique<SdlInput>();
    } catch (const EngineException& error) {
        GTEST_SKIP() << "no SDL: " << error.what();
    }
    PushTyped("n\xC3\xA9");
    PushKey(SDLK_BACKSPACE);
    PushTyped("9");
    input->BeginFrame();
    EXPECT_EQ(input->TypedText(), "n\xC3\xA9\b9") << "the erase where it was pressed";
    EXPECT_TRUE(input->KeyPressed(Key::Backspace));
    EXPECT_TRUE(input->AnyKeyOrButtonOrTouchPressedThisFrame());
    input->BeginFrame();
    EXPECT_EQ(input->TypedText(), "") << "typing lasts its frame";
}
