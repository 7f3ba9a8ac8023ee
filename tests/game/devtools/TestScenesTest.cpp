// The painting and emoji test scenes: the CPU painter's thresholds and brush edges, the pointer painters
// driven by a held finger, and each scene entered from the lot and left again.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Scenes.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "game/devtools/ComFileSyncTool.h"
#include "game/devtools/PaintData.h"
#include "game/devtools/TestPainters.h"
#include "game/devtools/TestSceneManager.h"
#include "game/devtools/TestScenes.h"
#include "game/devtools/TestShow.h"
#include "tests/game/devtools/DevtoolsTestSupport.h"

namespace devtools_test {
namespace {

// Checks the CPU painter pixel by pixel, the reading of the file sync list, and the paint, brush
// and emoji scenes in a running game. The painter tests need no game: they stamp a 10 x 10 brush
// on a 100 x 100 texture, so the counts can be worked out by hand. The scene tests start on the
// lot, enter a scene once loading is over, work it by finger or button, and go back to the lot
// with its back button.
std::shared_ptr<engine::Texture2D> Filled(int w, int h, engine::Color32 c) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    t->Fill(c);
    return t;
}

// A painter on a fully opaque 100 x 100 texture with a solid 10 x 10 brush.
PaintData Painter(PaintType type, float speed) {
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(Filled(100, 100, engine::Color32(200, 50, 50, 255)));
    PaintData data;
    data.CurType = type;
    data.PaintSpeed = speed;
    // The brush is opaque throughout, so the speed alone sets how much one stamp does: at 1 a
    // pixel is finished by a single stamp, at 0.5 it takes two.
    data.InitData(material, Filled(10, 10, engine::Color32(255, 255, 255, 255)),
                  Filled(100, 100, engine::Color32(0, 0, 255, 255)));
    return data;
}

TEST(PaintDataTest, ClearingFinishesOnceFewerThanHalfTheOpaquePixelsRemain) {
    PaintData data = Painter(PaintType::Clear, 1.0f);
    // PixelCount is half of the 10000 opaque pixels, the mark for finishing, and not the size of
    // the texture.
    EXPECT_EQ(data.PixelCount, 5000);
    EXPECT_NE(data.TargetMat->mainTexture(), nullptr);
    // The material shows FromTex itself, so what is painted into that texture appears on the
    // model.
    EXPECT_EQ(data.TargetMat->mainTexture(), data.FromTex);
    // Each stamp on fresh ground clears 100 pixels: 50 stamps leave 5000, the 51st leaves 4900.
    int stamps = 0;
    bool done = false;
    for (int row = 0; row < 10 && !done; ++row) {
        for (int col = 0; col < 10 && !done; ++col) {
            bool painted = false;
            // The points are the centres of a 10 x 10 grid, so stamps neither overlap nor leave
            // gaps. Column 3 gives 0.35, which covers pixels 30 to 39.
            done = data.PaintColor({(col * 10 + 5) / 100.0f, (row * 10 + 5) / 100.0f}, painted);
            EXPECT_TRUE(painted);
            ++stamps;
            EXPECT_EQ(done, data.CurNeexPaintCount <= 4999) << stamps;
        }
    }
    EXPECT_EQ(stamps, 51);
    EXPECT_EQ(data.CurNeexPaintCount, 4900);
    // The percentage is measured against the finishing mark, so it reads 1 although 4900 pixels
    // are still uncleared.
    EXPECT_FLOAT_EQ(data.GetFinishedPercent(), 1.0f);
    // Clearing an already cleared spot changes nothing still to do.
    bool painted = true;
    data.PaintColor({0.05f, 0.05f}, painted);
    EXPECT_FALSE(painted);
}

TEST(PaintDataTest, ABrushAtACornerPaintsOnlyTheInsidePart) {
    PaintData data = Painter(PaintType::Clear, 1.0f);
    bool painted = false;
    data.PaintColor({0.0f, 0.0f}, painted);
    EXPECT_TRUE(painted);
    const auto cleared = std::count_if(data.ColorArray.begin(), data.ColorArray.end(),
                                       [](const engine::Color32& c) { return c.a == 0; });
    // Centred on pixel 0, the brush spans -5 to 4 on both axes. Only 0 to 4 lies on the texture,
    // which gives 5 x 5 = 25 pixels.
    EXPECT_EQ(cleared, 25);
    EXPECT_EQ(data.ColorArray[0].a, 0);
    // Pixels are stored row by row, so index 5 is the first one right of the stamp and 5 * 100 the
    // first one in the row beyond it. Both must be untouched.
    EXPECT_EQ(data.ColorArray[5].a, 255);
    EXPECT_EQ(data.ColorArray[5 * 100].a, 255);
    // The stamp is already in the texture as well as in the array, with no further call.
    EXPECT_EQ(data.FromTex->GetPixel32(4, 4).a, 0);
}

TEST(PaintDataTest, PaintingMovesPixelsTowardsTheTargetStepByStep) {
    PaintData data = Painter(PaintType::Paint, 0.5f);
    bool painted = false;
    data.PaintColor({0.5f, 0.5f}, painted);
    EXPECT_TRUE(painted);
    EXPECT_FLOAT_EQ(data.PaintPercent[50 * 100 + 50], 0.5f);
    const engine::Color32 half = data.ColorArray[50 * 100 + 50];
    // Halfway to the target, red has fallen from 200 and blue has risen from 50. Only the
    // direction is checked, so rounding does not matter.
    EXPECT_GT(half.b, 50);
    EXPECT_LT(half.r, 200);
    data.PaintColor({0.5f, 0.5f}, painted);
    EXPECT_EQ(data.ColorArray[50 * 100 + 50], engine::Color32(0, 0, 255, 255));
    // After two stamps of 0.5 the 100 pixels under the brush are done and leave the count: 10000 -
    // 100 = 9900.
    EXPECT_EQ(data.CurNeexPaintCount, 100 * 100 - 100);
    EXPECT_EQ(data.ColorArray[0], engine::Color32(200, 50, 50, 255));
}

TEST(ComFileSyncToolTest, ReadsItsListAndIsAbsentWithoutTheResource) {
    EXPECT_EQ(ComFileSyncTool::Instance(), nullptr);
    ComFileSyncTool tool;
    ASSERT_TRUE(tool.ReadJson(
        R"({"EnableSync":true,"FileItems":[{"Note":"sheet","Url":"u","LocalFilePath":"_GLD/a.csv","SkipDownload":true}]})"));
    EXPECT_TRUE(tool.EnableSync);
    ASSERT_EQ(tool.FileItems.size(), 1u);
    // The JSON gives neither FoldOut nor EnableSync for this item, so both are true by default.
    EXPECT_TRUE(tool.FileItems[0].FoldOut);
    EXPECT_TRUE(tool.FileItems[0].EnableSync);
    EXPECT_TRUE(tool.FileItems[0].SkipDownload);
    EXPECT_EQ(tool.FileItems[0].LocalFilePath, "_GLD/a.csv");
    // A list at the top level is valid JSON but not the expected object, and is refused.
    EXPECT_FALSE(tool.ReadJson("[1,2]"));
}

class TestScene : public DevtoolsFlow {
protected:
    void SetUp() override { EnterLot(); }

