/*
 * Compiles a vertex and a fragment stage, links them and holds the resulting program id, with 0
 * meaning none. The shader objects are needed only inside the constructor, which deletes what it
 * has made before it reports a failed stage or link. Moves hand the id over and leave 0 behind, so
 * that one object alone deletes it. Construction needs a current GL context, and so does
 * destroying an object whose id is not 0.
 */
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Render {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating null, so a log of 20 characters gives 21; a
    // length of 0 still gets a buffer of one.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log;
}

GLuint Compile(const std::string& name, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length goes along because a string_view need not end in a null.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is read before the delete.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("The " + std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader of " + name + " does not compile: " + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : _name(std::move(name)) {
    const GLuint vertex = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // No destructor runs for a constructor that throws, so the vertex shader has to go here.
        glDeleteShader(vertex);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vertex);
    glAttachShader(_id, fragment);
    glLinkProgram(_id);
    // Both are still attached, so GL only marks them and frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(_id, true);
        glDeleteProgram(_id);
        _id = 0;
        throw std::runtime_error("The program " + _name + " does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    if (_id != 0) {
        glDeleteProgram(_id);
    }
}

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept
    : _name(std::move(other._name))
    , _id(std::exchange(other._id, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        // The program held so far is deleted first, or its id would be lost.
        if (_id != 0) {
            glDeleteProgram(_id);
        }
        _name = std::move(other._name);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_id, name);
}

} // namespace Render
