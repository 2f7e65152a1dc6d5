/*
 * Builds a GL program from a vertex and a fragment source and passes values to its uniforms. The
 * constructor compiles and links, and throws with the gathered logs when linking fails. Each
 * setter finds its uniform through `Location`, then writes to whichever program is current, so
 * `Use` has to come before `Set`.
 */
#include "engine/graphics/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace glitzway::engine::gl {
namespace {

// GLSL ES wants `#version` on the very first line, so this goes ahead of each source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

// Keeps at most 1023 characters of a log, as GL ends it with a null within the array.
std::string LogOf(GLuint name, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 1024> log{};
    read(name, log.size(), nullptr, log.data());
    return log.data();
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    std::string text = std::string(kPreamble).append(source);
    const char* start = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = LogOf(shader, glGetShaderInfoLog);
    // Only marks the shader: GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return log;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _name(glCreateProgram()) {
    std::string log = Attach(_name, GL_VERTEX_SHADER, vertexSource);
    log += Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;

    log += LogOf(_name, glGetProgramInfoLog);
    // The destructor does not run when the constructor throws, so the name is released here.
    glDeleteProgram(_name);
    std::ranges::replace(log, '\n', ' ');
    throw std::runtime_error("a shader does not compile: " + log);
}

Program::~Program() {
    glDeleteProgram(_name);
}

GLint Program::Location(const char* input) const {
    auto known = std::ranges::find(_locations, std::string_view(input),
                                   [](const auto& entry) { return std::string_view(entry.first); });
    // A name that the program does not use is kept as -1, which `glUniform` calls silently ignore.
    if (known == _locations.end()) known = _locations.insert(known, {input, glGetUniformLocation(_name, input)});
    return known->second;
}

void Program::Use() const {
    glUseProgram(_name);
}

void Program::Set(const char* input, int value) const {
    glUniform1i(Location(input), value);
}

void Program::Set(const char* input, float value) const {
    glUniform1f(Location(input), value);
}

void Program::Set(const char* input, Vec2 value) const {
    glUniform2f(Location(input), value.x, value.y);
}

void Program::Set(const char* input, Vec3 value) const {
    glUniform3f(Location(input), value.x, value.y, value.z);
}

void Program::Set(const char* input, const Mat4& value) const {
    glUniformMatrix4fv(Location(input), 1, GL_FALSE, &value[0][0]);
}

}  // namespace glitzway::engine::gl
