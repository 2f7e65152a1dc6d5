/*
 * Turns each request for a control into an entry of the one `GuiSurface`, while taps are answered
 * on the spot by the `PointerDispatcher`, which is given nothing but the rectangle.
 */
#include "engine/ui/immediate/gui.h"

#include "engine/base/statics.h"
#include "engine/ui/immediate/gui_surface.h"
#include "engine/ui/pointer/pointer_dispatcher.h"

namespace glitzway::engine::Gui {
namespace {

using Kind = GuiSurface::Control::Kind;

}  // namespace

bool Button(const Rect& rect, std::string_view text) {
    Static<GuiSurface>().Add(Kind::Button, rect, text);
    return Static<PointerDispatcher>().TakeClickOnControl(rect);
}

bool Toggle(const Rect& rect, bool value, std::string_view text) {
    // Not equal acts as a flip: true with a click gives false, without one it stays true. The
    // entry gets the outcome, so the tick is painted in its new state.
    const bool isOn = value != Static<PointerDispatcher>().TakeClickOnControl(rect);
    Static<GuiSurface>().Add(Kind::Toggle, rect, text).isOn = isOn;
    return isOn;
}

void Label(const Rect& rect, std::string_view text) {
    Static<GuiSurface>().Add(Kind::Label, rect, text);
}

void Box(const Rect& rect, std::string_view title) {
    Static<GuiSurface>().Add(Kind::Box, rect, title);
}

void DrawTexture(const Rect& rect, std::shared_ptr<Texture> texture) {
    Static<GuiSurface>().Add(Kind::Texture, rect, {}).texture = std::move(texture);
}

Color color() {
    return Static<GuiSurface>().tint;
}

void SetColor(Color tint) {
    Static<GuiSurface>().tint = tint;
}

}  // namespace glitzway::engine::Gui
