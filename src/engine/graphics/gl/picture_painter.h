#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/gl/effect_pass.h"
#include "engine/graphics/gl/mesh_pass.h"
#include "engine/graphics/gl/quad_pass.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/surface.h"

namespace glitzway::engine::gl {

/// Puts pictures together from the passes: it decides what a camera or the overlay shows, and in which order.
class PicturePainter {
public:
    /// Has every surface fill its batch. It comes first, since it settles which models the cameras leave out. Given
    /// the size of the screen, it also finds the last overlay shape that covers the whole screen opaquely: neither
    /// the cameras that draw on the screen nor what the overlays paint before that shape are then drawn.
    void BeginFrame(std::optional<Vec2> screen = std::nullopt);
    /// Whatever the cameras would draw on the screen is hidden this frame.
    bool screenCovered() const { return _cover.sheet != nullptr; }
    /// When all the overlays follow `over` it on `target`, the rows that their opaque bands hide across the whole
    /// screen are not painted.
    void PaintCamera(const Camera& camera, const RenderTarget& target, bool overlaysOver = false);
    /// Shows the picture that a still camera took when it first stood still, taking it now if it has none. A camera
    /// that moves is painted as it is, and takes its picture again once it stands. When the overlays come `next`, a
    /// veil that they first paint over the whole screen is taken into that picture, and the picture is taken again
    /// when the veil changes. When all the overlays are painted `over` it on `target`, what the largest of their
    /// opaque rectangles hides is not copied.
    void PaintStill(const Camera& camera, const RenderTarget& target, bool overlaysNext, bool overlaysOver = false);
    /// Where in the frame an overlay's shape is painted: into the kept picture, before the layer is laid over the
    /// screen, into the layer, or after it. Without a plan, every shape is painted before.
    enum class Part : std::uint8_t { Kept, Before, Layer, After };
    /// Paints the overlays' shapes of that part, in painting order.
    void PaintOverlays(const RenderTarget& screen, Part part = Part::Before);

    /// How the frame uses the pictures of the overlays' steady parts. The kept picture holds the shapes from the
    /// first that they paint up to the first that changed, over their ground. The layer holds steady shapes after
    /// those, over nothing, with how much they cover each pixel: it shows over whatever moves beneath them. What
    /// changes among them is painted before it where nothing in the layer lies under it, and after it where it lies
    /// over nothing in the layer that it should be under. Each picture is taken once its shapes have stayed the same
    /// for a few frames, and only while they would cost more than it costs to show it; it is taken again when any of
    /// them changes.
    struct Keeping {
        enum class Use { None, Show, Take };
        Use use = Use::None;
        /// Shapes of the overlays that the kept picture holds.
        std::size_t shapes = 0;
        Use layer = Use::None;
    };
    /// Compares the overlays with the last frame's. Their ground is the shape that covers the screen, or else a
    /// `still` camera that alone fills it; with neither, what lies under them may move, and only a layer is kept.
    /// Nothing is kept unless `allowed`. While the `world keeps moving` beneath them, no layer is begun: in a run its
    /// overlays change every few frames, and a picture taken for a moment would spend memory where the game spends
    /// the most.
    Keeping PlanKept(const Camera* still, bool allowed = true, bool worldKeepsMoving = false);
    /// Where the kept picture is taken.
    const RenderTarget& KeptTarget();
    /// Copies the kept picture onto the screen.
    void ShowKept(const RenderTarget& screen);
    /// Paints the layer's shapes into its picture.
    void TakeLayer();
    /// Lays the layer's picture over the screen where its shapes paint.
    void ShowLayer(const RenderTarget& screen);

    const RenderTarget& TargetOf(const RenderTexture& texture) { return _textures.TargetOf(texture); }
    FrameStatistics statistics() const { return _statistics; }

private:
    struct Sheet {
        Surface::Placement placement;
        QuadBatch batch;
    };

    struct FlatRenderer {
        int order;
        float depth;
        const Renderer* renderer;
    };

    void BeginPicture(const RenderTarget& target, const Rect& pixels);
    void Clip(const std::optional<Rect>& pixels) const;
    void PaintWorld(const Camera& camera, const Viewpoint& viewpoint);
    void PaintSkyOf(const Camera& camera);
    /// Paints the meshes of `_renderers` that are solid, and readies the rest. Over a sheet, `clearUnder` first
    /// clears the depth within `clip` where they may paint.
    void PaintSolid(const Viewpoint& viewpoint, const Lighting& lighting,
                    std::optional<std::optional<Rect>> clearUnder = std::nullopt);
    void ClearDepthUnder(const Viewpoint& viewpoint, const std::optional<Rect>& clip);
    void PaintSeeThrough(const Viewpoint& viewpoint, const Lighting& lighting);
    void PaintFlat(std::span<const FlatRenderer> renderers, const Viewpoint& viewpoint, const Lighting& lighting);
    void PaintSheets(const Camera* camera, bool inWorld, const Viewpoint& viewpoint, const Lighting& lighting);

