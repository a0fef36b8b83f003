#include "platform/gl/GlSkyPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Material.h"
#include "engine/render/SkyKind.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"

namespace platform {

namespace {
// A grid over the screen at the far plane. Software GL pays dearly for every instruction a
// pixel runs, so all that changes slowly across the sky is worked out at the grid's corners:
// the gradient, the sun's wide glow, the fog band, the clouds' fade at the horizon and a thin
// cover's clouds (vFinal: the whole colour of a cell that needs nothing per pixel). The
// direction through a point of the far plane is linear across the screen (clip w is constant
// there), so it is interpolated exactly and without perspective.
//
// Per pixel, only in the cells that need it: the sun's disc or the stars (under the clouds and
// the fog: with a thin cover, vKeep says how much of them shows) and a thick cover's clouds.
// Uniforms and functions both stages share.
const char* kCommon = R"(
uniform mat4 uInvViewProj;
uniform vec3 uTop, uHorizon, uGround, uCloud, uSun, uSunDir, uFogColor;
uniform float uCover, uTime;
uniform vec2 uCell;        // one cell of the grid, in normalised device units
uniform sampler2D uClouds; // tiling value noise, two octaves per channel
vec3 directionAt(vec2 ndc) {
    vec4 w = uInvViewProj * vec4(ndc, 1.0, 1.0);
    return w.xyz / w.w;
}
// Where a direction meets the cloud layer, high above and drifting with the wind.
vec2 cloudAt(vec3 dir) {
    return dir.xz / (max(dir.y, 0.0) + 0.08) * 1.4 + vec2(uTime * 0.01, uTime * 0.004);
}
float fogAt(float h) { return (1.0 - smoothstep(0.0, 0.18, abs(h))) * 0.85; }
// From the ground through the horizon to the zenith, and the sun's wide glow.
vec3 gradientAt(vec3 dir) {
    float h = dir.y;
    vec3 col = h >= 0.0 ? mix(uHorizon, uTop, pow(clamp(h, 0.0, 1.0), 0.55))
                        : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
#ifndef NIGHT
#ifdef STORM
    const float sunVis = 0.15;
#else
    const float sunVis = 1.0;
#endif
    col += uSun * pow(max(dot(dir, -uSunDir), 0.0), 12.0) * 0.25 * sunVis;
#endif
    return col;
}
#ifdef SOFT
// A thin cover's clouds at one point of the screen: the noise read at the detail one cell of
// the grid can carry (how far the layer moves to the next corner picks the mip level), so the
// corners sample what lies between them and the clouds keep still as the camera turns.
// Returns how much cloud covers the point; shade, how dark it is.
float softCover(vec2 ndc, vec3 dir, out float shade) {
    vec2 cp = cloudAt(dir);
    float span = max(length(cloudAt(normalize(directionAt(ndc + vec2(uCell.x, 0.0)))) - cp),
                     length(cloudAt(normalize(directionAt(ndc + vec2(0.0, uCell.y)))) - cp));
    float texels = span * 256.0;
    float n = textureLod(uClouds, cp * 0.25, log2(max(texels * 0.25, 1.0))).r * 0.62 +
              textureLod(uClouds, cp * 0.61 + vec2(0.37, 0.11), log2(max(texels * 0.61, 1.0))).r * 0.38;
    shade = mix(1.0, 0.72, smoothstep(0.5, 0.95, n));
    return smoothstep(1.0 - uCover, 1.0 - uCover + 0.35, n) * smoothstep(0.0, 0.12, dir.y) * 0.9;
}
#endif
)";

const char* kVs = R"(
layout(location = 0) in vec2 aNdc;
noperspective out vec3 vDir;
noperspective out vec3 vColor;
noperspective out float vFog;
noperspective out float vCloudFade;
noperspective out vec3 vFinal; // all of it, for the cells without per-pixel work
noperspective out float vKeep;  // how much of the sun shows through clouds and fog
noperspective out vec2 vUV;     // where the point lies in the low-resolution layer
uniform float uLayerRows;       // 1, or -1 when the picture is drawn upside down
void main() {
    vDir = directionAt(aNdc);
    vec3 dir = normalize(vDir);
    float h = dir.y;
    vec3 col = gradientAt(dir);
    vColor = col;
    vFog = fogAt(h);
    vCloudFade = smoothstep(0.0, 0.12, h);
#ifdef SOFT
    float shade;
    float cover = softCover(aNdc, dir, shade);
    col = mix(col, uCloud * shade, cover);
#else
    const float cover = 0.0;
#endif
#ifdef FOG
    vFinal = mix(col, uFogColor, vFog);
    vKeep = (1.0 - vFog) * (1.0 - cover);
#else
    vFinal = col;
    vKeep = 1.0 - cover;
#endif
    // Drawn upside down (clip control), the layer holds its rows the other way round too.
    vUV = vec2(aNdc.x, aNdc.y * uLayerRows) * 0.5 + 0.5;
    gl_Position = vec4(aNdc, 1.0, 1.0);
}
)";

