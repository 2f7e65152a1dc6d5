#include "engine/platform/window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/input/screen.h"
#include "engine/platform/driver_leaks.h"

namespace glitzway::engine {
namespace {

constexpr PixelSize kSmallestWindow{90, 160};
constexpr PixelSize kOffscreenSize{16, 16};
/// What a window manager's title bar and frame take above the usable part of the display, which already leaves out
/// panels and docks.
constexpr int kTitleBar = 48;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DisplayDrivers() {
    if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (IsSet("WAYLAND_DISPLAY")) return "wayland";
    throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// The size, or as much of it as the display has room for, keeping its shape.
PixelSize FitToDisplay(PixelSize size) {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return size;
    const Vec2 wanted = size;
    const float scale =
        std::min({1.f, static_cast<float>(display.w) / wanted.x, static_cast<float>(display.h - kTitleBar) / wanted.y});
    return glm::max(Vec2(kSmallestWindow), glm::round(wanted * scale));
}

}  // namespace

Rect Letterbox(PixelSize space, float aspect) {
    const Vec2 whole = space;
    const Vec2 size = glm::min(whole, glm::round(Vec2(whole.y * aspect, whole.x / aspect)));
    return {glm::floor((whole - size) * 0.5f), size};
}

std::unique_ptr<Window> Window::Open(const std::string& title, std::optional<PixelSize> size, Color splash) {
    const IgnoreDriverLeaks ignoreLeaks;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::unique_ptr<Window> window(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");

    const PixelSize wanted = size.value_or(PixelSize(Screen::kDefaultWidth, Screen::kDefaultHeight));
    window->Create(title, FitToDisplay(wanted), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The shape asked for, which rounding the shrunk size would bend by a fraction of a pixel.
    window->_aspect = static_cast<float>(wanted.x) / static_cast<float>(wanted.y);
    SDL_SetWindowMinimumSize(window->_window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    // Before the renderer compiles its shaders, which costs a software driver tens of milliseconds.
    FrameRenderer::FillWindow(window->viewport(), splash);
    SDL_GL_SwapWindow(window->_window);
    window->_renderer = std::make_unique<FrameRenderer>();
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen() {
    const IgnoreDriverLeaks ignoreLeaks;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads this window's events, so a signal must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<Window> window(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw offscreen");

    window->Create("", kOffscreenSize, SDL_WINDOW_HIDDEN);
    window->_renderer = std::make_unique<FrameRenderer>();
    return window;
}

void Window::Create(const std::string& title, PixelSize size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Without a GPU the frame is drawn straight into the window, which then needs depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    if (!_window) Fail("cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("cannot start OpenGL ES 3.0");
    _aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
}

Window::~Window() {
    const IgnoreDriverLeaks ignoreLeaks;
    _renderer.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width, icon.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    for (int y = 0; y < icon.height; ++y) {
        auto* row = reinterpret_cast<Pixel*>(static_cast<char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < icon.width; ++x) row[x] = icon.At(x, icon.height - 1 - y);
    }
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

Rect Window::viewport() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    return Letterbox(pixels, _aspect);
}

void Window::FitScreen() const {
    const PixelSize size = viewport().size;
    Screen::Resize(size.x, size.y);
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    PixelSize points, pixels;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    const Vec2 fromTop = (windowPoint + 0.5f) * Vec2(pixels) / Vec2(points);
    return Vec2(fromTop.x, static_cast<float>(pixels.y) - fromTop.y) - viewport().position;
}

void Window::ShowFrame() {
    const Rect part = viewport();
    if (_renderer->hasGpu()) {
        // Multisampled in buffers of its own, and resolved into the window.
        _renderer->Draw(true);
        _renderer->Present(int(part.position.x), int(part.position.y));
    } else {
        PixelSize pixels;
        SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
        _renderer->DrawIntoWindow(part, Vec2(pixels));
    }
    SDL_GL_SwapWindow(_window);
}

}  // namespace glitzway::engine
