/*
 * Builds one variant of a shader from its source and a set of feature bits. The constructor puts
 * the preamble and shared text ahead of each stage, compiles both through Attach, links them and
 * sets the shadow sampler. A failure in any of these steps ends in a DisplayError.
 */
#include "backends/gl/program.h"

#include <fmt/format.h>

#include "platform/window/window.h"

namespace {

std::string Preamble(unsigned features) {
    std::string text = "#version 300 es\nprecision highp float;\n";
    // The order follows the bits in `Feature`: 9 turns on TEXTURED and LIT. Macros that are off
    // are still defined, as 0, because GLSL ES does not accept undefined names in `#if`.
    for (const char* macro : {"TEXTURED", "CUTOUT", "BLENDED", "LIT", "SHADOWED", "SOFT_SHADOWS", "LAMPS", "SKINNED"}) {
        text += fmt::format("#define {} {}\n", macro, features & 1);
        features >>= 1;
    }
    return text;
}

[[noreturn]] void Refuse(GLuint name, decltype(glGetShaderInfoLog) getLog) {
    char log[512] = "";
    getLog(name, sizeof log, nullptr, log);
    const std::string_view reason = log;
    throw DisplayError(fmt::format("OpenGL ES 3.0 refused a shader ({}).", reason.substr(0, reason.find('\n'))));
}

}  // namespace

Program::Program(const ShaderSource& source, unsigned features) {
    const std::string preamble = Preamble(features).append(source.shared);
    Attach(GL_VERTEX_SHADER, std::string(preamble).append(source.vertexHelpers).append(source.vertex));
    Attach(GL_FRAGMENT_SHADER, std::string(preamble).append(source.fragment));

    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) Refuse(name, glGetProgramInfoLog);

    // Uniforms are set on the program in use. Variants without a shadow map get location -1, which
    // OpenGL ignores.
    Use();
    glUniform1i(Uniform("shadowMap"), shadowUnit);
}

void Program::Attach(GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* lines = text.c_str();
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    glDeleteShader(shader);  // it lives on with the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Refuse(shader, glGetShaderInfoLog);
}
