/*
 * Paints parts with DecalPainter and checks the share of matching texels that ChangeCounter
 * reports. CounterWalk lists the texels a counter looks at and reduces them to points to stamp.
 * After stamping, the ratio is brought up to date either by advancing the harness past the
 * counter's interval or by calling Recount directly. The fixture supplies one black part with a
 * registered counter for white, and its painter is tied to the part by group 96.
 */
#include <gtest/gtest.h>

#include "engine/paint/ChangeCounter.h"
#include "engine/paint/CounterWalk.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/testing/Harness.h"
#include "tests/engine/paint/PaintFixture.h"

using namespace engine;
using namespace painttest;

namespace {

class ChangeCounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A car-like part: no texture area underneath, where no tool reaches.
        auto mesh = Primitives::Box({1.2f, 0.6f, 2}, {0, 0.3f, 0}, {0, 0, 1, 1},
                                    Primitives::AllFaces & ~Primitives::NegY);
        part =
            MakePart("ModBody", mesh, {0.5f, 0, -1}, Solid(128, {0, 0, 0, 255}, TextureFormat::R8), 96, true);
        part.go->transform()->SetEulerAngles({0, 30, 0});
        counter = part.go->AddComponent<ChangeCounter>();
        counter->paintableTexture = part.texture;
        // The part starts black and white is what counts as done, so the ratio starts at 0 and
        // rises with white paint.
        counter->color = Color::white();
        counter->interval = 0.1f;
        counter->Register();
        painter = GameObject::Create("CheckPainter")->AddComponent<DecalPainter>();
        painter->group = 96;
        painter->radius = 0.12f;
        painter->blend = PaintBlend::ReplaceColor;
        painter->tint = Color::white();
    }
    // Sprays each point as a tool does: a ray into the surface, then a stamp at the hit facing it.
    void SprayAt(const std::vector<MaskedTexel>& points) {
        for (const auto& p : points) {
            RaycastHit hit;
            // The ray starts 0.5 outside the surface and is 1.0 long, so it ends 0.5 behind it. A
            // failed ASSERT here leaves only this helper, and the calling test goes on.
            ASSERT_TRUE(Physics::Raycast(p.world + p.normal * 0.5f, -p.normal, hit, 1.0f, 1));
            painter->HandleHitPoint(false, 0, 1, 0, hit.point, Facing(-hit.normal));
        }
    }
    // Declared first, so the harness is built before the other members and destroyed after them.
    engine::testing::Harness h;
    Part part;
    ChangeCounter* counter = nullptr;
    DecalPainter* painter = nullptr;
};

}  // namespace

TEST_F(ChangeCounterTest, RatioBeforeAndAfterPaintingHalfAndAllOfAPart) {
    h.Step();
    EXPECT_EQ(counter->ratio(), 0.0f);
    EXPECT_EQ(counter->total(), static_cast<int>(CounterWalk::Texels(*counter).size()));

    // The points cover half of the texels, but the stamps also reach texels around them, which is
    // why the ratio may go up to 0.65.
    SprayAt(CounterWalk::Cover(CounterWalk::Texels(*counter, 0.5f), painter->radius));
    EXPECT_EQ(counter->ratio(), 0.0f);  // recounted on its interval, not per stamp
    h.Advance(0.1);
    EXPECT_GE(counter->ratio(), 0.5f);
    EXPECT_LT(counter->ratio(), 0.65f);

    SprayAt(CounterWalk::Cover(CounterWalk::Texels(*counter), painter->radius));
    h.Advance(0.1);
    EXPECT_EQ(counter->ratio(), 1.0f);
    EXPECT_EQ(counter->count(), counter->total());
    // Painting texels that already match changes nothing.
    SprayAt(CounterWalk::Cover(CounterWalk::Texels(*counter, 0.3f), painter->radius));
    h.Advance(0.1);
    EXPECT_EQ(counter->ratio(), 1.0f);
}

