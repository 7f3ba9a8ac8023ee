/*
 * Rasterises the UI on the CPU into an RGBA picture. Paint first brings layouts and meshes up to
 * date, then turns the draw list into jobs holding target-pixel vertices, tinted colours and a
 * clip rectangle, and finally paints those jobs in bands of rows. A job goes either to the
 * triangle filler or, for text with the real font, to the glyph painter, and both end in the same
 * blend. Jobs borrow meshes, textures and text data from the UI, so nothing may change these until
 * the bands are done. Immediate-mode labels are painted last, on top.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/RowBands.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {

// A vertex ready for painting: position in target pixels with y up, texture coordinates, and
// colour in 0..1 with the material tint already multiplied in.
struct PV {
    glm::vec2 p;
    glm::vec2 uv;
    glm::vec4 c;
};

struct Clip {
    int x0, y0, x1, y1;  // inclusive-exclusive pixel bounds
};

// Twice the signed area of triangle a, b, p: positive when p lies left of the direction from a to
// b, zero on the line. For a = (0,0), b = (4,0), p = (1,2) it is 8. Triangle relies on it being
// linear in p.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Source-over in 8-bit integers; `a` is the source alpha 0..255.
inline void Blend(uint8_t* dst, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        dst[0] = static_cast<uint8_t>(r);
        dst[1] = static_cast<uint8_t>(g);
        dst[2] = static_cast<uint8_t>(b);
        dst[3] = 255;
        return;
    }
    // Adding 127 before the division rounds to nearest. White at a = 128 over opaque black gives
    // (255 * 128 + 127) / 255 = 128, and the alpha stays 128 + 127 = 255. Colours are not
    // premultiplied by alpha.
    const int ia = 255 - a;
    dst[0] = static_cast<uint8_t>((r * a + dst[0] * ia + 127) / 255);
    dst[1] = static_cast<uint8_t>((g * a + dst[1] * ia + 127) / 255);
    dst[2] = static_cast<uint8_t>((b * a + dst[2] * ia + 127) / 255);
    dst[3] = static_cast<uint8_t>(a + (dst[3] * ia + 127) / 255);
}

inline int ToByte(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Nearest texel, following the texture's wrap mode.
inline const uint8_t* Texel(const Texture2D& t, float u, float v) {
    const int w = t.width(), h = t.height();
    // Floor, not a plain cast, which would round towards zero and fold the texels just below 0
    // onto texel 0. The texture must not be empty; Triangle checks that before it calls.
    int x = static_cast<int>(std::floor(u * static_cast<float>(w)));
    int y = static_cast<int>(std::floor(v * static_cast<float>(h)));
    if (t.wrapMode == TextureWrapMode::Repeat) {
        // The remainder keeps the sign of x in C++, hence the correction below: with w = 4 and u =
        // -0.25, x is -1, stays -1 after the remainder and becomes 3.
        x %= w;
        y %= h;
        if (x < 0) x += w;
        if (y < 0) y += h;
    } else {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
    }
    return &t.raw()[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) *
                    static_cast<size_t>(t.channels())];
}

// Pixels on an edge shared by two triangles belong to exactly one of them (the top-left rule),
// so a half-transparent quad is not blended twice along its diagonal.
bool TopLeft(glm::vec2 a, glm::vec2 b) {
    // Holds for counter-clockwise triangles with y up, the winding Triangle sets up: there a top
    // edge runs leftwards and a left edge runs downwards.
    return (a.y == b.y && b.x < a.x) || b.y < a.y;
}

inline bool Inside(float w, bool topLeft) {
    return w > 0.0f || (w == 0.0f && topLeft);
}

void Triangle(Texture2D& target, const PV& v0, const PV& in1, const PV& in2, const Texture2D* tex,
              float alpha, const Clip& clip) {
    // The sign tells the winding. A clockwise triangle, such as one from a mirrored element, gets
    // its last two vertices swapped below, so it is drawn too and inside means positive on all
    // three edges.
    float area = Edge(v0.p, in1.p, in2.p);
    // A triangle without area covers nothing and would make the division for inv blow up.
    if (std::abs(area) < 1e-6f) return;
    const PV& v1 = area > 0 ? in1 : in2;
    const PV& v2 = area > 0 ? in2 : in1;
    area = std::abs(area);
    const bool tl0 = TopLeft(v1.p, v2.p), tl1 = TopLeft(v2.p, v0.p), tl2 = TopLeft(v0.p, v1.p);
    // The pixel bounds of the triangle, rounded outwards and cut to the clip. The writes below
    // have no other bounds check, so the clip must lie within the target.
    const int x0 = std::max(clip.x0, static_cast<int>(std::floor(std::min({v0.p.x, v1.p.x, v2.p.x}))));
    const int x1 = std::min(clip.x1, static_cast<int>(std::ceil(std::max({v0.p.x, v1.p.x, v2.p.x}))));
    const int y0 = std::max(clip.y0, static_cast<int>(std::floor(std::min({v0.p.y, v1.p.y, v2.p.y}))));
    const int y1 = std::min(clip.y1, static_cast<int>(std::ceil(std::max({v0.p.y, v1.p.y, v2.p.y}))));
    if (x0 >= x1 || y0 >= y1) return;
    const bool flat = v0.c == v1.c && v1.c == v2.c;
    const bool textured = tex && tex->width() > 0 && tex->height() > 0;
    const bool grey = textured && tex->channels() == 1;
    auto& raw = target.raw();
    const size_t w = static_cast<size_t>(target.width());
    const float inv = 1.0f / area;
    // A flat untextured triangle (most of the UI) has one colour: made once, not per pixel.
    const bool plain = flat && !textured;
    const int pr = ToByte(v0.c.r), pg = ToByte(v0.c.g), pb = ToByte(v0.c.b), pa = ToByte(v0.c.a * alpha);
    if (plain && pa <= 0) return;
    // Edge i lies opposite vertex i, in the same order as tl, so its value at a pixel is also the
    // unscaled weight of that vertex.
    const PV* edges[3][2] = {{&v1, &v2}, {&v2, &v0}, {&v0, &v1}};
    const bool tl[3] = {tl0, tl1, tl2};
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = &raw[static_cast<size_t>(y) * w * 4];
        const float py = static_cast<float>(y) + 0.5f;
        auto inside = [&](int x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, py);
            return Inside(Edge(v1.p, v2.p, p), tl0) && Inside(Edge(v2.p, v0.p, p), tl1) &&
                   Inside(Edge(v0.p, v1.p, p), tl2);
        };
        // The row's span from the three edges (each linear in x), then its ends checked pixel by pixel
        // with the very test above, so the pixels drawn are exactly those the test takes.
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        bool empty = false;
        // Along a row an edge's value at pixel x is at0 + slope * x, so each edge bounds the span
        // on one side. With at0 = -6 and slope 2 the span starts at x = 3; with at0 = 6 and slope
        // -2 the last pixel is 3, so the exclusive end is 4. A horizontal edge takes or rejects
        // the whole row.
        for (int e = 0; e < 3 && !empty; ++e) {
            const glm::vec2 a = edges[e][0]->p, b = edges[e][1]->p;
            const float slope = -(b.y - a.y);                          // d(edge)/dx
            const float at0 = Edge(a, b, glm::vec2(0.5f, py));         // edge at the first pixel's centre
            if (slope > 0)
                lo = std::max(lo, -at0 / slope);
            else if (slope < 0)
                hi = std::min(hi, -at0 / slope + 1.0f);
            else
                empty = !Inside(at0, tl[e]);
        }
        if (empty) continue;
        // Only an estimate, since the division rounds. The loops below shrink or grow both ends
        // until they agree with the exact test, which the shared-edge rule depends on.
        int xs = std::clamp(static_cast<int>(std::floor(lo)), x0, x1);
        int xe = std::clamp(static_cast<int>(std::ceil(hi)), x0, x1);
        while (xs < xe && !inside(xs)) ++xs;
        while (xs > x0 && inside(xs - 1)) --xs;
        while (xe > xs && !inside(xe - 1)) --xe;
        while (xe < x1 && inside(xe)) ++xe;
        if (plain) {
            for (int x = xs; x < xe; ++x) Blend(row + static_cast<size_t>(x) * 4, pr, pg, pb, pa);
            continue;
        }
        for (int x = xs; x < xe; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, py);
            const float w0 = Edge(v1.p, v2.p, p), w1 = Edge(v2.p, v0.p, p), w2 = Edge(v0.p, v1.p, p);
            // Dividing by the area makes the three weights sum to one, so they blend colours and
            // texture coordinates linearly across the triangle.
            const float b0 = w0 * inv, b1 = w1 * inv, b2 = w2 * inv;
            glm::vec4 c = flat ? v0.c : v0.c * b0 + v1.c * b1 + v2.c * b2;
            if (textured) {
                const glm::vec2 uv = v0.uv * b0 + v1.uv * b1 + v2.uv * b2;
                const uint8_t* t = Texel(*tex, uv.x, uv.y);
                // A single-channel texture gives its value to red, green and blue and counts as
                // opaque; reading t[1] to t[3] there would pick up neighbouring texels.
                if (grey)
                    c *= glm::vec4(t[0], t[0], t[0], 255.0f) * (1.0f / 255.0f);
                else
                    c *= glm::vec4(t[0], t[1], t[2], t[3]) * (1.0f / 255.0f);
            }
            Blend(row + static_cast<size_t>(x) * 4, ToByte(c.r), ToByte(c.g), ToByte(c.b),
                  ToByte(c.a * alpha));
        }
    }
}

// One character of a text drawn with the real font into the box its quad spans on the target. The quad's
// corners are bottom-left, top-left, top-right, bottom-right; their colours are blended across the box.
void GlyphQuad(Texture2D& target, char32_t ch, const PV* q, float alpha, const Clip& clip) {
    // The box is the upright bounds of the four corners, so the glyph itself is drawn upright even
    // when the quad is rotated.
    glm::vec2 lo = q[0].p, hi = q[0].p;
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, q[i].p);
        hi = glm::max(hi, q[i].p);
    }
    // Rounding to whole pixels lets two quads with a common edge meet without gap or overlap.
    // Edges at 10.4 and 18.6 give pixels 10 to 18, a box 9 wide.
    const int bx0 = static_cast<int>(std::lround(lo.x)), bx1 = static_cast<int>(std::lround(hi.x));
    const int by0 = static_cast<int>(std::lround(lo.y)), by1 = static_cast<int>(std::lround(hi.y));
    // Outside the rows or columns being painted: nothing to draw, and no glyph to look up.
    if (by1 <= clip.y0 || by0 >= clip.y1 || bx1 <= clip.x0 || bx0 >= clip.x1) return;
    // The glyph is asked for at the exact size of the box, so one coverage value belongs to one
    // target pixel and no scaling is needed here.
    const GlyphCoverage* g = UiFont::Render(ch, bx1 - bx0, by1 - by0);
    if (!g) return;
    auto& raw = target.raw();
    const size_t w = static_cast<size_t>(target.width());
    // Dividing by size minus one lets u and v run from 0 at the first pixel to 1 at the last; the
    // lower limit of 1 avoids a division by zero for a box one pixel wide or high.
    const float fw = static_cast<float>(std::max(g->width - 1, 1)), fh = static_cast<float>(std::max(g->height - 1, 1));
    for (int y = std::max(by0, clip.y0); y < std::min(by1, clip.y1); ++y) {
        const int gy = by1 - 1 - y;  // glyph rows run from the top, target rows from the bottom
        const float v = static_cast<float>(y - by0) / fh;
        for (int x = std::max(bx0, clip.x0); x < std::min(bx1, clip.x1); ++x) {
            const uint8_t cover = g->At(x - bx0, gy);
            if (cover == 0) continue;
            const float u = static_cast<float>(x - bx0) / fw;
            // The inner mixes run from left to right along the bottom and the top edge, the outer
            // one from bottom to top.
            const glm::vec4 c = glm::mix(glm::mix(q[0].c, q[3].c, u), glm::mix(q[1].c, q[2].c, u), v);
            Blend(&raw[(static_cast<size_t>(y) * w + static_cast<size_t>(x)) * 4], ToByte(c.r), ToByte(c.g),
                  ToByte(c.b), ToByte(c.a * alpha * static_cast<float>(cover) / 255.0f));
        }
    }
}

// A text that cuts what does not fit keeps to its own rectangle, so nothing spills onto its neighbours.
void ClipToOwnRect(const DrawItem& item, const Text& text, glm::vec2 toTarget, Clip& clip) {
    if (text.verticalOverflow() != VerticalWrapMode::Truncate) return;
    const RectTransform* rt = text.rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    glm::vec2 lo(1e30f), hi(-1e30f);
    // All four corners are needed because toCanvas may rotate the rectangle; the clip then becomes
    // the upright bounds of the result.
    for (const glm::vec2 corner : {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y + r.height),
                                   glm::vec2(r.x, r.y + r.height), glm::vec2(r.x + r.width, r.y)}) {
        const glm::vec2 c = glm::vec2(item.toCanvas * glm::vec4(corner, 0.0f, 1.0f));
        const glm::vec2 p = Canvas::CanvasToScreen(c) * toTarget;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Rounded outwards, so partly covered border pixels stay. The clip can only shrink here and
    // may end up empty, which Paint checks after the call.
    clip.x0 = std::max(clip.x0, static_cast<int>(std::floor(lo.x)));
    clip.y0 = std::max(clip.y0, static_cast<int>(std::floor(lo.y)));
    clip.x1 = std::min(clip.x1, static_cast<int>(std::ceil(hi.x)));
    clip.y1 = std::min(clip.y1, static_cast<int>(std::ceil(hi.y)));
}

// The immediate-mode labels of the last GUI pass, at the top left over everything: white on a dark strip.
void PaintGuiLabels(Texture2D& target, glm::vec2 toTarget) {
    auto* gui = Runtime::Current().FindModule<ImmediateGui>();
    if (!gui || gui->labels().empty() || !UiFont::Available()) return;
    // Label positions count down from the top of the screen while target rows count up. At scale 1
    // on a screen 1000 high, a label with top 10 and height 20 covers rows 970 to 990.
    const float screenHeight = static_cast<float>(target.height()) / toTarget.y;
    const Clip clip{0, 0, target.width(), target.height()};
    auto& raw = target.raw();
    const size_t w = static_cast<size_t>(target.width());
    for (const GuiLabel& label : gui->labels()) {
        // Letters take 0.8 of the label's height; the offset of 0.1 further down leaves an equal
        // margin below and above.
        const float size = label.height * 0.8f;
        const float bottom = (screenHeight - label.top - label.height) * toTarget.y;
        const float top = (screenHeight - label.top) * toTarget.y;
        float x = 4.0f * toTarget.x;
        const std::u32string chars = TextLayout::DecodeUtf8(label.text);
        // Starts at x, so this ends up as the right end of the text rather than its length. The
        // strip reaches from column 0 to 4 pixels beyond it.
        float width = x;
        for (char32_t ch : chars) width += BitmapFont::Advance(ch) * size * toTarget.x;
        for (int py = std::max(0, static_cast<int>(bottom)); py < std::min(target.height(), static_cast<int>(top)); ++py)
            for (int px = 0; px < std::min(target.width(), static_cast<int>(width + 4)); ++px)
                Blend(&raw[(static_cast<size_t>(py) * w + static_cast<size_t>(px)) * 4], 0, 0, 0, 150);
        for (char32_t ch : chars) {
            const float advance = BitmapFont::Advance(ch) * size * toTarget.x;
            const float y0 = bottom + label.height * 0.1f * toTarget.y, y1 = y0 + size * toTarget.y;
            const glm::vec4 white(1.0f);
            const PV quad[4] = {{{x, y0}, {}, white}, {{x, y1}, {}, white}, {{x + advance, y1}, {}, white},
                                {{x + advance, y0}, {}, white}};
            GlyphQuad(target, ch, quad, 1.0f, clip);
            x += advance;
        }
    }
}

}  // namespace

namespace {

// One item of the draw list made ready for painting: everything read from the UI is read here, on the
// painting thread, so the bands below only write pixels.
struct PaintJob {
    // One entry per mesh vertex, in mesh order, since the indices and the text quads both address
    // it by position.
    std::vector<PV> pv;
    // Borrowed from the graphic's mesh, not owned; this stays valid only as long as that mesh is
    // not rebuilt.
    const std::vector<int>* indices = nullptr;
    const Texture2D* tex = nullptr;
    const TextInfo* text = nullptr;  // set when the real font paints it
    float alpha = 1.0f;
    Clip clip{};
};

void PaintJobRows(Texture2D& target, const PaintJob& job, int rowFrom, int rowTo) {
    // Narrows a copy, as the job itself is shared by the bands.
    Clip clip = job.clip;
    clip.y0 = std::max(clip.y0, rowFrom);
    clip.y1 = std::min(clip.y1, rowTo);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    if (job.text) {
        const size_t n = job.text->characterInfo.size();
        for (size_t quad = 0; quad * 4 < job.pv.size(); ++quad) {
            // The modulo maps repeated quads back to their characters. A text of 3 characters
            // drawn twice has 24 vertices and 6 quads, where quads 3 to 5 show characters 0 to 2
            // again.
            const TextCharacterInfo& ci = job.text->characterInfo[quad % n];
            if (!ci.isVisible) continue;
            GlyphQuad(target, ci.character, &job.pv[quad * 4], job.alpha, clip);
        }
        return;
    }
    const auto& ix = *job.indices;
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
        // A negative index becomes a huge value in this cast, so the range check below drops it
        // along with those past the end. One or two leftover indices at the end of the list are
        // ignored by the loop.
        const auto a = static_cast<size_t>(ix[i]), b = static_cast<size_t>(ix[i + 1]), c = static_cast<size_t>(ix[i + 2]);
        if (a >= job.pv.size() || b >= job.pv.size() || c >= job.pv.size()) continue;
        Triangle(target, job.pv[a], job.pv[b], job.pv[c], job.tex, job.alpha, clip);
    }
}

}  // namespace

void UiPainter::Paint(Texture2D& target) {
    // The pixel writers assume four bytes per pixel, so other formats are left untouched.
    if (target.format() != TextureFormat::RGBA32 || target.width() <= 0 || target.height() <= 0) return;
    UiModule::Get().Refresh();
    // Has to come before the bands start, because they hold pointers to cached glyphs while they
    // paint.
    UiFont::TrimCache();
    std::vector<DrawItem> items;
    UiRaycaster::BuildDrawList(items);
    const auto& d = Runtime::Current().device();
    // Scale from screen pixels to target pixels, separately for x and y: a 1920 wide screen on a
    // 960 wide target gives 0.5. The lower limit of 1 guards against a screen size of zero.
    const glm::vec2 toTarget(
        static_cast<float>(target.width()) / static_cast<float>(std::max(d.screenWidth, 1)),
        static_cast<float>(target.height()) / static_cast<float>(std::max(d.screenHeight, 1)));
    std::vector<PaintJob> jobs;
    jobs.reserve(items.size());
    for (const DrawItem& item : items) {
        if (!item.drawn || item.alpha <= 0.0f) continue;
        const UiMesh& mesh = item.graphic->mesh();
        if (mesh.indices.empty()) continue;
        Clip clip{0, 0, target.width(), target.height()};
        if (item.hasClip) {
            const glm::vec2 lo = Canvas::CanvasToScreen({item.clip.x, item.clip.y}) * toTarget;
            const glm::vec2 hi =
                Canvas::CanvasToScreen({item.clip.x + item.clip.width, item.clip.y + item.clip.height}) *
                toTarget;
            clip.x0 = std::max(clip.x0, static_cast<int>(std::floor(lo.x)));
            clip.y0 = std::max(clip.y0, static_cast<int>(std::floor(lo.y)));
            clip.x1 = std::min(clip.x1, static_cast<int>(std::ceil(hi.x)));
            clip.y1 = std::min(clip.y1, static_cast<int>(std::ceil(hi.y)));
            if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
        }
        const glm::vec4 tint =
            item.graphic->material
                ? glm::vec4(item.graphic->material->color().r, item.graphic->material->color().g,
                            item.graphic->material->color().b, item.graphic->material->color().a)
                : glm::vec4(1.0f);
        PaintJob job;
        job.pv.resize(mesh.vertices.size());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const UIVertex& v = mesh.vertices[i];
            // From the graphic's own space to the canvas, then to the screen, then to the target's
            // resolution.
            const glm::vec2 c = glm::vec2(item.toCanvas * glm::vec4(v.position, 1.0f));
            job.pv[i].p = Canvas::CanvasToScreen(c) * toTarget;
            job.pv[i].uv = v.uv0;
            job.pv[i].c = glm::vec4(v.color.r, v.color.g, v.color.b, v.color.a) / 255.0f * tint;
        }
        job.alpha = item.alpha;
        if (auto* text = dynamic_cast<Text*>(item.graphic)) {
            ClipToOwnRect(item, *text, toTarget, clip);
            if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) continue;
            // The real font paints a text whose quads match its layout (a copying effect repeats them).
            if (UiFont::Available()) {
                const TextInfo& info = text->textInfo();
                const size_t n = info.characterInfo.size();
                // Needs whole sets of four vertices per character. If the count does not fit, text
                // stays null and the mesh is painted as ordinary triangles with its texture. The
                // check for zero also protects the modulo in PaintJobRows.
                if (n != 0 && job.pv.size() % (4 * n) == 0) job.text = &info;
            }
        }
        job.clip = clip;
        job.indices = &mesh.indices;
        job.tex = item.graphic->mainTexture();
        jobs.push_back(std::move(job));
    }

    // Bands of rows share out the pixels; each paints every job in order over its own rows, so the
    // picture is the same as in one pass.
    ForEachRowBand(0, target.height(), [&](int from, int to) {
        // The bands cover separate rows, so no two of them write the same pixel, and keeping the
        // job order within a band keeps later items on top.
        for (const PaintJob& job : jobs) PaintJobRows(target, job, from, to);
    });

    PaintGuiLabels(target, toTarget);
    // The painting went straight into the raw pixel array, so this follows the last write.
    target.Apply();
}

}  // namespace engine
