#pragma once

#include "engine/graphics/frame_renderer.h"
#include "engine/graphics/gl/gpu_cache.h"
#include "engine/graphics/gl/program.h"
#include "engine/graphics/mesh_queue.h"

namespace glitzway::engine {
class Lighting;
struct MeshData;
}  // namespace glitzway::engine

namespace glitzway::engine::gl {

/// Draws a sorted queue of meshes, in two halves so that the sky and shadows can go between.
class MeshPass {
public:
    explicit MeshPass(FrameStatistics& statistics);

    void Prepare(const MeshQueue& queue, const Viewpoint& viewpoint, const Lighting& lighting);
    void DrawSolid(const MeshQueue& queue);
    void DrawSeeThrough(const MeshQueue& queue);
    void Sweep() { _meshes.Sweep(); }

private:
    struct Buffers {
        explicit Buffers(const MeshData& mesh);
        VertexArray layout;
        Buffer vertices;
        Buffer indices;
    };

    void Draw(std::span<const MeshQueue::Draw> draws);

    FrameStatistics& _statistics;
    Program _program;
    Buffer _instances;
    GpuCache<Buffers> _meshes;
};

}  // namespace glitzway::engine::gl
