/*
 * Builds a program in two steps: begin() issues the compile and link, and build() asks for the
 * results, waiting if they are not done. The pending ids belong to work in flight, while program_
 * holds the last program that linked. Uniforms go to whichever program is current, so use() must
 * come before the setters.
 */
#include "platform/gl/GlShader.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {
// Leaves the compile status unread, since asking for it would wait for the compiler.
GLuint start(GLenum type, const char* src) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    return s;
}

// Checks a shader started with start(); 0 (logged, deleted) when it did not compile.
GLuint check(const std::string& name, GLenum type, GLuint s) {
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so an empty log still reads as a valid string.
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
    if (pendingProgram_) glDeleteProgram(pendingProgram_);
    if (pendingVs_) glDeleteShader(pendingVs_);
    if (pendingFs_) glDeleteShader(pendingFs_);
}

void GlShader::allowParallelCompile() {
    if (epoxy_has_gl_extension("GL_KHR_parallel_shader_compile")) glMaxShaderCompilerThreadsKHR(0xFFFFFFFFu);
}

void GlShader::begin(const char* vs, const char* fs) {
    // Work already pending wins, even over other sources; build() notices the mismatch and starts
    // again.
    if (pendingProgram_) return;
    pendingVs_ = start(GL_VERTEX_SHADER, vs);
    pendingFs_ = start(GL_FRAGMENT_SHADER, fs);
    // Linking before the compile status is known is allowed; a failed compile fails the link,
    // and build() reports which stage it was.
    pendingProgram_ = glCreateProgram();
    glAttachShader(pendingProgram_, pendingVs_);
    glAttachShader(pendingProgram_, pendingFs_);
    glLinkProgram(pendingProgram_);
    // Only the addresses are kept, and build() compares those, not the text. The caller must pass
    // the same unmoved strings to both calls, or the work is thrown away and redone.
    pendingSources_[0] = vs;
    pendingSources_[1] = fs;
}

bool GlShader::build(const std::string& name, const char* vs, const char* fs) {
    if (!pendingProgram_ || pendingSources_[0] != vs || pendingSources_[1] != fs) {
        if (pendingProgram_) glDeleteProgram(pendingProgram_);
        if (pendingVs_) glDeleteShader(pendingVs_);
        if (pendingFs_) glDeleteShader(pendingFs_);
        pendingProgram_ = pendingVs_ = pendingFs_ = 0;
        begin(vs, fs);
    }
    GLuint p = pendingProgram_;
    // Both stages are checked before either can cause a return, so one build logs the errors of
    // both.
    GLuint v = check(name, GL_VERTEX_SHADER, pendingVs_);
    GLuint f = check(name, GL_FRAGMENT_SHADER, pendingFs_);
    // Ownership passes to the locals before the first return, so the destructor cannot delete
    // these ids again and a retry compiles afresh.
    pendingProgram_ = pendingVs_ = pendingFs_ = 0;
    pendingSources_[0] = pendingSources_[1] = nullptr;
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        glDeleteProgram(p);
        return false;
    }
    // Still attached, the shaders are only marked here and go when the program is deleted.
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
    // The old program goes only once its successor has linked, so a failed rebuild leaves it
    // usable. Its cached locations may not fit the new one.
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
    // A name the program lacks gives -1, which is cached too; GL ignores writes to -1, so setting
    // a uniform that a variant compiled out does nothing.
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
// Sixteen floats, column by column, as GL_FALSE means no transpose.
void GlShader::setMat4(const char* n, const float* m) {
    glUniformMatrix4fv(uniform(n), 1, GL_FALSE, m);
}
void GlShader::setMat3(const char* n, const float* m) {
    glUniformMatrix3fv(uniform(n), 1, GL_FALSE, m);
}

} // namespace platform
