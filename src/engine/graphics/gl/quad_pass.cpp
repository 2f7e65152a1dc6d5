/*
 * Draws a batch of quads in two stages, one upload for the whole batch and then one draw call for
 * each run. The constructor builds the three programs and the vertex layout that both stages
 * share. Prepare fills the buffers and gives every program the view, so that Draw has only to
 * choose a program, bind textures and set the blend and depth state.
 */
#include "engine/graphics/gl/quad_pass.h"

#include <cstddef>

#include "engine/graphics/gl/shaders.h"

namespace glitzway::engine::gl {
namespace {

constexpr int kPictureUnit = 0;
constexpr int kGlyphUnit = 1;

// Plain quads get 0, pictures 1 and glyphs 0 + 2 * 1 = 2; both together would give 3, past the end
// of `_programs`.
int ProgramIndex(bool pictures, bool glyphs) {
    return int(pictures) + 2 * int(glyphs);
}

}  // namespace

QuadPass::QuadPass(TextureStore& textures, FrameStatistics& statistics) : _textures(textures), _statistics(statistics) {
    for (auto [pictures, glyphs] : {std::pair(false, false), {true, false}, {false, true}}) {
        const Program& program =
            _programs[ProgramIndex(pictures, glyphs)].emplace(QuadVertexShader(), QuadFragmentShader(pictures, glyphs));
        program.Use();
        program.Set("pictures", kPictureUnit);
        program.Set("glyphs", kGlyphUnit);
    }

    using Vertex = QuadBatch::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, position));
    SetAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    SetAttribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, outlineColor));
    SetAttribute<Vertex>(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, style));
}

void QuadPass::Prepare(const QuadBatch& batch, const Viewpoint& viewpoint, const Lighting& lighting) {
    if (batch.indices().empty()) return;
    // The vertex array remembers which index buffer is bound, so it is bound before the upload,
    // and Draw gets the indices back by binding it alone.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, batch.vertices(), GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, batch.indices(), GL_STREAM_DRAW);
    for (const auto& program : _programs) {
        program->Use();
        SetViewInputs(*program, viewpoint, lighting);
    }
}

void QuadPass::Draw(const QuadBatch::Run& run, bool testDepth) {
    if (run.indexCount == 0) return;
    if (run.pictures) _textures.Bind(kPictureUnit, *run.pictures);
    if (run.glyphs) _textures.Bind(kGlyphUnit, *run.glyphs);
    _programs[ProgramIndex(run.pictures, run.glyphs)]->Use();
    (run.opaque ? glDisable : glEnable)(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    (testDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    glBindVertexArray(_layout);
    // The offset is in bytes: a run that starts at index 6 begins at 6 * 4 = 24.
    glDrawElements(GL_TRIANGLES, GLsizei(run.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    _statistics.triangles += int(run.indexCount / 3);
    ++_statistics.drawCalls;
}

}  // namespace glitzway::engine::gl
