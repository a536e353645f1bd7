/*
 * Draws with SDL into an off-screen texture of the reference size, which EndFrame then stretches
 * into the window. Between frames that texture stays the render target, so draws, read-backs and
 * screenshots work on it without switching. CaptureFrame binds a second texture for the length of
 * one drawing and then puts the first back. Exposure is applied to the window alone, after the
 * copy. Failures while setting up throw, while later ones that are checked log a warning and give
 * a fallback.
 */
#include "platform/render/SdlRenderer.h"

#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/render/PostProcess.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SdlSystem.h"
#include "platform/render/SdlTextRenderer.h"
#include "platform/render/SdlTextureStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quelvar::platform {

namespace {

// Multiplies the window's colours by 2^exposure: darker through a modulating
// fill, brighter through fills that add the window's own colour times up to 1.
void ApplyPostExposure(SDL_Renderer* renderer, float exposure) {
    // Zero would change nothing, and a factor that is not finite could not be turned into a shade.
    if (exposure == 0 || !std::isfinite(exposure)) return;
    // The limits hold the factor between 1/256 and 256, so at most eight brightening passes are
    // needed.
    float factor = std::exp2(std::clamp(exposure, -8.0f, 8.0f));
    if (factor < 1) {
        // Exposure -1 gives factor 0.5 and shade 128, which multiplies each colour by about a
        // half.
        const auto shade = static_cast<Uint8>(std::lround(factor * 255));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, 255);
        SDL_RenderFillRect(renderer, nullptr);
    } else {
        // The result is window * fill + window, or window * (1 + fill), with the window's alpha
        // kept. One fill can therefore at most double the colours.
        static const SDL_BlendMode ADD_OWN_COLOUR =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
        SDL_SetRenderDrawBlendMode(renderer, ADD_OWN_COLOUR);
        // Each pass takes up to a factor of 2 and leaves the rest to the next. Exposure 1.5 is a
        // factor of 2.83: the first pass fills with 255 and doubles, the second has 1.41 left and
        // fills with 106. Below 1.001 the fill would round to 0, so the loop stops there.
        for (; factor > 1.001f; factor /= 2) {
            const auto boost = static_cast<Uint8>(std::lround((std::min(factor, 2.0f) - 1) * 255));
            SDL_SetRenderDrawColor(renderer, boost, boost, boost, 255);
            SDL_RenderFillRect(renderer, nullptr);
        }
    }
    // The other draws count on alpha blending, which is otherwise set only once, in
    // CreateRenderer.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

constexpr int WINDOW_WIDTH = 1280;
constexpr int WINDOW_HEIGHT = 720;
// One reference unit is one pixel of the frame, whatever size the window has.
constexpr int FRAME_WIDTH = static_cast<int>(REFERENCE_RESOLUTION.Width);
constexpr int FRAME_HEIGHT = static_cast<int>(REFERENCE_RESOLUTION.Height);
// Matches PixelBuffer's byte order on every machine.
constexpr Uint32 FRAME_FORMAT = SDL_PIXELFORMAT_RGBA32;

// SDL_GetError holds the latest error, so call this before another SDL call can replace it.
[[noreturn]] void Fail(const std::string& what) {
    throw EngineException(what + ": " + SDL_GetError());
}

SdlWindowHandle CreateWindow() {
    SdlWindowHandle window(SDL_CreateWindow("Quelvar!", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            WINDOW_WIDTH, WINDOW_HEIGHT, SDL_WINDOW_RESIZABLE));
    if (!window) Fail("The window could not be created");
    return window;
}

SdlRendererHandle CreateRenderer(SDL_Window& window) {
    SdlRendererHandle renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_TARGETTEXTURE));
    // Without a GPU (a dummy or virtual display) the software renderer still serves.
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    // Both attempts ask for render targets, because the whole frame is drawn into a texture.
    if (!renderer) Fail("No SDL renderer with render targets could be created");
    // This makes SDL fit the frame into the window at its own proportions, with bars where the
    // shapes differ.
    if (SDL_RenderSetLogicalSize(renderer.get(), FRAME_WIDTH, FRAME_HEIGHT) != 0) Fail("Logical size failed");
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return renderer;
}

SdlTextureHandle CreateTarget(SDL_Renderer& renderer) {
    // Smooth scaling when the frame is stretched into the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL reads the scale hint when a texture is created, so the hint has to be set before this. A
    // null result goes back to the caller: fatal for the frame target, a black picture for a
    // capture.
    SdlTextureHandle target(
        SDL_CreateTexture(&renderer, FRAME_FORMAT, SDL_TEXTUREACCESS_TARGET, FRAME_WIDTH, FRAME_HEIGHT));
    // The copy into the window replaces what is there, whatever alpha the draws left in the
    // target.
    if (target) SDL_SetTextureBlendMode(target.get(), SDL_BLENDMODE_NONE);
    return target;
}

