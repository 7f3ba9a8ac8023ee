/*
 * Turns a sprite or plain colour into the vertices of a rectangle. Setters store a value and mark
 * the vertices dirty; OnPopulateMesh then reads the current state, fits the rectangle to the
 * sprite's aspect if asked, and hands it to the simple, sliced or filled builder. The simple and
 * filled builders work in unit-square points, which Map turns into position and texture
 * coordinates together, while the sliced one computes its own grid of edges.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

UIVertex V(float x, float y, Color32 c, float u, float v) {
    return UIVertex{{x, y, 0.0f}, c, {u, v}};
}

// Maps a point of the unit square onto the rectangle and its texture coordinates.
UIVertex Map(glm::vec2 p, const Rect& r, const Rect& uv, Color32 c) {
    return V(r.x + p.x * r.width, r.y + p.y * r.height, c, uv.x + p.x * uv.width, uv.y + p.y * uv.height);
}

// Where a ray from `o` at `angle` degrees leaves the unit square.
glm::vec2 ExitPoint(glm::vec2 o, float angle) {
    // The nearest side ahead of the ray wins: from (0.5, 0.5) at 0 degrees t is 0.5 and the result
    // (1, 0.5). The 1e-6 tests skip sides parallel to the ray; from corner (0, 0) at 90 degrees a
    // cosine just below zero would otherwise give t = 0 and collapse the point onto the corner.
    const float a = glm::radians(angle);
    const glm::vec2 d(std::cos(a), std::sin(a));
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - o.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -o.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - o.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -o.y / d.y);
    return glm::clamp(o + d * t, glm::vec2(0.0f), glm::vec2(1.0f));
}

struct RadialSetup {
    glm::vec2 centre;
    float start;  // degrees, where a clockwise fill begins
    float span;
};

RadialSetup Radial(Image::FillMethod m, int origin) {
    // Keeps the table index within 0..3 for whatever integer was set: 5 becomes 1 and -1 becomes
    // 3.
    origin &= 3;
    if (m == Image::FillMethod::Radial90) {
        // The pivot is a corner, and the quarter turn from the start covers the square: origin 0
        // turns about (0, 0) from 90 degrees down to 0.
        const glm::vec2 c[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const float s[4] = {90, 0, -90, 180};
        return {c[origin], s[origin], 90};
    }
    if (m == Image::FillMethod::Radial180) {
        // The pivot is the middle of a side: origin 0 sweeps from 180 degrees down to 0 about the
        // bottom edge.
        const glm::vec2 c[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        const float s[4] = {180, 90, 0, -90};
        return {c[origin], s[origin], 180};
    }
    const float s[4] = {-90, 0, 90, 180};
    return {{0.5f, 0.5f}, s[origin], 360};
}

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetVerticesDirty();
}
void Image::SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillAmount(float a) {
    // Clamping comes before the comparison, so setting 1.5 on a full image changes nothing and
    // causes no rebuild.
    a = std::clamp(a, 0.0f, 1.0f);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool cw) {
    fillClockwise_ = cw;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int o) {
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool p) {
    preserveAspect_ = p;
    SetVerticesDirty();
}

Texture2D* Image::mainTexture() const {
    return sprite_ ? sprite_->texture.get() : nullptr;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    // With both anchors at one point the size delta is the whole size, not an addition to a
    // stretched span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->nativeSize());
    SetVerticesDirty();
}

float Image::preferredWidth() const {
    if (!sprite_) return 0;
    // Only the borders count here, since the middle can stretch: borders of 10 and 10 at 200
    // pixels per unit give 10.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border.x + sprite_->border.z) * 100.0f / sprite_->pixelsPerUnit;
    return sprite_->nativeSize().x;
}

float Image::preferredHeight() const {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border.y + sprite_->border.w) * 100.0f / sprite_->pixelsPerUnit;
    return sprite_->nativeSize().y;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    const Rect uv = sprite_ ? sprite_->uv() : Rect{0, 0, 1, 1};
    const Color32 c = color().ToColor32();
    // The height checks protect the two divisions below.
    if (preserveAspect_ && sprite_ && sprite_->rect.height > 0 && r.height > 0) {
        const float want = sprite_->rect.width / sprite_->rect.height;
        const float have = r.width / r.height;
        // The side that is too long shrinks: a 200x100 sprite in a 100x100 rectangle has want 2
        // and have 1, so the height becomes 50. The spare 50 is split by the pivot, which keeps
        // its place; at 0.5 the rectangle moves up by 25.
        if (want > have) {
            const float h = r.width / want;
            r.y += (r.height - h) * rt->pivot().y;
            r.height = h;
        } else {
            const float w = r.height * want;
            r.x += (r.width - w) * rt->pivot().x;
            r.width = w;
        }
    }
    // A filled bar or ring shows its fill with or without a sprite; slicing needs the sprite's borders.
    if (type_ == Type::Filled) {
        Filled(vh, r, uv, c);
    } else if (!sprite_ || type_ == Type::Simple || type_ == Type::Tiled) {
        Simple(vh, r, uv, c);
    } else {
        Sliced(vh, r, uv, c);
    }
}

void Image::Simple(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const {
    vh.AddUIVertexQuad(
        {Map({0, 0}, r, uv, c), Map({0, 1}, r, uv, c), Map({1, 1}, r, uv, c), Map({1, 0}, r, uv, c)});
}

void Image::Sliced(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const {
    const float unit = 100.0f / sprite_->pixelsPerUnit;
    glm::vec4 b = sprite_->border * unit;  // left, bottom, right, top
    // Borders shrink together when the rectangle is smaller than they are.
    const float sx = (b.x + b.z) > r.width && (b.x + b.z) > 0 ? r.width / (b.x + b.z) : 1.0f;
    // Borders of 30 and 30 in a height of 40 scale by 2/3 to about 20 each, leaving no middle row.
    // The second test avoids dividing by zero when there are no borders.
    const float sy = (b.y + b.w) > r.height && (b.y + b.w) > 0 ? r.height / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const glm::vec2 px = sprite_->pixelSize();
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // Texture edges use the unscaled borders, so a squeezed border still shows its whole strip of
    // the sprite. A pixel size of zero falls back to the outer edges.
    const float us[4] = {uv.x, uv.x + uv.width * (px.x > 0 ? sprite_->border.x / px.x : 0),
                         uv.x + uv.width * (px.x > 0 ? 1 - sprite_->border.z / px.x : 1), uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * (px.y > 0 ? sprite_->border.y / px.y : 0),
                         uv.y + uv.height * (px.y > 0 ? 1 - sprite_->border.w / px.y : 1), uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // A missing border makes two edges coincide; such empty cells add no quad.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            vh.AddUIVertexQuad({V(xs[i], ys[j], c, us[i], vs[j]), V(xs[i], ys[j + 1], c, us[i], vs[j + 1]),
                                V(xs[i + 1], ys[j + 1], c, us[i + 1], vs[j + 1]),
                                V(xs[i + 1], ys[j], c, us[i + 1], vs[j])});
        }
}

void Image::Filled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const {
    if (fillAmount_ <= 0.001f) return;
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        glm::vec2 lo(0.0f), hi(1.0f);
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // Only the lowest bit of the origin matters here. With amount 0.25, origin 0 covers
        // 0..0.25 and origin 1 covers 0.75..1; Map cuts the texture the same way, so the sprite is
        // revealed, not squeezed.
        if ((fillOrigin_ & 1) == 0)
            hi[axis] = fillAmount_;
        else
            lo[axis] = 1.0f - fillAmount_;
        vh.AddUIVertexQuad({Map({lo.x, lo.y}, r, uv, c), Map({lo.x, hi.y}, r, uv, c),
                            Map({hi.x, hi.y}, r, uv, c), Map({hi.x, lo.y}, r, uv, c)});
        return;
    }
    if (fillAmount_ >= 0.999f) {
        Simple(vh, r, uv, c);
        return;
    }
    // A fan from the centre over the swept angle, with a point at every square corner it passes.
    const RadialSetup s = Radial(fillMethod_, fillOrigin_);
    const float sweep = s.span * fillAmount_;
    float a0 = s.start, a1 = s.start - sweep;  // clockwise turns towards smaller angles
    if (!fillClockwise_) {
        // The counterclockwise fill starts at the far end of the same span: Radial90 with origin 0
        // and amount 0.5 covers 0..45 instead of 45..90.
        a0 = s.start - s.span;
        a1 = a0 + sweep;
    }
    const float from = std::min(a0, a1), to = std::max(a0, a1);
    std::vector<float> angles{from};
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 d = corner - s.centre;
        // A corner that is itself the pivot has no direction.
        if (glm::dot(d, d) < 1e-8f) continue;
        const float base = glm::degrees(std::atan2(d.y, d.x));
        // atan2 stays within -180..180 while a sweep can reach down to -450, so each corner is
        // tried at several full turns. Radial360 with origin 0 at one half runs from -270 to -90
        // and picks up -225 and -135. The strict comparison leaves out corners at the ends, which
        // are added separately.
        for (int k = -2; k <= 2; ++k) {
            const float a = base + 360.0f * static_cast<float>(k);
            if (a > from && a < to) angles.push_back(a);
        }
    }
    angles.push_back(to);
    std::sort(angles.begin(), angles.end());
    // The helper may already hold vertices, so the fan's indices count from here.
    const int centre = vh.currentVertCount();
    vh.AddVert(Map(s.centre, r, uv, c));
    for (float a : angles) vh.AddVert(Map(ExitPoint(s.centre, a), r, uv, c));
    // Neighbouring angles share a triangle: four angles give three.
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        vh.AddTriangle(centre, centre + 1 + static_cast<int>(i), centre + 2 + static_cast<int>(i));
}

}  // namespace engine
