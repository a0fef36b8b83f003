#include "platform/gl/GlScaledTarget.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace platform {

using engine::Log;

namespace {
// The whole window as two triangles, corners from the vertex number: software GL sees the
// pair as one screen-aligned rectangle. uFlip turns the picture back over when the world
// was drawn upside down.
const char* kVs = R"(#version 330 core
out vec2 vUv;
uniform float uFlip;
const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
void main() {
    vec2 c = kCorners[gl_VertexID];
    vUv = vec2(c.x, mix(c.y, 1.0 - c.y, uFlip));
    gl_Position = vec4(c * 2.0 - 1.0, 0.0, 1.0);
}
)";
// One fetch written out and nothing else: the form software GL copies without shading.
const char* kFs = R"(#version 330 core
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uTex;
void main() { outColor = texture(uTex, vUv); }
)";
} // namespace

GlScaledTarget::~GlScaledTarget() {
    release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GlScaledTarget::prepare() {
    shader_.begin(kVs, kFs);
}

bool GlScaledTarget::init() {
    if (!shader_.build("scaled copy", kVs, kFs)) return false;
    flip_ = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    shader_.use();
    shader_.set("uTex", 0);
    shader_.set("uFlip", flip_ ? 1.0f : 0.0f);
    glGenVertexArrays(1, &vao_);
    return true;
}

bool GlScaledTarget::ensure(int w, int h) {
    if (fbo_ && width_ == w && height_ == h) return true;
    release();
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // Laid out like the window's own pixels (blue, green, red, alpha), so the copy converts
    // nothing; the unsized format lets the driver keep that layout (RGBA8 makes it red first).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    // Stretched smoothly when smaller than the window (at its size it is blitted, see below).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::warning(Log::cat("renderer: no ", w, "x", h, " off-screen target"));
        release();
        return false;
    }
    width_ = w;
    height_ = h;
    return true;
}

bool GlScaledTarget::bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (flip_) glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    return flip_;
}

void GlScaledTarget::copyToWindow(int w, int h) {
    if (flip_) glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, w, h);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (width_ == w && height_ == h) {
        // At the window's size: a framebuffer blit, which software GL does as a plain copy of
        // rows when they already run the window's way (the picture upside down); a third of
        // the textured rectangle's time.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        if (flip_)
            glBlitFramebuffer(0, h, w, 0, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        else
            glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDepthMask(GL_TRUE);
        return;
    }
    shader_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlScaledTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

} // namespace platform
