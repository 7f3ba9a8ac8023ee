/*
 * Paints on a CPU copy of a material's texture and uploads the result after each stroke. InitData
 * must run first: it sizes the per-pixel arrays alike, so that one index addresses the same pixel
 * in each. PaintColor changes the pixels under the brush, ApplayTex uploads them and counts what
 * is left, and that count decides completion and progress.
 */
#include "game/devtools/PaintData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

// CurType has to be set before this call, because the first count of remaining pixels depends on
// it. Without a material or main texture the working copy is 0 by 0 and the arrays are empty.
void PaintData::InitData(std::shared_ptr<engine::Material> pMat, std::shared_ptr<engine::Texture2D> pBrush,
                         std::shared_ptr<engine::Texture2D> pToTex) {
    TargetMat = std::move(pMat);
    BrushTex = std::move(pBrush);
    ToTex = std::move(pToTex);
    std::shared_ptr<engine::Texture2D> main = TargetMat ? TargetMat->mainTexture() : nullptr;
    FromTex = std::make_shared<engine::Texture2D>(main ? main->width() : 0, main ? main->height() : 0);
    if (main) FromTex->SetPixels32(main->GetPixels32());
    FromTex->Apply();
    if (TargetMat) TargetMat->SetMainTexture(FromTex);

    ColorArray = FromTex->GetPixels32();
    ToColors = ToTex ? ToTex->GetPixels32() : std::vector<engine::Color32>{};
    // Keeps every pixel index valid for the target colours. Only the length is adjusted, so the
    // target needs the same width and height as the main texture for its pixels to line up.
    ToColors.resize(ColorArray.size());
    PaintPercent.assign(ColorArray.size(), 0.0f);
    const auto opaque = std::count_if(ColorArray.begin(), ColorArray.end(),
                                      [this](const engine::Color32& c) { return c.a > m_ErasePercent; });
    // With 600 pixels of alpha above 120 and a share of 0.5 this gives 300, and PaintColor reports
    // completion once 299 or fewer are left.
    PixelCount = static_cast<int>(std::floor(m_NeedClearPercent * static_cast<float>(opaque)));
    // Nothing applied yet: everything still to do counts as left.
    CurNeexPaintCount = 0;
    for (size_t i = 0; i < ColorArray.size(); ++i)
        if (StillToDo(i)) ++CurNeexPaintCount;
    BrushArray.clear();
    if (BrushTex)
        for (const engine::Color32& c : BrushTex->GetPixels32()) BrushArray.push_back(c.a);
}

bool PaintData::PaintColor(glm::vec2 pPos, bool& pPainted) {
    pPainted = false;
    const int bw = BrushTex ? BrushTex->width() : 0;
    const int bh = BrushTex ? BrushTex->height() : 0;
    const int w = FromTex ? FromTex->width() : 0;
    const int h = FromTex ? FromTex->height() : 0;
    // The brush's lower corner in pixels: at 0.5 on a texture 256 wide, a brush of 32 starts at
    // 128 - 16 = 112 and covers 112 to 143.
    const int x0 =
        static_cast<int>(std::lround(pPos.x * static_cast<float>(w) - static_cast<float>(bw) * 0.5f));
    const int y0 =
        static_cast<int>(std::lround(pPos.y * static_cast<float>(h) - static_cast<float>(bh) * 0.5f));
    for (int i = 0; i < bh; ++i) {
        for (int j = 0; j < bw; ++j) {
            const int x = x0 + j;
            const int y = y0 + i;
            // The brush may hang over the edge; the part outside is skipped.
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            const size_t p = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const float b = BrushArray[static_cast<size_t>(j + i * bw)];
            engine::Color32& pixel = ColorArray[p];
            if (CurType == PaintType::Clear) {
                if (pixel.a > m_ErasePercent) pPainted = true;
                // A full-strength brush pixel takes 25.5 at the default speed and the result is
                // cut to a whole number: 255 goes to 229, 203, 177, 151, 125 and 99, so the sixth
                // stroke gets below the limit of 120.
                pixel.a = static_cast<std::uint8_t>(
                    std::clamp(static_cast<float>(pixel.a) - PaintSpeed * b, 0.0f, 255.0f));
            } else {
                PaintPercent[p] = std::clamp(PaintPercent[p] + PaintSpeed * b / 255.0f, 0.0f, 1.0f);
                const engine::Color32& to = ToColors[p];
                const float t = PaintPercent[p];
                auto lerp = [t](std::uint8_t a, std::uint8_t c) {
                    return static_cast<std::uint8_t>(static_cast<float>(a) +
                                                     (static_cast<float>(c) - static_cast<float>(a)) * t);
                };
                // Blends from the current colour, not the original, so progress speeds up: from 0
                // towards 200, shares of 0.1 and 0.2 give 20 and then 56. At a share of 1 the
                // pixel equals the target exactly.
                pixel = engine::Color32{lerp(pixel.r, to.r), lerp(pixel.g, to.g), lerp(pixel.b, to.b),
                                        lerp(pixel.a, to.a)};
                if (b != 0) pPainted = true;
            }
        }
    }
    CurNeexPaintCount = ApplayTex();
    return CurNeexPaintCount < PixelCount;
}

bool PaintData::StillToDo(size_t pIndex) const {
    return CurType == PaintType::Clear ? ColorArray[pIndex].a > m_ErasePercent : PaintPercent[pIndex] < 1.0f;
}

int PaintData::ApplayTex() {
    m_PaintTime = engine::Time::time() - 0.02f;
    if (FromTex) {
        FromTex->SetPixels32(ColorArray);
        FromTex->Apply();
    }
    // Counts afresh over the whole texture, so the cost of a stroke grows with the texture and not
    // with the brush.
    int left = 0;
    for (size_t i = 0; i < ColorArray.size(); ++i)
        if (StillToDo(i)) ++left;
    return left;
}

float PaintData::GetFinishedPercent() const {
    const float n = static_cast<float>(ColorArray.size());
    const float span = n - static_cast<float>(PixelCount);
    // Avoids dividing by zero: an empty texture counts as finished.
    if (span <= 0) return 1.0f;
    // Progress runs from all pixels left to PixelCount left. With 1000 pixels and a PixelCount of
    // 300, 650 left gives 350 / 700 = 0.5, and 300 or fewer gives 1.
    return std::clamp((n - static_cast<float>(CurNeexPaintCount)) / span, 0.0f, 1.0f);
}
