/*
 * Holds the GLSL for meshes, quads and full-screen effects, and joins the pieces into whole
 * sources for a Program. Meshes and quads both start with `kView`, so they bend and fade alike,
 * and SetViewInputs fills the uniforms it declares. Effects skip the view and work on a finished
 * picture.
 */
#include "engine/graphics/gl/shaders.h"

#include <fmt/format.h>

#include "engine/graphics/lighting.h"
#include "engine/graphics/viewpoint.h"

namespace glitzway::engine::gl {
namespace {

// The bend grows with the square of the distance along z past `bendStart`: with a start of 10, a
// point 30 away is shifted by 20 * 20 / 1000 = 0.4 times `bendSize`. Fog is linear, so a range of
// 10 to 30 gives 0.5 at 20; its ends must differ, as their difference is divided by.
constexpr const char* kView = R"(
uniform mat4 worldToClip;
uniform vec3 eye;
uniform vec2 bendSize;
uniform float bendStart;
uniform vec2 fogRange;

vec4 Project(vec3 world) {
    float beyond = max(abs(world.z - eye.z) - bendStart, 0.0);
    return worldToClip * vec4(world.xy + bendSize * (beyond * beyond / 1000.0), world.z, 1.0);
}

float Fog(vec3 world) {
    return clamp((distance(world, eye) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0);
}
)";

// `rows` holds the rows of a matrix and takes locations 3 to 5, so vectors stand on its left, and
// a w of 0 keeps the shift out of the normal. Four squarings raise the glint to its 16th power. An
// additive mesh writes an alpha of 0 and fades to black in fog, so that it adds nothing there.
// Glass at a `facing` of 0.5 covers 0.12 + 0.88 * 0.25 = 0.34.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGloss;
layout(location = 2) in vec4 colorAndGlow;
layout(location = 3) in mat3x4 rows;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 emission;
layout(location = 8) in vec4 switches;
uniform vec3 towardsSun, sun, skyLight, groundLight, rim, fog;
out vec4 shade;

// How much of its colour glass shows where it faces the eye.
const float kGlassFaceOn = 0.12;

void main() {
    float unlit = switches.x, silhouette = switches.y, fogged = switches.z, additive = switches.w, glass = emission.a;
    vec3 world = vec4(position, 1.0) * rows;
    vec3 normal = normalize(vec4(normalAndGloss.xyz, 0.0) * rows);
    vec3 towardsEye = normalize(eye - world);
    vec3 paint = mix(colorAndGlow.rgb, vec3(1.0), silhouette) * tint.rgb;
    float glow = max(colorAndGlow.a * (1.0 - silhouette), unlit);

    // The sun reaches a little way round the side, which is what makes things look soft.
    float sunlit = clamp(dot(normal, towardsSun) * 0.85 + 0.15, 0.0, 1.0);
    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5) + sun * sunlit;
    float glint = max(dot(normal, normalize(towardsSun + towardsEye)), 0.0);
    glint *= glint; glint *= glint; glint *= glint; glint *= glint;
    float facing = max(dot(normal, towardsEye), 0.0);
    float outline = 1.0 - facing;
    float cover = mix(1.0, mix(kGlassFaceOn, 1.0, outline * outline), glass);
    // Level ground is seen edge on as well, but is no edge.
    float edge = 1.0 - facing;
    edge *= edge * edge * (1.0 - normal.y * normal.y);
    vec3 lit = paint * light + sun * (glint * normalAndGloss.w * 1.5) + rim * edge;

    float haze = Fog(world) * fogged;
    vec3 color = mix(min(mix(lit, paint, glow) + emission.rgb, 1.0), fog * (1.0 - additive), haze);
    shade = vec4(color, 1.0 - additive) * (tint.a * cover);
    gl_Position = Project(world);
}
)";

constexpr const char* kMeshFragment = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; }
)";

// Fog thins a quad out instead of tinting it, by scaling colour and alpha together. Flat outputs
// come from one vertex of each triangle, so all the corners of a quad need the same outline and
// style.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 outlineColor;
layout(location = 4) in vec4 cornerStyle;
out vec2 uv;
out vec4 fill;
flat out vec4 outline;
flat out vec3 style;

void main() {
    float clear = 1.0 - Fog(position), covers = 1.0 - cornerStyle.w;
    uv = cornerUv;
    fill = vec4(color.rgb, covers) * (color.a * clear);
    outline = vec4(outlineColor.rgb, covers) * (outlineColor.a * clear);
    style = cornerStyle.xyz;
    gl_Position = Project(position);
}
)";

// With pictures, `style.z` is how much of the picture shows and `style.y` how grey it gets. With
// glyphs, `style.x` and `style.y` are the field values where the fill and the outline begin: at
// 0.5 and 0.3, a sharp field of 0.4 shows outline only. Dividing by `fwidth` keeps the edge about
// a pixel wide at any scale.
constexpr const char* kQuadFragment = R"(
uniform sampler2D pictures, glyphs;
in vec2 uv;
in vec4 fill;
flat in vec4 outline;
flat in vec3 style;
out vec4 pixel;

void main() {
    pixel = fill;
#if PICTURES
    pixel *= mix(vec4(1.0), texture(pictures, uv, -0.4), style.z);
    pixel.rgb = mix(pixel.rgb, vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11))), style.y);
#endif
#if GLYPHS
    float field = texture(glyphs, uv).r;
    vec2 cover = clamp((field - style.xy) / (fwidth(field) * 0.85 + style.z + 0.0001) + 0.5, 0.0, 1.0);
    pixel = style.x > 0.0 ? fill * cover.x + outline * (cover.y - cover.x) : pixel;
#endif
}
)";

/// One triangle that covers the viewport. `region` is the viewport's share of the target.
constexpr const char* kEffectVertex = R"(
uniform vec2 regionStart, regionSize;
out vec2 pictureUv;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    pictureUv = regionStart + regionSize * corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace

std::string MeshVertexShader() {
    return std::string(kView) + kMeshVertex;
}

std::string MeshFragmentShader() {
    return kMeshFragment;
}

std::string QuadVertexShader() {
    return std::string(kView) + kQuadVertex;
}

// The `:d` writes a bool as 0 or 1, which `#if` can test; the default would write a word.
std::string QuadFragmentShader(bool pictures, bool glyphs) {
    return fmt::format("#define PICTURES {:d}\n#define GLYPHS {:d}\n{}", pictures, glyphs, kQuadFragment);
}

// Needs no vertex buffer: vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3) in clip space.
std::string EffectVertexShader() {
    return kEffectVertex;
}

std::string CopyFragmentShader() {
    return "uniform sampler2D picture;\nin vec2 pictureUv;\nout vec4 pixel;\n"
           "void main() { pixel = texture(picture, pictureUv); }\n";
}

// The effect goes between the declarations and `main`, so it can read `_source` but must not
// declare these names again.
std::string EffectFragmentShader(const std::string& effect) {
    return "uniform sampler2D _source;\nin vec2 pictureUv;\nout vec4 pixel;\n" + effect +
           "\nvoid main() { pixel = Effect(pictureUv); }\n";
}

// The names must match the uniforms in `kView` exactly, since a misspelt one is ignored without an
// error.
void SetViewInputs(const Program& program, const Viewpoint& viewpoint, const Lighting& lighting) {
    program.Set("worldToClip", viewpoint.worldToClip());
    program.Set("eye", viewpoint.eye());
    program.Set("bendSize", viewpoint.bend().size);
    program.Set("bendStart", viewpoint.bend().start);
    program.Set("fogRange", lighting.fogRange);
}

}  // namespace glitzway::engine::gl
