/*
 * Compiles and links shader programs, describes vertex inputs and allocates textures. One source
 * text serves both shader stages, and a failure to compile or link is thrown as an Error with the
 * driver's log. A GL context must be current for all of it.
 */
#include "Engine/Render/Gl.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Strings.h"

#include <array>

namespace YmoGames::inline Engine::Gl {

namespace {

// Serves shaders and programs alike, as the caller passes the matching pair of query functions.
// The log is cut to fit 512 characters and put on one line.
void Check(GLuint name, GLenum status, auto getStatus, auto getLog)
{
    GLint succeeded = GL_FALSE;
    getStatus(name, status, &succeeded);
    if (succeeded)
        return;
    std::array<char, 512> log{};
    getLog(name, log.size(), nullptr, log.data());
    throw Error("the graphics driver refused a shader: {}", ReplaceAll(log.data(), "\n", " "));
}

}

Program::Program(const std::string& source)
{
    Attach(GL_VERTEX_SHADER, "#define VERTEX\n" + source);
    Attach(GL_FRAGMENT_SHADER, source);
    glLinkProgram(_name);
    Check(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::Attach(GLenum stage, const std::string& source) const
{
    const GLuint shader = glCreateShader(stage);
    // The version must be the very first line of a shader, so it is put before the defines that
    // callers prepend.
    const std::array<const char*, 2> pieces{"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // It lives on for as long as the program holds it.
    glDeleteShader(shader);
    // Comes after the delete so that a throw leaves no shader waiting to be deleted; being
    // attached, its name can still be queried.
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

void SetAttribute(GLuint location, int count, GLenum type, size_t stride, size_t offset)
{
    glEnableVertexAttribArray(location);
    // The offset is passed as a pointer, and counts from the start of the buffer bound to
    // GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void AllocateTexture(GLuint texture, int width, int height)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    // Without data this only reserves the memory, and the contents are undefined until written.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects mipmaps, and without them the texture would not be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}
