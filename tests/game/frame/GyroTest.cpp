// Tilt of the phone as the gyro components read it: the classification of each axis, a value pushed by
// the tilt that drifts back, and a camera turned within its limits. Readings go through the gyroscope's
// feed, a frame at a time, as the phone would give them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "game/frame/GyroBase.h"
#include "game/frame/GyroCamera.h"
#include "game/frame/GyroManager.h"

using Game::Gyro::EGyroInputType;
using Game::Gyro::EGyroType;
using Game::Gyro::GyroBase;
using Game::Gyro::GyroCamera;
using Game::Gyro::GyroManager;
using engine::testing::Harness;

namespace {

void Feed(Harness& h, glm::vec3 gravity, glm::vec3 rate = glm::vec3(0.0f)) {
    engine::GyroSample s;
    s.gravity = gravity;
    s.rotationRate = rate;
    engine::Input::SetGyro(s);
    h.Step(1);
}

float SignedYaw(const engine::Transform* t) {
    const float y = t->localEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

}  // namespace

TEST(GyroTest, EachAxisClassifiesItsChangeIntoADirectionAndAStrength) {
    const struct {
        bool landscape;
        glm::vec2 now, before;
        EGyroType from;
        EGyroType type;
        int difference;
    } cases[] = {
        // A still axis needs 0.025 to start; a moving one keeps moving above 0.015.
        {true, {0.02f, 0.0f}, {0.0f, 0.0f}, EGyroType::NoRotate, EGyroType::NoRotate, 0},
        {true, {0.02f, 0.0f}, {0.0f, 0.0f}, EGyroType::ToRight, EGyroType::ToRight, 1},
        {true, {0.01f, 0.0f}, {0.0f, 0.0f}, EGyroType::ToRight, EGyroType::NoRotate, 0},
        // Landscape, the screen facing up (z below 0 both frames), and facing down (above 0).
        {true, {0.09f, -0.5f}, {0.2f, -0.5f}, EGyroType::NoRotate, EGyroType::ToLeft, 6},
        {true, {0.31f, -0.5f}, {0.2f, -0.5f}, EGyroType::NoRotate, EGyroType::ToRight, 6},
        {true, {0.09f, 0.5f}, {0.2f, 0.5f}, EGyroType::NoRotate, EGyroType::ToRight, 6},
        {true, {0.31f, 0.5f}, {0.2f, 0.5f}, EGyroType::NoRotate, EGyroType::ToLeft, 6},
        // Crossing z = 0: which way z went and which side x is on.
        {true, {0.31f, -0.1f}, {0.2f, 0.1f}, EGyroType::NoRotate, EGyroType::ToLeft, 6},
        {true, {-0.31f, -0.1f}, {-0.2f, 0.1f}, EGyroType::NoRotate, EGyroType::ToRight, 6},
        {true, {-0.31f, 0.1f}, {-0.2f, -0.1f}, EGyroType::NoRotate, EGyroType::ToLeft, 6},
        {true, {0.31f, 0.1f}, {0.2f, -0.1f}, EGyroType::NoRotate, EGyroType::ToRight, 6},
        // Portrait.
        {false, {-0.61f, -0.5f}, {-0.5f, -0.5f}, EGyroType::NoRotate, EGyroType::ToDown, 6},
        {false, {-0.39f, -0.5f}, {-0.5f, -0.5f}, EGyroType::NoRotate, EGyroType::ToUp, 6},
        {false, {-0.61f, 0.5f}, {-0.5f, 0.5f}, EGyroType::NoRotate, EGyroType::ToUp, 6},
        {false, {-0.39f, 0.5f}, {-0.5f, 0.5f}, EGyroType::NoRotate, EGyroType::ToDown, 6},
        {false, {-0.39f, -0.1f}, {-0.5f, 0.1f}, EGyroType::NoRotate, EGyroType::ToUp, 6},
        {false, {-0.39f, 0.1f}, {-0.5f, -0.1f}, EGyroType::NoRotate, EGyroType::ToDown, 6},
    };
    for (const auto& c : cases) {
        EGyroType type = c.from;
        int difference = -1;
        if (c.landscape)
            GyroManager::ClassifyLandscape(c.now, c.before, type, difference, 0.015f);
        else
            GyroManager::ClassifyPortrait(c.now, c.before, type, difference, 0.015f);
        const std::string what = std::string(c.landscape ? "landscape " : "portrait ") + std::to_string(c.now.x) +
                                 "," + std::to_string(c.now.y) + " from " + std::to_string(c.before.x) + "," +
                                 std::to_string(c.before.y);
        EXPECT_EQ(type, c.type) << what;
        EXPECT_EQ(difference, c.difference) << what;
    }
}

TEST(GyroTest, ATiltPushesTheValueWhichHoldsASecondAndDriftsBackExactlyToItsDefault) {
    Harness h;
    auto* manager = engine::GameObject::Create("Gyro")->AddComponent<GyroManager>();
    GyroBase value;
    value.mManager.Reset(manager);
    float reported = -1;
    value.Init(1.0f, 0.0f, 4.0f, 0.0f, true, [&](float v) { reported = v; });
    Feed(h, {0, -1, 0});
    Feed(h, {0, -1, 0});
    EXPECT_TRUE(engine::Input::gyro().enabled);

    // Tilted right by 0.06 a frame: strength 3, 4 x 3 x 1/60 = 0.2 a frame, up to the limit.
    for (int i = 1; i <= 3; ++i) Feed(h, {0.06f * static_cast<float>(i), -1, 0});
    EXPECT_EQ(manager->LandscapeEGyroType, EGyroType::ToRight);
    EXPECT_NEAR(value.mCurrentValue, 0.6f, 1e-4f);
    for (int i = 4; i <= 10; ++i) Feed(h, {0.06f * static_cast<float>(i), -1, 0});
    EXPECT_FLOAT_EQ(value.mCurrentValue, 1.0f);
    EXPECT_FLOAT_EQ(reported, 1.0f);

    // Held still: the value stays for a second, then drifts back and stops at the default.
    h.Advance(1.0);
    EXPECT_EQ(manager->LandscapeEGyroType, EGyroType::NoRotate);
    EXPECT_FLOAT_EQ(value.mCurrentValue, 1.0f);
    h.Advance(0.2);
    EXPECT_LT(value.mCurrentValue, 1.0f);
    EXPECT_GT(value.mCurrentValue, 0.0f);
    h.Advance(2.0);
    EXPECT_EQ(value.mCurrentValue, 0.0f);
    EXPECT_EQ(reported, 0.0f);

    // Back across the middle (z stays 0): while x is still above 0 the tilt reads as ToRight, past it as
    // ToLeft, which takes the value down to default - max and no further.
    for (int i = 9; i >= -10; --i) Feed(h, {0.06f * static_cast<float>(i), -1, 0});
    EXPECT_FLOAT_EQ(value.mCurrentValue, -1.0f);

    // Cleared, it hears nothing more.
    value.Clear();
    h.Advance(3.0);
    EXPECT_FLOAT_EQ(value.mCurrentValue, -1.0f);
}

TEST(GyroTest, TheCameraTurnsByTheChosenInputWithinItsLimit) {
    Harness h;
    auto* go = engine::GameObject::Create("GyroCam");
    auto* cam = go->AddComponent<GyroCamera>();
    h.Step(1);
    const struct {
        glm::vec3 rate;
        float factor;
        float yaw;
    } cases[] = {{{0, 40, 0}, 1, 15}, {{0, -40, 0}, 1, -15}, {{5, 10, 5}, 1, 10}, {{0, 10, 0}, 2, 15}};
    for (const auto& c : cases) {
        cam->SetGyroFactor(c.factor);
        Feed(h, {0, -1, 0}, c.rate);
        EXPECT_NEAR(SignedYaw(go->transform()), c.yaw, 1e-3f) << c.rate.y << " x " << c.factor;
        EXPECT_NEAR(go->transform()->localEulerAngles().x, 0.0f, 1e-3f);
    }
    EXPECT_NEAR(engine::Input::gyro().updateInterval, 1.0f / 30.0f, 1e-6f);

    // An input kind the camera does not know is logged and the camera stays where it was.
    engine::LogCapture log;
    cam->SetGyroFactor(1);
    cam->SetGyroInputType(static_cast<EGyroInputType>(7));
    Feed(h, {0, -1, 0}, {0, -40, 0});
    EXPECT_TRUE(log.Contains("GyroInputTypeNot defined: 7"));
    EXPECT_NEAR(SignedYaw(go->transform()), 15.0f, 1e-3f);

    cam->ChangeMode(2);
    EXPECT_EQ(cam->GyroInputType(), EGyroInputType::RotateRateUniased);
    cam->ChangeMode(9);
    EXPECT_EQ(cam->GyroInputType(), EGyroInputType::attitude);
    EXPECT_FLOAT_EQ(GyroCamera::ClampFloat(30, 10, -15), 25);
}