    /// Where the overlays start to show: a sheet, and the first index of its shape that covers the screen.
    struct Cover {
        const Sheet* sheet = nullptr;
        std::size_t firstIndex = 0;
    };

    void FindCover(Vec2 screen);

    /// An overlay's veil over the whole screen, which nothing painted before: in a still picture beneath it, it
    /// need not be painted again.
    struct Veil {
        const Sheet* sheet = nullptr;
        QuadBatch::Veil veil;
        /// Taken into this frame's still picture.
        bool taken = false;
    };

    void FindVeil(Vec2 screen);
    void PaintVeil(const RenderTarget& target);
    /// Finds the largest opaque rectangle that the overlays paint over the screen, in the whole pixels that it fills,
    /// and the rows between the opaque bands that they paint across its top and its bottom.
    void FindHole();
    /// How much of the screen a hole covers, when it is large enough to leave out of a copy.
    float ShareOf(const Rect& hole) const;
    /// Leaves out the overlays' triangles that an opaque rectangle painted after them hides wholly.
    void HideCovered();
    void CopyStill(const Texture& picture, const RenderTarget& target);

    /// Where a camera stands and how its world curves: what a still world's picture depends on beside the world.
    struct Standpoint {
        Mat4 worldToClip{0};
        Vec3 bend{0};
        static Standpoint Of(const Camera& camera);
        bool operator==(const Standpoint&) const = default;
    };

    /// What the overlays are painted over, when it is the same from one frame to the next.
    struct Ground {
        const Sheet* cover = nullptr;
        std::size_t coverIndex = 0;
        std::uint64_t stillCamera = 0;
        Standpoint standpoint;
        bool operator==(const Ground&) const = default;
    };
    /// What one draw call of the overlays paints, its "shape", as painted: to tell whether it changed from one frame
    /// to the next.
    struct ShapePrint {
        const Sheet* sheet = nullptr;
        int order = 0;
        std::optional<Rect> clip;
        bool opaque = false;
        /// Held, so that no texture made later can share it and pass for the one printed.
        std::shared_ptr<int> picturesKey, glyphsKey;
        int picturesRevision = 0, glyphsRevision = 0;
        std::size_t firstVertex = 0, vertexCount = 0;
        /// Painted over the screen, or more when it reaches beyond it.
        float screens = 0;
        /// The whole pixels of the screen that it may paint, and the largest rectangle of them that it paints opaquely.
        Rect pixels, hides;
        /// It paints models that are alive, or a camera's picture: it changes whatever its print says.
        bool moving = false;
        /// Its models paint, where its print cannot say.
        bool models = false;
    };
    struct Prints {
        std::vector<ShapePrint> shapes;
        /// Of every shape in turn, as the batch's indices lead to them.
        std::vector<QuadBatch::Vertex> vertices;
        /// The shapes before this one stand still, whatever their prints say: a sheet holds what is behind it.
        std::size_t held = 0;
        void Clear();
    };
    /// Takes the prints of the overlays' runs as `PaintSheets` paints them.
    void PrintOverlays(Prints& prints);
    bool Same(const Prints& a, std::size_t aShape, const Prints& b, std::size_t bShape) const;
    /// Whether a shape is as it was, or held as it was.
    bool Steady(const Prints& before, const Prints& now, std::size_t shape) const;
    /// Whether the shape of `now` that lies `fromEnd` shapes before the end is as the one of `before` there: counted
    /// from the end, a shape that comes or goes earlier in the painting order leaves the later ones as they were.
    bool SameFromEnd(const Prints& before, const Prints& now, std::size_t fromEnd) const;
    /// Plans the kept picture over `ground`, if there is one, from this frame's prints and the last's.
    Keeping PlanPrefix(const std::optional<Ground>& ground, const Camera* still);
    /// Plans the layer from the settled shapes after the kept ones.
    void PlanLayer(Keeping& keeping, bool worldKeepsMoving);
    /// Puts the shapes from the `first` into the layer where `wanted` and the painting order allow, and the rest before
    /// or after it, into `parts`; returns how many screens of pixels the layer spares, or nothing when a `needed`
    /// shape could not go into it. Its rectangles go to `rects`.
    std::optional<float> Partition(std::size_t first, const std::function<bool(std::size_t)>& wanted, bool needed,
                                   std::vector<Part>& parts, std::vector<Rect>& rects);
    /// Whether what a shape of this frame paints may reach into `rect`.
    bool Reaches(std::size_t shape, const Rect& rect) const;
    Part PartOf(std::size_t shape) const { return shape < _parts.size() ? _parts[shape] : Part::Before; }
    /// A picture to take of a screen or its part of that size, to be shown texel on pixel. A layer's needs no `depth`:
    /// the steady shapes in it paint no models.
    std::shared_ptr<RenderTexture> PictureOf(Vec2 size, bool depth = true);
    bool Idle(std::span<Renderer* const> models);

