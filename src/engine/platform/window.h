#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/input/screen.h"

struct SDL_Window;

namespace glitzway::engine {

struct Bitmap;
class FrameRenderer;

/// The largest area of the given shape that fits into the middle of `space`, in whole pixels.
Rect Letterbox(PixelSize space, float aspect);

/// A window with its OpenGL ES context and the renderer that draws there. There is one at a time. Opening throws,
/// with a line fit to show to the player.
class Window {
public:
    /// A resizable window on the desktop, of the given size or the default one, shrunk to what the display has room for
    /// where it is larger, keeping its shape.
    /// The game keeps that shape, with bars around it if need be. Its part shows `splash` from the moment it opens
    /// until the first frame, which can cost a software driver a good part of a second.
    static std::unique_ptr<Window> Open(const std::string& title, std::optional<PixelSize> size,
                                        Color splash = {0, 0, 0, 1});
    /// One that needs no display and that nobody sees, for screenshots.
    static std::unique_ptr<Window> OpenOffscreen();
    ~Window();

    FrameRenderer& renderer() { return *_renderer; }
    void SetIcon(const Bitmap& icon);

    /// Gives the game's `Screen` the size that the window has room for now.
    void FitScreen() const;
    /// From the desktop's coordinates, which count from the window's top left and may be scaled, to the game's.
    Vec2 ToScreen(Vec2 windowPoint) const;

    /// Draws the game as it is now, and shows it.
    void ShowFrame();

private:
    Window() = default;
    void Create(const std::string& title, PixelSize size, unsigned flags);
    /// The part of the window that shows the game, in real pixels from the bottom left.
    Rect viewport() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<FrameRenderer> _renderer;
    float _aspect = 1;
};

}  // namespace glitzway::engine
