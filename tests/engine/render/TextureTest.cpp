/*
 * Checks pixel storage in both texture formats, PNG encoding and decoding, reads from the active
 * render texture, and colour conversion. Textures hold their bottom row first while PNG files hold
 * the top row first, so the tests cover the round trip and also decode a file with libpng
 * directly. Failed loads and failed parses must leave the object they were given unchanged.
 */
#include <gtest/gtest.h>

#include <png.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The casts wrap at 256, so neighbouring texels differ in a way that exposes swapped axes: at (6,
// 4) red is 222, green 212, blue 2, and alpha is 290 - 256 = 34. An R8 texture keeps just the red
// value.
Texture2D Pattern(int w, int h, TextureFormat f) {
    Texture2D t(w, h, f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel32(x, y,
                         Color32(static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 53),
                                 static_cast<uint8_t>(x ^ y), static_cast<uint8_t>((x + y) * 29)));
    return t;
}

class TextureTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

}  // namespace

TEST_F(TextureTest, PngRoundTripIsExactForBothFormats) {
    for (TextureFormat f : {TextureFormat::RGBA32, TextureFormat::R8}) {
        SCOPED_TRACE(f == TextureFormat::R8 ? "R8" : "RGBA32");
        const Texture2D src = Pattern(7, 5, f);
        const auto png = src.EncodeToPNG();
        ASSERT_FALSE(png.empty());
        // Starts at 1 x 1, so loading has to resize it while keeping the format it was made with.
        // The 7 x 5 source would reveal swapped width and height.
        Texture2D back(1, 1, f);
        ASSERT_TRUE(back.LoadImage(png));
        EXPECT_EQ(back.width(), 7);
        EXPECT_EQ(back.height(), 5);
        EXPECT_EQ(back.format(), f);
        EXPECT_EQ(back.raw(), src.raw());  // transparent texels keep their colour too
    }
}

TEST_F(TextureTest, PngStoresTheTopRowFirst) {
    // Row 0 is the bottom row in memory, as on screen; a picture viewer must see it at the bottom.
    Texture2D t(2, 2);
    t.Fill({0, 0, 255, 255});
    t.SetPixel32(0, 1, {255, 0, 0, 255});
    const auto png = t.EncodeToPNG();
    png_image image{};
    // libpng requires a zeroed struct with the version set before reading begins.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    image.format = PNG_FORMAT_RGBA;
    // The size macro depends on the format, so the format must be set first. Here it gives 2 x 2 x
    // 4 = 16 bytes.
    std::vector<uint8_t> rows(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr));
    EXPECT_EQ(rows[0], 255);  // first stored pixel: top left, red
    EXPECT_EQ(rows[2], 0);
    // The second stored row begins after two pixels of 4 bytes, at 8, and blue is the third byte
    // of a pixel.
    EXPECT_EQ(rows[8 + 2], 255);  // bottom left: blue
}

TEST_F(TextureTest, UndecodableBytesLeaveTheTextureAlone) {
    Texture2D t = Pattern(4, 4, TextureFormat::RGBA32);
    const auto before = t.raw();
    auto png = t.EncodeToPNG();
    const std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
    // Half a PNG still starts with a valid signature, so decoding fails partway through, and by
    // then the texture must not have been touched.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    for (const auto& bytes : {garbage, truncated, std::vector<uint8_t>{}}) {
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(t.width(), 4);
        EXPECT_EQ(t.raw(), before);
    }
}

TEST_F(TextureTest, PixelsAccessAndSingleChannelReads) {
    Texture2D t(3, 2);
    t.SetPixel(2, 1, Color(1, 0.5f, 0, 1));
    // 0.5 x 255 = 127.5 rounds up to 128.
    EXPECT_EQ(t.GetPixel32(2, 1), Color32(255, 128, 0, 255));
    EXPECT_EQ(t.GetPixels32()[5], Color32(255, 128, 0, 255));  // row-major from the bottom row
    t.SetPixel32(-1, 0, {9, 9, 9, 9});                         // ignored
    t.wrapMode = TextureWrapMode::Clamp;
    // Clamp pulls (7, 9) back to the last texel, (2, 1). Repeat, below, wraps (-1, -1) round to
    // the same one.
    EXPECT_EQ(t.GetPixel32(7, 9), Color32(255, 128, 0, 255));
    t.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(t.GetPixel32(-1, -1), Color32(255, 128, 0, 255));
    // A 3 x 2 texture needs six colours, so five are refused.
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(5)));
    // 0.99 x 3 = 2.97 and 0.99 x 2 = 1.98 drop to texel (2, 1).
    EXPECT_EQ(t.SamplePoint(0.99f, 0.99f), Color32(255, 128, 0, 255));
    EXPECT_EQ(t.SamplePoint(0.01f, 0.01f), Color32(0, 0, 0, 0));

    Texture2D g(2, 1, TextureFormat::R8);
    g.SetPixel32(1, 0, {200, 10, 10, 10});
    // A single channel reads back as grey with full alpha; the other channels written were
    // dropped.
    EXPECT_EQ(g.GetPixel32(1, 0), Color32(200, 200, 200, 255));
    EXPECT_EQ(g.raw(), (std::vector<uint8_t>{0, 200}));
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveRenderTexture) {
    RenderTexture rt(4, 4);
    rt.ClearColor({10, 20, 30, 255});
    rt.color().SetPixel32(3, 3, {1, 2, 3, 4});
    RenderTexture::SetActive(&rt);
    Texture2D t(2, 2);
    // The rect reaches 6 on both axes but the source ends at 4, so a 2 x 2 block is copied and
    // source texel (3, 3) lands at (1, 1).
    t.ReadPixels(Rect{2, 2, 4, 4}, 0, 0);  // the part outside the render texture is skipped
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(10, 20, 30, 255));
    EXPECT_EQ(t.GetPixel32(1, 1), Color32(1, 2, 3, 4));
}

TEST(ColorTest, ConversionsAndHtmlParsing) {
    // Values are clamped to 0 to 1 before scaling: 1.2 gives 255 and -1 gives 0.
    EXPECT_EQ(Color(0.5f, 1.2f, -1, 0.2f).ToColor32(), Color32(128, 255, 0, 51));
    for (int v = 0; v < 256; ++v) EXPECT_EQ(Color(Color32(v, v, v, v)).ToColor32(), Color32(v, v, v, v));
    Color c;
    EXPECT_TRUE(Color::TryParseHtmlString("#FF8000", c));
    EXPECT_EQ(c.ToColor32(), Color32(255, 128, 0, 255));
    // In the short form each digit is doubled, so the alpha digit 8 becomes 88 in hex, which is
    // 136.
    EXPECT_TRUE(Color::TryParseHtmlString("#f008", c));
    EXPECT_EQ(c.ToColor32(), Color32(255, 0, 0, 136));
    const Color before = c;
    for (const char* bad : {"", "#", "#12345", "#GG0000", "FF0000", "nope"})
        EXPECT_FALSE(Color::TryParseHtmlString(bad, c));
    EXPECT_EQ(c, before);
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1, 0, 0.5f, 1)), "FF0080FF");
}
