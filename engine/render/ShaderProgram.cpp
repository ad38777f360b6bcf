// Shader compilation and linking with the driver's log turned into a readable error.
#include "engine/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using GetObjectParameter = void (*)(GLuint, GLenum, GLint*);
using GetObjectLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// Shaders and programs keep their logs the same way, behind different entry points.
std::string InfoLog(GLuint object, GetObjectParameter getParameter, GetObjectLog getLog) {
    // GL counts the terminating NUL in this length, so a three-letter log reports 4. The loop
    // below strips that NUL and any trailing newlines; an object without a log gives an empty
    // string.
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) getLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

#if defined(QUEN_GL_ES)
// Shaders are written once in GLSL 3.30; for WebGL2 their `#version` line becomes GLSL ES 3.00's, with
// the precision that desktop GLSL implies.
std::string ForGlEs(std::string_view source) {
    // A `#version` directive has to come before everything else, so the old line is cut off
    // instead of being left below the new one. Three lines replace that one, so line numbers in
    // the driver's log are 2 higher than in the GLSL 3.30 source.
    if (source.starts_with("#version")) {
        const std::size_t lineEnd = source.find('\n');
        source = lineEnd == std::string_view::npos ? std::string_view{} : source.substr(lineEnd + 1);
    }
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n" + std::string(source);
}
#endif

// On success the caller owns the returned shader and must delete it; on failure it is already
// gone.
RenderResult<GLuint> Compile(GLenum stage, std::string_view source, std::string_view programName) {
#if defined(QUEN_GL_ES)
    const std::string esSource = ForGlEs(source);
    // The view now points into esSource, which therefore has to live until glShaderSource has
    // copied the text.
    source = esSource;
#endif
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a NUL.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        // The log belongs to the shader object, so it is read before the delete below.
        std::string error = std::string(programName) + ": " + stageName +
                            " shader does not compile: " + InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        return RenderResult<GLuint>::Fail(error);
    }
    return RenderResult<GLuint>::Ok(shader);
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// Leaving 0 behind means the moved-from object's destructor deletes nothing, so each program is
// deleted once. The cached locations travel with the program they were looked up in.
ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : program_(std::exchange(other.program_, 0)), locations_(std::move(other.locations_)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    // Without this test a self-move would delete the program it is meant to keep.
    if (this != &other) {
        if (program_) glDeleteProgram(program_);
        program_ = std::exchange(other.program_, 0);
        locations_ = std::move(other.locations_);
    }
    return *this;
}

RenderResult<ShaderProgram> ShaderProgram::Create(std::string_view name, std::string_view vertexSource,
                                                  std::string_view fragmentSource) {
    auto vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
    if (!vertex) return RenderResult<ShaderProgram>::Fail(vertex.Error());
    auto fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
    // The vertex shader did compile by this point and would leak if only the error were returned.
    if (!fragment) {
        glDeleteShader(vertex.Value());
        return RenderResult<ShaderProgram>::Fail(fragment.Error());
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex.Value());
    glAttachShader(program, fragment.Value());
    glLinkProgram(program);
    // Attached shaders are merely marked for deletion and disappear with the program, so deleting
    // them here serves both a good and a failed link.
    glDeleteShader(vertex.Value());
    glDeleteShader(fragment.Value());
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::string error = std::string(name) + ": program does not link: " +
                            InfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return RenderResult<ShaderProgram>::Fail(error);
    }
    return RenderResult<ShaderProgram>::Ok(ShaderProgram(program));
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// A linear search through the names seen so far. A result of -1 is stored too, so a uniform the
// program lacks is asked for only once.
GLint ShaderProgram::Location(std::string_view uniform) {
    for (const auto& [name, location] : locations_) {
        if (name == uniform) return location;
    }
    // glGetUniformLocation needs a NUL-terminated name, which the view cannot promise.
    const std::string key(uniform);
    const GLint location = glGetUniformLocation(program_, key.c_str());
    locations_.emplace_back(key, location);
    return location;
}

// Also the setter for samplers, whose value is the texture unit's index.
void ShaderProgram::SetInt(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void ShaderProgram::SetFloat(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void ShaderProgram::SetVec2(std::string_view uniform, const glm::vec2& value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::SetVec3(std::string_view uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void ShaderProgram::SetVec4(std::string_view uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

// No transpose: glm stores matrices column by column, as GL expects.
void ShaderProgram::SetMat4(std::string_view uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
