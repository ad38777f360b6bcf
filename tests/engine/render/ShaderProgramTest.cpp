// ShaderProgram: readable compile and link errors, uniform lookups.
#include "GlTestContext.h"

#include "engine/render/ShaderProgram.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Checks how a shader program is built from two sources, with the GlTest fixture behind each test.
// The tests pass the shared vertex source and some fragment source to Create, then read either the
// error text or the finished program. One broken source fails at compile time and the other at
// link time, so the two error prefixes can be told apart.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
uniform mat4 transform;
void main() { gl_Position = transform * vec4(position, 1.0); }
)";

constexpr const char* kFragment = R"(#version 330 core
uniform vec4 tint;
out vec4 colour;
void main() { colour = tint; }
)";

class ShaderProgramTest : public GlTest {};

TEST_F(ShaderProgramTest, CompileErrorNamesTheProgramTheStageAndCarriesTheLog) {
    const auto broken =
        ShaderProgram::Create("owl shader", kVertex, "#version 330 core\nvoid main() { oops; }\n");
    ASSERT_FALSE(broken);
    const std::string prefix = "owl shader: fragment shader does not compile: ";
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with the prefix.
    EXPECT_EQ(broken.Error().rfind(prefix, 0), 0u) << broken.Error();
    EXPECT_GT(broken.Error().size(), prefix.size()) << "the driver's log follows";
}

TEST_F(ShaderProgramTest, LinkErrorIsReported) {
    // Each stage compiles on its own, but the fragment stage has no main.
    const auto unlinked = ShaderProgram::Create(
        "mismatch", kVertex, "#version 330 core\nout vec4 c;\nvoid helper() { c = vec4(1.0); }\n");
    ASSERT_FALSE(unlinked);
    EXPECT_EQ(unlinked.Error().rfind("mismatch: program does not link: ", 0), 0u) << unlinked.Error();
}

TEST_F(ShaderProgramTest, UniformLocationsAreFoundOnceAndMissingOnesAreMinusOne) {
    auto program = ShaderProgram::Create("plain", kVertex, kFragment);
    ASSERT_TRUE(program) << program.Error();
    ShaderProgram& shader = program.Value();
    // The glUniform calls act on the program in use, so it is bound before values are set.
    shader.Use();
    EXPECT_GE(shader.Location("tint"), 0);
    EXPECT_EQ(shader.Location("tint"), shader.Location("tint"));
    EXPECT_EQ(shader.Location("nothing"), -1);
    shader.SetVec4("tint", glm::vec4(1.0f));
    // Setting a uniform the program lacks must be harmless. GL ignores a write to location -1
    // without raising an error, which the next check confirms.
    shader.SetFloat("nothing", 1.0f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine::test
