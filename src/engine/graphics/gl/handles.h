#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace glitzway::engine::gl {

/// Owns one OpenGL object of a kind that is made and freed by a pair of functions.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds a buffer and replaces what it holds.
void Upload(GLenum target, const Buffer& buffer, const auto& values, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(values.size() * sizeof(values[0])), values.data(), usage);
}

/// Feeds a shader input from a field of the records in the bound buffer. Bytes arrive as fractions.
template <class Record>
void SetAttribute(GLuint location, int parts, GLenum type, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, sizeof(Record),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace glitzway::engine::gl
