/*
 * Projects points between world and screen for perspective and orthographic cameras and checks how
 * the main camera and the pixel size are chosen. World points are taken to the screen and back,
 * then compared with a ray through the same pixel. The expected pixels rest on the harness's 768 x
 * 1366 screen until a target texture replaces it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& e, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, e.x, tol);
    EXPECT_NEAR(a.y, e.y, tol);
    EXPECT_NEAR(a.z, e.z, tol);
}

class CameraTest : public ::testing::Test {
protected:
    Camera* MakeCamera(const std::string& name, bool ortho = false) {
        auto* go = GameObject::Create(name);
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        return cam;
    }
    engine::testing::Harness h;  // 768 x 1366 portrait screen
};

}  // namespace

TEST_F(CameraTest, WorldToScreenAndBackForBothProjections) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera("Cam", ortho);
        cam->transform()->SetPosition({1, 2, -3});
        cam->transform()->SetEulerAngles({20, -35, 5});
        cam->fieldOfView = 50;
        for (const glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(-1.5f, 2.5f, 4), glm::vec3(3, -1, 2)}) {
            const glm::vec3 s = cam->WorldToScreenPoint(p);
            // The z of a screen point is the depth along the camera's forward axis, not the
            // straight distance to the camera. ScreenToWorldPoint needs that same depth to find
            // the point again.
            EXPECT_NEAR(s.z, glm::dot(p - cam->transform()->position(), cam->transform()->forward()), 1e-4f);
            ExpectNear(cam->ScreenToWorldPoint(s), p);
            const Ray ray = cam->ScreenPointToRay(s);
            const glm::vec3 toP = p - ray.origin;
            // Taking away the part of toP along the ray leaves its sideways offset, which must
            // vanish for a point on the ray. The next check makes sure the point lies ahead of the
            // origin.
            EXPECT_LT(glm::length(toP - ray.direction * glm::dot(toP, ray.direction)), 1e-3f);
            EXPECT_GT(glm::dot(toP, ray.direction), 0.0f);
        }
        // The screen centre lies on the forward axis; pixels count from the bottom left.
        const glm::vec3 ahead = cam->transform()->position() + cam->transform()->forward() * 5.0f;
        ExpectNear(cam->WorldToScreenPoint(ahead), {384, 683, 5});
        const glm::vec3 above = ahead + cam->transform()->up() * 0.5f;
        EXPECT_GT(cam->WorldToScreenPoint(above).y, 683);
        DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, PerspectiveFieldOfViewSpansTheScreenHeight) {
    Camera* cam = MakeCamera("Cam");
    cam->fieldOfView = 90;  // at depth d the screen is 2d tall
    // At depth 2 the half height is 2 * tan(45) = 2, so y = 2 is the top edge, pixel 1366. Width
    // follows from the aspect ratio, as the next line shows.
    ExpectNear(cam->WorldToScreenPoint({0, 2, 2}), {384, 1366, 2});
    ExpectNear(cam->ScreenToWorldPoint({768, 0, 4}), {4 * 768.0f / 1366.0f, -4, 4});
}

TEST_F(CameraTest, UiCameraDepthZeroLandsOnTheCanvasPlane) {
    Camera* ui = MakeCamera("UICamera", true);
    // The orthographic size is half the visible height, so 10 world units span 1366 pixels.
    ui->orthographicSize = 5;
    ui->transform()->SetPosition({0, 0, -10});
    // As a child with no offset, the canvas lies in the camera's own plane, z = -10, which is
    // where depth 0 lands.
    auto* canvas = GameObject::Create("Canvas", ui->transform())->transform();
    canvas->SetLocalScale(glm::vec3(10.0f / 1366.0f));  // one canvas unit per reference pixel
    const glm::vec3 top = ui->ScreenToWorldPoint({384, 1366, 0});
    ExpectNear(top, {0, 5, -10});
    const glm::vec3 local = canvas->InverseTransformPoint(ui->ScreenToWorldPoint({768, 0, 0}));
    // Pixel (768, 0) is half a screen right of and below the centre. Dividing by the small canvas
    // scale enlarges rounding errors about 137 times, hence the wider tolerance.
    ExpectNear(local, {384, -683, 0}, 0.01f);
    ExpectNear(ui->WorldToScreenPoint(canvas->TransformPoint({100, 200, 0})), {484, 883, 0}, 0.01f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndTargetsSetThePixelSize) {
    Camera* untagged = MakeCamera("Plain");
    Camera* first = MakeCamera("First");
    Camera* second = MakeCamera("Second");
    first->gameObject()->SetTag(Camera::kMainCameraTag);
    second->gameObject()->SetTag(Camera::kMainCameraTag);
    // Both tagged cameras qualify, and the one created first wins.
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{untagged});
    DestroyImmediate(untagged->gameObject());
    EXPECT_TRUE(Camera::allCameras().empty());

    EXPECT_EQ(first->pixelWidth(), 768);
    first->targetTexture = std::make_shared<RenderTexture>(256, 128);
    // The right half of a 256 x 128 target starts at x = 128 and is 128 wide, so the aspect is 1
    // and the centre is pixel (128 + 64, 64) of the whole target.
    first->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(first->pixelWidth(), 128);
    EXPECT_EQ(first->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(first->aspect(), 1.0f);
    ExpectNear(first->WorldToScreenPoint({0, 0, 3}), {192, 64, 3});
}
