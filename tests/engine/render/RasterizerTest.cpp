/*
 * Renders small scenes in software and reads single pixels back to check projection, depth order,
 * culling, texture mapping, sliced rendering and screenshots. The fixture supplies boxes in flat
 * colours and a camera that draws into its own texture over green. Tests ask WorldToScreenPoint
 * where a world position lands and then look up that pixel, so projection and drawing are checked
 * against one another. A picture that is to be compared later must be copied first, since the next
 * render overwrites the target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Channels are either 0 or 255, so these colours pass through float colours and back unchanged and
// can be compared exactly.
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

class RasterizerTest : public ::testing::Test {
protected:
    // The mesh is built around its own origin and the transform places it. The unlit material
    // makes the drawn pixels equal the given colour; a test that needs shading replaces the
    // material through the returned renderer.
    MeshRenderer* AddBox(const std::string& name, const glm::vec3& pos, const glm::vec3& size, Color color) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<MeshFilter>()->sharedMesh = Primitives::Box(size);
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = std::make_shared<Material>("Unlit/Color");
        m->SetColor(color);
        r->SetSharedMaterial(m);
        return r;
    }
    // With no rotation set the camera looks along +Z, so boxes at a larger z are farther away. A
    // green pixel then means that nothing was drawn there.
    Camera* AddCamera(int size) {
        auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
        cam->transform()->SetPosition({0, 1, -5});
        cam->backgroundColor = Color(kGreen);
        cam->targetTexture = std::make_shared<RenderTexture>(size, size);
        return cam;
    }
    // Dropping the fraction picks the pixel that contains the point: x = 64.7 reads column 64. The
    // depth in z is ignored.
    static Color32 At(const Camera& cam, const glm::vec3& screen) {
        return cam.targetTexture->color().GetPixel32(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    engine::testing::Harness h;
};

}  // namespace

TEST_F(RasterizerTest, BoxAppearsWhereWorldToScreenPointSays) {
    Camera* cam = AddCamera(128);
    // Pitch and yaw, together with a box off the view axis, make a mirrored or swapped axis show
    // up as a miss.
    cam->transform()->SetEulerAngles({8, -10, 0});
    const glm::vec3 centre(1, 1.2f, 0.5f), size(0.6f, 0.4f, 0.8f);
    AddBox("Box", centre, size, Color(kRed));
    cam->Render();
    const Texture2D& px = cam->targetTexture->color();

    EXPECT_EQ(At(*cam, cam->WorldToScreenPoint(centre)), kRed);
    // Every red pixel lies inside the projected corners, and the projected corners enclose red.
    float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
    // The three low bits of i pick the side on each axis. For i = 5 the signs are +, -, +, which
    // gives the corner (1.3, 1.0, 0.9).
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            centre + size * 0.5f * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        const glm::vec3 s = cam->WorldToScreenPoint(corner);
        for (int k = 0; k < 2; ++k) {
            lo[k] = std::min(lo[k], s[k]);
            hi[k] = std::max(hi[k], s[k]);
        }
    }
    int red = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            if (px.GetPixel32(x, y) != kRed) continue;
            ++red;
            // Pixel x spans x to x + 1, so its right edge is held against the lower limit and its
            // left edge against the upper one. With a limit of 40.6, pixel 40 still passes because
            // 41 is not below it.
            EXPECT_GE(x + 1.0f, lo[0]);
            EXPECT_LE(x, hi[0]);
            EXPECT_GE(y + 1.0f, lo[1]);
            EXPECT_LE(y, hi[1]);
        }
    // Limits alone would also accept a single red pixel. The silhouette has to fill more than half
    // of its bounding rectangle.
    EXPECT_GT(red, static_cast<int>((hi[0] - lo[0]) * (hi[1] - lo[1]) * 0.5f));
    EXPECT_EQ(px.GetPixel32(2, 2), kGreen);
}

TEST_F(RasterizerTest, NearerSurfacesWinAndTheCullingMaskHidesLayers) {
    Camera* cam = AddCamera(64);
    AddBox("Far", {0, 1, 3}, {2, 2, 0.2f}, Color(kRed));
    MeshRenderer* n = AddBox("Near", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, Color(kBlue));
    const glm::vec3 middle = cam->WorldToScreenPoint({0, 1, 0});
    cam->Render();
    EXPECT_EQ(At(*cam, middle), kBlue);
    // This point lies near the far box's upper corner, where the small near box does not cover it,
    // so the far box is shown to be drawn as well as hidden in the middle.
    EXPECT_EQ(At(*cam, cam->WorldToScreenPoint({0.8f, 1.8f, 3})), kRed);

    n->gameObject()->SetLayer(8);
    // Clears bit 8 and leaves the other layers visible, so the far box on its default layer stays
    // in the picture.
    cam->cullingMask = ~(1 << 8);
    cam->Render();
    EXPECT_EQ(At(*cam, middle), kRed);
    n->SetEnabled(false);
    // -1 sets every bit, which lets layer 8 through again. The near box now stays hidden purely
    // because its renderer is disabled.
    cam->cullingMask = -1;
    cam->Render();
    EXPECT_EQ(At(*cam, middle), kRed);
}

// A renderer's world geometry is kept between pictures; whatever moves it, edits its mesh or bends it by
// a blend shape is drawn at once.
TEST_F(RasterizerTest, APictureFollowsAMovedEditedOrBentMeshAtOnce) {
    Camera* cam = AddCamera(64);
    MeshRenderer* box = AddBox("Box", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, Color(kRed));
    // The camera stays still in this test, so both points can be worked out once. They are 1.2
    // apart and the box reaches 0.25 to each side, so it cannot cover both.
    const glm::vec3 here = cam->WorldToScreenPoint({0, 1, 0}), there = cam->WorldToScreenPoint({1.2f, 1, 0});
    cam->Render();
    ASSERT_EQ(At(*cam, here), kRed);
    ASSERT_EQ(At(*cam, there), kGreen);

    box->transform()->SetPosition({1.2f, 1, 0});
    cam->Render();
    EXPECT_EQ(At(*cam, here), kGreen);
    EXPECT_EQ(At(*cam, there), kRed);

    // The same mesh object, its vertices shifted back.
    auto mesh = box->GetComponent<MeshFilter>()->sharedMesh;
    std::vector<glm::vec3> v = mesh->vertices();
    // Vertices are in object space. The object stands at x = 1.2, so taking 1.2 from each vertex
    // brings the box back to world x = 0.
    for (glm::vec3& p : v) p.x -= 1.2f;
    // The mesh pointer and the transform are the same as in the last picture; a cache that watched
    // just those two would draw the old place.
    mesh->SetVertices(v);
    cam->Render();
    EXPECT_EQ(At(*cam, here), kRed);
    EXPECT_EQ(At(*cam, there), kGreen);

    // A blend shape carrying the box across, on a skinned renderer of the same mesh.
    box->SetEnabled(false);
    // It sits on the same object and so shares its transform. The plain renderer is switched off
    // first, or its box would keep the old spot red after the shape moves this one.
    auto* skinned = box->gameObject()->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = mesh;
    skinned->SetSharedMaterial(box->sharedMaterial());
    // One offset per vertex moves the box as a whole. At weight 0 it has no effect; at 100 the
    // full 1.2 applies.
    mesh->AddBlendShapeFrame("Across", std::vector<glm::vec3>(v.size(), glm::vec3(1.2f, 0, 0)));
    cam->Render();
    EXPECT_EQ(At(*cam, here), kRed);
    skinned->SetBlendShapeWeight(0, 100);
    cam->Render();
    EXPECT_EQ(At(*cam, here), kGreen);
    EXPECT_EQ(At(*cam, there), kRed);
}

TEST_F(RasterizerTest, TexturesMapWithUvOriginAtTheBottomLeft) {
    Camera* cam = AddCamera(64);
    cam->transform()->SetPosition({0, 0, -2});
    auto* go = GameObject::Create("Quad");
    // The quad spans -1 to 1 on both axes, so with a 2 x 2 texture each texel covers a 1 x 1
    // square and the points at ±0.5 below fall on texel centres.
    go->AddComponent<MeshFilter>()->sharedMesh = Primitives::Quad(2, 2);
    auto tex = std::make_shared<Texture2D>(2, 2);
    tex->SetPixel32(0, 0, kRed);
    tex->SetPixel32(1, 0, kGreen);
    tex->SetPixel32(0, 1, kBlue);
    tex->SetPixel32(1, 1, {255, 255, 255, 255});
    auto mat = std::make_shared<Material>("Unlit/Texture");
    mat->SetMainTexture(tex);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    // The usual green background would match the green texel, and a quad that was not drawn could
    // pass that check.
    cam->backgroundColor = Color::black();
    cam->Render();
    EXPECT_EQ(At(*cam, cam->WorldToScreenPoint({-0.5f, -0.5f, 0})), kRed);
    EXPECT_EQ(At(*cam, cam->WorldToScreenPoint({0.5f, -0.5f, 0})), kGreen);
    EXPECT_EQ(At(*cam, cam->WorldToScreenPoint({-0.5f, 0.5f, 0})), kBlue);
}

TEST_F(RasterizerTest, TwoRendersOverTwoBackgroundsAgreeExactlyOnTheObject) {
    // The icon capture keeps alpha where both renders agree, so object pixels must not depend on the
    // background.
    Camera* cam = AddCamera(256);
    AddBox("Body", {0, 1, 0}, {1.5f, 0.6f, 1}, Color(0.8f, 0.3f, 0.2f));
    auto lit = std::make_shared<Material>();
    lit->SetColor(Color(0.2f, 0.4f, 0.9f));
    AddBox("Roof", {0, 1.5f, 0}, {1, 0.4f, 0.8f}, Color::white())->SetSharedMaterial(lit);
    cam->transform()->LookAt({0, 1, 0});
    cam->backgroundColor = Color(0, 1, 0, 1);
    cam->Render();
    Texture2D green(256, 256), red(256, 256);
    RenderTexture::SetActive(cam->targetTexture.get());
    // Copies the first picture out before the second render reuses the same target. The target
    // stays active, so the later read needs no new SetActive.
    green.ReadPixels({0, 0, 256, 256}, 0, 0);
    cam->backgroundColor = Color(1, 0, 0, 1);
    cam->Render();
    red.ReadPixels({0, 0, 256, 256}, 0, 0);
    // The active target is held by raw pointer while the camera's shared pointer owns the texture,
    // so it is cleared once the reads are done.
    RenderTexture::SetActive(nullptr);
    int same = 0, differ = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const Color32 a = green.GetPixel32(x, y), b = red.GetPixel32(x, y);
            // Equal pixels belong to the object, and a green and red pair is bare background. A
            // blended edge pixel would match neither branch and be left out of both counts.
            if (a == b)
                ++same;
            else if (a == kGreen && b == kRed)
                ++differ;
        }
    // Guards against an empty picture, where every pixel would count as background and the sum
    // below would still be right.
    EXPECT_GT(same, 2000);
    EXPECT_EQ(same + differ, 256 * 256);
}

TEST_F(RasterizerTest, ARenderInRowSlicesMatchesAWholeRenderPixelForPixel) {
    // A picture drawn a slice per frame must not show seams: slices of uneven sizes, triangles crossing
    // them, a textured quad and a lit box in front of a backdrop.
    Camera* cam = AddCamera(96);
    AddBox("Backdrop", {0, 1, 4}, {12, 8, 0.2f}, Color(kBlue));
    auto lit = std::make_shared<Material>();
    lit->SetColor(Color(0.7f, 0.5f, 0.2f));
    AddBox("Car", {0.2f, 0.9f, 0.5f}, {1.7f, 0.9f, 1.1f}, Color::white())->SetSharedMaterial(lit);
    auto* quad = GameObject::Create("Sign");
    quad->transform()->SetPosition({-1, 1.6f, 0});
    quad->AddComponent<MeshFilter>()->sharedMesh = Primitives::Quad(1, 1);
    auto tex = std::make_shared<Texture2D>(3, 2);
    tex->SetPixel32(0, 0, kRed);
    tex->SetPixel32(2, 1, kGreen);
    auto mat = std::make_shared<Material>("Unlit/Texture");
    mat->SetMainTexture(tex);
    quad->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    cam->transform()->LookAt({0, 1, 0});
    cam->Render();
    // A copy, not a reference: the renders that follow write into the same texture.
    const std::vector<uint8_t> whole = cam->targetTexture->color().raw();

    cam->targetTexture->ClearColor(kRed);
    cam->backgroundColor = Color(0.1f, 0.1f, 0.1f);
    // Leaves a complete picture with another background in the target, so a slice that failed to
    // clear or redraw its rows would show dark pixels.
    cam->Render();
    cam->backgroundColor = Color(kGreen);
    // 96 is not a multiple of 7, so there are 14 slices and the last asks for rows 91 to 98. The
    // part past the top of the picture has to be harmless.
    for (int row = 0; row < 96; row += 7) cam->RenderRows(row, row + 7);
    EXPECT_EQ(cam->targetTexture->color().raw(), whole);

    // Rows outside the slice keep what they had; the slice is what a whole render would give it.
    cam->backgroundColor = Color(kRed);
    cam->transform()->SetPosition({0.5f, 1, -5});
    cam->RenderRows(10, 20);
    // Taken by value because the full render on the next line replaces these rows, while the
    // reference below is meant to see the new picture.
    const std::vector<uint8_t> sliced = cam->targetTexture->color().raw();
    cam->Render();
    const std::vector<uint8_t>& moved = cam->targetTexture->color().raw();
    const size_t row = 96 * 4;
    for (size_t y = 0; y < 96; ++y) {
        // The end row is exclusive: rows 10 to 19 come from the moved camera, and 9 and 20 still
        // hold the earlier picture.
        const auto& expected = (y >= 10 && y < 20) ? moved : whole;
        EXPECT_TRUE(std::equal(sliced.begin() + static_cast<std::ptrdiff_t>(y * row),
                               sliced.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                               expected.begin() + static_cast<std::ptrdiff_t>(y * row)))
            << "row " << y;
    }
    // If the move had changed nothing, the row checks could not tell a drawn row from a kept one.
    EXPECT_NE(moved, whole);
}

TEST_F(RasterizerTest, ScreenshotsComposeCamerasByDepthThenTheOverlay) {
    auto* back = GameObject::Create("Main")->AddComponent<Camera>();
    back->transform()->SetPosition({0, 1, -5});
    back->backgroundColor = Color(0, 1, 0, 0);  // a transparent clear still shows as opaque on screen
    back->depth = -1;
    AddBox("Box", {0, 1, 0}, {1, 1, 1}, Color(kRed));
    auto* front = GameObject::Create("Overlay")->AddComponent<Camera>();
    front->clearFlags = CameraClearFlags::Depth;  // draws over what the lower camera drew
    // With nothing to draw and no colour clear, this camera must leave the lower camera's picture
    // intact.
    front->cullingMask = 0;
    front->depth = 1;
    // Row 0 is at the bottom, so height - 1 = 1365 is the top row and the mark lands in the top
    // left corner.
    Rendering::SetOverlayPainter([](Texture2D& screen) { screen.SetPixel32(0, screen.height() - 1, kBlue); });

    const auto shot = Rendering::RenderScreen();
    ASSERT_EQ(shot->width(), 768);
    ASSERT_EQ(shot->height(), 1366);
    // This camera has no target texture, so its screen points are in pixels of the whole screen
    // and index the screenshot directly.
    const glm::vec3 mid = back->WorldToScreenPoint({0, 1, 0});
    EXPECT_EQ(shot->GetPixel32(static_cast<int>(mid.x), static_cast<int>(mid.y)), kRed);
    EXPECT_EQ(shot->GetPixel32(5, 5), kGreen);
    EXPECT_EQ(shot->GetPixel32(0, 1365), kBlue);

    const std::string path = h.dataDir() + "/shot.png";
    ASSERT_TRUE(Rendering::SaveScreenshot(path));
    Texture2D back2;
    ASSERT_TRUE(back2.LoadImage(*Files::ReadBytes(path)));
    // Nothing in the scene changes between the two captures, so the saved file must decode to the
    // same bytes as the picture taken in memory.
    EXPECT_EQ(back2.raw(), shot->raw());

    bool delivered = false;
    // The request is kept until the next frame is drawn. The callback refers to a local flag, so
    // the step below must run while that flag is alive.
    Rendering::CaptureAtDraw([&](const Texture2D& s) { delivered = s.GetPixel32(0, 1365) == kBlue; });
    EXPECT_FALSE(delivered);
    h.Step();
    EXPECT_TRUE(delivered);
}