// The sky's kind, clouds, fog and what a cell holds are compiled in (GlSkyPass::kVariants):
// software GL runs every branch of a shader whatever its uniforms say.
const char* kFs = R"(
noperspective in vec3 vDir;
noperspective in vec3 vColor;
noperspective in float vFog;
noperspective in float vCloudFade;
noperspective in vec3 vFinal;
noperspective in float vKeep;
noperspective in vec2 vUV;
out vec4 outColor;
uniform sampler2D uLayer; // a thick cover's sky, smaller (GlSkyPass::drawLayer)
uniform float uNoiseMax;  // the noise's brightest texel

vec4 layerAt() { return texture(uLayer, vUV); }

void main() {
#if defined(COMPOSITE) && !defined(DISC)
    // Nothing but the layer's colour.
    outColor = vec4(layerAt().rgb, 1.0);
#elif !defined(DETAILS)
    outColor = vec4(vFinal, 1.0);
#else
    vec3 dir = normalize(vDir);
    float h = dir.y;
    vec3 disc = vec3(0.0);
#ifdef DISC
    // The sun's disc: sd to the 900th by squaring (512 + 256 + 128 + 4), exact and much
    // cheaper than pow().
    float sd = max(dot(dir, -uSunDir), 0.0);
    float s2 = sd * sd, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
    float s64 = s32 * s32, s128 = s64 * s64, s256 = s128 * s128, s512 = s256 * s256;
#ifdef STORM
    const float sunVis = 0.15;
#else
    const float sunVis = 1.0;
#endif
    disc = uSun * (s512 * s256 * s128 * s4 * 2.0) * sunVis;
#endif
#if defined(COMPOSITE)
    // A thick cover's sky from the layer, the disc under its clouds and fog as the layer's
    // alpha says.
    vec4 layer = layerAt();
    vec3 col = layer.rgb + disc * layer.a;
#elif !defined(CLOUDS)
    // Clouds (if any) and fog from the corners, over the disc as they would be.
    vec3 col = vFinal + disc * vKeep;
#else
#ifdef LAYER
    // The layer works out everything per pixel: it has few of them.
    vec3 col = gradientAt(dir);
    float fog = fogAt(h), fade = smoothstep(0.0, 0.12, h);
#else
    vec3 col = vColor + disc;
    float fog = vFog, fade = vCloudFade;
#endif
    float keep = 1.0;
    // Clouds on a plane high above, thinning towards the horizon. Where the first octave
    // leaves the noise below the cover's edge whatever the second reads, the pixel has no
    // cloud: it skips the second lookup and the rest.
    if (h > 0.0) {
        vec2 cp = dir.xz / (h + 0.08) * 1.4 + vec2(uTime * 0.01, uTime * 0.004);
        float first = texture(uClouds, cp * 0.25).r * 0.62;
        if (first + uNoiseMax * 0.38 > 1.0 - uCover) {
            float n = first + texture(uClouds, cp * 0.61 + vec2(0.37, 0.11)).r * 0.38;
            float c = smoothstep(1.0 - uCover, 1.0 - uCover + 0.35, n);
            float shade = mix(1.0, 0.72, smoothstep(0.5, 0.95, n));
            c *= fade * 0.9;
            col = mix(col, uCloud * shade, c);
            keep = 1.0 - c;
        }
    }
#ifdef FOG
    col = mix(col, uFogColor, fog);
    keep *= 1.0 - fog;
#endif
#endif
#ifdef LAYER
    outColor = vec4(col, keep);
#else
    outColor = vec4(col, 1.0);
#endif
#endif
}
)";

// The night's stars: one small quad each, where a cell of a plane high above holds one, drawn
// after the world at the far plane and added to the sky under its clouds and fog.
const char* kStarVs = R"(
layout(location = 0) in vec3 aDir;
uniform mat4 uViewProj;
noperspective out vec3 vStar;
noperspective out vec3 vStarDir;
noperspective out vec2 vStarNdc;
void main() {
    vec4 p = uViewProj * vec4(aDir, 1.0);
    gl_Position = p.xyww;
    float h = aDir.y;
    float keep = 0.8 * clamp(h * 4.0, 0.0, 1.0);
#ifdef FOG
    keep *= 1.0 - fogAt(h);
#endif
    vStar = vec3(keep);
    vStarDir = aDir;
    vStarNdc = p.xy / p.w;
}
)";
// The thin cover's clouds over a star are read where it shines: its few pixels cost less than
// its corners do on the thread that sends the draws.
const char* kStarFs = R"(
noperspective in vec3 vStar;
noperspective in vec3 vStarDir;
noperspective in vec2 vStarNdc;
out vec4 outColor;
void main() {
    vec3 star = vStar;
#ifdef SOFT
    float shade;
    star *= 1.0 - softCover(vStarNdc, normalize(vStarDir), shade);
#endif
    outColor = vec4(star, 1.0);
}
)";

