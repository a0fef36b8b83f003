#include "platform/gl/GlShader.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {
GLuint compile(const std::string& name, GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(size_t(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        engine::Log::error(engine::Log::cat("shader ", name,
                                            (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
                                            " did not compile: ", log.data()));
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlShader::~GlShader() {
    if (program_) glDeleteProgram(program_);
}

bool GlShader::build(const std::string& name, const char* vs, const char* fs) {
    GLuint v = compile(name, GL_VERTEX_SHADER, vs);
    GLuint f = compile(name, GL_FRAGMENT_SHADER, fs);
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {0};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        engine::Log::error(engine::Log::cat("shader ", name, " did not link: ", log));
        glDeleteProgram(p);
        return false;
    }
    if (program_) glDeleteProgram(program_);
    program_ = p;
    locations_.clear();
    return true;
}

void GlShader::use() const {
    glUseProgram(program_);
}

int GlShader::uniform(const char* name) {
    auto it = locations_.find(std::string_view(name));
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, name);
    locations_.emplace(name, loc);
    return loc;
}

void GlShader::set(const char* n, int v) {
    glUniform1i(uniform(n), v);
}
void GlShader::set(const char* n, float v) {
    glUniform1f(uniform(n), v);
}
void GlShader::set(const char* n, float x, float y) {
    glUniform2f(uniform(n), x, y);
}
void GlShader::set(const char* n, float x, float y, float z) {
    glUniform3f(uniform(n), x, y, z);
}
void GlShader::set(const char* n, float x, float y, float z, float w) {
    glUniform4f(uniform(n), x, y, z, w);
}
void GlShader::setMat4(const char* n, const float* m) {
    glUniformMatrix4fv(uniform(n), 1, GL_FALSE, m);
}
void GlShader::setMat3(const char* n, const float* m) {
    glUniformMatrix3fv(uniform(n), 1, GL_FALSE, m);
}

} // namespace platform