TEST_F(ChangeCounterTest, CameraWalkPaintsWhatTheCameraSees) {
    auto* cam = GameObject::Create("Main")->AddComponent<Camera>();
    cam->transform()->SetPosition({0.5f, 0.3f, -1});
    cam->transform()->SetEulerAngles({0, 30, 0});
    cam->transform()->Translate({0, 0, -4});  // straight in front of the part's -Z face
    const auto texels = CounterWalk::Texels(*counter);
    const auto screen = CounterWalk::ScreenPoints(CounterWalk::Cover(texels, painter->radius), *cam);
    ASSERT_FALSE(screen.empty());
    for (const auto& s : screen) {
        RaycastHit hit;
        const Ray ray = cam->ScreenPointToRay(s);
        ASSERT_TRUE(Physics::Raycast(ray, hit, 100, 1));
        // The stamp faces along the view ray here, not against the surface normal as in SprayAt.
        painter->HandleHitPoint(false, 0, 1, 0, hit.point, Facing(ray.direction));
    }
    counter->Recount();
    int front = 0, frontWhite = 0;
    const glm::vec3 toCamera = -cam->transform()->forward();
    for (const auto& t : texels) {
        // Keeps texels whose normal is within about 26 degrees of the direction to the camera,
        // since the cosine of that angle is 0.9. On this box that is the front face.
        if (glm::dot(t.normal, toCamera) < 0.9f) continue;
        ++front;
        frontWhite += part.pixels().GetPixel32(t.x, t.y).r == 255;
    }
    // Without a minimum, the equality below would also hold for zero texels.
    EXPECT_GT(front, 1000);
    EXPECT_EQ(frontWhite, front);
    // The ratio counts the whole part, so a value close to the front's share also shows that the
    // other faces got almost no paint.
    EXPECT_NEAR(counter->ratio(), static_cast<float>(front) / static_cast<float>(counter->total()), 0.02f);
}

TEST_F(ChangeCounterTest, ReferenceTextureMatchesAfterReplacingWithIt) {
    // Red and green vary from texel to texel, so the match depends on the position in the texture
    // and not on one flat colour. Blue is 90 throughout against 20 on the rusty part, so no texel
    // matches at the start.
    auto metal = std::make_shared<Texture2D>(64, 64);
    for (int i = 0; i < 64 * 64; ++i)
        metal->SetPixel32(i % 64, i / 64, Color32(i % 251, i % 13 * 19, 90, 255));
    Part rust = MakePart("Rusty", Primitives::Box({1, 1, 1}), {4, 0, 0}, Solid(64, {120, 60, 20, 255}), 0);
    auto* c = rust.go->AddComponent<ChangeCounter>();
    c->paintableTexture = rust.texture;
    c->texture = metal;
    // This counter isn't registered by the test, so it is recounted by hand.
    c->Recount();
    EXPECT_EQ(c->ratio(), 0.0f);
    auto* grinder = GameObject::Create("Grinder")->AddComponent<DecalPainter>();
    grinder->blend = PaintBlend::ReplaceWithTexture;
    grinder->texture = metal;
    grinder->radius = 0.2f;
    // With a target set, the stamps go to this texture and no raycast is needed to find the part.
    grinder->target = rust.texture;
    for (const auto& p : CounterWalk::Cover(CounterWalk::Texels(*c), grinder->radius))
        grinder->HandleHitPoint(false, 0, 1, 0, p.world, Facing(-p.normal));
    c->Recount();
    EXPECT_EQ(c->ratio(), 1.0f);
    // A threshold absorbs small differences, and nothing more.
    rust.pixels().SetPixel32(5, 5,
                             Color32(metal->GetPixel32(5, 5).r + 8, metal->GetPixel32(5, 5).g, 90, 255));
    // Texel (5, 5) is i = 325, so its red is 325 % 251 = 74 and was just set to 82. The difference
    // of 8 is within the default threshold; with a threshold of 0, this one texel pulls the ratio
    // below 1.
    c->Recount();
    EXPECT_EQ(c->ratio(), 1.0f);
    c->threshold = 0;
    c->Recount();
    EXPECT_LT(c->ratio(), 1.0f);
}

TEST_F(ChangeCounterTest, MeshWithoutUvsCountsZeroAndSaysSoOnce) {
    auto flat = std::make_shared<Mesh>();
    flat->SetVertices(part.mesh->vertices());
    flat->SetTriangles(part.mesh->triangles());
    counter->maskMesh = flat;
    // The texture is fully white, so a mask with UVs would give 1; the 0 comes from the missing
    // UVs alone.
    part.texture->ReplaceColor(Color::white());
    // Half a second spans several 0.1 intervals, yet the message may appear only once.
    h.Advance(0.5);
    EXPECT_EQ(counter->ratio(), 0.0f);
    EXPECT_EQ(h.log().Count("mask mesh has no UVs"), 1);
}

TEST_F(ChangeCounterTest, RegisteredCountersAreListedUntilDestroyed) {
    // A reference to the live list, so the later checks see each change without fetching it again.
    auto& counters = PaintSystem::Get().counters();
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(counters[0], counter);
    counter->Unregister();
    EXPECT_TRUE(counters.empty());
    // Registered again so that the counter is still in the list when it is destroyed. The list is
    // checked after a step has let the destruction take effect.
    counter->Register();
    Destroy(counter);
    h.Step();
    EXPECT_TRUE(counters.empty());
}