// Cells of the grid across and down: about 40 pixels square at 1280x720, fine enough that the
// gradient's curve near the horizon shows no steps.
constexpr int kGridX = 32, kGridY = 18;
constexpr int kCorners = (kGridX + 1) * (kGridY + 1);

void setColor(GlShader& s, const char* n, engine::Color c) {
    s.set(n, c.r, c.g, c.b);
}

engine::Vector3 normalised(engine::Vector3 v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 ? engine::Vector3{v.x / l, v.y / l, v.z / l} : engine::Vector3{0, 0, 0};
}

float angleBetween(engine::Vector3 a, engine::Vector3 b) {
    return std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0f, 1.0f));
}
} // namespace

GlSkyPass::~GlSkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (clouds_) glDeleteTextures(1, &clouds_);
    if (layerFbo_) glDeleteFramebuffers(1, &layerFbo_);
    if (layer_) glDeleteTextures(1, &layer_);
    if (starVao_) glDeleteVertexArrays(1, &starVao_);
    if (starVbo_) glDeleteBuffers(1, &starVbo_);
    if (starIbo_) glDeleteBuffers(1, &starIbo_);
}

GlSkyPass::Program& GlSkyPass::start(int key) {
    Program& p = programs_[size_t(key)];
    if (p.vs.empty()) {
        std::string head = "#version 330 core\n";
        if (key & kNight) head += "#define NIGHT\n";
        if (key & kStorm) head += "#define STORM\n";
        if (key & kClouds) head += "#define CLOUDS\n";
        if (key & kFog) head += "#define FOG\n";
        if (key & kDetails) head += "#define DETAILS\n";
        if (key & kDisc) head += "#define DISC\n";
        if (key & kSoft) head += "#define SOFT\n";
        if (key & kLayer) head += "#define LAYER\n";
        if (key & kComposite) head += "#define COMPOSITE\n";
        p.vs = head + kCommon + ((key & kStars) ? kStarVs : kVs);
        p.fs = head + kCommon + ((key & kStars) ? kStarFs : kFs);
        p.shader.begin(p.vs.c_str(), p.fs.c_str());
    }
    return p;
}

GlShader* GlSkyPass::program(int key) {
    Program& p = start(key);
    if (p.failed) return nullptr;
    if (!p.ready) {
        if (!p.shader.build("sky", p.vs.c_str(), p.fs.c_str())) {
            p.failed = true;
            return nullptr;
        }
        p.ready = true;
        p.shader.use();
        p.shader.set("uClouds", 0);
        p.shader.set("uLayer", 1);
    }
    return &p.shader;
}

void GlSkyPass::prepare() {
    // Every kind with clouds and fog, as the landscapes draw them, in each kind of cell; the
    // rest build on first use.
    for (int key : {kSoft | kFog, kSoft | kFog | kNight, int(kSoft), int(kFog)})
        for (int cell : {0, kDetails | kDisc})
            start(key | cell);
    for (int key : {kClouds | kFog, kClouds | kFog | kStorm})
        for (int cell : {0, kLayer | kDetails, kComposite | kDetails | kDisc})
            start(key | cell);
    start(kComposite);
    start(kStars | kSoft | kFog | kNight);
}

