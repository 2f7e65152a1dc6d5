/*
 * Draws over a region of a render target, either with a material's effect, which reads what the
 * target already shows, or with a plain copy of a picture. Both hand the region to the shader as
 * fractions of the target and draw a single triangle. Programs are kept by shader, and the scratch
 * copy of the target is reused between calls.
 */
#include "engine/graphics/gl/effect_pass.h"

#include "engine/base/log.h"
#include "engine/graphics/gl/shaders.h"

namespace glitzway::engine::gl {

void EffectPass::Apply(const Material& material, const RenderTarget& target, const Rect& pixels) {
    const std::optional<Program>& program = ProgramFor(material);
    if (!program) return;

    glm::ivec2 size(target.size());
    // A shader cannot dependably sample the texture it is drawing into, so the effect reads from
    // this copy, rebuilt only when the target's size changes.
    if (!_source || !_source->Matches(size.x, size.y, false)) _source.emplace(size.x, size.y, false);
    target.CopyTo(*_source);
    target.Bind();

    program->Use();
    program->Set("regionStart", pixels.position / target.size());
    program->Set("regionSize", pixels.size / target.size());
    for (const auto& [input, value] : material.floats) program->Set(input.c_str(), value);
    int unit = 0;
    for (const auto& [input, texture] : material.textures) {
        if (!texture) continue;
        _textures.Bind(unit, *texture);
        program->Set(input.c_str(), unit++);
    }
    // Takes the first unit left after the material's own textures; empty ones are skipped without
    // using a unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _source->texture());
    program->Set("_source", unit);

    for (GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(feature);
    glBindVertexArray(_noInputs);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Draws into whichever framebuffer is bound; `target` only gives the size.
void EffectPass::Copy(const Texture& picture, const RenderTarget& target, const Rect& pixels, bool over) {
    _copy.Use();
    _copy.Set("regionStart", pixels.position / target.size());
    _copy.Set("regionSize", pixels.size / target.size());
    _textures.Bind(0, picture);
    _copy.Set("picture", 0);
    for (GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(feature);
    // Its colours are premultiplied, as the quads that painted them were.
    if (over) glEnable(GL_BLEND);
    glBindVertexArray(_noInputs);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

const std::optional<Program>& EffectPass::ProgramFor(const Material& material) {
    auto [entry, isNew] = _programs.try_emplace(material.shader);
    try {
        if (isNew) entry->second.emplace(EffectVertexShader(), EffectFragmentShader(material.shader));
    } catch (const std::runtime_error& error) {
        // The empty entry stays in the map, so a shader that fails is compiled and logged once,
        // and `Apply` then leaves the target as it was.
        LogError("Material {}: {}", material.name(), error.what());
    }
    return entry->second;
}

}  // namespace glitzway::engine::gl
