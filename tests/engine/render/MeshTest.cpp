/*
 * Checks the geometry the built-in primitives produce, and how renderers share or copy meshes and
 * materials. Two helpers work in texture space: one gives a triangle's signed area, the other
 * tests triangles against a small texel grid to find places claimed twice. The tests on blend
 * shapes and instances share an asset, change it through one component, then confirm that the
 * shared object still holds its old values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Signed UV area of a triangle; zero for parts left out of the texture.
float UvArea(const Mesh& m, size_t t) {
    const auto& uv = m.uv();
    const auto& tri = m.triangles();
    const glm::vec2 a = uv[static_cast<size_t>(tri[t * 3])], b = uv[static_cast<size_t>(tri[t * 3 + 1])],
                    c = uv[static_cast<size_t>(tri[t * 3 + 2])];
    // Half the cross product of two edges: (0,0), (1,0), (0,1) gives 0.5, and swapping two corners
    // gives -0.5. Three equal corners give exactly 0, which is why the tests can compare without a
    // tolerance.
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

// Texel centres of a 64 x 64 texture claimed by more than one triangle.
int OverlappingTexels(const Mesh& m) {
    std::vector<int> owner(64 * 64, -1);
    int overlaps = 0;
    const auto& uv = m.uv();
    const auto& tri = m.triangles();
    for (size_t t = 0; t < tri.size() / 3; ++t) {
        const glm::vec2 a = uv[static_cast<size_t>(tri[t * 3])] * 64.0f,
                        b = uv[static_cast<size_t>(tri[t * 3 + 1])] * 64.0f,
                        c = uv[static_cast<size_t>(tri[t * 3 + 2])] * 64.0f;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                auto edge = [](glm::vec2 u, glm::vec2 v, glm::vec2 q) {
                    return (v.x - u.x) * (q.y - u.y) - (q.x - u.x) * (v.y - u.y);
                };
                const float e0 = edge(a, b, p), e1 = edge(b, c, p), e2 = edge(c, a, p);
                // Both windings count as inside. The strict comparisons leave out a centre lying
                // exactly on an edge, so two triangles that share a diagonal do not overlap there.
                const bool inside = (e0 > 0 && e1 > 0 && e2 > 0) || (e0 < 0 && e1 < 0 && e2 < 0);
                if (!inside) continue;
                int& o = owner[static_cast<size_t>(y * 64 + x)];
                // Counts claims after the first, so a texel covered by three triangles adds 2.
                if (o >= 0) ++overlaps;
                o = static_cast<int>(t);
            }
    }
    return overlaps;
}

class MeshTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

}  // namespace

TEST_F(MeshTest, PrimitivesFaceOutwardWithSeparateUvIslandsInsideTheirRect) {
    // Spans u from 0.25 to 0.75 and v from 0.5 to 1, so UVs that ignore the rect and fill the
    // whole texture fail the limits below.
    const Rect region{0.25f, 0.5f, 0.5f, 0.5f};
    const std::shared_ptr<Mesh> meshes[] = {
        Primitives::Box({2, 1, 3}, {0, 0.5f, 0}, region), Primitives::Cylinder(0.5f, 2, 12, region),
        Primitives::Wheel(0.33f, 0.25f, 12, region), Primitives::Quad(2, 1, region)};
    for (const auto& m : meshes) {
        SCOPED_TRACE(m->name);
        const glm::vec3 centre = m->bounds().center;
        for (size_t t = 0; t < static_cast<size_t>(m->triangleCount()); ++t) {
            const auto& tri = m->triangles();
            const glm::vec3 a = m->vertices()[static_cast<size_t>(tri[t * 3])],
                            b = m->vertices()[static_cast<size_t>(tri[t * 3 + 1])],
                            c = m->vertices()[static_cast<size_t>(tri[t * 3 + 2])];
            const glm::vec3 n = glm::cross(b - a, c - a);
            // A face of a solid points outward when its normal leans away from the bounds centre.
            // The quad is flat: its triangle centroids lie in one plane with that centre, the
            // product would be 0, and the check could not pass.
            if (m->name != "Quad") {
                EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f - centre), 0.0f) << "triangle " << t;
            }
            // The normal from the winding is not unit length; just its sign against the stored
            // vertex normal matters.
            EXPECT_GT(glm::dot(n, m->normals()[static_cast<size_t>(tri[t * 3])]), 0.0f);
            EXPECT_NE(UvArea(*m, t), 0.0f);
        }
        for (const auto& uv : m->uv()) {
            EXPECT_GE(uv.x, region.x);
            EXPECT_LE(uv.x, region.x + region.width);
            EXPECT_GE(uv.y, region.y);
            EXPECT_LE(uv.y, region.y + region.height);
        }
        EXPECT_EQ(OverlappingTexels(*m), 0);
    }
    EXPECT_EQ(meshes[2]->bounds().size().x, 0.25f);  // the wheel's axle is X
}

TEST_F(MeshTest, FacesLeftOutOfTheUvMaskHaveNoTextureArea) {
    auto box = Primitives::Box({1, 1, 1}, {}, {0, 0, 1, 1}, Primitives::AllFaces & ~Primitives::NegY);
    int zero = 0;
    // Leaving a face out of the mask keeps its two triangles in the mesh, so the loop still reads
    // 12 and expects 2 with collapsed UVs. Each true comparison adds 1.
    for (size_t t = 0; t < 12; ++t) zero += UvArea(*box, t) == 0.0f;
    EXPECT_EQ(zero, 2);
}

TEST_F(MeshTest, BlendShapesChangeTheBakedMesh) {
    auto mesh = Primitives::Quad();
    std::vector<glm::vec3> dent(4, glm::vec3(0.0f));
    dent[1] = {0, 0, 0.2f};
    ASSERT_TRUE(mesh->AddBlendShapeFrame("Dent", dent));
    // A frame needs one offset per vertex. Three offsets for a quad of four vertices are refused,
    // which leaves Dent as the sole shape, at index 0.
    EXPECT_FALSE(mesh->AddBlendShapeFrame("Short", std::vector<glm::vec3>(3)));
    auto* smr = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = mesh;
    smr->SetBlendShapeWeight(0, 50);
    smr->SetBlendShapeWeight(3, 50);  // no such shape: refused with a log line
    EXPECT_TRUE(h.log().Contains("no blend shape 3"));
    Mesh baked;
    smr->BakeMesh(baked);
    // A weight of 100 is the full offset, so 50 moves vertex 1 by half of 0.2, which is 0.1.
    EXPECT_FLOAT_EQ(baked.vertices()[1].z, 0.1f);
    EXPECT_EQ(baked.vertices()[0], mesh->vertices()[0]);
    EXPECT_EQ(baked.uv(), mesh->uv());
    EXPECT_EQ(mesh->vertices()[1].z, 0.0f);  // the shared mesh stays as it was
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 50);
}

TEST_F(MeshTest, MaterialInstancesStayWithTheirRenderer) {
    auto shared = std::make_shared<Material>();
    shared->SetColor(Color::red());
    auto layer = std::make_shared<Material>();
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterials({shared, layer});
    b->SetSharedMaterial(shared);
    // The first call gives this renderer its own copy of slot 0. Recolouring that copy must reach
    // neither the shared material nor the other renderer using it.
    auto inst = a->material();
    inst->SetColor(Color::blue());
    EXPECT_EQ(a->material(), inst);  // made once
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::red());
    EXPECT_EQ(a->sharedMaterials()[1], layer);  // other slots stay shared until asked for
    auto copy = Material(*shared);
    copy.SetFloat("_DissolveAmount", 0.5f);
    EXPECT_FALSE(shared->HasProperty("_DissolveAmount"));

    auto* filter = a->gameObject()->AddComponent<MeshFilter>();
    auto quad = Primitives::Quad();
    filter->sharedMesh = quad;
    // The first mesh() call puts a private copy into sharedMesh, so this line must run before the
    // two below. The local pointer keeps the original at hand for the comparison.
    EXPECT_NE(filter->mesh(), quad);
    EXPECT_EQ(filter->mesh(), filter->sharedMesh);
    EXPECT_EQ(a->DrawnMesh(), filter->sharedMesh);
}