bool GlSkyPass::init() {
    clipControl_ = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    std::vector<float> corners;
    corners.reserve(size_t(kCorners * 2));
    for (int y = 0; y <= kGridY; ++y)
        for (int x = 0; x <= kGridX; ++x) {
            corners.push_back(-1.0f + 2.0f * float(x) / float(kGridX));
            corners.push_back(-1.0f + 2.0f * float(y) / float(kGridY));
        }
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &ibo_); // the cells in drawing order, new each frame (sortCells)
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);
    auto noise = engine::TextureGenerator::noise(kNoiseSize, 8, engine::Color::black(),
                                                 engine::Color::white(), 11, "clouds");
    // The brightest texel of each block and of its neighbours' rows and columns next to it
    // (a bilinear read between two blocks takes from both).
    noiseBlockMax_.assign(size_t(kNoiseBlocks * kNoiseBlocks), 0.0f);
    noiseMax_ = 0.0f;
    const auto texel = [&](int x, int y) {
        x = (x + kNoiseSize) % kNoiseSize, y = (y + kNoiseSize) % kNoiseSize;
        return float(noise->rgba[size_t(y * kNoiseSize + x) * 4]) / 255.0f;
    };
    for (int by = 0; by < kNoiseBlocks; ++by)
        for (int bx = 0; bx < kNoiseBlocks; ++bx) {
            float m = 0.0f;
            for (int y = by * kNoiseBlock - 1; y <= (by + 1) * kNoiseBlock; ++y)
                for (int x = bx * kNoiseBlock - 1; x <= (bx + 1) * kNoiseBlock; ++x)
                    m = std::max(m, texel(x, y));
            noiseBlockMax_[size_t(by * kNoiseBlocks + bx)] = m;
            noiseMax_ = std::max(noiseMax_, m);
        }
    glGenTextures(1, &clouds_);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, noise->width, noise->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 noise->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // One mip level per lookup: the soft noise hides where the level changes, and software GL
    // reads half the texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return program(kSoft | kFog) != nullptr;
}

void GlSkyPass::setUniforms(GlShader& shader) const {
    const Frame& f = frame_;
    shader.use();
    shader.setMat4("uInvViewProj", f.invViewProj.m);
    setColor(shader, "uTop", f.top);
    setColor(shader, "uHorizon", f.horizon);
    setColor(shader, "uGround", f.ground);
    setColor(shader, "uCloud", f.cloud);
    setColor(shader, "uSun", f.sun);
    setColor(shader, "uFogColor", f.fogColor);
    shader.set("uSunDir", f.sunDir.x, f.sunDir.y, f.sunDir.z);
    shader.set("uCover", f.cover);
    shader.set("uTime", f.time);
    shader.set("uNoiseMax", noiseMax_);
    shader.set("uCell", 2.0f / float(kGridX), 2.0f / float(kGridY));
    shader.set("uLayerRows", f.upsideDown ? -1.0f : 1.0f);
}

