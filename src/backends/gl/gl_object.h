#pragma once

#include <GLES3/gl3.h>

/// Owns one OpenGL name.
template <auto generate, auto release>
class GlObject {
public:
    GlObject() { generate(1, &name); }
    GlObject(const GlObject&) = delete;
    ~GlObject() { release(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds `buffer` and replaces its contents with those of a vector or span.
template <class List>
void Fill(GLenum target, GLuint buffer, const List& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof(list[0])), list.data(), usage);
}

/// Feeds an attribute from the bound array buffer. Bytes arrive as fractions of 255.
inline void PointAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, GLintptr offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

/// Sets how the bound texture is read.
inline void SetSampling(GLint minFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }
