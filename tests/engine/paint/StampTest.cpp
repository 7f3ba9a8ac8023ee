/*
 * Stamps decals and spheres onto small parts and checks the result texel by texel against geometry
 * worked out in the test. The texel map gives the covered texels, HandleHitPoint paints those that
 * the stamp reaches and returns how many it wrote, and the tests read the buffer back. Groups,
 * targets, blend modes, seam filling, moved parts and blend shapes each get their own scene.
 * Stamps are given in world space, so the part's transform and blend shape weights must be set
 * before the call.
 */
#include <gtest/gtest.h>

#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Harness.h"
#include "tests/engine/paint/PaintFixture.h"

using namespace engine;
using namespace painttest;

namespace {

// Colours are compared exactly, which works because ReplaceColor writes the full tint and leaves
// no mixed values at the rim.
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

class StampTest : public ::testing::Test {
protected:
    // Each call makes a new object and painter, so no painter state carries over between stamps
    // made by separate calls.
    DecalPainter* Decal(float radius, PaintBlend blend = PaintBlend::ReplaceColor,
                        Color tint = Color::red()) {
        auto* d = GameObject::Create("Decal")->AddComponent<DecalPainter>();
        d->radius = radius;
        d->blend = blend;
        d->tint = tint;
        return d;
    }
    engine::testing::Harness h;
};

}  // namespace

TEST_F(StampTest, TexelMapCoversEachMappedFaceOnceAndSkipsTheRest) {
    auto box = Primitives::Box({1, 1, 1}, {}, {0, 0, 1, 1}, Primitives::AllFaces & ~Primitives::NegY);
    // The 96 x 64 map holds six 32 x 32 cells, three by two. An island runs from 1.28 to 30.72
    // within its cell and so holds the centres 1.5 to 30.5, 30 a side; five faces give 4500
    // texels.
    auto map = TexelMap::For(*box, 96, 64);
    EXPECT_EQ(map, TexelMap::For(*box, 96, 64));  // cached on the mesh
    // Each face island is a 32 x 32 cell less its gutter (1.28 texels a side): 30 x 30 texel centres.
    EXPECT_EQ(map->coveredCount(), 5u * 30u * 30u);
    // The total alone could hide a texel listed twice in place of a missing one, so each index is
    // tallied.
    std::vector<int> seen(96 * 64, 0);
    for (int t : map->texels()) ++seen[static_cast<size_t>(t)];
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 1);
    // Runs describe the same texels as stretches, so their lengths must add up to the covered
    // count.
    size_t inRuns = 0;
    for (const auto& r : map->runs()) inRuns += static_cast<size_t>(r.length);
    EXPECT_EQ(inRuns, map->coveredCount());

    // A mesh without texture coordinates still gets a map, an empty one, so callers can use the
    // result without a null check.
    auto noUv = std::make_shared<Mesh>();
    noUv->SetVertices(box->vertices());
    noUv->SetTriangles(box->triangles());
    EXPECT_FALSE(TexelMap::For(*noUv, 64, 64)->hasUv());
    EXPECT_EQ(TexelMap::For(*noUv, 64, 64)->coveredCount(), 0u);
}

TEST_F(StampTest, StampAtAHitTouchesOnlyTexelsInsideTheRadiusOnTheFacingSide) {
    // A thin plate: its back face lies inside the stamp's depth but faces away, so it must stay clean.
    Part part = MakePart("Plate", Primitives::Box({1, 1, 0.1f}), {0, 1, 0}, Solid(128, kWhite));
    DecalPainter* decal = Decal(0.2f);
    RaycastHit hit;
    // The front face lies at z = -0.05, so the hit is (0.1, 1.2, -0.05) with normal -Z. Mask 1
    // selects layer 0, where the part's collider is.
    ASSERT_TRUE(Physics::Raycast({0.1f, 1.2f, -3}, {0, 0, 1}, hit, 10, 1));
    // The stamp looks into the surface, against the hit normal.
    const int written = decal->HandleHitPoint(false, 0, 1, 0, hit.point, Facing(-hit.normal));
    EXPECT_GT(written, 100);

    int painted = 0, expected = 0;
    part.ForEachTexel([&](int texel, const glm::vec3& p, const glm::vec3& n) {
        const glm::vec3 d = p - hit.point;
        // The expected shape is a cylinder along Z, radius 0.2 (0.04 squared) and depth 0.2 either
        // way. The back face is just 0.1 deep, so the normal test alone excludes it; the plate's
        // edges have n.z = 0 and drop out too.
        const bool inside = n.z < -0.5f && d.x * d.x + d.y * d.y <= 0.04f + 1e-5f && std::abs(d.z) <= 0.2f;
        // Rounding may put texels on the rim either way. 1e-3 in squared distance is about 0.0025
        // in radius.
        const bool border = std::abs(d.x * d.x + d.y * d.y - 0.04f) < 1e-3f;
        const bool isRed = part.pixels().GetPixel32(texel % 128, texel / 128) == kRed;
        if (!border) {
            EXPECT_EQ(isRed, inside) << "at " << p.x << "," << p.y << "," << p.z << " normal z " << n.z;
        }
        painted += isRed;
        expected += inside;
    });
    // The return value must equal the number of covered texels that turned red; the estimate below
    // allows 4 for the rim.
    EXPECT_EQ(painted, written);
    EXPECT_NEAR(painted, expected, 4);
}

