/*
 * Runs the foam wash from the sprayer's entry to its leave. While a finger is held, each Update
 * turns the camera rig if the finger is near an edge, casts a ray from the sprayer and stamps the
 * part it meets. CurStep gates input: -1 after set-up, 0 while spraying is allowed, 1 once
 * finished. Counters on the check textures feed MeanProgress, and a full bar or the finish button
 * leads to ClickFinishBtn, which completes the paint and starts the leave. InitAssets has to come
 * first, since it gathers the targets that the counters and the bar rely on.
 */
#include "game/operations/ComOpeBaseBubble.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/GameConfig.h"

namespace {

// Camera space: the sprayer stands about as far out as the near side of the car, so its ray, cast along
// the view, lands where the player sees the nozzle; it rests low on the right and slides in from beyond
// the right edge.
const glm::vec3 kShowPos{1.0f, -1.1f, 4.5f};
// Height and depth equal kShowPos, so the slide is purely sideways, 3.2 units along x.
const glm::vec3 kHidePos{4.2f, -1.1f, 4.5f};

// Brings a 0 to 360 angle into a signed reading, so 350 becomes -10. EdgeOrbit needs this before
// its clamp: 350 taken as it is would land on PitchMax instead of PitchMin.
float SignedAngle(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// The edge orbit's rate on one axis: past a limit, the curve of how far towards the half edge.
float EdgeRate(float p, const glm::vec2& limit, float halfEdge, const engine::AnimationCurve& curve, float speed) {
    // With limits of -400 and 400 and a half edge of 500, p = -450 gives -50 / -100 = 0.5, so the
    // curve is read at its middle and the rate is negative. The limits must lie inside the half
    // edge, or the divisor reaches zero or changes sign.
    if (p < limit.x) return -curve.Evaluate(std::abs((p - limit.x) / (-halfEdge - limit.x))) * speed;
    if (p > limit.y) return curve.Evaluate(std::abs((p - limit.y) / (halfEdge - limit.y))) * speed;
    return 0.0f;
}

}  // namespace

// ---- Set-up ---------------------------------------------------------------------------------------------

void ComOpeBaseBubble::InitAssets() {
    ComOpeBase::InitAssets();
    ParticleSpray = PlaceHiddenAndFindSpray();
    SelfAudio->playOnAwake = false;
    // The clip loops because one press may last any length of time; ProcessPress and
    // ProcessFinished stop it.
    SelfAudio->loop = true;
    SelfAudio->SetClip(engine::Resources::Load<engine::AudioClip>(SprayClipPath()));
    // The target lists must be filled before AttachCheckCounters walks them.
    CollectTargets();
    CurStep = -1;
    PosZ = ShowPos.z;
    SetUpPainters();
    AttachCheckCounters();
    // The car's own limit wins; without a car the field is assigned to itself and keeps its value.
    PaintFinishPercent = CurCarHandler ? CurCarHandler->BubbleFinishLimit : PaintFinishPercent;
    InitToolUi();
}

// Rebuilds both lists from the current car, clearing them first so that a second call adds no
// duplicates. Without a car they stay empty and MeanProgress reads 0.
void ComOpeBaseBubble::CollectTargets() {
    TargetHandlers.clear();
    TargetWheelHandles.clear();
    GameCarHandler* car = CurCarHandler.Get();
    if (!car) {
        engine::LogError("ComOpeBaseBubble -> CollectTargets: 没有车辆模型");
        return;
    }
    // A panel that is not there is passed over silently, whereas a lost wheel below is counted and
    // logged.
    for (const auto* h : {&car->PaintHandlerBody, &car->PaintHandlerHood, &car->PaintHandlerWindow,
                          &car->PaintHandlerShelf, &car->PaintHandlerBumper, &car->PaintHandlerHood_2,
                          &car->PaintHandlerHood_3})
        if (*h) TargetHandlers.push_back(*h);
    int lost = 0;
    for (auto* w : car->WheelHandlers()) {
        if (*w)
            TargetWheelHandles.push_back(*w);
        else
            ++lost;
    }
    if (lost > 0)
        engine::LogError(engine::Format("ComOpeBaseBubble -> CollectTargets: {0}个车轮目标已不存在，跳过", lost));
}

// Body and wheels have separate painter sets, because PaintBubble chooses the set by the kind of
// part it hits. Both get the same foam and brush size.
void ComOpeBaseBubble::SetUpPainters() {
    CurP3dCarPaints = SortedPainters(CarPaintTool.Get(), false);
    CurP3dWheelPaints = SortedPainters(WheelPaintTool.Get(), false);
    const auto foam = CurCarHandler ? CurCarHandler->BubbleMat : nullptr;
    SetLayerTextures(CurP3dCarPaints, foam, PaintBrushSize);
    SetLayerTextures(CurP3dWheelPaints, foam, PaintBrushSize);
}

void ComOpeBaseBubble::AttachCheckCounters() {
    for (ComPaintHandler* t : CountedTargets()) AttachCounter(t, t->CheckP3dTex.Get(), nullptr, CounterInterval);
}

// Body targets come first, then wheels. The list holds raw pointers and is built anew on each
// call, so use it at once and do not keep it.
std::vector<ComPaintHandler*> ComOpeBaseBubble::CountedTargets() const {
    std::vector<ComPaintHandler*> all = Live(TargetHandlers);
    for (ComPaintHandler* w : Live(TargetWheelHandles)) all.push_back(w);
    return all;
}

// ---- Entry ----------------------------------------------------------------------------------------------

void ComOpeBaseBubble::ShowTool() {
    // Without a room or a start camera the sprayer slides in straight away. Otherwise the slide
    // waits for the camera move, so that Prepare finds the camera at its start pose.
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || room->StartCamList.empty()) {
        SlideIn([this] { Prepare(); });
        return;
    }
    if (room->CamRotateY) room->CamRotateY->SetLocalEulerAngles(glm::vec3(0.0f));
    // The camera move may end after this tool is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<ComOpeBaseBubble> self(this);
    room->ChangeCamPos(
        room->StartCamList[0].Get(),
        [self] {
            if (self) self->SlideIn([s = self] { s->Prepare(); });
        },
        0.0f);
}