    // Returns once loading is over and the scene index matches, then lets the scene run a little
    // before a test touches it.
    void Enter(SceneId scene) {
        GameManager::EnterScene(scene);
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading; }, 15.0));
        ASSERT_EQ(GameManager::CurSceneIndex, static_cast<int>(scene));
        h_.Advance(1.2);
    }
    void Leave() {
        ASSERT_TRUE(ui_.Tap("BackBtn")) << ui_.last();
        ASSERT_TRUE(
            h_.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 15.0));
    }
    // Holds a finger on the screen point of a world position, as the scene's camera shows it.
    void HoldOn(engine::Camera* cam, const glm::vec3& world, float seconds = 0.3f) {
        // Only x and y are used; the depth in z means nothing to a finger.
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        ui_.Hold({s.x, s.y}, seconds);
    }
};

TEST_F(TestScene, PaintSceneSwitchesItsToolsAndLeavesCleanly) {
    Enter(TestScenes::PaintScene);
    auto* manager = engine::FindObjectOfType<TestSceneManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->TestDecals.empty());
    // The set-up shares the body's material with the hood and the shelf.
    ASSERT_TRUE(manager->BodyRender);
    EXPECT_EQ(manager->HoodRender->sharedMaterial(), manager->BodyRender->sharedMaterial());
    EXPECT_EQ(manager->ShelfRender->sharedMaterial(), manager->BodyRender->sharedMaterial());
    for (const char* button : {"WaterBtn", "RustBtn", "ScratchBtn", "BubbleBtn"}) {
        ASSERT_TRUE(ui_.Tap(button)) << ui_.last();
        h_.Advance(0.15);
        // Cutting the three letters of "Btn" gives the tool's name: "WaterBtn" becomes
        // "PaintTool_Water". The loop below then expects that tool to be active and the other
        // three not.
        const std::string shown =
            std::string("PaintTool_") + std::string(button).substr(0, std::string(button).size() - 3);
        for (auto* tool : {manager->PaintTool_Bubble.Get(), manager->PaintTool_Water.Get(),
                           manager->PaintTool_Rust.Get(), manager->PaintTool_Scratch.Get()})
            EXPECT_EQ(tool->activeSelf(), tool->name() == shown) << button << " " << tool->name();
    }
    // Passes a name that belongs to none of the four tools. The bubble tool, shown by the last tap
    // of the loop, must still be there.
    manager->ClickBtn("OtherBtn");
    EXPECT_TRUE(manager->PaintTool_Bubble->activeSelf());
    Leave();
    EXPECT_EQ(engine::FindObjectOfType<TestSceneManager>(), nullptr);
}

