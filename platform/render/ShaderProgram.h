#pragma once

#include <string>
#include <string_view>

namespace Render {

// One linked GLSL 330 core program of a vertex and a fragment stage. A stage that does not compile
// or a program that does not link throws std::runtime_error with the driver's log and the program's
// name: the shaders are ours, so that is a broken build, not a recoverable state.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    unsigned id() const { return _id; }
    // The uniform's location, -1 when the program has none of that name.
    int Uniform(const char* name) const;
    // Forgets the program without deleting it (its context is gone).
    void Abandon() { _id = 0; }

private:
    std::string _name;
    unsigned _id = 0;
};

} // namespace Render