// Work begins even if the rig is missing: EnterOrbitRig then returns early and EdgeOrbit makes the
// same check, which leaves spraying with a fixed camera.
void ComOpeBaseBubble::Prepare() {
    BeginWork();
    EnterOrbitRig();
}

void ComOpeBaseBubble::EnterOrbitRig() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || !room->CamRotateY || !room->CamRotateX || !MainCam) return;
    engine::Transform* cam = MainCam->transform();
    // The order matters. Under CamRotateY the camera's local angles are relative to the yaw node,
    // and those are the angles CamRotateX takes over before the camera moves beneath it. Read
    // earlier, they would be relative to the old parent.
    cam->SetParent(room->CamRotateY.Get(), true);
    room->CamRotateX->SetLocalEulerAngles(cam->localEulerAngles());
    cam->SetParent(room->CamRotateX.Get(), true);
}

// ---- Input ----------------------------------------------------------------------------------------------

void ComOpeBaseBubble::ProcessPress(bool pPress, const engine::PointerEventData& pData) {
    EnablePress = pPress;
    if (pPress) {
        // A press outside step 0 sets EnablePress but not EnableDrag. A finger already down when
        // step 0 begins therefore sprays nothing until it is lifted and pressed again.
        if (CurStep != 0) return;
        EnableDrag = true;
        if (ParticleSpray) {
            ParticleSpray->gameObject()->SetActive(true);
            ParticleSpray->Play(true);
        }
        SelfAudio->Play();
        ShowHandTip(false, 0);
        // The sprayer goes to the finger at once, as a finger held still may send no drag event.
        ProcessMovePos(glm::vec3(pData.position, 0.0f));
        return;
    }
    if (ParticleSpray) ParticleSpray->Stop(true);
    SelfAudio->Stop();
    // Only a stroke that was spraying returns the tool to its show pose. After the finish
    // EnableDrag is false, so a late release does not disturb the tool's exit.
    if (EnableDrag && CurStep == 0) {
        BackToShowPose();
        ShowHandTip(true, HandWaitTime);
    }
    EnableDrag = false;
}

void ComOpeBaseBubble::ProcessDrag(int /*pState*/, const engine::PointerEventData& pData) {
    if (EnableDrag && CurStep == 0) ProcessMovePos(glm::vec3(pData.position, 0.0f));
}

void ComOpeBaseBubble::Update() {
    // The finish copies every target's layers and saves the car: on a frame of its own, not on the frame of
    // the stroke's stamps as well.
    if (finishDue_) {
        // The flag is cleared before the call, so the finish runs once. If the button got there
        // first, ClickFinishBtn sees CurStep 1 and returns.
        finishDue_ = false;
        ClickFinishBtn();
    }
    if (!EnablePress || !EnableDrag || CurStep != 0) return;
    EdgeOrbit();
    SprayStep();
}

void ComOpeBaseBubble::EdgeOrbit() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || !room->CamRotateY || !room->CamRotateX) return;
    const GameConfig& config = *GameConfig::Instance();
    const glm::vec3 p = GetUiLocalPos(CurScreenPos);
    const float dt = engine::Time::deltaTime();
    const float yaw = EdgeRate(p.x, config.ToolRotateXLimitVec, config.ToolRotateCarHalfEdge,
                               config.ToolRotateCarCurve, config.ToolRotateCarSpeed);
    const float pitch = EdgeRate(p.y, config.ToolRotateYLimitVec, config.ToolRotateCarHalfEdge,
                                 config.ToolRotateCarCurve, config.ToolRotateCarSpeed);
    // Yaw has no limit, so the player can circle the whole car. Both rates are multiplied by the
    // frame time, which keeps the turn independent of the frame rate.
    room->CamRotateY->SetLocalEulerAngles(room->CamRotateY->localEulerAngles() - glm::vec3(0.0f, yaw * dt, 0.0f));
    glm::vec3 e = room->CamRotateX->localEulerAngles();
    // The clamp also runs when the pitch rate is 0, so a start pitch outside 25 to 50 is pulled
    // into range on the first spraying frame.
    e.x = std::clamp(SignedAngle(e.x) + pitch * dt, PitchMin, PitchMax);
    room->CamRotateX->SetLocalEulerAngles(e);
}

