// The damage and paint pictures: made once per variant from one height field, with the values of the
// noise they are defined by, and shared by every runtime of the process.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/testing/Harness.h"
#include "game/repair/CarMaterials.h"

namespace {

float Octaves(int x, int y, int n, uint32_t seed) {
    return CarMaterials::Noise(x, y, n, 4, seed) * 0.5f + CarMaterials::Noise(x, y, n, 9, seed + 1) * 0.3f +
           CarMaterials::Noise(x, y, n, 21, seed + 2) * 0.2f;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::shared_ptr<engine::Texture2D> Tex(const std::string& path, const char* property) {
    auto mat = engine::Resources::Load<engine::Material>(path);
    return mat ? mat->GetTexture(property) : nullptr;
}

TEST(CarMaterialsTest, LayerNormalsFollowTheNoiseAcrossTheWrappedEdges) {
    engine::testing::Harness h;
    CarMaterials::Register();
    // Dirt variant 2 is made from seed 202; the normal map reads the neighbours, so the edges wrap.
    auto normal = Tex(engine::Format(CarMaterials::DirtyPath, 2), "_BumpMap");
    ASSERT_TRUE(normal);
    const int n = CarMaterials::LayerSize;
    for (auto [x, y] : {std::pair{0, 0}, {n - 1, 3}, {5, n - 1}, {64, 64}, {n - 1, n - 1}}) {
        const float dx = Octaves(x + 1, y, n, 202) - Octaves(x - 1, y, n, 202);
        const float dy = Octaves(x, y + 1, n, 202) - Octaves(x, y - 1, n, 202);
        const engine::Color32 c = normal->GetPixel32(x, y);
        EXPECT_EQ(c.r, Byte(0.5f - dx * 2)) << x << "," << y;
        EXPECT_EQ(c.g, Byte(0.5f - dy * 2)) << x << "," << y;
    }
}

TEST(CarMaterialsTest, PicturesAreMadeOncePerProcessAndWarmUpMakesThemAhead) {
    std::shared_ptr<engine::Texture2D> first;
    {
        engine::testing::Harness h;
        while (!CarMaterials::WarmUp(1000.0)) {
        }
        first = Tex(engine::Format(CarMaterials::RustPath, 4), "_MainTex");
        ASSERT_TRUE(first);
    }
    engine::testing::Harness again;
    // A new runtime makes new materials, over the same pictures.
    EXPECT_EQ(Tex(engine::Format(CarMaterials::RustPath, 4), "_MainTex"), first);
    EXPECT_NE(Tex(engine::Format(CarMaterials::ScratchPath, 4), "_MainTex"), first);
}

}  // namespace
