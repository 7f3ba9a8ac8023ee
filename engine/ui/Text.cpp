/*
 * Turns a string into one quad per shown character. Setters only store a value and mark the
 * vertices dirty; the work happens in OnPopulateMesh, which picks a size, parses the tags, lays
 * out the lines and places them in the rectangle. The same pass fills info_, whose characters,
 * colours and vertices share one order. Effects can therefore edit its colours and copy them into
 * the built mesh with UpdateVertexData, until the next build overwrites them.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/BitmapFont.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Color32 Mul(Color32 a, const Color& b) {
    return (Color(a) * b).ToColor32();
}

}  // namespace

Text::Text() : atlas_(BitmapFont::Atlas()) {
    SetColor(Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1.0f));
}

// Setting the value already held returns early, so repeated calls cost no rebuild.
#define TEXT_SETTER(Name, field, Type) \
    void Text::Name(Type v) {          \
        if (field == v) return;        \
        field = v;                     \
        SetVerticesDirty();            \
    }
TEXT_SETTER(SetFontSize, fontSize_, int)
TEXT_SETTER(SetFontStyle, fontStyle_, FontStyle)
TEXT_SETTER(SetAlignment, alignment_, TextAnchor)
TEXT_SETTER(SetLineSpacing, lineSpacing_, float)
TEXT_SETTER(SetSupportRichText, richText_, bool)
TEXT_SETTER(SetHorizontalOverflow, hOverflow_, HorizontalWrapMode)
TEXT_SETTER(SetVerticalOverflow, vOverflow_, VerticalWrapMode)
TEXT_SETTER(SetResizeTextForBestFit, bestFit_, bool)
TEXT_SETTER(SetEnableVertexGradient, gradientOn_, bool)
#undef TEXT_SETTER

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
}

void Text::SetResizeTextRange(int minSize, int maxSize) {
    bestMin_ = minSize;
    // The maximum never falls below the minimum: (20, 10) is stored as 20 and 20.
    bestMax_ = std::max(minSize, maxSize);
    SetVerticesDirty();
}

void Text::SetColorGradient(const VertexGradient& g) {
    gradient_ = g;
    SetVerticesDirty();
}

Texture2D* Text::mainTexture() const {
    // The raw pointer stays valid because atlas_ shares ownership of the texture.
    return atlas_.get();
}

std::string Text::displayedText() const {
    return TextLayout::StripTags(text_, richText_);
}

float Text::preferredWidth() const {
    const float size = static_cast<float>(fontSize_);
    // A wrap width of 0 turns wrapping off. The size is fontSize_, even under best fit.
    return TextLayout::Layout(TextLayout::Parse(text_, size, richText_), 0.0f, lineSpacing_, size).width;
}

float Text::preferredHeight() const {
    const float size = static_cast<float>(fontSize_);
    const RectTransform* rt = rectTransform();
    // A collapsed rectangle must not pass 0, which would mean no wrapping, so the width is kept
    // just above it.
    const float wrap =
        (hOverflow_ == HorizontalWrapMode::Wrap && rt) ? std::max(rt->rect().width, 0.001f) : 0.0f;
    return TextLayout::Layout(TextLayout::Parse(text_, size, richText_), wrap, lineSpacing_, size).height;
}

float Text::ChooseSize(float width, float height) const {
    if (!bestFit_) return static_cast<float>(fontSize_);
    // Goes from the largest size down and lays the whole text out again for each one, so a wide
    // range on long text is costly. The minimum is returned without a test and may overflow.
    for (int s = bestMax_; s > bestMin_; --s) {
        const float fs = static_cast<float>(s);
        const bool wrap = hOverflow_ == HorizontalWrapMode::Wrap;
        const auto r = TextLayout::Layout(TextLayout::Parse(text_, fs, richText_), wrap ? width : 0.0f,
                                          lineSpacing_, fs);
        // A word longer than the width overflows a wrapped line too, so both modes check the width.
        if (r.height <= height + 0.001f && r.width <= width + 0.001f) return fs;
    }
    return static_cast<float>(bestMin_);
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Cleared before the early return, so that without a rectangle no characters of an earlier
    // build remain, while meshInfo[0] still exists.
    info_ = TextInfo{};
    info_.meshInfo.resize(1);
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    usedSize_ = ChooseSize(r.width, r.height);
    const bool wrap = hOverflow_ == HorizontalWrapMode::Wrap;
    const auto chars = TextLayout::Parse(text_, usedSize_, richText_);
    const auto res =
        TextLayout::Layout(chars, wrap ? std::max(r.width, 0.001f) : 0.0f, lineSpacing_, usedSize_);

    // TextAnchor lists three columns per row, so MiddleRight, 5, gives column 2 and row 1.
    // Reordering the enum would break this.
    const int a = static_cast<int>(alignment_);
    const int col = a % 3, row = a / 3;
    // y grows upwards here. For text 40 high in a rectangle from 0 to 100, the top is 100, 70 or
    // 40 for upper, middle and lower.
    const float top = row == 0   ? r.y + r.height
                      : row == 1 ? r.y + r.height * 0.5f + res.height * 0.5f
                                 : r.y + res.height;
    const Color32 base = color().ToColor32();
    auto& mi = info_.meshInfo[0];
    info_.characterCount = static_cast<int>(res.chars.size());
    info_.lineCount = static_cast<int>(res.lines.size());
    for (size_t i = 0; i < res.chars.size(); ++i) {
        const LaidChar& c = res.chars[i];
        const LaidLine& line = res.lines[static_cast<size_t>(c.line)];
        const float lineX = col == 0   ? r.x
                            : col == 1 ? r.x + (r.width - line.width) * 0.5f
                                       : r.x + r.width - line.width;
        // The layout measures downwards from its first line, hence the subtraction.
        const float baseline = top - c.baseline;
        bool visible = c.visible;
        if (vOverflow_ == VerticalWrapMode::Truncate) {
            const float lineTop = top - line.top, lineBottom = lineTop - line.height;
            // A line sticking out above or below by more than the tolerance is hidden whole, not
            // cut.
            if (lineBottom < r.y - 0.01f || lineTop > r.y + r.height + 0.01f) visible = false;
        }
        const float x0 = lineX + c.x, x1 = x0 + c.advance;
        float y0 = baseline - BitmapFont::kDescent * c.size, y1 = baseline + BitmapFont::kAscent * c.size;
        float qx0 = x0, qx1 = x1;
        // A hidden character keeps a quad of no area, so character i still owns the vertices from
        // 4 * i.
        if (!visible) {
            qx1 = qx0;
            y0 = y1 = baseline;
        }
        // A colour tag replaces the label's colour, including its alpha, instead of tinting it.
        const Color32 tint = c.hasColor ? c.color : base;
        const Rect uv = BitmapFont::AtlasRect(c.ch);
        std::array<UIVertex, 4> q = {UIVertex{{qx0, y0, 0}, tint, {uv.x, uv.y}},
                                     UIVertex{{qx0, y1, 0}, tint, {uv.x, uv.y + uv.height}},
                                     UIVertex{{qx1, y1, 0}, tint, {uv.x + uv.width, uv.y + uv.height}},
                                     UIVertex{{qx1, y0, 0}, tint, {uv.x + uv.width, uv.y}}};
        if (gradientOn_) {
            q[0].color = Mul(q[0].color, gradient_.bottomLeft);
            q[1].color = Mul(q[1].color, gradient_.topLeft);
            q[2].color = Mul(q[2].color, gradient_.topRight);
            q[3].color = Mul(q[3].color, gradient_.bottomRight);
        }
        TextCharacterInfo ci;
        ci.character = c.ch;
        ci.isVisible = visible;
        ci.vertexIndex = static_cast<int>(i) * 4;
        ci.lineNumber = c.line;
        // The full box is reported even for a hidden character whose quad has collapsed.
        ci.bottomLeft = {x0, baseline - BitmapFont::kDescent * c.size};
        ci.topRight = {x1, baseline + BitmapFont::kAscent * c.size};
        ci.pointSize = c.size;
        info_.characterInfo.push_back(ci);
        for (const auto& v : q) {
            mi.vertices.push_back(v.position);
            mi.colors32.push_back(v.color);
        }
        vh.AddUIVertexQuad(q);
    }
}

const TextInfo& Text::textInfo() {
    // Builds only when something is dirty, unlike ForceMeshUpdate. The returned reference is to
    // info_, so its contents change with the next build.
    if (NeedsRebuild()) Rebuild();
    return info_;
}

void Text::ForceMeshUpdate() {
    Rebuild();
}

void Text::UpdateVertexData() {
    if (info_.meshInfo.empty()) return;
    const auto& colors = info_.meshInfo[0].colors32;
    auto& verts = builtMesh().vertices;
    // Colours and vertices are paired by index; should the counts differ, only the common part is
    // written.
    const size_t n = std::min(colors.size(), verts.size());
    for (size_t i = 0; i < n; ++i) verts[i].color = colors[i];
}

}  // namespace engine