SdlTextureHandle CreateFrameTarget(SDL_Renderer& renderer) {
    SdlTextureHandle target = CreateTarget(renderer);
    if (!target) Fail("The frame target could not be created");
    // The target stays bound from here on, so drawing goes into it even before the first
    // BeginFrame.
    if (SDL_SetRenderTarget(&renderer, target.get()) != 0) Fail("The frame target could not be used");
    return target;
}

// For source rectangles and clips, which SDL takes in whole pixels. Position and size are rounded
// separately.
SDL_Rect ToSdlRect(const Rect& rect) {
    return {static_cast<int>(std::lround(rect.X)), static_cast<int>(std::lround(rect.Y)),
            static_cast<int>(std::lround(rect.Width)), static_cast<int>(std::lround(rect.Height))};
}

// Destinations keep their fractions, so slow movement isn't stepped to whole pixels.
SDL_FRect ToSdlFRect(const Rect& rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

} // namespace

// Members in order of creation; they are destroyed the other way round.
struct SdlRenderer::State {
    // Each member is made from those before it: the renderer from the window, the target and both
    // stores from the renderer. The dereferences hold because the Create functions throw instead
    // of returning null. When one throws, the members already made are released.
    State()
        : System(SdlSystem::Acquire()), Window(CreateWindow()), Renderer(CreateRenderer(*Window)),
          Target(CreateFrameTarget(*Renderer)), Textures(*Renderer), Text(*Renderer, QUELVAR_DEFAULT_FONT) {}

    // First, so that it outlives every SDL object below.
    std::shared_ptr<SdlSystem> System;
    SdlWindowHandle Window;
    // Must outlive the textures declared after it: SDL_DestroyRenderer frees the textures it still
    // has, and their handles would then free them again.
    SdlRendererHandle Renderer;
    // Always the render target, except while EndFrame copies it into the window or a capture
    // draws into its own.
    SdlTextureHandle Target;
    // Made at the first capture.
    SdlTextureHandle CaptureTarget;
    SdlTextureStore Textures;
    SdlTextRenderer Text;
};

SdlRenderer::SdlRenderer() : _state(std::make_unique<State>()) {}

// Defaulted here because deleting State needs its full definition.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame() {
    SDL_SetRenderDrawColor(_state->Renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_state->Renderer.get());
}

void SdlRenderer::EndFrame() {
    SDL_Renderer* renderer = _state->Renderer.get();
    // A null target means the window.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // Clears the whole window, including the bars the copy doesn't reach.
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, _state->Target.get(), nullptr, nullptr);
    // Comes after the copy, so only the window is graded and the frame target keeps the colours as
    // drawn.
    ApplyPostExposure(renderer, ShownExposure(*this));
    SDL_RenderPresent(renderer);
    // Binding the target again lets ReadBackFrame and SaveScreenshot find the shown frame until
    // BeginFrame clears it.
    SDL_SetRenderTarget(renderer, _state->Target.get());
    _state->Text.EndFrame();
}

TextureId SdlRenderer::LoadTexture(const std::filesystem::path& path) {
    return _state->Textures.Load(path);
}

Size SdlRenderer::MeasureText(std::string_view text, const TextStyle& style) {
    return _state->Text.Measure(text, style);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
    SDL_SetRenderDrawColor(_state->Renderer.get(), color.R, color.G, color.B, color.A);
    const SDL_FRect target = ToSdlFRect(rect);
    SDL_RenderFillRectF(_state->Renderer.get(), &target);
}

void SdlRenderer::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float horizontalFill) {
    SDL_Texture* texture = _state->Textures.Find(sprite.Texture);
    horizontalFill = std::clamp(horizontalFill, 0.0f, 1.0f);
    if (!texture || horizontalFill <= 0.0f) return;
    // SDL keeps these on the texture, which other sprites may share, so they are set for each
    // draw.
    SDL_SetTextureColorMod(texture, tint.R, tint.G, tint.B);
    SDL_SetTextureAlphaMod(texture, tint.A);
    Rect source = sprite.Source.value_or(Rect{});
    // The fill needs a width in pixels to take its share of, so the whole texture is written out
    // as a rectangle.
    if (!sprite.Source) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        source = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    // Fill 0.25 of a 64 pixel source over a 200 wide rectangle draws 16 source pixels over 50
    // units.
    source.Width *= horizontalFill;
    const SDL_Rect sourceRect = ToSdlRect(source);
    const SDL_FRect target = ToSdlFRect({rect.X, rect.Y, rect.Width * horizontalFill, rect.Height});
    SDL_RenderCopyF(_state->Renderer.get(), texture, &sourceRect, &target);
}