void GlSkyPass::drawBackground(const engine::Material& sky, const engine::Matrix4x4& projection,
                               const engine::Matrix4x4& viewRotation, engine::Vector3 sunDir, bool fog,
                               engine::Color fogColor, float time) {
    const engine::SkyKind kind = sky.skyKind();
    Frame& f = frame_;
    f.cover = sky.getFloat("_CloudCover", 0.3f);
    f.key = (kind == engine::SkyKind::Night ? kNight : 0) | (kind == engine::SkyKind::Storm ? kStorm : 0) |
            (f.cover > kSoftCover ? kClouds
             : f.cover > 0.0f     ? kSoft
                                  : 0) |
            (fog ? kFog : 0);
    f.viewProj = projection * viewRotation;
    f.invViewProj = f.viewProj.inverse();
    f.top = sky.getColor("_SkyTop");
    f.horizon = sky.hasColor("_SkyHorizon") ? sky.getColor("_SkyHorizon") : sky.color();
    f.ground = sky.getColor("_SkyGround");
    f.cloud = sky.getColor("_CloudColor");
    f.sun = sky.getColor("_SunColor");
    f.fogColor = fogColor;
    f.sunDir = sunDir;
    f.time = time;
    GLint viewport[4] = {0, 0, 1280, 720};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint origin = GL_LOWER_LEFT;
    if (clipControl_) glGetIntegerv(GL_CLIP_ORIGIN, &origin);
    f.upsideDown = origin == GL_UPPER_LEFT;
    f.viewportWidth = std::min(viewport[2], viewport[3] * 16 / 9); // a cell's narrower side
    sortCells();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(cells_.size() * sizeof(uint16_t)), cells_.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
    // A thick cover's clouds are worked out per pixel in a smaller layer, and the screen takes
    // them from there.
    f.layered = (f.key & kClouds) && cloudy_ + disc_ > 0 && drawLayer(viewport);
    if ((f.key & kClouds) && cloudy_ + disc_ > 0 && !f.layered) layerFailed_ = true;
    // Under the world: it draws over the sky where it stands, and these pixels are written
    // once without reading the depth buffer (which costs software GL more than they do).
    glDisable(GL_DEPTH_TEST);
    bindGrid();
    if (GlShader* shader = background_ > 0 ? program(f.key) : nullptr) {
        setUniforms(*shader);
        glDrawElements(GL_TRIANGLES, background_, GL_UNSIGNED_SHORT, nullptr);
    }
    if (f.layered && cloudy_ > 0)
        if (GlShader* copy = program(kComposite)) {
            setUniforms(*copy);
            glDrawElements(GL_TRIANGLES, cloudy_, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(uintptr_t(background_) * sizeof(uint16_t)));
        }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

bool GlSkyPass::drawLayer(const int* viewport) {
    const int w = std::max(1, (viewport[2] + kLayerScale - 1) / kLayerScale);
    const int h = std::max(1, (viewport[3] + kLayerRows - 1) / kLayerRows);
    if (!layerFbo_ || w != layerWidth_ || h != layerHeight_) {
        if (!layer_) glGenTextures(1, &layer_);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, layer_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // One level, stretched with a plain bilinear read and clamped at the edges: software
        // GL then copies it with its fast 8-bit path.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glActiveTexture(GL_TEXTURE0);
        GLint previous = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
        if (!layerFbo_) glGenFramebuffers(1, &layerFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layerFbo_);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer_, 0);
        const bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previous));
        if (!complete) {
            glDeleteFramebuffers(1, &layerFbo_);
            layerFbo_ = 0;
            return false;
        }
        layerWidth_ = w, layerHeight_ = h;
    }
    GlShader* detail = program(frame_.key | kLayer | kDetails);
    if (!detail) return false;
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, layerFbo_);
    glViewport(0, 0, w, h);
    // Only the rows and columns the screen reads from: those of the cells drawn from the
    // layer and one cell round them (a bilinear read reaches half a texel past a cell's edge).
    const int x0 = std::max(0, layerBox_[0] - 1) * w / kGridX,
              x1 = std::min(kGridX, layerBox_[2] + 1) * w / kGridX;
    const int y0 = std::max(0, layerBox_[1] - 1) * h / kGridY,
              y1 = std::min(kGridY, layerBox_[3] + 1) * h / kGridY;
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, frame_.upsideDown ? std::max(0, h - 1 - y1) : y0, std::max(1, x1 - x0 + 1),
              std::max(1, y1 - y0 + 1));
    glDisable(GL_DEPTH_TEST);
    bindGrid();
    // The whole screen in one quad (the grid's four outer corners), worked out per pixel: the
    // copy's bilinear reads along the plain cells' edges find the same sky, and the sun's cells
    // take their clouds from here too (the disc goes under them).
    setUniforms(*detail);
    glDrawElements(
        GL_TRIANGLES, 6, GL_UNSIGNED_SHORT,
        reinterpret_cast<const void*>(uintptr_t(background_ + cloudy_ + disc_) * sizeof(uint16_t)));
    glBindVertexArray(0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (!scissor) glDisable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    return true;
}

void GlSkyPass::bindGrid() const {
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, layer_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glBindVertexArray(vao_);
}

