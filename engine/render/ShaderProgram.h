// A linked GLSL program with cached uniform locations.
#pragma once

#include "engine/render/Gl.h"
#include "engine/render/RenderResult.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Owns one GL program object. Move-only; needs a current GL context for every call.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links a vertex and a fragment shader. The error names `name`, the failing stage
    /// and carries the driver's log.
    static RenderResult<ShaderProgram> Create(std::string_view name, std::string_view vertexSource,
                                              std::string_view fragmentSource);

    void Use() const;
    GLuint Id() const { return program_; }

    /// Location of a uniform, looked up once per name; -1 when the program has no such uniform
    /// (setting it is then a no-op, as in GL).
    GLint Location(std::string_view uniform);
    /// The setters write to the program in use: call Use() first.
    void SetInt(std::string_view uniform, int value);
    void SetFloat(std::string_view uniform, float value);
    void SetVec2(std::string_view uniform, const glm::vec2& value);
    void SetVec3(std::string_view uniform, const glm::vec3& value);
    void SetVec4(std::string_view uniform, const glm::vec4& value);
    void SetMat4(std::string_view uniform, const glm::mat4& value);

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}

    GLuint program_ = 0;
    std::vector<std::pair<std::string, GLint>> locations_;
};

}  // namespace engine
