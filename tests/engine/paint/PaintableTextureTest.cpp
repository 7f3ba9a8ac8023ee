/*
 * Checks how a paintable texture takes a private buffer from a material slot and how whole-texture
 * replacement fills it. The buffer is created on the first current() or paint, so the tests set
 * slot, property, size and format between AddComponent and that first use. Later tests stamp one
 * of two parts that share a material, and change a part's components to see which mesh and
 * textures it reports.
 */
#include <gtest/gtest.h>

#include "engine/paint/DecalPainter.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/ReplacePainter.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Harness.h"
#include "tests/engine/paint/PaintFixture.h"

using namespace engine;
using namespace painttest;

namespace {

class PaintableTextureTest : public ::testing::Test {
protected:
    engine::testing::Harness h;
};

}  // namespace

TEST_F(PaintableTextureTest, ActivationCopiesTheSlotTextureAndBindsItsOwnBuffer) {
    auto source = Solid(32, {200, 100, 50, 255});
    source->name = "Car_Metal_01";
    Part part = MakePart("Part", Primitives::Quad(), {}, source);
    auto shared = part.renderer->sharedMaterial();
    // This first current() activates the texture; the binding checked below is its side effect.
    const auto& buffer = part.texture->current();
    EXPECT_NE(buffer, source);
    EXPECT_EQ(buffer->name, "Car_Metal_01");  // the game checks texture names
    EXPECT_EQ(buffer->raw(), source->raw());
    EXPECT_EQ(shared->mainTexture(), buffer);  // no cloner: the shared material shows it

    // A second paintable on the same object serves another property. The first current() turns the
    // 64 x 64 source into 16 x 16 with one channel, which keeps red: {7, 8, 9} reads back as 7.
    auto* check = part.go->AddComponent<PaintableTexture>();
    check->property = "_DetailNormalMap";
    check->singleChannel = true;
    check->fixedSize = 16;
    shared->SetTexture("_DetailNormalMap", Solid(64, {7, 8, 9, 255}));
    EXPECT_EQ(check->current()->format(), TextureFormat::R8);
    EXPECT_EQ(check->current()->width(), 16);
    EXPECT_EQ(check->current()->GetPixel32(3, 3).r, 7);

    // The part has one material, so slot 3 is out of range. That still gives a usable buffer of
    // the default size, plus a log entry, not null.
    auto* missing = part.go->AddComponent<PaintableTexture>();
    missing->slot = 3;
    EXPECT_EQ(missing->current()->width(), PaintableTexture::kDefaultSize);
    EXPECT_TRUE(h.log().Contains("no material in slot 3"));
}

TEST_F(PaintableTextureTest, ClonedMaterialsKeepPaintOnItsOwnPart) {
    auto layer = std::make_shared<Material>();
    layer->SetMainTexture(Solid(32, {255, 255, 255, 255}));
    Part hood = MakePart("Hood", Primitives::Quad(), {0, 0, 0}, Solid(32, {0, 0, 0, 255}));
    Part bumper = MakePart("Bumper", Primitives::Quad(), {0.2f, 0, 0}, Solid(32, {0, 0, 0, 255}));
    // Both parts hold the same `layer` object in slot 1, so without a clone paint on one would
    // show on the other.
    hood.renderer->SetSharedMaterials({hood.renderer->sharedMaterial(), layer});
    bumper.renderer->SetSharedMaterials({bumper.renderer->sharedMaterial(), layer});
    for (Part* p : {&hood, &bumper}) {
        // The cloner's index has to match the texture's slot; otherwise the buffer would be bound
        // to the shared `layer`.
        p->go->AddComponent<MaterialCloner>()->index = 1;
        p->texture->slot = 1;
    }
    auto* decal = GameObject::Create("Decal")->AddComponent<DecalPainter>();
    decal->blend = PaintBlend::ReplaceColor;
    decal->tint = Color::red();
    decal->radius = 0.05f;
    // The stamp spans x 0.05 to 0.15, inside both Hood (-0.5 to 0.5) and Bumper (-0.3 to 0.7), so
    // the target alone keeps Bumper out.
    decal->target = hood.texture;
    ASSERT_GT(decal->HandleHitPoint(false, 0, 1, 0, {0.1f, 0, 0}, Facing({0, 0, 1})),
              0);  // both parts are there
    EXPECT_NE(hood.renderer->sharedMaterials()[1], layer);
    EXPECT_EQ(hood.renderer->sharedMaterials()[1]->mainTexture(), hood.texture->current());
    // Bumper's buffer still equals the white layer, and the layer itself is unpainted.
    EXPECT_EQ(bumper.texture->current()->raw(), layer->mainTexture()->raw());
    EXPECT_EQ(layer->mainTexture()->GetPixel32(16, 16), Color32(255, 255, 255, 255));
}