void GlSkyPass::sortCells() {
    const Frame& f = frame_;
    const bool night = (f.key & kNight) != 0, clouds = (f.key & kClouds) != 0;
    // The widest angle from the sun at which its disc still adds a quarter of a colour step.
    float sunReach = -1.0f;
    const engine::Vector3 toSun = normalised({-f.sunDir.x, -f.sunDir.y, -f.sunDir.z});
    const float bright = std::max({f.sun.r, f.sun.g, f.sun.b}) * 2.0f * ((f.key & kStorm) ? 0.15f : 1.0f);
    if (!night && bright > 0.0f && toSun.sqrMagnitude() > 0.5f)
        sunReach = std::acos(std::min(1.0f, std::pow(0.25f / 255.0f / bright, 1.0f / 900.0f)));
    std::array<engine::Vector3, kCorners> dirs;
    for (int y = 0; y <= kGridY; ++y)
        for (int x = 0; x <= kGridX; ++x)
            dirs[size_t(y * (kGridX + 1) + x)] = normalised(f.invViewProj.multiplyPoint(
                {-1.0f + 2.0f * float(x) / float(kGridX), -1.0f + 2.0f * float(y) / float(kGridY), 1.0f}));
    // Below the ground's gradient and the fog band, away from the sun's glow, the sky is one
    // colour: such cells need no grid.
    const float glowVis = night ? 0.0f : 0.25f * ((f.key & kStorm) ? 0.15f : 1.0f);
    const float sunMax = std::max({f.sun.r, f.sun.g, f.sun.b});
    const auto flatGround = [&](const engine::Vector3& d) {
        const float towards = std::max(0.0f, d.x * toSun.x + d.y * toSun.y + d.z * toSun.z);
        return d.y < -0.3f && sunMax * std::pow(towards, 12.0f) * glowVis < 1.0f / 255.0f;
    };
    // The plain cells go straight into the list drawn; the other two follow them at the end.
    std::vector<uint16_t>& plain = cells_;
    std::vector<uint16_t>& cloudy = cloudyCells_;
    std::vector<uint16_t>& disc = discCells_;
    plain.clear();
    cloudy.clear();
    disc.clear();
    layerBox_ = {kGridX, kGridY, -1, -1};
    enum Kind : uint8_t { kPlain, kFlat, kCloudy, kDisc };
    std::array<uint8_t, size_t(kGridX * kGridY)> kinds{};
    for (int y = 0; y < kGridY; ++y)
        for (int x = 0; x < kGridX; ++x) {
            const auto a = uint16_t(y * (kGridX + 1) + x), b = uint16_t(a + 1);
            const auto c = uint16_t(a + kGridX + 1), d = uint16_t(c + 1);
            const engine::Vector3 &da = dirs[a], &db = dirs[b], &dc = dirs[c], &dd = dirs[d];
            // No point of the cell lies farther from a corner than the cell's longer diagonal,
            // and the height moves no faster than the angle.
            const float across = std::max(angleBetween(da, dd), angleBetween(db, dc));
            const float highest = std::max({da.y, db.y, dc.y, dd.y}) + across;
            bool hasDisc = false;
            if (sunReach >= 0.0f) {
                const float nearest = std::min({angleBetween(da, toSun), angleBetween(db, toSun),
                                                angleBetween(dc, toSun), angleBetween(dd, toSun)});
                hasDisc = nearest - across < sunReach;
            }
            const engine::Vector3 corners[4] = {da, db, dc, dd};
            const Kind kind = hasDisc                                                ? kDisc
                              : (clouds && highest > 0.0f && mayHoldClouds(corners)) ? kCloudy
                              : highest + across < -0.3f && flatGround(da) && flatGround(db) &&
                                      flatGround(dc) && flatGround(dd)
                                  ? kFlat
                                  : kPlain;
            kinds[size_t(y * kGridX + x)] = kind;
            if (kind == kPlain) plain.insert(plain.end(), {a, b, d, a, d, c});
            if (kind == kDisc) disc.insert(disc.end(), {a, b, d, a, d, c});
            if (kind >= kCloudy)
                layerBox_ = {std::min(layerBox_[0], x), std::min(layerBox_[1], y),
                             std::max(layerBox_[2], x + 1), std::max(layerBox_[3], y + 1)};
        }
    // Flat cells, and the cells a layer colours (its picture needs no corners: where a pixel
    // reads it is linear across the screen), go as few rectangles: runs along each row, and a
    // run with the same one in the row above joins it. Software GL pays for every triangle
    // in every tile it touches.
    const bool mergeCloudy = !layerFailed_;
    std::vector<Rect>& open = openRects_;
    std::vector<Rect>& next = nextRects_;
    open.clear();
    const auto emit = [&](const Rect& r) {
        const auto a = uint16_t(r.y0 * (kGridX + 1) + r.x0), b = uint16_t(r.y0 * (kGridX + 1) + r.x1);
        const auto c = uint16_t(r.y1 * (kGridX + 1) + r.x0), d = uint16_t(r.y1 * (kGridX + 1) + r.x1);
        (r.kind == kFlat ? plain : cloudy)
            .insert((r.kind == kFlat ? plain : cloudy).end(), {a, b, d, a, d, c});
    };
    for (int y = 0; y <= kGridY; ++y) {
        next.clear();
        for (int x = 0; y < kGridY && x < kGridX;) {
            const uint8_t kind = kinds[size_t(y * kGridX + x)];
            if (kind == kCloudy && !mergeCloudy) {
                const auto a = uint16_t(y * (kGridX + 1) + x), c = uint16_t(a + kGridX + 1);
                cloudy.insert(cloudy.end(), {a, uint16_t(a + 1), uint16_t(c + 1), a, uint16_t(c + 1), c});
            }
            if (kind != kFlat && (kind != kCloudy || !mergeCloudy)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < kGridX && kinds[size_t(y * kGridX + end)] == kind)
                ++end;
            Rect run{x, end, y, y + 1, kind};
            for (Rect& r : open)
                if (r.kind == kind && r.x0 == x && r.x1 == end && r.y1 == y) {
                    run.y0 = r.y0;
                    r.kind = 0xff; // carried on in this row
                    break;
                }
            next.push_back(run);
            x = end;
        }
        for (const Rect& r : open)
            if (r.kind != 0xff) emit(r);
        std::swap(open, next);
    }
    background_ = int(cells_.size());
    cells_.insert(cells_.end(), cloudy.begin(), cloudy.end());
    cloudy_ = int(cloudy.size());
    cells_.insert(cells_.end(), disc.begin(), disc.end());
    disc_ = int(disc.size());
    // And the whole screen as one quad, for the layer.
    constexpr auto bottomRight = uint16_t(kGridX), topLeft = uint16_t(kGridY * (kGridX + 1));
    constexpr auto topRight = uint16_t(topLeft + kGridX);
    cells_.insert(cells_.end(), {0, bottomRight, topRight, 0, topRight, topLeft});
}

