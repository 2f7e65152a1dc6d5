#pragma once

#include <memory>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace glitzway::engine {
class Texture;
}

/// Controls that exist for as long as `OnGUI` keeps asking for them. They lie over every canvas but those of the
/// system, later ones on top, and take taps whether or not frames are drawn. Rectangles are screen pixels from the
/// bottom left.
namespace glitzway::engine::Gui {

/// True in the frame in which it is tapped.
bool Button(const Rect& rect, std::string_view text);
/// Answers the value, flipped in the frame in which it is tapped.
bool Toggle(const Rect& rect, bool value, std::string_view text);
/// These three let taps through.
void Label(const Rect& rect, std::string_view text);
void Box(const Rect& rect, std::string_view title = {});
/// Without a texture it paints the tint.
void DrawTexture(const Rect& rect, std::shared_ptr<Texture> texture);

/// The tint of whatever is asked for next. Each frame starts with white.
Color color();
void SetColor(Color tint);

}  // namespace glitzway::engine::Gui
