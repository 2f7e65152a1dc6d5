#pragma once

#include <string>

#include "engine/graphics/gl/program.h"

namespace glitzway::engine {
class Lighting;
class Viewpoint;
}  // namespace glitzway::engine

namespace glitzway::engine::gl {

/// Software drivers pay for every instruction at every pixel, so all light and fog is worked out at the vertices, and
/// a run of quads gets a shader with only what it uses. Every shader writes premultiplied colour.
std::string MeshVertexShader();
std::string MeshFragmentShader();
std::string QuadVertexShader();
std::string QuadFragmentShader(bool pictures, bool glyphs);
std::string EffectVertexShader();
/// With the effects' vertex shader, shows a picture as it is. A software rasterizer shades nothing for it.
std::string CopyFragmentShader();
std::string EffectFragmentShader(const std::string& effect);

/// Sets the inputs that the mesh and quad shaders share: the view, the bend and the reach of the fog.
void SetViewInputs(const Program& program, const Viewpoint& viewpoint, const Lighting& lighting);

}  // namespace glitzway::engine::gl