float GlSkyPass::brightestNoise(float u0, float v0, float u1, float v1) const {
    const float blocks = float(kNoiseBlocks);
    if (u1 - u0 >= 1.0f || v1 - v0 >= 1.0f) return noiseMax_;
    const int x0 = int(std::floor(u0 * blocks)), x1 = int(std::floor(u1 * blocks));
    const int y0 = int(std::floor(v0 * blocks)), y1 = int(std::floor(v1 * blocks));
    float m = 0.0f;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            m = std::max(
                m, noiseBlockMax_[size_t(((y % kNoiseBlocks + kNoiseBlocks) % kNoiseBlocks) * kNoiseBlocks +
                                         (x % kNoiseBlocks + kNoiseBlocks) % kNoiseBlocks)]);
    return m;
}

bool GlSkyPass::mayHoldClouds(const engine::Vector3* corners) const {
    const Frame& f = frame_;
    // Where the cell meets the layer, from nine points across it (the pixel's formula with the
    // height held at the horizon, where the layer's clouds fade out anyway).
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    const engine::Vector3 &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[3];
    for (int j = 0; j <= 2; ++j)
        for (int i = 0; i <= 2; ++i) {
            const float s = float(i) * 0.5f, t = float(j) * 0.5f;
            const engine::Vector3 dir =
                normalised({(a.x * (1 - s) + b.x * s) * (1 - t) + (c.x * (1 - s) + d.x * s) * t,
                            (a.y * (1 - s) + b.y * s) * (1 - t) + (c.y * (1 - s) + d.y * s) * t,
                            (a.z * (1 - s) + b.z * s) * (1 - t) + (c.z * (1 - s) + d.z * s) * t});
            const float k = 1.4f / (std::max(dir.y, 0.0f) + 0.08f);
            const float p[2] = {dir.x * k + f.time * 0.01f, dir.z * k + f.time * 0.004f};
            for (int e = 0; e < 2; ++e)
                lo[e] = std::min(lo[e], p[e]), hi[e] = std::max(hi[e], p[e]);
        }
    // Between the nine points the layer may reach a little farther; and a pixel reads a mip
    // level whose texels gather up to twice the texels it spans (and one more level for the
    // rasteriser's own estimate), so the region grows by that much too.
    const float span = std::max(hi[0] - lo[0], hi[1] - lo[1]);
    const float pixels = std::max(1.0f, float(f.viewportWidth) / float(kGridX));
    const float reach[2] = {0.25f, 0.61f};
    const float offset[2][2] = {{0.0f, 0.0f}, {0.37f, 0.11f}};
    float brightest[2];
    for (int o = 0; o < 2; ++o) {
        const float perPixel = span * reach[o] * float(kNoiseSize) / pixels;
        const float level = std::ceil(std::log2(std::max(perPixel, 1.0f))) + 1.0f;
        const float grow = span * 0.25f * reach[o] + std::exp2(level + 1.0f) / float(kNoiseSize);
        brightest[o] =
            brightestNoise(lo[0] * reach[o] + offset[o][0] - grow, lo[1] * reach[o] + offset[o][1] - grow,
                           hi[0] * reach[o] + offset[o][0] + grow, hi[1] * reach[o] + offset[o][1] + grow);
    }
    return brightest[0] * 0.62f + brightest[1] * 0.38f > 1.0f - f.cover;
}

