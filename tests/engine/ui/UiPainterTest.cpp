/*
 * Paints the fixture's canvas into a texture and checks single texels or counts of bright ones.
 * Paint gives a screen-sized picture on opaque black, At looks up one canvas point, and Ink counts
 * bright texels in a canvas rectangle where the exact shapes are hard to predict. Tests that loop
 * over cases hide or destroy their objects before the next case, since a paint shows what is still
 * active on the canvas. The last test goes through Rendering::RenderScreen instead of Paint.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"

#include "engine/render/Rendering.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFont.h"
#include "engine/ui/UiPainter.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiPainterTest : public uitest::UiFixture {
protected:
    Texture2D Paint() {
        // The size matches the screen that Screen maps to, so canvas points land on the right
        // texels. The black fill is a known background, which the tests read as nothing drawn
        // here.
        Texture2D t(768, 1366);
        t.Fill({0, 0, 0, 255});
        UiPainter::Paint(t);
        return t;
    }
    // The texel under a canvas point.
    static Color32 At(const Texture2D& t, float x, float y) {
        // The point must lie on the canvas: at most 384 units from the centre across and 683 up or
        // down. The cast below drops the fraction of a pixel.
        const glm::vec2 s = Screen(x, y);
        return t.GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(UiPainterTest, ImagesDrawInOrderWithTheirColourAndGroupAlpha) {
    // Red covers -100 to 100 on both axes and Blue 0 to 100. The point (60, 60) lies in both and
    // shows the later sibling, while (-50, -50) is in Red alone.
    Put(ui::Image("Red").Size(200, 200).Color(Color::red()));
    Put(ui::Image("Blue").Size(100, 100).Pos(50, 50).Color(Color::blue()));
    ui::Node faded = Put(ui::Image("Faded").Size(100, 100).Pos(-300, 0).Color(Color::white()).Alpha(0.5f));
    (void)faded;
    const Texture2D t = Paint();
    EXPECT_EQ(At(t, -50, -50), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(t, 60, 60), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(t, 300, 300), Color32(0, 0, 0, 255));
    const Color32 half = At(t, -300, 0);
    // White at half alpha over black is 255 x 0.5 = 127.5, so rounding either way passes.
    EXPECT_NEAR(half.r, 128, 1);
}

TEST_F(UiPainterTest, SpritesFilledImagesAndMasks) {
    Sprite::Register("_Test/Green", 64, 64, {0, 200, 0, 255});
    ui::Node bar = Put(ui::Image("Bar", "_Test/Green").Size(200, 40).Pos(0, 200));
    auto* img = bar.Get<engine::Image>();
    img->SetType(engine::Image::Type::Filled);
    img->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar spans x from -100 to 100, so a quarter filled from the left ends at -50.
    img->SetFillAmount(0.25f);
    // The masked view spans x from -50 to 50 and its child -200 to 200, so at x = 120 white would
    // show if the mask did not cut it.
    ui::Node view = Put(ui::Image("View").Size(100, 100).Pos(0, -200).Color(Color::black()).With<Mask>());
    view.Add(ui::Image("Wide").Size(400, 20).Color(Color::white()));
    const Texture2D t = Paint();
    EXPECT_EQ(At(t, -80, 200), Color32(0, 200, 0, 255));  // in the filled quarter
    EXPECT_EQ(At(t, 20, 200), Color32(0, 0, 0, 255));     // beyond it
    EXPECT_EQ(At(t, 40, -200), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(t, 120, -200), Color32(0, 0, 0, 255));  // clipped by the mask
    // The sprite was registered through a static call, not through the fixture, so the test
    // removes it itself.
    Resources::Unregister("_Test/Green");
}

// A bar or ring without a sprite (a plain colour) still shows only its fill: a repair bar at 0% is empty.
TEST_F(UiPainterTest, FilledImagesWithoutASpriteDrawTheirFillOnly) {
    // amount is the fill that is set, share the part of the square expected to light up. On a
    // square a radial quarter covers a quarter of the area too, so the two agree for the radial
    // case as well.
    struct Case {
        engine::Image::FillMethod method;
        float amount;
        float share;
    };
    const Case cases[] = {
        {engine::Image::FillMethod::Horizontal, 0.0f, 0.0f},
        {engine::Image::FillMethod::Horizontal, 0.5f, 0.5f},
        {engine::Image::FillMethod::Horizontal, 1.0f, 1.0f},
        {engine::Image::FillMethod::Vertical, 0.5f, 0.5f},
        {engine::Image::FillMethod::Radial360, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        ui::Node bar = Put(ui::Image("Bar").Size(200, 200).Color(Color::white()));
        auto* img = bar.Get<engine::Image>();
        img->SetType(engine::Image::Type::Filled);
        img->SetFillMethod(c.method);
        img->SetFillAmount(c.amount);
        const Texture2D t = Paint();
        int lit = 0, all = 0;
        // This takes 50 x 50 samples, 4 units apart and starting 2 units inside the edge. The
        // tolerance of 0.04 is 100 samples, or two full columns.
        for (float y = -98; y < 100; y += 4)
            for (float x = -98; x < 100; x += 4) {
                ++all;
                lit += At(t, x, y).r > 128;
            }
        EXPECT_NEAR(static_cast<float>(lit) / static_cast<float>(all), c.share, 0.04f)
            << static_cast<int>(c.method) << " at " << c.amount;
        // The next bar lies at the same place. A full one left active would light samples that a
        // half-filled one should leave dark.
        bar.go()->SetActive(false);
    }
}

// Texels brighter than half inside a canvas rectangle (sampled every other pixel).
int Ink(const Texture2D& t, float x0, float y0, float x1, float y1) {
    // Reading red alone is enough for white text on black. The upper bounds are exclusive, so an
    // empty rectangle gives 0.
    int ink = 0;
    for (float y = y0; y < y1; y += 2)
        for (float x = x0; x < x1; x += 2) {
            const glm::vec2 s = Canvas::CanvasToScreen({x, y});
            ink += t.GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y)).r > 128;
        }
    return ink;
}

// With the font file, Chinese characters draw as themselves; without it (logged once) every character
// outside ASCII is the bitmap font's box. Latin text draws ink either way.
TEST_F(UiPainterTest, TextDrawsWithTheFontFileOrFallsBackToTheBitmapFont) {
    // distinctCjk tells whether two different Chinese characters should come out different, and
    // with that whether the case uses the real font.
    struct Case {
        const char* name;
        std::string path;
        bool distinctCjk;
    };
    const Case cases[] = {{"font file", UiFont::kDefaultPath, true},
                          {"missing font", "/nonexistent/brevalto-font.ttc", false}};
    for (const auto& c : cases) {
        UiFont::SetPath(c.path);
        // The skip leaves the whole test, so without the font file the missing-font case does not
        // run either.
        if (c.distinctCjk && !UiFont::Available()) {
            UiFont::SetPath(UiFont::kDefaultPath);
            GTEST_SKIP() << "no font at " << c.path;
        }
        LogCapture log;
        ui::Node label = Put(ui::Text("Label", "I", 100).Size(200, 120).Color(Color::white()));
        ui::Node one = Put(ui::Text("One", "\xE5\xB7\xB2", 100).Size(200, 120).Pos(0, -300).Color(Color::white()));
        ui::Node two = Put(ui::Text("Two", "\xE5\x8F\xA3", 100).Size(200, 120).Pos(0, 300).Color(Color::white()));
        std::vector<Texture2D> shots;
        shots.push_back(Paint());
        // The second paint is there for the log count: a missing font is reported once, not once
        // per paint. Ink is measured on the first picture.
        shots.push_back(Paint());
        EXPECT_EQ(log.Count("UiFont: no font at"), c.distinctCjk ? 0 : 1) << c.name;
        const Texture2D& t = shots[0];
        EXPECT_GT(Ink(t, -100, -60, 100, 60), 50) << c.name;
        // Both rectangles are 200 x 120, centred on One and Two. Two identical boxes give equal
        // counts, while the two real characters give different ones.
        const int a = Ink(t, -100, -360, 100, -240), b = Ink(t, -100, 240, 100, 360);
        EXPECT_GT(a, 50) << c.name;
        EXPECT_GT(b, 50) << c.name;
        EXPECT_EQ(a != b, c.distinctCjk) << c.name << ": " << a << " vs " << b;
        // Without this the next case would paint its texts over these.
        for (ui::Node n : {label, one, two}) h.runtime().DestroyImmediate(n.go());
    }
    // The path is set through a static call and outlives the loop, so the default is put back for
    // later tests.
    UiFont::SetPath(UiFont::kDefaultPath);
}

// A text that cuts what does not fit draws nothing outside its rectangle; one that overflows may.
TEST_F(UiPainterTest, TruncatingTextsKeepToTheirRectangles) {
    for (const auto mode : {VerticalWrapMode::Truncate, VerticalWrapMode::Overflow}) {
        ui::Node t = Put(ui::Text("Long", "WWWWWWWWWW", 40).Size(100, 60).Color(Color::white()));
        t.Get<engine::Text>()->SetVerticalOverflow(mode);
        const Texture2D shot = Paint();
        // The text's rectangle ends at x = -50 and 50. Sampling starts 10 units further out, so a
        // pixel touching the edge does not count as outside.
        const int outside = Ink(shot, 60, -30, 300, 30) + Ink(shot, -300, -30, -60, 30);
        EXPECT_EQ(outside > 0, mode == VerticalWrapMode::Overflow);
        // Ink inside is required in both modes, so a text that draws nothing cannot pass as well
        // truncated.
        EXPECT_GT(Ink(shot, -50, -30, 50, 30), 20);
        h.runtime().DestroyImmediate(t.go());
    }
}

TEST_F(UiPainterTest, ScreenshotsCarryTheUiOverTheCameras) {
    Put(ui::Image("Red").Size(200, 200).Color(Color::red()));
    const auto shot = Rendering::RenderScreen();
    // At works with positions for a 768-wide screen; at another width the next check would read
    // the wrong texel.
    ASSERT_EQ(shot->width(), 768);
    EXPECT_EQ(At(*shot, 0, 0), Color32(255, 0, 0, 255));
}

}  // namespace
