/*
 * Checks that CreateBackends gives either a working renderer and input, or an error text and no
 * renderer.
 */
#include "platform/render/Backends.h"
#include "platform/render/HeadlessRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace quelvar::platform;

TEST(Backends, HeadlessPairPlaysItsScript) {
    auto backends = CreateBackends({true, "key:Space@0"});
    ASSERT_TRUE(backends.Ok()) << backends.Error;
    ASSERT_NE(dynamic_cast<HeadlessRenderer*>(backends.Renderer.get()), nullptr);
    backends.Input->BeginFrame();
    EXPECT_TRUE(backends.Input->KeyPressed(Key::Space));
}

TEST(Backends, AMalformedScriptOrAScriptForTheWindowIsAnError) {
    // The first script names an unknown key; the second is well formed but is asked of the window.
    for (const BackendOptions& options :
         {BackendOptions{true, "key:Nope@1"}, BackendOptions{false, "key:A@1"}}) {
        auto backends = CreateBackends(options);
        EXPECT_FALSE(backends.Ok());
        EXPECT_FALSE(backends.Error.empty());
        EXPECT_EQ(backends.Renderer, nullptr);
        EXPECT_EQ(backends.Input, nullptr);
    }
}

TEST(Backends, SdlThatCannotStartIsAnErrorNotACrash) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer that getenv gave.
    const std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    auto backends = CreateBackends({});
    // Put back before any check, as the variable belongs to the whole process; one that was unset
    // is removed again rather than left empty.
    if (previous) {
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(backends.Ok());
    EXPECT_NE(backends.Error.find("SDL"), std::string::npos) << backends.Error;
    EXPECT_EQ(backends.Renderer, nullptr);
}
