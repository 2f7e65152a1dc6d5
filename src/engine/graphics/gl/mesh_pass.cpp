/*
 * Draws queued meshes with instancing, one draw call per queue entry. Prepare uploads the
 * instances of both halves and sets the view and light inputs, so it must run before DrawSolid and
 * DrawSeeThrough, with the same queue. Each mesh's buffers are made the first time it is drawn and
 * reused until its revision changes.
 */
#include "engine/graphics/gl/mesh_pass.h"

#include <cstddef>

#include "engine/graphics/gl/shaders.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/mesh.h"

namespace glitzway::engine::gl {
namespace {

using Instance = MeshQueue::Instance;

/// OpenGL ES 3.0 cannot start a draw at a later instance, so the inputs are moved there instead.
void PointAtInstance(std::size_t index) {
    // With a first instance of 5, instance 0 of the draw reads the record 5 * sizeof(Instance)
    // bytes in.
    std::size_t start = index * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row) SetAttribute<Instance>(3 + row, 4, GL_FLOAT, start + row * sizeof(Vec4), 1);
    SetAttribute<Instance>(6, 4, GL_FLOAT, start + offsetof(Instance, tint), 1);
    SetAttribute<Instance>(7, 4, GL_UNSIGNED_BYTE, start + offsetof(Instance, emission), 1);
    SetAttribute<Instance>(8, 4, GL_UNSIGNED_BYTE, start + offsetof(Instance, switches), 1);
}

}  // namespace

MeshPass::Buffers::Buffers(const MeshData& mesh) {
    // Bound first, since the vertex array records the index buffer and the attribute pointers set
    // below.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    SetAttribute<MeshVertex>(0, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(1, 4, GL_BYTE, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
}

MeshPass::MeshPass(FrameStatistics& statistics)
    : _statistics(statistics), _program(MeshVertexShader(), MeshFragmentShader()) {}

void MeshPass::Prepare(const MeshQueue& queue, const Viewpoint& viewpoint, const Lighting& lighting) {
    Upload(GL_ARRAY_BUFFER, _instances, queue.instances(), GL_STREAM_DRAW);
    _program.Use();
    SetViewInputs(_program, viewpoint, lighting);
    _program.Set("towardsSun", Normalized(lighting.towardsSun));
    _program.Set("sun", lighting.sun);
    _program.Set("skyLight", lighting.skyLight);
    _program.Set("groundLight", lighting.groundLight);
    _program.Set("rim", lighting.rim);
    _program.Set("fog", lighting.fog);
}

void MeshPass::DrawSolid(const MeshQueue& queue) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Draw(queue.solid());
}

void MeshPass::DrawSeeThrough(const MeshQueue& queue) {
    glEnable(GL_BLEND);
    // Solid depth still hides these meshes, but they do not hide one another.
    glDepthMask(GL_FALSE);
    Draw(queue.seeThrough());
}

void MeshPass::Draw(std::span<const MeshQueue::Draw> draws) {
    // Other passes may have switched programs since Prepare.
    _program.Use();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    for (const MeshQueue::Draw& draw : draws) {
        const MeshData& mesh = draw.mesh->data();
        glBindVertexArray(_meshes.Get(draw.mesh->gpuKey(), mesh).layout);
        // Attribute pointers take the buffer bound when they are set, and making a mesh's copy
        // leaves its vertices bound.
        glBindBuffer(GL_ARRAY_BUFFER, _instances);
        PointAtInstance(draw.firstInstance);
        // Mirroring reverses the winding, and culling would otherwise drop the outer faces.
        glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        // Indices are 16 bits wide, so a mesh can address at most 65536 vertices.
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_SHORT, nullptr,
                                GLsizei(draw.instanceCount));
        _statistics.triangles += mesh.triangleCount() * int(draw.instanceCount);
        ++_statistics.drawCalls;
    }
}

}  // namespace glitzway::engine::gl