void GlSkyPass::drawDetails() {
    if (frame_.key < 0) return;
    if (frame_.key & kNight) {
        drawStars();
        return;
    }
    // A thick cover's clouds came from the layer before the world; without one (the driver
    // made no target) they are worked out here per pixel.
    const int cloudy = frame_.layered ? 0 : cloudy_;
    if (cloudy + disc_ == 0) return;
    // At the far plane behind what is already there: only pixels the world left empty.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    bindGrid();
    const struct {
        int key, count, first;
    } parts[] = {
        {frame_.key | kDetails, cloudy, background_},
        {frame_.key | kDetails | kDisc | (frame_.layered ? kComposite : 0), disc_, background_ + cloudy_}};
    for (const auto& part : parts) {
        if (part.count == 0) continue;
        GlShader* shader = program(part.key);
        if (!shader) continue;
        setUniforms(*shader);
        glDrawElements(GL_TRIANGLES, part.count, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(uintptr_t(part.first) * sizeof(uint16_t)));
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

namespace {
// The plane the stars lie on: a direction (x, y, z) meets it at (x, z) / (y + 0.3), and each
// cell of it 1/180 across holds a star or not.
constexpr float kStarCells = 180.0f, kStarLift = 0.3f, kStarLowest = 0.05f, kStarShare = 0.004f;

// The direction through a point of the stars' plane (in cells): the height y solves
// r^2 (y + 0.3)^2 = 1 - y^2 for the point's distance r from the zenith.
engine::Vector3 starDirection(float cx, float cz) {
    const float qx = cx / kStarCells, qz = cz / kStarCells;
    const float r2 = qx * qx + qz * qz;
    const float a = r2 + 1.0f, b = 2.0f * kStarLift * r2, c = kStarLift * kStarLift * r2 - 1.0f;
    const float y = (-b + std::sqrt(std::max(0.0f, b * b - 4.0f * a * c))) / (2.0f * a);
    return {qx * (y + kStarLift), y, qz * (y + kStarLift)};
}

// Whether a cell holds a star: an integer hash of the cell, spread evenly over [0, 1).
bool cellHoldsStar(int i, int j) {
    uint32_t h = uint32_t(i) * 0x8da6b343u ^ uint32_t(j) * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return float(h >> 8) / 16777216.0f >= 1.0f - kStarShare;
}
} // namespace

void GlSkyPass::buildStars() {
    // Every cell the plane shows above the lowest stars' height.
    const float lowestR =
        std::sqrt(1.0f - kStarLowest * kStarLowest) / (kStarLowest + kStarLift) * kStarCells;
    const int reach = int(std::ceil(lowestR)) + 1;
    std::vector<float> corners;
    std::vector<uint16_t> quads;
    starCentres_.clear();
    for (int j = -reach; j < reach; ++j)
        for (int i = -reach; i < reach; ++i) {
            if (!cellHoldsStar(i, j)) continue;
            const engine::Vector3 centre = starDirection(float(i) + 0.5f, float(j) + 0.5f);
            if (centre.y <= kStarLowest) continue;
            if (starCentres_.size() * 4 + 4 > 65535) break;
            const auto first = uint16_t(starCentres_.size() * 4);
            for (const auto& [dx, dz] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                const engine::Vector3 d = starDirection(float(i + dx), float(j + dz));
                corners.insert(corners.end(), {d.x, d.y, d.z});
            }
            quads.insert(quads.end(), {first, uint16_t(first + 1), uint16_t(first + 2), first,
                                       uint16_t(first + 2), uint16_t(first + 3)});
            starCentres_.push_back(centre);
        }
    starQuads_ = std::move(quads);
    glGenVertexArrays(1, &starVao_);
    glBindVertexArray(starVao_);
    glGenBuffers(1, &starVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, starVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &starIbo_); // the stars in view, new each frame
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, starIbo_);
    glBindVertexArray(0);
}

void GlSkyPass::drawStars() {
    if (!starVao_) buildStars();
    const Frame& f = frame_;
    // Only the stars whose middle lies in the view (and a little round it: a star is a few
    // pixels across).
    visibleStars_.clear();
    const float* m = f.viewProj.m;
    for (size_t s = 0; s < starCentres_.size(); ++s) {
        const engine::Vector3& c = starCentres_[s];
        const float w = m[3] * c.x + m[7] * c.y + m[11] * c.z + m[15];
        if (w <= 0.0f) continue;
        const float x = m[0] * c.x + m[4] * c.y + m[8] * c.z + m[12];
        const float y = m[1] * c.x + m[5] * c.y + m[9] * c.z + m[13];
        if (std::abs(x) > w * 1.05f || std::abs(y) > w * 1.05f) continue;
        visibleStars_.insert(visibleStars_.end(), starQuads_.begin() + long(s * 6),
                             starQuads_.begin() + long(s * 6 + 6));
    }
    if (visibleStars_.empty()) return;
    GlShader* shader = program(kStars | (f.key & (kSoft | kFog | kNight)));
    if (!shader) return;
    setUniforms(*shader);
    shader->setMat4("uViewProj", f.viewProj.m);
    glBindVertexArray(starVao_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, starIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(visibleStars_.size() * sizeof(uint16_t)),
                 visibleStars_.data(), GL_STREAM_DRAW);
    // Added to the sky at the far plane, only where the world left it.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    glDrawElements(GL_TRIANGLES, GLsizei(visibleStars_.size()), GL_UNSIGNED_SHORT, nullptr);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

} // namespace platform
