#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

namespace glitzway::engine {

class Renderer;
class Texture;

/// A point of a flat shape. `uv` runs from (0, 0) at the texture's bottom left to (1, 1).
struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// How to read a texture whose red is a distance field: 0.5 on the glyph's edge, more inside. All three widths are
/// in the field's own units, so they stay below 0.5. A shadow is the same glyph added first, moved and softened.
struct GlyphStyle {
    float weight = 0;
    float outline = 0;
    Color outlineColor = kBlack;
    float softness = 0;
};

struct Paint {
    /// Nothing paints plain colour. It must outlive the drawing of the frame.
    const Texture* texture = nullptr;
    std::optional<GlyphStyle> glyph;
    /// 0 covers what lies behind, 1 adds light to it.
    float additive = 0;
    /// 1 drains all colour.
    float grey = 0;
    /// The texture hides what lies behind it wherever it is drawn from.
    bool opaque = false;
};

/// Flat shapes in painting order: sprites, text, particles. Neighbours with one picture texture, one glyph texture
/// and one clip cost a single draw call. Filling a batch needs no graphics context, and a reused one allocates nothing.
class QuadBatch {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;
        Pixel outlineColor;
        /// For a glyph its edge, its outline's edge and its softness; otherwise 0, how grey it is, and whether it is
        /// textured. Last, how additive it is.
        Pixel style;
    };

    /// An upright rectangle of opaque colour or picture: whatever was painted before it beneath it does not show.
    /// Such rectangles added one after another that line up edge to edge, as the bands of a gradient do, make one.
    struct Cover {
        Rect rect;
        /// The plane that it lies in: only what lies in the same one is beneath it.
        float z = 0;
        std::optional<Rect> clip;
        std::size_t firstIndex = 0, endIndex = 0;
    };

    /// A translucent upright rectangle of one plain colour that the batch paints before anything else, as the dimmer
    /// behind a panel is: a picture that it lies over wholly may take it in.
    struct Veil {
        Rect rect;
        Pixel color;
        std::size_t endIndex = 0;
    };

    /// What one draw call paints, and the models that go on top of it.
    struct Run {
        const Texture* pictures = nullptr;
        const Texture* glyphs = nullptr;
        std::optional<Rect> clip;
        std::size_t firstIndex = 0, indexCount = 0;
        std::size_t firstModel = 0, modelCount = 0;
        /// Every shape of it hides what lies behind it.
        bool opaque = false;
    };

    /// Forgets the shapes, the matrix and the clip.
    void Clear();
    /// Applies to the positions of the shapes added from now on.
    void SetMatrix(const Mat4& matrix) { _matrix = matrix; }
    /// Hides what is added from now on outside a rectangle in screen pixels.
    void SetClip(const std::optional<Rect>& pixels) { _clip = pixels; }

    void AddRect(const Rect& rect, const Rect& uv, Color color, const Paint& paint = {});
    /// A polygon drawn as a fan about its first corner: a triangle, a quad, a pie slice. Either winding shows.
    void AddFan(std::span<const Corner> corners, const Paint& paint = {});
    /// Whatever was painted before this point of the painting order stands still, as it is now, for as long as the
    /// batch marks it so: behind a dimmer, nothing of it need be painted again when it changes. What follows starts a
    /// draw call of its own. The last mark counts.
    void HoldWhatIsBehind();
    /// What follows starts a draw call of its own: a dimmer that holds what is behind it then stands apart from what
    /// moves over it, and may stand still with what it holds.
    void EndRun();
    /// Puts a mesh or a particle system at this point of the painting order, lit plainly and never bent. Cameras
    /// leave it out of their own pictures for the frame. Models added one after another hide each other by depth.
    void AddModel(Renderer& renderer);
    /// What is painted later over a triangle whose indices start at `firstIndex` and that reaches from `min` to
    /// `max`: a rectangle within which it need not be painted, or nothing.
    using HiddenBy = std::function<std::optional<Rect>(std::size_t firstIndex, Vec2 min, Vec2 max)>;
    /// Paints each triangle that lies on the plane of the screen only where it is not `hidden`: one hidden wholly is
    /// left out, one hidden in part is cut into the pieces about what hides it.
    void CutAway(const HiddenBy& hidden);

    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }
    std::span<const Run> runs() const { return _runs; }
    std::span<Renderer* const> models() const { return _models; }
    /// In painting order.
    std::span<const Cover> covers() const { return _covers; }
    const std::optional<Veil>& veil() const { return _veil; }
    /// How many of its first runs stand still, if the batch holds what is behind. Runs keep their places when the
    /// shapes in them are cut or left out, which their indices do not.
    std::optional<std::size_t> runsHeld() const { return _runsHeld; }

private:
    Run& RunFor(const Paint& paint, bool opaque);
    /// Keeps the first shape of the batch as its veil, if it is one.
    void FindVeil(const Paint& paint, std::span<const Vertex> corners);
    /// Leaves out the opaque rectangles painted earlier that lie wholly under this one: their triangles shrink to a
    /// point, and they are no longer covers. A plain one that lies mostly under it keeps only what shows around it.
    void HideCoveredBy(const Rect& rect, float z);
    /// Paints a cover, one plain quad, only around `hole`: a rectangle for each strip, in its place in the order.
    void SplitAround(std::size_t coverIndex, const Rect& hole);
    Run& StartRun();

    Mat4 _matrix{1};
    std::optional<Rect> _clip;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::vector<Cover> _covers;
    std::optional<Veil> _veil;
    std::optional<std::size_t> _runsHeld;
    /// Only good while the frame is being drawn, during which nothing is destroyed.
    std::vector<Renderer*> _models;
    // Kept from frame to frame only for their memory.
    std::vector<std::uint32_t> _cutIndices;
    std::vector<std::size_t> _movedTo;
};

}  // namespace glitzway::engine
