/*
 * Compiles a material's fragment shader against one fixed vertex shader and feeds it the
 * material's properties. The constructor puts the source together, links it and lists the active
 * uniforms. When drawing, Use has to come before SetProperties, which writes to whichever program
 * is current.
 */
#include "engine/render/program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/base/problems.h"
#include "engine/render/texture_store.h"

namespace lanefall::inline engine {
namespace {

// Positions come in pixels from the bottom left: on a screen of 800 by 600, (400, 300) lands at
// (0, 0), the middle, and (0, 0) at (-1, -1).
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
  uv = vertexUv;
  color = vertexColor;
  gl_Position = vec4(vertexPosition / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;
out vec4 result;
uniform sampler2D _MainTex;
)";

std::string FragmentSource(const Shader& shader, const Program::Keywords& keywords) {
  // The version line has to come first, so the macros follow the head.
  std::string source = kFragmentHead;
  for (const std::string& keyword : keywords) source += fmt::format("#define {} 1\n", keyword);
  // So that errors count the lines of the shader's own file.
  return source + "#line 1\n" + shader.source;
}

// Answers what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached, and goes with the program.
  glDeleteShader(shader);
  return log;
}

void SetVector(GLint location, const Material& material, const std::string& name) {
  const auto found = material.Properties().find(name);
  // A vec4 may stand for a colour or a rectangle, so the stored type decides. What is not set goes
  // out as white.
  if (found != material.Properties().end() && std::holds_alternative<Rect>(found->second)) {
    const Rect rect = material.GetRect(name);
    glUniform4f(location, rect.min.x, rect.min.y, rect.max.x, rect.max.y);
  } else {
    const Color color = material.GetColor(name);
    glUniform4f(location, color.r, color.g, color.b, color.a);
  }
}

}  // namespace

Program::Program(Shader shader, Keywords keywords)
    : shader_(std::move(shader)), keywords_(std::move(keywords)), id_(glCreateProgram()) {
  std::string log = Attach(id_, GL_VERTEX_SHADER, kVertexSource);
  log += Attach(id_, GL_FRAGMENT_SHADER, FragmentSource(shader_, keywords_).c_str());
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) {
    FindUniforms();
    return;
  }
  ReportProblem("broken shader", fmt::format("{}: {}", shader_.name, log.substr(0, log.find('\n'))));
  glDeleteProgram(id_);
  // Makes Usable answer false; the glDeleteProgram in the destructor ignores 0.
  id_ = 0;
}

Program::~Program() { glDeleteProgram(id_); }

bool Program::IsFor(const Material& material) const {
  // The material must have a shader of its own, as null is not checked. Sources are not compared:
  // the name stands for them.
  return material.GetShader()->name == shader_.name && material.Keywords() == keywords_;
}

void Program::Use(Vec2 screenSize) const {
  glUseProgram(id_);
  glUniform2f(screenSizeLocation_, screenSize.x, screenSize.y);
}

void Program::SetProperties(const Material& material, TextureStore& textures) const {
  // `_MainTex` is passed over below, as a sampler starts out at 0, the unit of the mesh's texture.
  // Others take units 1, 2 and so on.
  int unit = 0;
  for (const auto& [name, location, type] : uniforms_) {
    if (type == GL_FLOAT) {
      glUniform1f(location, material.GetFloat(name));
    } else if (type == GL_FLOAT_VEC4) {
      SetVector(location, material, name);
    } else if (type == GL_SAMPLER_2D && name != Material::kMainTexture) {
      textures.Bind(material.GetTexture(name), ++unit);
      glUniform1i(location, unit);
    }
  }
}

// Uniforms that the linked program does not use are not listed, so SetProperties spends nothing on
// them.
void Program::FindUniforms() {
  screenSizeLocation_ = glGetUniformLocation(id_, "screenSize");
  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, i, sizeof name, nullptr, &size, &type, name);
    uniforms_.push_back({name, glGetUniformLocation(id_, name), type});
  }
}

}  // namespace lanefall::inline engine
