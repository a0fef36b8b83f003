/*
 * Turns the UI's item list into one vertex buffer drawn in batches. begin() rebuilds the list and
 * looks for the topmost item that hides the window; draw() starts from that item, so begin() comes
 * first in each frame, and init() before both. For each item drawImage() or drawText() sets the
 * shared style, appends quads to verts_ and closes with endItem(), which drops what is off screen
 * and files the rest under a batch. order() then gathers each batch's vertices into ordered_, the
 * array that is uploaded.
 */
#include "platform/gl/GlUiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/gl/GlTextureCache.h"
#include "platform/gl/TextLayout.h"
#include "platform/gl/UiShapeTextures.h"

namespace platform {

namespace {
// Everything an item used to set as uniforms travels with its vertices, so the whole UI is
// one upload and as many draws as there are runs of items sharing a texture.
const char* kVs = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aSize;
layout(location = 5) in vec4 aParams; // mode, fill, fill amount, corner radius
uniform vec2 uScreen;
out vec2 vUv;
out vec2 vLocal;
flat out vec4 vColor;
flat out vec2 vSize;
flat out vec4 vParams;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vSize = aSize;
    vParams = aParams;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// One source for all the programs: prepare() puts the version and a define in front, and the last
// branch, which has no define, picks mode and fill by value. A change to the glyph or rounded code
// belongs in both of its copies. In the rounded code dist is the signed distance to the outline in
// pixels, negative inside, so the edge fades over one pixel: -0.5 gives full alpha, 0 gives half
// and 0.5 none.
const char* kFs = R"(
in vec2 vUv;
in vec2 vLocal;
flat in vec4 vColor;
flat in vec2 vSize;   // element size in pixels
flat in vec4 vParams;
out vec4 outColor;
uniform sampler2D uTex;
void main() {
    vec4 c;
#if defined(GLYPH)
    c = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
#elif defined(PICTURE)
    c = texture(uTex, vUv) * vColor;
#elif defined(FLAT)
    c = vColor;
#elif defined(ROUNDED)
    c = vColor; // the generated shape's picture is plain white: nothing to look up
    float radius = vParams.w; // corner radius in pixels
    vec2 p = (vLocal - 0.5) * vSize;
    vec2 q = abs(p) - (vSize * 0.5 - vec2(radius));
    float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    c.a *= clamp(0.5 - dist, 0.0, 1.0);
#else
    int mode = int(vParams.x + 0.5);  // 0 texture, 1 glyph coverage, 2 rounded rectangle
    int fill = int(floor(vParams.y + 0.5)); // -1 none, 0 horizontal, 1 vertical, 2 radial from the top, clockwise
    float fillAmount = vParams.z;
    float radius = vParams.w;          // corner radius in pixels
    if (fill == 0 && vLocal.x > fillAmount) discard;
    if (fill == 1 && vLocal.y > fillAmount) discard;
    if (fill == 2) {
        vec2 d = vLocal - 0.5;
        float a = atan(d.x, d.y); // 0 at the top, growing clockwise
        if (a < 0.0) a += 6.2831853;
        if (a > fillAmount * 6.2831853) discard;
    }
    if (mode == 1) {
        c = vec4(vColor.rgb, vColor.a * texture(uTex, vUv).r);
    } else {
        c = texture(uTex, vUv) * vColor;
        if (mode == 2) {
            vec2 p = (vLocal - 0.5) * vSize;
            vec2 q = abs(p) - (vSize * 0.5 - vec2(radius));
            float dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
            c.a *= clamp(0.5 - dist, 0.0, 1.0);
        }
    }
#endif
    if (c.a <= 0.0) discard;
    outColor = c;
}
)";
// Indexed by Program, so the order must match the enum; the empty string leaves kAny with the
// general branch.
const char* kDefines[] = {"#define GLYPH\n", "#define PICTURE\n", "#define FLAT\n", "#define ROUNDED\n", ""};
} // namespace

GlUiPass::~GlUiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

