#pragma once

#include <array>
#include <optional>

#include "engine/graphics/frame_renderer.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/gl/texture_store.h"
#include "engine/graphics/quad_batch.h"

namespace glitzway::engine {
class Lighting;
class Viewpoint;
}  // namespace glitzway::engine

namespace glitzway::engine::gl {

/// Draws the runs of a batch of quads. They may be hidden by what is in the depth buffer, but never write to it.
class QuadPass {
public:
    QuadPass(TextureStore& textures, FrameStatistics& statistics);

    void Prepare(const QuadBatch& batch, const Viewpoint& viewpoint, const Lighting& lighting);
    /// Draws a run of the batch that was last prepared.
    void Draw(const QuadBatch::Run& run, bool testDepth);

private:
    TextureStore& _textures;
    FrameStatistics& _statistics;
    /// By what a run uses: nothing, pictures or glyphs. A run never uses both.
    std::array<std::optional<Program>, 3> _programs;
    VertexArray _layout;
    Buffer _vertices;
    Buffer _indices;
};

}  // namespace glitzway::engine::gl