TEST_F(StampTest, GroupsTargetsAndPreviewDecideWhatIsPainted) {
    Part body = MakePart("Body", Primitives::Box({1, 1, 1}), {0, 0, 0}, Solid(64, kWhite), 0);
    auto* normals = body.go->AddComponent<PaintableTexture>();
    normals->property = "_BumpMap";
    normals->group = 10;
    Part far = MakePart("Far", Primitives::Box({1, 1, 1}), {5, 0, 0}, Solid(64, kWhite), 0);
    DecalPainter* decal = Decal(0.3f);
    // The centre of Body's front face. Far starts at x = 4.5, well beyond the 0.3 radius.
    const glm::vec3 point(0, 0, -0.5f);
    const glm::quat into = Facing({0, 0, 1});

    EXPECT_EQ(decal->HandleHitPoint(true, 0, 1, 0, point, into), 0);  // preview: nothing
    EXPECT_GT(decal->HandleHitPoint(false, 0, 1, 0, point, into), 0);
    EXPECT_EQ(body.texture->version(), 2u);  // activated, then painted
    EXPECT_EQ(normals->version(), 0u);       // another group: never even activated
    // Far shares group 0 with Body, so distance alone spared it.
    EXPECT_EQ(far.pixels().raw(), Solid(64, kWhite)->raw());

    decal->group = 10;
    // Far is out of reach and `normals` matches group 10 at this point. A count of 0 shows that
    // the group is ignored while a target is set; clearing the target below brings the group back.
    decal->target = far.texture;  // an explicit target wins over the group
    EXPECT_EQ(decal->HandleHitPoint(false, 0, 1, 0, point, into), 0);
    EXPECT_EQ(normals->version(), 0u);
    decal->target = nullptr;
    EXPECT_GT(decal->HandleHitPoint(false, 0, 1, 0, point, into), 0);
    EXPECT_GT(normals->version(), 0u);

    EXPECT_EQ(decal->HandleHitPoint(false, 0, 1, 0, {0, 40, 0}, into), 0);  // nothing there

    // A target destroyed meanwhile paints nothing, not the part that happens to be there.
    decal->group = 0;
    decal->target = far.texture;
    Destroy(far.go);
    h.Step();
    // An unchanged version also rules out a write that the returned count failed to report.
    const uint64_t before = body.texture->version();
    EXPECT_EQ(decal->HandleHitPoint(false, 0, 1, 0, point, into), 0);
    EXPECT_EQ(body.texture->version(), before);
}

TEST_F(StampTest, ReplaceIsBitExactAndAlphaBlendMixes) {
    auto source = std::make_shared<Texture2D>(64, 64);
    // Alpha stays between 200 and 249, so no source texel can equal kWhite; below, white therefore
    // means untouched.
    for (int i = 0; i < 64 * 64; ++i)
        source->SetPixel32(i % 64, i / 64, Color32(i * 7, i * 3, i, 200 + i % 50));
    Part part = MakePart("Part", Primitives::Quad(), {0, 0, 0}, Solid(64, kWhite));
    // Seam filling gives an uncovered texel its neighbour's colour, which would not match the
    // source at that texel's own position.
    part.paintable->seamFix = false;
    DecalPainter* decal = Decal(0.3f, PaintBlend::ReplaceWithTexture, Color::white());
    decal->texture = source;
    ASSERT_GT(decal->HandleHitPoint(false, 0, 1, 0, {0, 0, 0}, Facing({0, 0, 1})), 0);
    int replaced = 0;
    for (int i = 0; i < 64 * 64; ++i) {
        const Color32 now = part.pixels().GetPixel32(i % 64, i / 64);
        if (now == kWhite) continue;
        EXPECT_EQ(now, source->GetPixel32(i % 64, i / 64));
        ++replaced;
    }
    // The disc covers about pi * 0.09 of the unit quad, some 1150 of 4096 texels, so 300 leaves a
    // wide margin.
    EXPECT_GT(replaced, 300);

    Part other = MakePart("Other", Primitives::Quad(), {3, 0, 0}, Solid(64, {0, 0, 0, 255}));
    auto* blend = Decal(0.3f, PaintBlend::AlphaBlend, Color(1, 1, 1, 0.5f));
    // Just red and blue may change. Half of white over black is 127.5, stored as 128, while green
    // stays 0 and alpha 255.
    blend->channels = {1, 0, 1, 0};
    blend->HandleHitPoint(false, 0, 1, 0, {3, 0, 0}, Facing({0, 0, 1}));
    EXPECT_EQ(other.pixels().GetPixel32(32, 32), Color32(128, 0, 128, 255));
}