// The sources are assembled once and kept in members, because init() calls this again and then
// hands build() the same text.
void GlUiPass::prepare() {
    for (int i = 0; i < kPrograms; ++i) {
        if (sources_[i].empty()) sources_[i] = std::string("#version 330 core\n") + kDefines[i] + kFs;
        shaders_[i].begin(kVs, sources_[i].c_str());
    }
}

bool GlUiPass::init() {
    prepare();
    for (int i = 0; i < kPrograms; ++i) {
        if (!shaders_[i].build("ui", kVs, sources_[i].c_str())) return false;
        shaders_[i].use();
        // A uniform keeps its value in its program, so setting the sampler once is enough; draw()
        // binds its textures on unit 0 to match.
        shaders_[i].set("uTex", 0);
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // The vertex array records the buffer bound at each glVertexAttribPointer call, so vbo_ has to
    // be bound before them. The locations below match those in kVs, and draw() can refill the
    // buffer without describing the layout again.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, local)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, size)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, params)));
    glBindVertexArray(0);
    return true;
}

// Appends r as two triangles, turned by the item's rotation in degrees about its pivot, with the
// current style_ copied into each corner, so setStyle() must come first. The l values say which
// part of the whole element this quad covers, from 0 to 1. A corner 10 to the right of the pivot,
// turned by 90 degrees, lands 10 above it, as y grows upwards here.
void GlUiPass::quad(const engine::UiDrawItem& item, engine::Rect r, float u0, float v0, float u1, float v1,
                    float l0x, float l0y, float l1x, float l1y) {
    float xs[4] = {r.x, r.xMax(), r.xMax(), r.x};
    float ys[4] = {r.y, r.y, r.yMax(), r.yMax()};
    float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    float lx[4] = {l0x, l1x, l1x, l0x}, ly[4] = {l0y, l0y, l1y, l1y};
    float c = 1, s = 0;
    if (item.rotation != 0.0f) {
        float a = item.rotation * engine::Mathf::Deg2Rad;
        c = std::cos(a), s = std::sin(a);
    }
    Vertex v[4];
    for (int k = 0; k < 4; ++k) {
        float dx = xs[k] - item.pivot.x, dy = ys[k] - item.pivot.y;
        v[k] = {{item.pivot.x + dx * c - dy * s, item.pivot.y + dx * s + dy * c},
                {us[k], vs[k]},
                {lx[k], ly[k]},
                {style_.color[0], style_.color[1], style_.color[2], style_.color[3]},
                {style_.size[0], style_.size[1]},
                {style_.params[0], style_.params[1], style_.params[2], style_.params[3]}};
    }
    // The corners run round the rectangle and both triangles share the diagonal from 0 to 2. There
    // is no index buffer, so a quad takes six vertices, the number drawText() divides by to count
    // glyphs.
    for (int k : {0, 1, 2, 0, 2, 3})
        verts_.push_back(v[k]);
}

// Closes the item whose vertices run from firstVertex to the end of verts_. The box is taken from
// the turned corners, so it also holds for rotated items; an item that added no vertices gets no
// batch.
void GlUiPass::endItem(unsigned int texture, size_t firstVertex, Program program) {
    const size_t n = verts_.size() - firstVertex;
    if (n == 0) return;
    float x0 = verts_[firstVertex].pos[0], x1 = x0, y0 = verts_[firstVertex].pos[1], y1 = y0;
    for (size_t i = firstVertex + 1; i < verts_.size(); ++i) {
        x0 = std::min(x0, verts_[i].pos[0]), x1 = std::max(x1, verts_[i].pos[0]);
        y0 = std::min(y0, verts_[i].pos[1]), y1 = std::max(y1, verts_[i].pos[1]);
    }
    if (x1 <= 0 || y1 <= 0 || x0 >= float(width_) || y0 >= float(height_)) {
        // The item's vertices are the last ones, so cutting the tail leaves the ranges of the
        // items already placed as they were.
        verts_.resize(firstVertex); // wholly off screen
        return;
    }
    // Plain fills and rounded panels sample nothing: any texture will do for them.
    if (program == kFlat || program == kRounded) texture = 0;
    // The key keeps the program in the low 8 bits and the texture above them: texture 5 with
    // kPicture (1) gives 5 * 256 + 1 = 1281.
    const size_t batch = plan_.place(uint64_t(texture) << 8 | uint64_t(program), {x0, y0, x1, y1});
    // An index equal to the size stands for a new batch, so plan_ and batches_ must stay in step
    // and be cleared together.
    if (batch == batches_.size()) batches_.push_back({texture, program});
    placed_.push_back({batch, firstVertex, n});
}

// A counting sort by batch: sum the vertices of each, give each a start, then copy. With items of
// 6 vertices in batch 0, 12 in batch 1 and 6 in batch 0, the batches start at 0 and 12, and the
// third item is copied to 6, right behind the first.
void GlUiPass::order() {
    // Each batch's items together, in the list's order within the batch.
    for (Batch& b : batches_)
        b.count = 0;
    for (const Placed& p : placed_)
        batches_[p.batch].count += p.count;
    size_t at = 0;
    for (Batch& b : batches_) {
        b.first = at;
        at += b.count;
        // From here count is the batch's write position; the copying brings it back to the full
        // total, which the draw call needs.
        b.count = 0;
    }
    ordered_.resize(at);
    for (const Placed& p : placed_) {
        Batch& b = batches_[p.batch];
        std::copy(verts_.begin() + long(p.first), verts_.begin() + long(p.first + p.count),
                  ordered_.begin() + long(b.first + b.count));
        b.count += p.count;
    }
}

// Applies to the quads added until the next call. Mode and fill travel as floats and the shader
// rounds them back; fill needs the floor there, as plain truncation of -1 + 0.5 would give 0 and
// turn no fill into a horizontal one.
void GlUiPass::setStyle(const engine::Color& color, float w, float h, int mode, int fill, float fillAmount,
                        float radius) {
    style_ = {{color.r, color.g, color.b, color.a}, {w, h}, {float(mode), float(fill), fillAmount, radius}};
}

void GlUiPass::drawImage(const engine::UiDrawItem& item, const engine::Image& img, GlTextureCache& textures) {
    engine::Rect r = item.screenRect;
    if (r.width <= 0 || r.height <= 0) return;
    const auto& tex = img.texture();
    std::shared_ptr<engine::Texture> shape;
    // An image without a texture uses a generated picture, made once per shape and then kept;
    // makeNextShape() may have made it already.
    if (!tex) {
        auto it = shapes_.find(int(img.shape()));
        if (it == shapes_.end())
            it = shapes_.emplace(int(img.shape()), UiShapeTextures::make(img.shape())).first;
        shape = it->second;
    }
    const engine::Texture* picture = tex ? tex.get() : shape.get();
    if (img.preserveAspect() && picture && picture->height > 0) {
        float aspect = float(picture->width) / float(picture->height);
        // Fits the picture inside the rectangle and centres it: a 200 x 100 picture in a 100 x 100
        // rectangle has aspect 2, so w = min(100, 200) = 100, h = 50, and it moves 25 up. The
        // style below takes this fitted size, not the item's.
        float w = std::min(r.width, r.height * aspect), h = w / aspect;
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
    bool rounded = !tex && img.shape() == engine::ImageShape::RoundedRect;
    // Beyond half the shorter side the corners would overlap.
    float radius = std::min(img.cornerRadius() * item.pixelsPerUnit, std::min(r.width, r.height) * 0.5f);
    const bool filled = img.type() == engine::ImageType::Filled;
    setStyle(item.color, r.width, r.height, rounded ? 2 : 0, filled ? int(img.fillMethod()) : -1,
             img.fillAmount(), radius);
    const unsigned int texture = tex ? textures.get(tex) : shape ? textures.get(shape) : textures.white();
    const size_t first = verts_.size();

    if (img.type() == engine::ImageType::Sliced && tex && !filled) {
        // Nine-slice: the texture's outer quarter keeps its size (the corner radius on screen).
        float b =
            std::min(radius > 0 ? radius : 12.0f * item.pixelsPerUnit, std::min(r.width, r.height) * 0.5f);
        // The cuts on screen and in the texture are paired: 100 pixels wide with b = 12 cuts at 0,
        // 12, 88 and 100, which take u = 0, 0.25, 0.75 and 1. Only the middle stretches, and since
        // b is capped at half the shorter side it can shrink to nothing but not turn inside out.
        float xs[4] = {r.x, r.x + b, r.xMax() - b, r.xMax()}, ys[4] = {r.y, r.y + b, r.yMax() - b, r.yMax()};
        float us[4] = {0, 0.25f, 0.75f, 1}, ls[4] = {0, b / r.width, 1 - b / r.width, 1};
        float lt[4] = {0, b / r.height, 1 - b / r.height, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                quad(item, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, us[i], us[j], us[i + 1],
                     us[j + 1], ls[i], lt[j], ls[i + 1], lt[j + 1]);
    } else {
        quad(item, r, 0, 0, 1, 1, 0, 0, 1, 1);
    }
    // A generated plain rectangle's picture is white: its colour alone, without a lookup (a
    // texture lookup is most of a UI pixel's cost in software GL).
    const bool flat = !tex && img.shape() == engine::ImageShape::Rect;
    // The fill is tested first because only the general program discards by fill amount, whatever
    // the shape.
    endItem(texture, first, filled ? kAny : rounded ? kRounded : flat ? kFlat : kPicture);
}

// Adds a quad for each glyph that has a picture and returns how many. The count is taken before
// endItem(), so a label that turns out to be off screen is still counted.
uint32_t GlUiPass::drawText(const engine::UiDrawItem& item, const engine::Text& text) {
    if (text.text().empty() || !fonts_.ok()) return 0;
    // Font size 14 at 1.5 pixels per unit gives 21; tiny labels stop at 4.
    int px = std::max(4, int(std::lround(float(text.fontSize()) * item.pixelsPerUnit)));
    CachedLayout& c = layouts_[&text];
    // Marks the label as in use, or the clean-up at the end of draw() would drop its layout.
    c.pass = pass_;
    // The cache is keyed by the label's address, which another label may take over later, so
    // everything the layout depends on is compared. A new entry has px 0, which no label reaches,
    // so it is always laid out.
    if (c.px != px || c.bold != text.bold() || c.wrap != text.wrap() || c.anchor != text.alignment() ||
        !(c.rect == item.screenRect) || c.text != text.text()) {
        c.text = text.text();
        c.px = px;
        c.bold = text.bold();
        c.wrap = text.wrap();
        c.anchor = text.alignment();
        c.rect = item.screenRect;
        c.layout = TextLayout::layout(fonts_, c.text, px, c.bold, c.wrap, c.anchor, c.rect);
    }
    const TextLayoutResult& lay = c.layout;
    setStyle(item.color, 0, 0, 1, -1, 0, 0);
    const size_t first = verts_.size();
    {
        for (const PlacedGlyph& g : lay.glyphs) {
            // The pointer is used up before the next get(), which may clear the atlas and the
            // entry with it.
            const AtlasGlyph* a = atlas_.get(fonts_, g.face, g.glyph, px);
            if (!a || a->width == 0) continue;
            // Whole pixel positions make texels and pixels line up, so an unrotated label is not
            // blurred by the linear filter. The quad starts at the bitmap's bottom: with the
            // baseline at 100, a bearing of 9 and a height of 12 it is at 97.
            engine::Rect q{std::round(g.x) + float(a->bearingX),
                           std::round(g.y) + float(a->bearingY - a->height), float(a->width),
                           float(a->height)};
            // Glyph bitmaps run top to bottom: the quad's top edge takes v0.
            quad(item, q, a->u0, a->v1, a->u1, a->v0, 0, 0, 1, 1);
        }
    }
    const uint32_t n = uint32_t((verts_.size() - first) / 6);
    endItem(atlas_.texture(), first, kGlyph);
    return n;
}

// Goes from the last item to the first, so the match it finds is the topmost cover and hides the
// most. firstItem_ goes back to 0 first, or the index from an earlier frame would leave out items.
bool GlUiPass::begin(int width, int height) {
    list_.rebuild();
    firstItem_ = 0;
    const auto& items = list_.items();
    for (size_t i = items.size(); i-- > 0;) {
        const engine::UiDrawItem& item = items[i];
        if (!item.graphic || item.graphic->kind() != engine::GraphicKind::Image) continue;
        const auto& img = static_cast<const engine::Image&>(*item.graphic);
        const engine::Rect& r = item.screenRect;
        // A plain rectangle in a solid colour: drawn over everything it hides, pixel for pixel.
        if (!img.texture() && img.shape() == engine::ImageShape::Rect &&
            img.type() != engine::ImageType::Filled && item.color.a >= 1.0f && item.rotation == 0.0f &&
            r.x <= 0 && r.y <= 0 && r.xMax() >= float(width) && r.yMax() >= float(height)) {
            firstItem_ = i;
            makeNextShape();
            return true;
        }
    }
    return false;
}

// The loop needs the shape values to run from 0 up to Speaker without gaps; a shape added after
// Speaker would only be made on first use, in drawImage().
void GlUiPass::makeNextShape() {
    // A shape's picture takes a dozen milliseconds or more to make; made on the frame a HUD
    // first shows it, in flight, that frame stalls. Under a loading screen nobody waits on a
    // frame, so one more of them is made on each of its frames.
    for (int s = 0; s <= int(engine::ImageShape::Speaker); ++s)
        if (!shapes_.count(s)) {
            shapes_.emplace(s, UiShapeTextures::make(engine::ImageShape(s)));
            return;
        }
}

uint32_t GlUiPass::draw(int width, int height, GlTextureCache& textures, uint32_t& glyphs) {
    if (list_.items().size() <= firstItem_) return 0;
    ++pass_;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes a source factor of one so that it adds up as coverage: half alpha over an opaque
    // pixel gives 0.5 + 1 * 0.5 = 1, where the colour's factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Every item's quads first (uploading the textures and glyphs they need), then one upload
    // and the draws. Should the glyph atlas fill up and start again part way, the labels laid
    // before it point at glyphs that are gone: the whole list is laid once more.
    atlas_.takeReset();
    uint32_t frameGlyphs = 0;
    // endItem() tests against this size, so it is set before any item is laid.
    width_ = width, height_ = height;
    // Two attempts at most: if one frame's glyphs do not fit together even in an emptied atlas,
    // laying them again would go on for ever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // These refer to each other by index, so a second attempt has to empty them all; the glyph
        // count restarts too, or labels would count twice.
        verts_.clear();
        batches_.clear();
        placed_.clear();
        plan_.clear();
        frameGlyphs = 0;
        for (size_t i = firstItem_; i < list_.items().size(); ++i) {
            const engine::UiDrawItem& item = list_.items()[i];
            if (!item.graphic || item.color.a <= 0.0f) continue;
            if (item.graphic->kind() == engine::GraphicKind::Image)
                drawImage(item, static_cast<const engine::Image&>(*item.graphic), textures);
            else
                frameGlyphs += drawText(item, static_cast<const engine::Text&>(*item.graphic));
        }
        if (!atlas_.takeReset()) break;
    }
    glyphs += frameGlyphs;
    if (placed_.empty()) return 0;
    order();
    // Uniforms belong to a program, so each one needs the size, even if no batch uses it this
    // frame.
    for (GlShader& s : shaders_) {
        s.use();
        s.set("uScreen", float(width), float(height));
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // A fresh store each frame (the driver hands the old one back once last frame's draws are
    // done with it), so the upload never waits for the previous frame.
    const GLsizeiptr bytes = GLsizeiptr(ordered_.size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, ordered_.data());
    // No program has the value -1, so the first batch always selects its own.
    int bound = -1;
    for (const Batch& b : batches_) {
        if (b.program != bound) {
            shaders_[b.program].use();
            bound = b.program;
        }
        // Texture 0 marks a batch whose program samples nothing, so the earlier binding can stay.
        if (b.texture) glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
    }
    const uint32_t drawn = uint32_t(batches_.size());
    glBindVertexArray(0);
    // glClear obeys this mask too: left off, the next clearing of the depth would do nothing.
    glDepthMask(GL_TRUE);
    // Forget labels that were not drawn this pass (destroyed or hidden), now and then.
    if (pass_ % 300 == 0)
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = it->second.pass != pass_ ? layouts_.erase(it) : std::next(it);
    return drawn;
}

} // namespace platform
