// The foam wash and the rinse played as a player: a finger moved over the car through the touch input,
// the bar read from the coverage counters, the edge orbit, and what each leaves on the car and camera.

#include "tests/game/operations/BodyToolTestSupport.h"

#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"

namespace {

using body_test::BodyRoom;

std::vector<body_test::Ope> Wash(bool withRust = false) {
    std::vector<body_test::Ope> o = {{OpeType::Bubble}, {OpeType::Water}};
    if (withRust) {
        o.push_back({OpeType::Rust});
        o.push_back({OpeType::Scratch});
    }
    return o;
}

TEST(BodyWashTest, SweepFoamsTheCarAndTheBarReadsTheCounters) {
    BodyRoom r;
    r.Car(Wash());
    auto* tool = r.Start<ComOpeBaseBubble>(0);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->TargetHandlers.size(), 5u);
    EXPECT_EQ(tool->TargetWheelHandles.size(), 8u);


    const std::string line = r.Sweep(tool, 0.5f);
    EXPECT_GE(tool->CountedShare(), 0.5f) << line;
    r.h().Advance(0.2);
    // The bar is 0.1 above the mean of the counters' ratios, never a value the tool picked.
    float mean = 0;
    for (ComPaintHandler* t : tool->CountedTargets()) mean += t->SelfPaintCount->ratio();
    mean /= 13.0f;
    EXPECT_EQ(tool->CountedTargets().size(), 13u);
    EXPECT_FLOAT_EQ(tool->PaintFinishPercent, 0.9f);
    EXPECT_NEAR(tool->MeanProgress(), std::clamp(0.1f + mean, 0.0f, 1.0f), 1e-5f);
    EXPECT_LT(tool->MeanProgress(), 1.0f);
}

}  // namespace