void ComOpeBaseBubble::SprayStep() {
    PaintBubble();
}

// ---- Painting -------------------------------------------------------------------------------------------

void ComOpeBaseBubble::PaintBubble() {
    engine::RaycastHit hit;
    // The ray leaves the sprayer, not the finger. A part in neither list gets no stamp, yet the
    // bar is still refreshed, because the counters may catch up with earlier stamps later.
    ComPaintHandler* part = HitHandler(MoveRoot->position(), MoveRoot->forward(), RayLength, hit);
    if (Contains(TargetHandlers, part))
        StampAt(CurP3dCarPaints, hit);
    else if (Contains(TargetWheelHandles, part))
        StampAt(CurP3dWheelPaints, hit);

    const float progress = MeanProgress();
    SetBar(progress);
    UpdateFinishButton(progress);
    if (progress >= 1.0f) finishDue_ = true;
}

// With a limit of 0.8 and two targets at 0.3 and 0.5, the mean is 0.4 and the bar reads 1 - 0.8 +
// 0.4 = 0.6. It is full once the mean reaches the limit. The empty check also avoids a division by
// zero.
float ComOpeBaseBubble::MeanProgress() const {
    const auto targets = CountedTargets();
    if (targets.empty()) return 0.0f;
    const float mean = SumRatios(targets) / static_cast<float>(targets.size());
    return std::clamp(1.0f - PaintFinishPercent + mean, 0.0f, 1.0f);
}

void ComOpeBaseBubble::ClickFinishBtn() {
    // The button and the full bar both end here; this check and the change to step 1 let only the
    // first one through.
    if (CurStep != 0) return;
    ShowHandTip(false, 0);
    CurStep = 1;
    // The button can be pressed before the bar is full, so it is filled here.
    SetBar(1.0f);
    ProcessFinalPaint();
    ShowFinishedEffect();
    ProcessFinished();
}

void ComOpeBaseBubble::ProcessFinalPaint() {
    const auto check = CurCarHandler ? CurCarHandler->CheckTex : nullptr;
    for (ComPaintHandler* t : CountedTargets())
        if (check && t->CheckP3dTex) t->CheckP3dTex->Replace(*check, engine::Color::white());
    ReplaceLayers(CurP3dCarPaints, CountedTargets());
}

void ComOpeBaseBubble::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    if (FinishBtn) FinishBtn->SetActive(false);
    if (ParticleSpray) ParticleSpray->Stop(true);
    SelfAudio->Stop();
    // A finger may still be down at this point; clearing both flags ends its stroke.
    EnableDrag = EnablePress = false;
    CurStep = 1;
    HideTool();
    SendTutorialEvent({{70001, "F_Message_02_Repair_bubble_finish"},
                       {30002, "F_Message_01_Repair_bubble_finish"},
                       {20000, "F_Repair_01_bubble_finish"}});
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    engine::Tween::DelayedCall(gameObject(), SwitchDelay, [this] { EndTool(); });
    RemoveCountersLater();
}

// ---- Template -------------------------------------------------------------------------------------------

engine::GameObject* ComOpeBaseBubble::BuildTemplate(
    const char* pName, engine::Color32 pBody, const std::function<ComOpeBaseBubble*(engine::GameObject*)>& pAdd) {
    engine::GameObject* moving = nullptr;
    engine::GameObject* root = BuildToolRoot(engine::Format("Ope_Tool_{0}", pName), moving, pBody, true);
    engine::GameObject* carPaint = BuildPainterHolder("CarPaintTool", root, {0, 10, 20, 96});
    engine::GameObject* wheelPaint = BuildPainterHolder("WheelPaintTool", root, {90, 92, 93, 95});
    BuildToolUi(root);
    // The caller's function chooses the component, so a derived tool can reuse this hierarchy. It
    // must return the component it added, as the fields are filled in below.
    ComOpeBaseBubble* tool = pAdd(root);
    tool->MoveRoot = moving->transform();
    tool->CarPaintTool = carPaint;
    tool->WheelPaintTool = wheelPaint;
    tool->ShowPos = kShowPos;
    tool->HidePos = kHidePos;
    tool->ShowEulr = glm::vec3(0.0f);
    // The scale grows with the depth, so the model keeps its apparent size under perspective:
    // twice ModelDepth would give twice the scale.
    moving->transform()->SetLocalScale(glm::vec3(kShowPos.z / ComOpePaintBase::ModelDepth));
    return root;
}

void ComOpeBaseBubble::RegisterTemplate() {
    engine::Resources::RegisterTemplate(engine::Format(ToolPrefabPath, PrefabName), [] {
        return BuildTemplate(PrefabName, {250, 250, 255, 255},
                             [](engine::GameObject* g) { return g->AddComponent<ComOpeBaseBubble>(); });
    });
}