TEST_F(StampTest, SpherePainterUsesDistanceAndTheFacingTest) {
    Part part = MakePart("Ball", Primitives::Box({2, 2, 2}), {0, 0, 0}, Solid(128, kWhite));
    auto* sphere = GameObject::Create("Sphere")->AddComponent<SpherePainter>();
    sphere->radius = 0.5f;
    sphere->blend = PaintBlend::ReplaceColor;
    sphere->tint = Color::red();
    // Three faces meet at this corner, and each has a quarter disc within 0.5 of it, so distance
    // alone would paint all three.
    const glm::vec3 corner(1, 1, -1);
    // Facing the -Z face only: the +X and +Y faces meet the sphere too but face sideways.
    ASSERT_GT(sphere->HandleHitPoint(false, 0, 1, 0, corner, Facing({0, 0, 1})), 0);
    part.ForEachTexel([&](int texel, const glm::vec3& p, const glm::vec3& n) {
        const bool isRed = part.pixels().GetPixel32(texel % 128, texel / 128) == kRed;
        const float dist = glm::length(p - corner);
        // Texels within 0.02 of the sphere's surface are left out, since rounding may decide them
        // either way.
        if (std::abs(dist - 0.5f) > 0.02f) {
            EXPECT_EQ(isRed, dist <= 0.5f && n.z < -0.5f);
        }
    });
}

TEST_F(StampTest, StampsFollowBlendShapes) {
    auto quad = Primitives::Quad(2, 2);
    // One offset per vertex of the quad. At weight 100 the whole surface moves from z = 0 to z =
    // 1.
    quad->AddBlendShapeFrame("Push", std::vector<glm::vec3>(4, glm::vec3(0, 0, 1)));
    auto* go = GameObject::Create("Skin");
    auto* smr = go->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = quad;
    auto mat = std::make_shared<Material>();
    mat->SetMainTexture(Solid(32, kWhite));
    smr->SetSharedMaterial(mat);
    go->AddComponent<PaintableMesh>();
    auto* tex = go->AddComponent<PaintableTexture>();
    DecalPainter* decal = Decal(0.2f);
    smr->SetBlendShapeWeight(0, 100);
    // The surface is now 1 unit away, far beyond the 0.2 radius. Using the mesh's rest positions
    // would still paint here and miss at z = 1.
    EXPECT_EQ(decal->HandleHitPoint(false, 0, 1, 0, {0, 0, 0}, Facing({0, 0, 1})),
              0);  // the surface moved away
    EXPECT_GT(decal->HandleHitPoint(false, 0, 1, 0, {0, 0, 1}, Facing({0, 0, 1})), 0);
    EXPECT_EQ(mat->mainTexture(), tex->current());  // the material shows the painted buffer
}

TEST_F(StampTest, SeamFixingFillsUncoveredNeighboursOnly) {
    Part part =
        MakePart("Quad", Primitives::Quad(1, 1, {0.25f, 0.25f, 0.5f, 0.5f}), {0, 0, 0}, Solid(16, kWhite));
    // Radius 2 covers the whole quad, so every covered texel turns red and white remains only
    // outside the island.
    Decal(2.0f)->HandleHitPoint(false, 0, 1, 0, {0, 0, 0}, Facing({0, 0, 1}));
    auto map = TexelMap::For(*part.mesh, 16, 16);
    // The UV rectangle starts at 0.25 and is 0.5 wide: 16 * 0.25 = 4 up to 12, or 8 x 8 texels.
    EXPECT_EQ(map->coveredCount(), 64u);                // texels 4..11 both ways
    EXPECT_EQ(part.pixels().GetPixel32(3, 8), kRed);    // beside the island
    EXPECT_EQ(part.pixels().GetPixel32(2, 8), kWhite);  // one further out
    EXPECT_EQ(part.pixels().GetPixel32(3, 3), kWhite);  // diagonal neighbours are not filled
}

