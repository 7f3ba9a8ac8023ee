/*
 * Fills the washer fluid by wrapping the inherited pouring in a flap that opens before it and
 * closes after it. ShowTool chains the camera flights, the flap and the bottle, then sets CurStep
 * to 0, the step in which the base class pours. The base calls ProcessOilFinish when the level
 * rests in the green band, and that runs the same chain backwards to ProcessFinished.
 */
#include "game/operations/ComOpeBaseGlassWater.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/OpeData.h"

void ComOpeBaseGlassWater::InitAssets() {
    ComOpeBasePour::InitAssets();
    GameOpeEngineHandler* bay = CurCarHandler ? CurCarHandler->EngineHandler.Get() : nullptr;
    // Both the cover and the filling point are needed. If one is missing, ShowTool finishes at
    // once with this message.
    if (!bay || !bay->GlassWaterCover || !bay->GlassWaterPos) {
        m_Missing = "GlassWater: 发动机舱没有玻璃水盖或加注点";
        return;
    }
    m_Flap = bay->GlassWaterCover;
    OilExTrans = bay->GlassWaterPos;
    if (!CameraExTrans) CameraExTrans = CreateCameraPose(m_Flap->position(), nullptr, true);
    if (!CameraExTrans) m_Missing = "GlassWater: 没有特写镜头";
}

void ComOpeBaseGlassWater::OnDestroy() {
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    ComOpeBasePour::OnDestroy();
}

void ComOpeBaseGlassWater::ShowTool() {
    if (!m_Missing.empty()) {
        FinishAtOnce(m_Missing);
        return;
    }
    ApproachEngineBay([this] {
        FlyTo(CameraExTrans.Get(), [this] {
            engine::Tween::RotateLocal(m_Flap.Get(), {FlapOpenX, 0, 0}, 0.4f).OnComplete([this] {
                SlideBottleIn(0.4f, 0.0f, [this] {
                    SetGaugeAlpha(1.0f);
                    CurStep = 0;
                    ProcessShowed();
                    ShowHandTip(true, 0.0f);
                });
            });
        });
    });
}

// The step leaves PourStep before the closing moves begin, so UpdateLevel no longer runs and
// cannot end the fill a second time. The flap closes after the bottle has slid out and been
// hidden.
void ComOpeBaseGlassWater::ProcessOilFinish() {
    CollectPower = 0;
    ShowHandTip(false, 0);
    EnablePress = false;
    CurStep = 1;
    SelfAudio->Stop();
    ShowFinishedEffect();
    TurnBottleUpright(0.25f, [this] {
        engine::Tween::MoveLocalX(MoveRoot.Get(), 0.4f, 0.5f).OnComplete([this] {
            SetGaugeAlpha(0.0f);
            MoveRoot->gameObject()->SetActive(false);
            engine::Tween::RotateLocal(m_Flap.Get(), glm::vec3(0.0f), 0.4f).OnComplete([this] { ProcessFinished(); });
        });
    });
}

void ComOpeBaseGlassWater::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    // The delay applies when the next unfinished operation is in the engine bay too; otherwise the
    // bay is left without waiting.
    LeaveEngineBay(NextIsUnfinishedEngineBay() ? EngineBayLeaveDelay : 0.0f);
}

void ComOpeBaseGlassWater::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::GlassWater));
    engine::Resources::RegisterTemplate(path, [] {
        auto* root = engine::GameObject::Create("Ope_Tool_GlassWater");
        auto* tool = root->AddComponent<ComOpeBaseGlassWater>();
        // Fills in the bottle, stream and gauge references that the inherited InitAssets and
        // Update work with.
        BuildPourParts(root, tool);
        return root;
    });
}
