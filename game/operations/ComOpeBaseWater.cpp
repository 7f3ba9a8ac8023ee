/*
 * Rinses the car by running the foam wash's spray scheme with different painter textures and its
 * own start and finish. SetUpPainters decides once what the jet reveals, and SprayStep then paints
 * through the inherited PaintBubble. ProcessFinalPaint fills whole layers from the textures those
 * painters hold, so it depends on SetUpPainters having run. ProcessFinished stops input, raises
 * OpeToolFinishedAc, and calls EndTool only after the camera rig has turned back.
 */
#include "game/operations/ComOpeBaseWater.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/frame/framework/JubEvents.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

void ComOpeBaseWater::InitAssets() {
    ComOpeBaseBubble::InitAssets();
    if (ParticleSpray) ParticleSpray->gameObject()->SetActive(false);
    WatchedRv = true;
    // The car sets its own finish limit; without a car handler the inherited value stays.
    PaintFinishPercent = CurCarHandler ? CurCarHandler->WaterFinishLimit : PaintFinishPercent;
    if (GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get()) CamRotateRootX = room->CamRotateX;
}

bool ComOpeBaseWater::RinsesToRust() const {
    const auto& car = GameData::CurCar ? GameData::CurCar : SelfCar;
    // Three textures are required because SetReplaceTextures reads indices 0 to 2 from the raw
    // pointer it is given.
    if (!car || !CurCarHandler || CurCarHandler->BodyWithRustTexs.size() < 3) return false;
    return std::any_of(car->AllOpeList.begin(), car->AllOpeList.end(),
                       [](const auto& o) { return o && o->Type == OpeType::Rust; });
}

void ComOpeBaseWater::SetUpPainters() {
    // The painters come back sorted by group, and that order pairs each one with its texture:
    // painter 0 takes texture 0, and so on.
    CurP3dCarPaints = SortedPainters(CarPaintTool.Get(), false);
    CurP3dWheelPaints = SortedPainters(WheelPaintTool.Get(), false);
    const auto layer = CurCarHandler ? CurCarHandler->PaintLayerMat : nullptr;
    if (RinsesToRust())
        SetReplaceTextures(CurP3dCarPaints, CurCarHandler->BodyWithRustTexs.data(), PaintBrushSize);
    else
        SetLayerTextures(CurP3dCarPaints, layer, PaintBrushSize);
    SetLayerTextures(CurP3dWheelPaints, layer, PaintBrushSize);
}

void ComOpeBaseWater::ShowTool() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    const auto& done = GameRepairRoomManager::FinishedOpes;
    const bool foamedNow = std::find(done.begin(), done.end(), OpeType::Bubble) != done.end();
    // When foam is among the finished operations, or there is no pose to fly to, the tool slides
    // in without a camera flight.
    if (!room || room->StartCamList.empty() || foamedNow) {
        SlideIn([this] { Prepare(); });
        return;
    }
    if (room->CamRotateY) room->CamRotateY->SetLocalEulerAngles(glm::vec3(0.0f));
    // The flight can outlast the tool, so the callback holds a Ref and does nothing once the tool
    // is gone.
    engine::Ref<ComOpeBaseWater> self(this);
    room->ChangeCamPos(
        room->StartCamList[0].Get(),
        [self] {
            if (self) self->SlideIn([s = self] { s->Prepare(); });
        },
        EntryFlightTime);
}

void ComOpeBaseWater::ProcessWater() {
    PaintBubble();
}

void ComOpeBaseWater::ProcessFinalPaint() {
    // Fills the layers completely, so spots the jet missed end up like the rinsed ones.
    ReplaceLayers(CurP3dCarPaints, Live(TargetHandlers));
    ReplaceLayers(CurP3dWheelPaints, Live(TargetWheelHandles));
}

void ComOpeBaseWater::ProcessFinished() {
    // Goes straight to ComOpeBase, past the direct base ComOpeBaseBubble, so the rest of the
    // finish is spelled out here.
    ComOpeBase::ProcessFinished();
    EnableDrag = EnablePress = false;
    CurStep = 1;
    HideTool();
    if (FinishBtn) FinishBtn->SetActive(false);
    if (ParticleSpray) ParticleSpray->Stop(true);
    SelfAudio->Stop();
    SendTutorialEvent({{70001, "F_Message_02_Repair_water_finish"},
                       {30002, "F_Message_01_Repair_water_finish"},
                       {20000, "F_Repair_01_water_finish"}});
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    RemoveCountersLater();

    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || !room->CamRotateY) {
        // Without a rig to turn, the same YawBackTime passes before EndTool, so both ways out take
        // one second.
        engine::Tween::DelayedCall(gameObject(), YawBackTime, [this] { EndTool(); });
        return;
    }
    engine::Ref<ComOpeBaseWater> self(this);
    engine::Ref<GameRepairRoomManager> roomRef(room);
    engine::Tween::RotateLocal(room->CamRotateY.Get(), glm::vec3(0.0f), YawBackTime)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, roomRef] {
            if (!self) return;
            // Reparented only when the turn is over, so the camera follows the rig back to yaw 0
            // first. Both Refs are checked because either object may have gone during that second.
            if (roomRef && roomRef->CamRotateY && self->MainCam)
                self->MainCam->transform()->SetParent(roomRef->CamRotateY->parent(), true);
            self->EndTool();
        });
}

void ComOpeBaseWater::RegisterTemplate() {
    engine::Resources::RegisterTemplate(engine::Format(ToolPrefabPath, PrefabName), [] {
        return BuildTemplate(PrefabName, {70, 150, 230, 255},
                             [](engine::GameObject* g) { return g->AddComponent<ComOpeBaseWater>(); });
    });
}
