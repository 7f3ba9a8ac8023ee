#include <gtest/gtest.h>

#include "engine/render/Rendering.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiPainter.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiPainterTest : public uitest::UiFixture {
protected:
    Texture2D Paint() {
        Texture2D t(768, 1366);
        t.Fill({0, 0, 0, 255});
        UiPainter::Paint(t);
        return t;
    }
    // The texel under a canvas point.
    static Color32 At(const Texture2D& t, float x, float y) {
        const glm::vec2 s = Screen(x, y);
        return t.GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(UiPainterTest, ImagesDrawInOrderWithTheirColourAndGroupAlpha) {
    Put(ui::Image("Red").Size(200, 200).Color(Color::red()));
    Put(ui::Image("Blue").Size(100, 100).Pos(50, 50).Color(Color::blue()));
    ui::Node faded = Put(ui::Image("Faded").Size(100, 100).Pos(-300, 0).Color(Color::white()).Alpha(0.5f));
    (void)faded;
    const Texture2D t = Paint();
    EXPECT_EQ(At(t, -50, -50), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(t, 60, 60), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(t, 300, 300), Color32(0, 0, 0, 255));
    const Color32 half = At(t, -300, 0);
    EXPECT_NEAR(half.r, 128, 1);
}

TEST_F(UiPainterTest, SpritesFilledImagesAndMasks) {
    Sprite::Register("_Test/Green", 64, 64, {0, 200, 0, 255});
    ui::Node bar = Put(ui::Image("Bar", "_Test/Green").Size(200, 40).Pos(0, 200));
    auto* img = bar.Get<engine::Image>();
    img->SetType(engine::Image::Type::Filled);
    img->SetFillMethod(engine::Image::FillMethod::Horizontal);
    img->SetFillAmount(0.25f);
    ui::Node view = Put(ui::Image("View").Size(100, 100).Pos(0, -200).Color(Color::black()).With<Mask>());
    view.Add(ui::Image("Wide").Size(400, 20).Color(Color::white()));
    const Texture2D t = Paint();
    EXPECT_EQ(At(t, -80, 200), Color32(0, 200, 0, 255));  // in the filled quarter
    EXPECT_EQ(At(t, 20, 200), Color32(0, 0, 0, 255));     // beyond it
    EXPECT_EQ(At(t, 40, -200), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(t, 120, -200), Color32(0, 0, 0, 255));  // clipped by the mask
    Resources::Unregister("_Test/Green");
}

TEST_F(UiPainterTest, TextDrawsInkAndBoxesForCharactersOutsideTheFont) {
    ui::Node label = Put(ui::Text("Label", "I", 100).Size(200, 120));
    label.Get<engine::Text>()->SetColor(Color::white());
    ui::Node cjk = Put(ui::Text("Cjk", "\xE5\xB7\xB2", 100).Size(200, 120).Pos(0, -300));
    cjk.Get<engine::Text>()->SetColor(Color::white());
    const Texture2D t = Paint();
    int ink = 0, boxInk = 0;
    for (int y = -60; y < 60; y += 2)
        for (int x = -100; x < 100; x += 2) {
            ink += At(t, static_cast<float>(x), static_cast<float>(y)).r > 200;
            boxInk += At(t, static_cast<float>(x), static_cast<float>(y - 300)).r > 200;
        }
    EXPECT_GT(ink, 50);
    EXPECT_GT(boxInk, 50);
}

TEST_F(UiPainterTest, ScreenshotsCarryTheUiOverTheCameras) {
    Put(ui::Image("Red").Size(200, 200).Color(Color::red()));
    const auto shot = Rendering::RenderScreen();
    ASSERT_EQ(shot->width(), 768);
    EXPECT_EQ(At(*shot, 0, 0), Color32(255, 0, 0, 255));
}

}  // namespace
