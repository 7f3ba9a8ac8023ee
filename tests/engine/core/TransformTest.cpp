/*
 * Fixes the conventions of the transform hierarchy with poses whose results can be worked out by
 * hand: the order and sign of Euler angles, the range in which they are read back, parenting,
 * conversion between spaces, and sibling order. +Z is forward, +Y is up and angles are in degrees.
 * Each test builds its own objects on a new harness and compares vectors within a small tolerance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// The harness is a member, so it is constructed before the body of each test creates its first
// object.
class TransformTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

}  // namespace

TEST_F(TransformTest, EulerAnglesApplyZThenXThenYWithPositivePitchLookingDown) {
    auto* t = GameObject::Create("T")->transform();
    t->SetLocalEulerAngles({0, 90, 0});
    ExpectNear(t->forward(), {1, 0, 0});  // positive yaw turns +Z towards +X
    t->SetLocalEulerAngles({30, 0, 0});
    ExpectNear(t->forward(), {0, -0.5f, 0.8660254f});  // positive pitch tips the forward vector down
    t->SetLocalEulerAngles({0, 0, 90});
    ExpectNear(t->right(), {0, 1, 0});
    // Z first, then X, then Y: the roll happens in the object's own frame before pitch and yaw.
    t->SetLocalEulerAngles({90, 90, 0});
    // Pitch by 90 sends forward to -Y, and yaw about Y leaves it there. With yaw applied first,
    // forward would reach +X and the pitch about X would not move it. Up goes to +Z by the pitch
    // and on to +X by the yaw.
    ExpectNear(t->forward(), {0, -1, 0});
    ExpectNear(t->up(), {1, 0, 0});
    t->SetLocalEulerAngles({0, 90, 90});
    // The roll takes right to +Y, where the yaw cannot move it. Up rolls to -X and the yaw then
    // turns it to +Z.
    ExpectNear(t->right(), {0, 1, 0});
    ExpectNear(t->up(), {0, 0, 1});
}

TEST_F(TransformTest, DentCameraPoseLooksBackAtTheDentPoint) {
    auto* dent = GameObject::Create("Dent0")->transform();
    dent->SetPosition({3, 0.4f, -1});
    dent->SetEulerAngles({0, 35, 0});
    auto* cam = GameObject::Create("CameraTrans")->transform();
    cam->SetParent(dent, false);
    cam->SetLocalPosition({2.23f, 0.5f, 1.8f});
    cam->SetLocalEulerAngles({11, -130, 0});

    // Going back into the dent's frame cancels its yaw of 35, so the expected vector depends on
    // the local angles alone. For pitch 11, y is -sin(11) = -0.1908.
    const glm::vec3 localForward = dent->InverseTransformDirection(cam->forward());
    ExpectNear(localForward, {-0.7519529f, -0.1908090f, -0.6309591f});
    // The line of sight passes within a few centimetres of the dent point, on whatever parent.
    const glm::vec3 toDent = dent->position() - cam->position();
    // Distance to the dent measured along the view direction. What is left after subtracting that
    // part is the sideways miss: about 2.91 along and 0.08 across for this pose.
    const float along = glm::dot(toDent, cam->forward());
    EXPECT_GT(along, 2.5f);
    EXPECT_LT(glm::length(toDent - cam->forward() * along), 0.1f);
}

TEST_F(TransformTest, HoodAndRearLidRiseWhenOpened) {
    // The hood is hinged at its rear edge and reaches forward (+Z); the rear lid reaches back.
    auto* hinge = GameObject::Create("ModHood")->transform();
    hinge->SetLocalEulerAngles({-55, 0, 0});
    // A negative pitch lifts the forward end: the point one unit ahead rises to sin(55) = 0.82.
    EXPECT_GT(hinge->TransformPoint({0, 0, 1}).y, 0.8f);
    hinge->SetLocalEulerAngles({60, 0, 0});
    // A positive pitch dips the front and so lifts what lies behind the hinge, here to sin(60) =
    // 0.87.
    EXPECT_GT(hinge->TransformPoint({0, 0, -1}).y, 0.8f);
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 set, read;
    };
    // Pitch past 90 comes back as an equal rotation, so 100 reads as 80 with yaw and roll turned
    // by 180. The tiny negative pitch must read as 0: adding 360 to it in float would round to
    // exactly 360, outside the half-open range.
    const Case cases[] = {
        {{-55, 0, 0}, {305, 0, 0}},    {{0, -13, 0}, {0, 347, 0}},    {{370, 0, 0}, {10, 0, 0}},
        {{0, 0, -90}, {0, 0, 270}},    {{11, -130, 0}, {11, 230, 0}}, {{18, -13, 0}, {18, 347, 0}},
        {{100, 0, 0}, {80, 180, 180}}, {{0, 720, 0}, {0, 0, 0}},      {{-0.00001f, 0, 0}, {0, 0, 0}},
    };
    auto* t = GameObject::Create("T")->transform();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        t->SetLocalEulerAngles(c.set);
        ExpectNear(t->localEulerAngles(), c.read, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(t->localEulerAngles()[i], 0.0f);
            EXPECT_LT(t->localEulerAngles()[i], 360.0f);
        }
    }
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPose) {
    auto* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({10, 70, -20});
    // The parent's scale is uniform, so a rotated child can keep its world scale without shear.
    parent->SetLocalScale({2, 2, 2});
    auto* child = GameObject::Create("Child")->transform();
    child->SetPosition({-4, 0.5f, 6});
    child->SetEulerAngles({0, -13, 5});
    const glm::vec3 worldPos = child->position();
    const glm::quat worldRot = child->rotation();

    child->SetParent(parent, true);
    ExpectNear(child->position(), worldPos);
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(child->rotation(), worldRot)), 1.0f, 1e-5f);
    // Keeping a world scale of 1 under a parent scaled by 2 means that the child's local scale has
    // become 0.5.
    ExpectNear(child->lossyScale(), {1, 1, 1});
    ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());

    child->SetParent(nullptr, true);
    ExpectNear(child->position(), worldPos);
    child->SetParent(parent, false);  // the local pose is kept, so the world pose follows the parent
    // While detached, the child's local position equals its world position, so those same numbers
    // now count in the parent's frame.
    ExpectNear(child->localPosition(), worldPos);
    ExpectNear(child->position(), parent->TransformPoint(worldPos));
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
    auto* t = GameObject::Create("T")->transform();
    t->SetPosition({1, -2, 0.5f});
    t->SetEulerAngles({25, -40, 10});
    // Unequal scale on the axes, so that a round trip which mixes up scale and rotation would
    // show.
    t->SetLocalScale({1, 3, 0.5f});
    const glm::vec3 p(0.3f, -0.7f, 2.0f);
    ExpectNear(t->InverseTransformPoint(t->TransformPoint(p)), p);
    ExpectNear(t->InverseTransformDirection(t->TransformDirection(p)), p);
    ExpectNear(t->InverseTransformVector(t->TransformVector(p)), p);
    // Directions ignore scale; vectors do not.
    EXPECT_NEAR(glm::length(t->TransformDirection({0, 1, 0})), 1.0f, 1e-5f);
    // The Y axis is scaled by 3, which a vector keeps and a direction drops.
    EXPECT_NEAR(glm::length(t->TransformVector({0, 1, 0})), 3.0f, 1e-4f);
}

TEST_F(TransformTest, LookAtRotateAndTranslate) {
    auto* t = GameObject::Create("T")->transform();
    t->SetPosition({0, 1, 0});
    t->LookAt({3, 1, 4});
    // The offset is (3, 0, 4) with length 5, which gives (0.6, 0, 0.8). The target is level with
    // the object, so up stays +Y.
    ExpectNear(t->forward(), {0.6f, 0, 0.8f});
    ExpectNear(t->up(), {0, 1, 0});

    // The first argument is w, so this is the identity and clears the turn made by LookAt.
    t->SetRotation(glm::quat(1, 0, 0, 0));
    t->Rotate({0, 90, 0});
    t->Translate({0, 0, 2});  // along its own forward, now +X
    ExpectNear(t->position(), {2, 1, 0});
    t->Translate({0, 0, 2}, Space::World);
    ExpectNear(t->position(), {2, 1, 2});
    // In its own frame a pitch after the yaw tips the +X-facing forward down; in world axes it would roll.
    t->Rotate({30, 0, 0}, Space::Self);
    ExpectNear(t->forward(), {0.8660254f, -0.5f, 0});
    t->SetEulerAngles({0, 90, 0});
    t->Rotate({30, 0, 0}, Space::World);
    // Forward already lies along world X, so turning about that axis leaves it alone.
    ExpectNear(t->forward(), {1, 0, 0});
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    auto* root = GameObject::Create("Root")->transform();
    auto* a = GameObject::Create("A", root)->transform();
    auto* b = GameObject::Create("B", root)->transform();
    auto* c = GameObject::Create("C", root)->transform();
    c->SetAsFirstSibling();
    // The order is now C, A, B. Moving A last gives C, B, A, and putting B at 0 gives B, C, A.
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(1), b);
    EXPECT_EQ(root->GetChild(2), a);
    b->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), b);
}