TEST_F(TestScene, BrushScenePaintsWhereTheFingerHolds) {
    Enter(TestScenes::BrushScene);
    auto* paint = engine::FindObjectOfType<TestPaint>();
    auto* fill = engine::FindObjectOfType<TestFillPain>();
    ASSERT_TRUE(paint && paint->CurPaintData && fill);
    // ApplayTex returns the count of pixels still to do, taken here as the mark that holding the
    // finger must bring down.
    const int before = paint->CurPaintData->ApplayTex();
    HoldOn(paint->MainCam.Get(), paint->transform()->position());
    EXPECT_LT(paint->CurPaintData->CurNeexPaintCount, before);
    EXPECT_TRUE(h_.log().Contains("XXXXXX True"));

    // The sphere painter paints its model, and nothing for a finger on another object.
    auto* texture = fill->Model->GetComponent<engine::PaintableTexture>();
    const auto untouched = texture->ReadableCopy()->GetPixels32();
    // The finger first holds on the flat painter's object, which must leave the sphere's texture
    // as it was. Only then does it hold on the sphere, so the change found afterwards comes from
    // that second hold.
    HoldOn(paint->MainCam.Get(), paint->transform()->position());
    EXPECT_EQ(texture->current()->GetPixels32(), untouched);
    HoldOn(fill->MainCam.Get(), fill->Model->transform()->position());
    EXPECT_NE(texture->current()->GetPixels32(), untouched);

    // The decal painters stamp the wall they face on the scene's button.
    auto* change = engine::FindObjectOfType<TestPaintChange>();
    ASSERT_TRUE(change && change->PaintDecals.size() == 3);
    engine::PaintableTexture* wallTexture = nullptr;
    // Other objects in the scene carry a PaintableTexture too, so the wall is picked by its name.
    for (auto* t : engine::FindObjectsOfType<engine::PaintableTexture>())
        if (t->gameObject()->name() == "DecalWall") wallTexture = t;
    ASSERT_NE(wallTexture, nullptr);
    const auto blank = wallTexture->ReadableCopy()->GetPixels32();
    // Cleaning comes before painting: on a blank wall it must change nothing, so the difference
    // found later is the work of PaintBtn.
    ASSERT_TRUE(ui_.Tap("CleanBtn")) << ui_.last();
    EXPECT_EQ(wallTexture->current()->GetPixels32(), blank);
    ASSERT_TRUE(ui_.Tap("PaintBtn")) << ui_.last();
    EXPECT_NE(wallTexture->current()->GetPixels32(), blank);

    // Farther than 50 units the ray does not reach.
    const auto painted = texture->ReadableCopy()->GetPixels32();
    fill->MainCam->transform()->SetLocalPosition({0.0f, 0.0f, -80.0f});
    // The narrow view keeps the distant sphere large on the screen, so the finger still points at
    // it and distance is what stops the paint. This comes last because the camera is not put back.
    fill->MainCam->fieldOfView = 5.0f;
    HoldOn(fill->MainCam.Get(), fill->Model->transform()->position());
    EXPECT_EQ(texture->current()->GetPixels32(), painted);
    Leave();
}

TEST_F(TestScene, EmojiSceneShowsItsLine) {
    Enter(TestScenes::EmojiScene);
    auto* show = engine::FindObjectOfType<TestShow>();
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->inputEmoji);
    EXPECT_NE(show->inputEmoji->text().find("给您修好了"), std::string::npos) << show->inputEmoji->text();
    // Called directly, as no button is used for it here; the log line is the sign that it ran.
    show->ReadIconXml();
    EXPECT_TRUE(h_.log().Contains("QQIconXml"));
    Leave();
}

TEST(TestSceneAlone, StartedWithoutTheMainControllerRestartsFromStartUp) {
    // Registers the scenes and loads one directly in place of the usual boot, so the scene comes
    // up with no GameManager.
    engine::testing::Harness h({}, [](engine::Runtime& rt) {
        GameScenes::RegisterAll();
        rt.scenes().LoadScene(static_cast<int>(TestScenes::BrushScene));
    });
    // Within three frames the scene must have given up its painter; the start-up that follows gets
    // up to 20 seconds to bring in a GameManager.
    h.Step(3);
    EXPECT_EQ(engine::FindObjectOfType<TestPaint>(), nullptr);
    ASSERT_TRUE(h.StepUntil([] { return engine::FindObjectOfType<GameManager>() != nullptr; }, 20.0));
}

}  // namespace
}  // namespace devtools_test
