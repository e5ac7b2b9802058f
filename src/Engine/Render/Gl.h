#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace YmoGames::inline Engine::Gl {

// Owns one name of a kind of GL object.
template<auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

    friend void swap(Name& a, Name& b) noexcept { std::swap(a._name, b._name); }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

// A linked pair of shaders. Both stages are in one text, told apart by "#ifdef VERTEX".
class Program {
public:
    explicit Program(const std::string& source);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint operator[](const char* uniform) const { return glGetUniformLocation(_name, uniform); }

private:
    void Attach(GLenum stage, const std::string& source) const;

    GLuint _name = glCreateProgram();
};

// Points a shader input at the bound buffer. Bytes are read as fractions of 255.
void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset);

void Upload(GLenum target, GLuint buffer, const auto& items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

// Makes the texture that size, smoothly filtered, and leaves it bound.
void AllocateTexture(GLuint texture, int width, int height);

}
