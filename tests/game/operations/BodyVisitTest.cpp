// One whole visit of the five body mini-games played as a player to the evaluation: each operation is
// saved as it ends, and the car leaves with the look the repaired-at-once model has.

#include "tests/game/operations/BodyToolTestSupport.h"

#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/repair/GameEvaluatePopup.h"

namespace {

using body_test::BodyRoom;

TEST(BodyVisitTest, FiveBodyGamesPlayedToTheEvaluationLeaveTheRepairedLook) {
    BodyRoom r;
    const std::vector<body_test::Ope> opes = {
        {OpeType::Bubble}, {OpeType::Water}, {OpeType::SheetMetal}, {OpeType::Rust}, {OpeType::Scratch}};
    r.Car(opes, "1009000");
    ASSERT_NE(r.handler, nullptr);
    const std::string key = std::to_string(r.car->BuyCarNum);
    for (size_t i = 0; i < opes.size(); ++i) {
        SCOPED_TRACE(OpeTypeName(opes[i].type));
        ASSERT_TRUE(r.h().StepUntil(
            [&] {
                ComOpeBase* t = r.room->CurOpeBase.Get();
                return t && t->SelfOpe && t->SelfOpe->Type == opes[i].type && t->CurStep == 0;
            },
            10.0));
        ASSERT_TRUE(body_test::PlayBodyTool(r.h(), r.ui()));
        ASSERT_TRUE(r.h().StepUntil([&] { return r.finishedEvents == static_cast<int>(i) + 1; }, 3.0));
        // Saved as it ends.
        const auto stored = GameData::Instance().SaveData->AllCarDic.get(key);
        ASSERT_TRUE(stored);
        for (size_t j = 0; j < opes.size(); ++j) EXPECT_EQ(stored->AllOpeList[j]->IsFinished, j <= i) << j;
    }
    ASSERT_TRUE(r.h().StepUntil([] { return engine::FindObjectOfType<GameEvaluatePopup>() != nullptr; }, 20.0));

    // The look of the model repaired at once: the clean layer on body and wheels, no dent.
    const auto& layer = *r.handler->PaintLayerMat;
    const char* slots[] = {"_MainTex", "_BumpMap", "_MetallicGlossMap"};
    ComPaintHandler* body = r.handler->PaintHandlerBody.Get();
    engine::PaintableTexture* bodyLayers[] = {body->MainP3dTex.Get(), body->NormalP3dTex.Get(), body->MetalP3dTex.Get()};
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(body_test::SameShare(*bodyLayers[i]->current(), *layer.GetTexture(slots[i])), 1.0f) << slots[i];
    for (auto* w : r.handler->WheelHandlers())
        EXPECT_FLOAT_EQ(body_test::SameShare(*(*w)->MainP3dTex->current(), *layer.GetTexture("_MainTex")), 1.0f);
    for (int dent : r.car->AllOpeList[2]->PosList)
        EXPECT_FLOAT_EQ(body->TargetSmr->GetBlendShapeWeight(dent), 0.0f);
}

}  // namespace
