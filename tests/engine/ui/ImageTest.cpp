/*
 * Checks image meshes and sizes against a small sprite that is registered before each test and
 * unregistered after it. Filled images are judged by the area their triangles cover, sliced ones
 * by vertex count and border width, and raw images by their texture and UV rectangle. Reading
 * mesh() after a setter must give geometry for the new settings, as no frame is stepped in
 * between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ImageTest : public uitest::UiFixture {
protected:
    // The sprite is 120 by 80 with borders of 10 on each side; the size and slicing checks depend
    // on these numbers.
    void SetUp() override { Sprite::Register("_Test/Icon", 120, 80, {200, 50, 50, 255}, {10, 10, 10, 10}); }
    void TearDown() override { Resources::Unregister("_Test/Icon"); }

    // Covered area of a mesh, from its triangles.
    static float Area(const UiMesh& m) {
        float a = 0;
        for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
            const glm::vec3 p0 = m.vertices[static_cast<size_t>(m.indices[i])].position;
            const glm::vec3 p1 = m.vertices[static_cast<size_t>(m.indices[i + 1])].position;
            const glm::vec3 p2 = m.vertices[static_cast<size_t>(m.indices[i + 2])].position;
            // Half the cross product of two edges is the triangle's area. The absolute value lets
            // either winding count, and overlapping triangles would be counted twice.
            a += std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
        }
        return a;
    }
};

TEST_F(ImageTest, SpritesLoadByPathAndGiveTheNativeSize) {
    ui::Node n = Put(ui::Image("Icon", "_Test/Icon"));
    auto* img = n.Get<engine::Image>();
    ASSERT_NE(img->sprite(), nullptr);
    img->SetNativeSize();
    EXPECT_EQ(n.rect()->size(), glm::vec2(120, 80));
    EXPECT_FLOAT_EQ(img->preferredWidth(), 120.0f);
    EXPECT_NE(img->mainTexture(), nullptr);
    EXPECT_EQ(Sprite::Load("_Test/Missing"), nullptr);
    // A missing sprite is a null result plus a log line, not a failure that stops the caller.
    EXPECT_TRUE(h.log().Contains("no sprite at _Test/Missing"));
}

struct FillCase {
    Image::FillMethod method;
    int origin;
    float amount;
};

TEST_F(ImageTest, FilledMeshesCoverTheFilledShare) {
    ui::Node n = Put(ui::Image("Ring", "_Test/Icon").Size(100, 100));
    auto* img = n.Get<engine::Image>();
    img->SetType(Image::Type::Filled);
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.3f},  {Image::FillMethod::Vertical, 1, 0.6f},
        {Image::FillMethod::Radial360, 0, 0.25f},  {Image::FillMethod::Radial360, 2, 0.75f},
        {Image::FillMethod::Radial360, 1, 0.125f}, {Image::FillMethod::Radial180, 1, 0.5f},
        {Image::FillMethod::Radial90, 3, 0.5f},    {Image::FillMethod::Radial360, 0, 0.0f},
    };
    // Radial fills sweep an angle; these amounts are the ones whose share of the square is the same.
    for (const auto& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillAmount(c.amount);
        for (bool cw : {true, false}) {
            img->SetFillClockwise(cw);
            // The square holds 10000 units. An eighth of a full turn cuts off a triangle of 50 *
            // 50 / 2 = 1250, which is exactly 0.125 of it, and turning the other way covers the
            // same area.
            EXPECT_NEAR(Area(img->mesh()), 10000.0f * c.amount, 1.0f)
                << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
        }
    }
    // An amount above the range is clamped to 1 rather than stored.
    img->SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBordersAndRawImagesTheirUvRectangle) {
    ui::Node n = Put(ui::Image("Panel", "_Test/Icon").Size(300, 200));
    auto* img = n.Get<engine::Image>();
    img->SetType(Image::Type::Sliced);
    // Four vertices for each quad: the nine cells don't share corners.
    EXPECT_EQ(img->mesh().vertices.size(), 36u);  // nine quads
    // Vertex 4 opens the second quad, so the difference is the width of the first cell. It stays
    // 10 although the image is drawn at 300 instead of 120.
    EXPECT_FLOAT_EQ(img->mesh().vertices[4].position.x - img->mesh().vertices[0].position.x, 10.0f);

    ui::Node raw = Put(ui::RawImage("Avatar").Size(64, 64));
    auto tex = std::make_shared<Texture2D>(32, 16);
    auto* ri = raw.Get<engine::RawImage>();
    ri->SetTexture(tex);
    ri->SetUvRect({0.5f, 0, 0.5f, 1});
    ri->SetNativeSize();
    // The native size follows the shown part of the texture: half of 32 wide and all of 16 high.
    EXPECT_EQ(raw.rect()->size(), glm::vec2(16, 16));
    EXPECT_FLOAT_EQ(ri->mesh().vertices[0].uv0.x, 0.5f);
}

}  // namespace