TEST_F(PaintableTextureTest, WholeReplaceReadableCopiesAndReplacePainters) {
    auto pattern = std::make_shared<Texture2D>(32, 32);
    // Red changes from each texel to the next, wrapping at 256, so a copy shifted by one texel
    // would not compare equal.
    for (int i = 0; i < 32 * 32; ++i)
        pattern->SetPixel32(i % 32, i / 32, Color32(i, i / 4, 255 - i % 256, i % 7 * 30));
    Part part = MakePart("Part", Primitives::Box({1, 1, 1}), {}, Solid(32, {1, 2, 3, 4}), 20);
    part.texture->Replace(*pattern);
    EXPECT_EQ(part.pixels().raw(), pattern->raw());
    // Taken before the tinted replace and compared after it, which shows that the copy does not
    // share the buffer's pixels.
    auto copy = part.texture->ReadableCopy();
    part.texture->Replace(*pattern, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(copy->raw(), pattern->raw());
    // Texel (31, 31) is i = 1023: red wraps to 255, green is 255, blue 0, alpha 1023 % 7 * 30 =
    // 30. Half of 255 is 127.5, which rounds to 128.
    EXPECT_EQ(part.pixels().GetPixel32(31, 31), Color32(128, 128, 0, 30));  // alpha is tinted by 1

    // Averaging each 2 x 2 block would turn the lone 200 into about 57, so the exact value below
    // proves that a single texel is picked.
    auto big = Solid(64, {9, 9, 9, 255});
    big->SetPixel32(63, 63, {200, 0, 0, 255});
    part.texture->Replace(*big);  // nearest texel: texel (31, 31) takes texel (63, 63)
    EXPECT_EQ(part.pixels().GetPixel32(31, 31), Color32(200, 0, 0, 255));
    EXPECT_EQ(part.pixels().GetPixel32(30, 31), Color32(9, 9, 9, 255));

    auto* replace = part.go->AddComponent<ReplacePainter>();
    replace->group = 20;
    replace->texture = pattern;
    // The painter selects textures by group: 1 where the part's texture is in group 20, 0 once the
    // groups differ.
    EXPECT_EQ(replace->Paint(*part.paintable), 1);
    EXPECT_EQ(part.pixels().raw(), pattern->raw());
    replace->group = 0;
    EXPECT_EQ(replace->Paint(*part.paintable), 0);
}

TEST_F(PaintableTextureTest, ThePaintedMeshAndTexturesFollowComponentsAddedAndDestroyedLater) {
    Part part = MakePart("Part", Primitives::Quad(), {}, Solid(16, {255, 255, 255, 255}));
    EXPECT_EQ(part.paintable->PaintMesh(), part.mesh);
    EXPECT_EQ(part.paintable->textures(), std::vector<PaintableTexture*>{part.texture});

    auto skin = Primitives::Quad(2, 2);
    // A skinned renderer's mesh takes precedence over the mesh filter's, even when it is added
    // after the first PaintMesh() call.
    auto* smr = part.go->AddComponent<SkinnedMeshRenderer>();
    smr->sharedMesh = skin;
    EXPECT_EQ(part.paintable->PaintMesh(), skin);
    auto* second = part.go->AddComponent<PaintableTexture>();
    EXPECT_EQ(part.paintable->textures().size(), 2u);

    Destroy(smr);
    Destroy(second);
    EXPECT_EQ(part.paintable->PaintMesh(), part.mesh);  // pending destruction already counts as gone
    EXPECT_EQ(part.paintable->textures(), std::vector<PaintableTexture*>{part.texture});
    // The step carries out the pending destruction; the answer must not change when the components
    // really go.
    h.Step();
    EXPECT_EQ(part.paintable->PaintMesh(), part.mesh);
}
