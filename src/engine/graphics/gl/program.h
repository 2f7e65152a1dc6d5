#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/gl/handles.h"

namespace glitzway::engine::gl {

/// A linked pair of shaders. Inputs are set on the program in use; one that the shaders lack is ignored.
class Program {
public:
    /// The sources go without their version line. Throws the compiler's complaint.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;
    void Set(const char* input, int value) const;
    void Set(const char* input, float value) const;
    void Set(const char* input, Vec2 value) const;
    void Set(const char* input, Vec3 value) const;
    /// Without its alpha.
    void Set(const char* input, Color value) const { Set(input, Vec3(value.ToVec4())); }
    void Set(const char* input, const Mat4& value) const;

private:
    /// Asked of the driver once for each name, which a driver may answer slowly.
    GLint Location(const char* input) const;

    GLuint _name;
    mutable std::vector<std::pair<std::string, GLint>> _locations;
};

}  // namespace glitzway::engine::gl
