#pragma once

#include <map>
#include <string>
#include <string_view>

#include "backends/gl/gl_object.h"

/// The features that a variant of a shader is compiled with. Each is a macro of the same name in capitals.
namespace Feature {
inline constexpr unsigned textured = 1, cutout = 2, blended = 4, lit = 8, shadowed = 16, softShadows = 32;
inline constexpr unsigned lamps = 64, skinned = 128;
}  // namespace Feature

struct ShaderSource {
    std::string_view vertex, fragment;
    std::string_view shared;  // goes ahead of both
    std::string_view vertexHelpers;
};

/// One compiled variant. Its `picture` is on texture unit 0, its `shadowMap` on `shadowUnit`, its block on binding 0.
class Program {
public:
    static constexpr int shadowUnit = 1;

    Program(const ShaderSource& source, unsigned features);
    Program(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

private:
    void Attach(GLenum stage, const std::string& text);

    GLuint name = glCreateProgram();
};

/// The variants of one shader, each compiled when it is first needed.
class Shader {
public:
    explicit Shader(const ShaderSource& source) : source(source) {}

    const Program& Use(unsigned features = 0) {
        const Program& program = variants.try_emplace(features, source, features).first->second;
        program.Use();
        return program;
    }

private:
    ShaderSource source;
    std::map<unsigned, Program> variants;
};
