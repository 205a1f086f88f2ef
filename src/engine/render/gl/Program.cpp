/*
 * Compiles, links and caches shader variants, and sets their uniforms. Use() looks a variant up by
 * its source and defines, links it if it has no GL name, stamps it with the current round and
 * makes it current. StartCountingUse() opens a new round, and ReleaseUnused() deletes the programs
 * whose stamp is from an earlier one.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include "engine/core/Error.h"
#include "engine/core/Globals.h"
#include "engine/core/Text.h"

namespace Velmora::Engine {
namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& body) {
    // GLSL wants the version line before all else, so it is put here and not in the sources.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n#define VARYING {}\n{}",
                                         stage == GL_VERTEX_SHADER ? "out" : "in", body);
    const char* const characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw Error("a shader does not compile: {}", log);
    }
    glAttachShader(program, shader);
    // GL only marks the shader for deletion while it is attached, so it lives as long as the
    // program needs it.
    glDeleteShader(shader);
}

GLuint Link(const ShaderSource& source, const std::string& defines) {
    std::string head;
    for (const std::string_view name : Split(defines, ' ')) head += fmt::format("#define {}\n", name);
    head += source.shared;
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, head + source.vertex);
    AttachStage(program, GL_FRAGMENT_SHADER, head + source.fragment);
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[1024] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw Error("a shader does not link: {}", log);
    }
    return program;
}

using Programs = std::map<std::pair<const ShaderSource*, std::string>, Program>;

struct Uses {
    int round = 1;
};

}  // namespace

Program& Program::Use(const ShaderSource& source, const std::string& defines) {
    // The key holds the address of the source, not its text, so a copy of a source counts as
    // another shader. Map entries stay where they are, so the reference returned remains good as
    // variants are added.
    Program& program = Global<Programs>()[{&source, defines}];
    if (!program._name) program._name = Link(source, defines);
    program._usedIn = Global<Uses>().round;
    glUseProgram(program._name);
    return program;
}

void Program::StartCountingUse() {
    ++Global<Uses>().round;
}

void Program::ReleaseUnused() {
    const int round = Global<Uses>().round;
    for (auto& [key, program] : Global<Programs>()) {
        if (!program._name || program._usedIn == round) continue;
        glDeleteProgram(program._name);
        // The entry itself stays, and a name of zero makes Use() link it again.
        program._name = 0;
        // Linking again may place the uniforms elsewhere.
        program._locations.clear();
    }
}

int Program::Location(std::string_view name) {
    if (const auto found = _locations.find(name); found != _locations.end()) return found->second;
    const std::string key(name);
    // A uniform that is missing gives -1, which is remembered too; GL ignores a value set there.
    return _locations[key] = glGetUniformLocation(_name, key.c_str());
}

// The value goes to whichever program is current, while the location is this one's, so this must
// be the one last passed to glUseProgram.
void Program::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) {
    glUniform2fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec3 value) {
    glUniform3fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, std::span<const Vec4> values) {
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace Velmora::Engine
