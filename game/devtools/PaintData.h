#pragma once
// A CPU painter of one material's main texture, for the painting test scenes: paints pixels towards a target
// texture, or clears their alpha, under a brush, and says when enough of the texture is done.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

enum class PaintType { Paint = 0, Clear = 10 };

class PaintData {
public:
    std::shared_ptr<engine::Material> TargetMat;
    PaintType CurType = PaintType::Paint;
    std::shared_ptr<engine::Texture2D> BrushTex;
    std::shared_ptr<engine::Texture2D> ToTex;
    std::vector<engine::Color32> ToColors;
    std::shared_ptr<engine::Texture2D> FromTex;
    // The working pixels of FromTex, changed in place by painting (FromColors and ColorArray are one array).
    std::vector<engine::Color32> ColorArray;
    std::vector<std::uint8_t> BrushArray;
    std::vector<float> PaintPercent;
    float PaintSpeed = 0.1f;
    int m_ErasePercent = 120;
    int PixelCount = 0;
    float m_NeedClearPercent = 0.5f;
    float m_PaintTime = 0;
    int CurNeexPaintCount = 0;

    std::vector<engine::Color32>& FromColors() { return ColorArray; }

    // Takes over the material's main texture as a working copy and sets the finishing threshold.
    void InitData(std::shared_ptr<engine::Material> pMat, std::shared_ptr<engine::Texture2D> pBrush,
                  std::shared_ptr<engine::Texture2D> pToTex);
    // One brush application centred at texture coordinates `pPos`; `pPainted` tells whether it changed
    // anything still to do. True once fewer than PixelCount pixels remain to do.
    bool PaintColor(glm::vec2 pPos, bool& pPainted);
    // Uploads the pixels and returns how many are still to do.
    int ApplayTex();
    float GetFinishedPercent() const;

private:
    bool StillToDo(size_t pIndex) const;
};