TEST_F(StampTest, ARepeatedStampPaintsWhatAFreshOneWouldAfterThePartMovesOrChangesPose) {
    // The same stamp into a part twice paints the same texels; once the part has moved, or its blend
    // shapes have changed, the stamp lands where the surface now is.
    Part part = MakePart("Plate", Primitives::Box({1, 1, 0.1f}), {0, 1, 0}, Solid(128, kWhite));
    // On the front face: the plate is 0.1 thick around z = 0.
    const glm::vec3 at{0.1f, 1.2f, -0.05f};
    // Lists the covered texels of exactly this colour in map order, so two results can be compared
    // as vectors.
    auto painted = [&](Color32 c) {
        std::vector<int> out;
        part.ForEachTexel([&](int texel, const glm::vec3&, const glm::vec3&) {
            if (part.pixels().GetPixel32(texel % 128, texel / 128) == c) out.push_back(texel);
        });
        return out;
    };
    const int first = Decal(0.2f)->HandleHitPoint(false, 0, 1, 0, at, Facing({0, 0, 1}));
    const auto red = painted(kRed);
    ASSERT_GT(first, 100);
    // A new painter with the same stamp must select the same texels, whatever colour they already
    // have.
    EXPECT_EQ(Decal(0.2f, PaintBlend::ReplaceColor, Color::green())
                  ->HandleHitPoint(false, 0, 1, 0, at, Facing({0, 0, 1})),
              first);
    EXPECT_EQ(painted(Color32(0, 255, 0, 255)), red);

    // Moving the part by 0.3 shifts the stamp's centre from x = 0.1 to x = -0.2 on the plate. The
    // disc still fits, and texels selected for the old position would fail the check below.
    part.go->transform()->SetPosition({0.3f, 1, 0});
    const int moved = Decal(0.2f, PaintBlend::ReplaceColor, Color::blue())
                          ->HandleHitPoint(false, 0, 1, 0, at, Facing({0, 0, 1}));
    EXPECT_GT(moved, 100);
    // World positions are worked out again from the transform, so they already include the move.
    part.ForEachTexel([&](int texel, const glm::vec3& p, const glm::vec3& n) {
        const glm::vec3 d = p - at;
        const float r2 = d.x * d.x + d.y * d.y;
        if (std::abs(r2 - 0.04f) < 1e-3f) return;  // on the rim
        const bool inside = n.z < -0.5f && r2 <= 0.04f && std::abs(d.z) <= 0.2f;
        EXPECT_EQ(part.pixels().GetPixel32(texel % 128, texel / 128) == Color32(0, 0, 255, 255), inside);
    });

    auto quad = Primitives::Quad(2, 2);
    // Pushed out less than the stamp's reach, so the part stays a target either way.
    quad->AddBlendShapeFrame("Push", std::vector<glm::vec3>(4, glm::vec3(0, 0, 0.3f)));
    auto* go = GameObject::Create("Skin");
    auto* smr = go->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = quad;
    auto mat = std::make_shared<Material>();
    mat->SetMainTexture(Solid(32, kWhite));
    smr->SetSharedMaterial(mat);
    go->AddComponent<PaintableMesh>();
    go->AddComponent<PaintableTexture>();
    smr->SetBlendShapeWeight(0, 100);
    // One painter is used for all three stamps while the weight goes 100, 0, 100. At weight 0 the
    // surface lies 0.3 from the stamp, beyond its 0.2 depth; going back to the first pose must
    // paint again.
    DecalPainter* decal = Decal(0.2f);
    EXPECT_GT(decal->HandleHitPoint(false, 0, 1, 0, {0, 0, 0.3f}, Facing({0, 0, 1})), 0);
    smr->SetBlendShapeWeight(0, 0);
    EXPECT_EQ(decal->HandleHitPoint(false, 0, 1, 0, {0, 0, 0.3f}, Facing({0, 0, 1})), 0);  // pushed back
    smr->SetBlendShapeWeight(0, 100);
    EXPECT_GT(decal->HandleHitPoint(false, 0, 1, 0, {0, 0, 0.3f}, Facing({0, 0, 1})), 0);
}
