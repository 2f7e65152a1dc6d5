#pragma once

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
    /// Has every surface fill its batch. It comes first, since it settles which models the cameras leave out.
    void BeginFrame();
    void PaintCamera(const Camera& camera, const RenderTarget& target);
    void PaintOverlays(const RenderTarget& screen);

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
    /// Paints the meshes of `_renderers` that are solid, and readies the rest.
    void PaintSolid(const Viewpoint& viewpoint, const Lighting& lighting);
    void PaintSeeThrough(const Viewpoint& viewpoint, const Lighting& lighting);
    void PaintFlat(std::span<const FlatRenderer> renderers, const Viewpoint& viewpoint, const Lighting& lighting);
    void PaintSheets(const Camera* camera, bool inWorld, const Viewpoint& viewpoint, const Lighting& lighting);

    FrameStatistics _statistics;
    TextureStore _textures;
    MeshPass _meshPass{_statistics};
    /// Sheets have their own, since the models within them draw quads in between.
    QuadPass _sheetPass{_textures, _statistics};
    QuadPass _quadPass{_textures, _statistics};
    EffectPass _effectPass{_textures};

    // Kept from frame to frame only for their memory.
    std::vector<Sheet> _sheets;
    std::vector<const Sheet*> _sheetsInOrder;
    std::vector<const Renderer*> _onSheets;
    std::vector<const Renderer*> _renderers;
    std::vector<FlatRenderer> _flat;
    MeshQueue _meshes;
    QuadBatch _quads;
    Rect _pixels;
    /// Of the target being drawn into, in its framebuffer.
    glm::ivec2 _origin{0};
};

}  // namespace glitzway::engine::gl