void SdlRenderer::DrawSpriteTurned(const Sprite& sprite, const Rect& rect, Color tint, float angleDegrees,
                                   bool mirrorX, bool mirrorY) {
    SDL_Texture* texture = _state->Textures.Find(sprite.Texture);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, tint.R, tint.G, tint.B);
    SDL_SetTextureAlphaMod(texture, tint.A);
    const SDL_Rect sourceRect = ToSdlRect(sprite.Source.value_or(Rect{}));
    const SDL_FRect target = ToSdlFRect(rect);
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    // A null source takes the whole texture, so the empty rectangle above is never used; the null
    // centre turns the sprite about the middle of the target.
    SDL_RenderCopyExF(_state->Renderer.get(), texture, sprite.Source ? &sourceRect : nullptr, &target,
                      angleDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillPolygon(std::span<const Point> points, Color color) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const auto& point : points)
        vertices.push_back({{point.X, point.Y}, {color.R, color.G, color.B, color.A}, {0, 0}});
    // Every triangle shares point 0: four points give 0, 1, 2 and 0, 2, 3. FillRectTurned and
    // FillRadial end up here as well.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(_state->Renderer.get(), nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::SetSystemCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        // Null switches clipping off.
        SDL_RenderSetClipRect(_state->Renderer.get(), nullptr);
        return;
    }
    const SDL_Rect rect = ToSdlRect(*clip);
    SDL_RenderSetClipRect(_state->Renderer.get(), &rect);
}

void SdlRenderer::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    _state->Text.Draw(text, box, style);
}

TextureId SdlRenderer::CreateTexture(const PixelBuffer& pixels) {
    SdlTextureHandle texture(SDL_CreateTexture(_state->Renderer.get(), FRAME_FORMAT, SDL_TEXTUREACCESS_STATIC,
                                               pixels.Width, pixels.Height));
    // SDL reads Height rows of Width * 4 bytes, so Rgba has to hold that many. On failure the
    // handle frees a texture that was made but not filled.
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.Rgba.data(), pixels.Width * 4) != 0) {
        Log::Warning("A texture of {0}x{1} could not be made: {2}", pixels.Width, pixels.Height,
                     SDL_GetError());
        return TextureId::Placeholder;
    }
    // Ownership moves to the store, which DestroyTexture later asks to release it.
    return _state->Textures.Adopt(std::move(texture));
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    _state->Textures.Release(texture);
}

PixelBuffer SdlRenderer::ReadBackFrame(int width, int height) {
    // If reading fails, the empty buffer comes out of ScalePixels as opaque black in the size
    // asked for.
    return ScalePixels(ReadPixels(), width, height);
}

PixelBuffer SdlRenderer::CaptureFrame(int width, int height, const std::function<void(IRenderer&)>& draw) {
    SDL_Renderer* renderer = _state->Renderer.get();
    // Kept for later captures; if creation failed, the next capture tries again.
    if (!_state->CaptureTarget) _state->CaptureTarget = CreateTarget(*renderer);
    if (!_state->CaptureTarget || SDL_SetRenderTarget(renderer, _state->CaptureTarget.get()) != 0) {
        Log::Warning("The capture target could not be used: {0}", SDL_GetError());
        // The drawing isn't run at all in this case, so callers can't count on its side effects.
        return ScalePixels({}, width, height);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The drawing gets this same renderer and must not call EndFrame or CaptureFrame: both bind
    // the frame target again, and the rest would land in the window's frame.
    draw(*this);
    // Has to come before the frame target is bound again, since ReadPixels reads whichever target
    // is current.
    PixelBuffer pixels = ReadPixels();
    SDL_SetRenderTarget(renderer, _state->Target.get());
    return ScalePixels(pixels, width, height);
}

// Gives the current target at full reference size. An empty buffer marks failure, which
// SaveScreenshot checks for and ScalePixels turns into black.
PixelBuffer SdlRenderer::ReadPixels() {
    PixelBuffer pixels{FRAME_WIDTH, FRAME_HEIGHT, {}};
    pixels.Rgba.resize(static_cast<size_t>(FRAME_WIDTH) * FRAME_HEIGHT * 4);
    if (SDL_RenderReadPixels(_state->Renderer.get(), nullptr, FRAME_FORMAT, pixels.Rgba.data(),
                             FRAME_WIDTH * 4) != 0) {
        Log::Warning("Reading the frame's pixels failed: {0}", SDL_GetError());
        return {};
    }
    return pixels;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    PixelBuffer pixels = ReadPixels();
    if (pixels.Rgba.empty()) return false;
    // The surface borrows the buffer's memory without copying it, so pixels has to live longer;
    // being declared first, it does.
    SdlSurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.Rgba.data(), pixels.Width, pixels.Height, 32, pixels.Width * 4, FRAME_FORMAT));
    if (!surface || IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        Log::Warning("Screenshot \"{0}\" could not be written: {1}", path.string(), SDL_GetError());
        return false;
    }
    return true;
}

Size SdlRenderer::ScreenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_state->Window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::SetWindowSize(Size size) {
    // Fractions of a pixel are cut off, not rounded.
    SDL_SetWindowSize(_state->Window.get(), static_cast<int>(size.Width), static_cast<int>(size.Height));
}

bool SdlRenderer::ApplyFullScreen(bool fullScreen) {
    // The desktop kind keeps the display's own mode and lets the frame be scaled to it. Returning
    // false makes SetFullScreen keep its old flag.
    if (SDL_SetWindowFullscreen(_state->Window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("The window could not switch full screen: {0}", SDL_GetError());
        return false;
    }
    return true;
}

} // namespace quelvar::platform
