// The car icon cache: two renders combined into a transparent picture of the car's own model, one file per
// car, loaded as a sprite, deleted with the car, overwritten after a refit, and never waited for in vain.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/ui/Sprite.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/state/PartData.h"
#include "tests/game/repair/CarTestSupport.h"

namespace {

constexpr const char* kType = "1009000";

// Runs one capture to its end, so the icon file can be read afterwards. The object has destroyed
// itself by then, so the returned pointer must not be followed.
GameCarScreenImage* Capture(car_test::CarApp& app, const std::shared_ptr<CarData>& car) {
    GameCarScreenImage* capture = GameCarScreenImage::Create(car);
    EXPECT_NE(capture, nullptr);
    // The reference turns false once its object is destroyed, which lets the wait below ask about
    // a capture that may already be gone.
    engine::Ref<GameCarScreenImage> ref(capture);
    EXPECT_TRUE(app.harness().StepUntil([ref] { return !ref || ref->CreateFinished(); }, 10.0));
    app.harness().Step(3);
    EXPECT_FALSE(ref) << "the capture object stays after its file was written";
    return capture;
}

// Share of pixels that are not fully transparent: 3 of 12 give 0.25. The casts keep the division
// from being cut down to 0.
double OpaqueShare(const engine::Texture2D& t) {
    int opaque = 0;
    for (const auto& p : t.GetPixels32())
        if (p.a > 0) ++opaque;
    return static_cast<double>(opaque) / static_cast<double>(t.texelCount());
}

// The number becomes part of the icon's file name, so two cars of one type need different numbers
// to have separate pictures.
std::shared_ptr<CarData> Car(int number, int color) {
    auto car = car_test::CarApp::MakeCar(kType, {});
    car->BuyCarNum = number;
    car->ColorIndex = color;
    return car;
}

// A car in one of the graded paints (30005 red, 30004 blue).
std::shared_ptr<CarData> Painted(int number, const char* paint) {
    auto car = Car(number, 1);
    const auto part = GameData::Instance().PartDataAllDic.get(paint);
    // The part goes under the key of its own group. The car gets a copy, so changes to it do not
    // reach the shared part table.
    car->CurPartDic.set(std::to_string(part->Group), std::make_shared<PartData>(*part));
    return car;
}

// Opaque pixels whose red (or blue) channel clearly leads: the car's own paint showing.
double PaintShare(const engine::Texture2D& t, bool red) {
    int hits = 0;
    for (const auto& p : t.GetPixels32()) {
        if (p.a == 0) continue;
        // The lead is taken over the stronger of the other two channels: (200, 60, 50) leads in
        // red by 140 and counts, while a grey (120, 120, 120) leads by 0 and does not.
        const int lead = red ? p.r - std::max(p.g, p.b) : p.b - std::max(p.r, p.g);
        if (lead > 40) ++hits;
    }
    // Divided by the whole picture, transparent pixels included, so the limits in the tests are
    // small.
    return static_cast<double>(hits) / static_cast<double>(t.texelCount());
}

TEST(CarIconTest, CombiningKeepsWhatBothRendersAgreeOn) {
    engine::Texture2D green(3, 1), red(3, 1);
    const engine::Color32 paint(40, 90, 200, 255);
    green.SetPixel32(0, 0, paint);
    red.SetPixel32(0, 0, paint);
    green.SetPixel32(1, 0, {0, 255, 0, 255});
    red.SetPixel32(1, 0, {255, 0, 0, 255});
    // An edge that mixes the car with the background.
    green.SetPixel32(2, 0, {20, 172, 100, 255});
    // Both values are the paint (40, 90, 200) mixed half and half with the background: with green
    // about (20, 172, 100), with red about (148, 45, 100). The renders disagree, so the pixel is
    // dropped.
    red.SetPixel32(2, 0, {148, 45, 100, 255});
    auto icon = GameCarScreenImage::CombineRenders(green, red);
    EXPECT_EQ(icon->GetPixel32(0, 0), paint);
    EXPECT_EQ(icon->GetPixel32(1, 0).a, 0);
    EXPECT_EQ(icon->GetPixel32(2, 0).a, 0);
}

TEST(CarIconTest, EachCarGetsItsOwnPictureOfItsPaint) {
    car_test::CarApp app;
    // The test uses colour indexes 1 and 2, so the type must offer at least two colours for the
    // pictures to differ.
    ASSERT_GE(GameData::CarColorDic.find(kType)->size(), 2u);
    auto first = Car(7, 1), second = Car(8, 2);
    Capture(app, first);
    Capture(app, second);
    const std::string a = GameCarScreenImage::CarScreenImage(*first);
    const std::string b = GameCarScreenImage::CarScreenImage(*second);
    EXPECT_EQ(a, app.harness().dataDir() + engine::Format("/ico_{0}_7.png", kType));
    ASSERT_TRUE(engine::Files::Exists(a));
    ASSERT_TRUE(engine::Files::Exists(b));

    auto spriteA = GameCarScreenImage::LoadSprite(*first);
    auto spriteB = GameCarScreenImage::LoadSprite(*second);
    ASSERT_TRUE(spriteA && spriteB);
    EXPECT_EQ(spriteA->texture->width(), GameCarScreenImage::IconSize);
    EXPECT_EQ(spriteA->pivot, glm::vec2(0.5f));
    // Together with the corner check below this shows that the car was drawn and the background
    // removed; a blank or a fully filled picture fails one of them.
    EXPECT_GT(OpaqueShare(*spriteA->texture), 0.05);
    EXPECT_EQ(spriteA->texture->GetPixel32(0, 0).a, 0) << "the corner is background";
    EXPECT_NE(spriteA->texture->GetPixels32(), spriteB->texture->GetPixels32());
    EXPECT_TRUE(app.harness().log().Contains(GameCarScreenImage::LoadLog));

    // A refit repaints the car and the new picture replaces the old one.
    const auto before = engine::Files::ReadBytes(a);
    first->ColorIndex = 2;
    Capture(app, first);
    EXPECT_NE(engine::Files::ReadBytes(a), before);

    GameCarScreenImage::DeleteImageCache(*first);
    EXPECT_FALSE(engine::Files::Exists(a));
    EXPECT_EQ(GameCarScreenImage::LoadSprite(*first), nullptr);
    // A second delete finds no file and must pass quietly.
    GameCarScreenImage::DeleteImageCache(*first);
}

TEST(CarIconTest, ARedAndABlueCarOfOneTypeShowTheirPaint) {
    car_test::CarApp app;
    auto red = Painted(11, "30005"), blue = Painted(12, "30004");
    Capture(app, red);
    Capture(app, blue);
    auto redIcon = GameCarScreenImage::LoadSprite(*red), blueIcon = GameCarScreenImage::LoadSprite(*blue);
    ASSERT_TRUE(redIcon && blueIcon);
    EXPECT_GT(PaintShare(*redIcon->texture, true), 0.03);
    EXPECT_GT(PaintShare(*blueIcon->texture, false), 0.03);
    // The opposite check: red paint must not count as blue, so the shares above come from the
    // paint and not from the lighting.
    EXPECT_LT(PaintShare(*redIcon->texture, false), 0.005);
}

TEST(CarIconTest, AnIconThatCannotBeWrittenEndsTheCaptureWithoutAFile) {
    car_test::CarApp app;
    auto car = Car(9, 1);
    // A folder where the file should go makes the write fail.
    ASSERT_TRUE(engine::Files::MakeDirs(GameCarScreenImage::CarScreenImage(*car) + "/blocked"));
    GameCarScreenImage* capture = GameCarScreenImage::Create(car);
    engine::Ref<GameCarScreenImage> ref(capture);
    // The capture has to finish although its write fails; otherwise a caller waiting for it would
    // wait forever.
    EXPECT_TRUE(app.harness().StepUntil([ref] { return !ref || ref->CreateFinished(); }, 10.0));
    // The message is matched word for word, so a change to the log text has to be made here too.
    EXPECT_TRUE(app.harness().log().Contains("图标写入失败"));
    // Something does exist at the path, but it is a folder, and loading must answer null for it.
    EXPECT_EQ(GameCarScreenImage::LoadSprite(*car), nullptr);
}

TEST(CarIconTest, EveryCarTypeHasAFallbackIconRenderedOnFirstUse) {
    car_test::CarApp app;
    auto sprite = engine::Sprite::Load(engine::Format(GameCarScreenImage::TypeIconPath, kType));
    ASSERT_TRUE(sprite);
    // The sprite is handed out at once as a fully transparent picture. The render fills the same
    // texture a little later, so whoever holds the sprite need not load it again.
    EXPECT_EQ(OpaqueShare(*sprite->texture), 0.0);
    app.harness().Advance(1.0);
    EXPECT_GT(OpaqueShare(*sprite->texture), 0.05);
}

}  // namespace