    FrameStatistics _statistics;
    Cover _cover;
    Veil _veil;
    /// What the overlays hide wherever they are painted after the cameras, as it is when they are painted whole.
    Rect _hole;
    /// What the shapes painted over the kept picture hide of it, if enough to leave out of its copy.
    Rect _keptHole;
    Rect _betweenBands;
    /// Of `_pixels`, what may be painted.
    Rect _open;
    TextureStore _textures;
    MeshPass _meshPass{_statistics};
    /// Sheets have their own, since the models within them draw quads in between.
    QuadPass _sheetPass{_textures, _statistics};
    QuadPass _quadPass{_textures, _statistics};
    EffectPass _effectPass{_textures};

    /// The pictures of still cameras, by the camera; one not shown in a frame is let go.
    struct Still {
        Lifetime camera;
        std::shared_ptr<RenderTexture> picture;
        /// The colour of the veil in the picture.
        std::optional<Pixel> veil;
        /// As it was in the last frame.
        Standpoint standpoint;
        /// The picture shows the world from there.
        bool taken = false;
        bool shown = true;
    };
    std::vector<Still> _stills;

    /// The picture of the overlays' steady part, and the prints of what it holds.
    struct Kept {
        std::shared_ptr<RenderTexture> picture;
        std::optional<Ground> ground;
        Prints prints;
    };
    Kept _kept;
    /// The picture of a run of the overlays' steady shapes, the prints of what it holds, and the rectangles, apart
    /// from each other, in which those shapes paint.
    struct Layer {
        std::shared_ptr<RenderTexture> picture;
        Prints prints;
        std::vector<Rect> rects;
        /// Where each shape that it holds lies, counted from the last of the overlays.
        std::vector<std::size_t> fromEnd;
        float spared = 0;
    };
    Layer _layer;
    /// For how many frames in a row a shape must stay the same to go into a layer: what changes every few frames
    /// never does.
    static constexpr std::size_t kFramesLayered = 3;
    /// For the last frames, which of the overlays' shapes, counted from the end, were as in the frame before. The last
    /// is this frame's.
    std::array<std::vector<bool>, kFramesLayered> _sameFromEnd;
    std::vector<bool> _settledFromEnd;
    Prints _now, _last;
    std::optional<Ground> _lastGround;
    /// For the last few frames, how many of the overlays' first shapes were as in the frame before.
    std::array<std::size_t, 2> _unchanged{};
    /// Of each of the overlays' shapes this frame, counted from the first that they paint, and the part painted now.
    std::vector<Part> _parts;
    Part _painting = Part::Before;
    /// A plan of the layer tried and not taken, and the layer's shapes that hold.
    std::vector<Part> _tried;
    std::vector<Rect> _triedRects;
    std::vector<bool> _marks;
    Vec2 _screen{1};
    std::optional<Viewpoint> _overlayView;
    MeshQueue _idleCheck;

    // Kept from frame to frame only for their memory.
    std::vector<Sheet> _sheets;
    std::vector<const Sheet*> _sheetsInOrder;
    std::vector<const Renderer*> _onSheets;
    std::vector<const Renderer*> _renderers;
    std::vector<FlatRenderer> _flat;
    /// An opaque rectangle of the overlays, as `HideCovered` looks for what it hides: where it lies in the sheets'
    /// painting order.
    struct LaterCover {
        Rect rect;
        std::size_t sheet = 0, firstIndex = 0;
    };
    std::vector<LaterCover> _laterCovers;
    MeshQueue _meshes;
    QuadBatch _quads;
    Rect _pixels;
    /// Of the target being drawn into, in its framebuffer.
    glm::ivec2 _origin{0};
    /// `_pixels` are the whole of the framebuffer, which a clear then fills at a fraction of what a quad costs.
    bool _wholeFramebuffer = false;
};

}  // namespace glitzway::engine::gl
