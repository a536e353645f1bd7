/*
 * Lets unique_ptr free SDL objects: the one deleter has an overload for each object type, picked
 * by the handle's pointer type.
 */
#pragma once

// Owning handles of SDL objects; for the SDL backend's own source files only.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace quelvar::platform {

// unique_ptr doesn't call its deleter for null, so a handle can wrap a creation call's result
// directly and be tested for failure afterwards.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SdlWindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlSurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlFontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;

} // namespace quelvar::platform
