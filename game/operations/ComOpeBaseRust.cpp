/*
 * Grinds rust off the body by painting its earlier textures back where the tool points. A drag
 * moves the tool, ProcessPaint casts a ray through it and stamps the layers, and the counters turn
 * the result into progress. CurStep 0 is the working step; a full bar, the finish button or a body
 * with nothing to restore leads to ProcessMiniGameSuccess, which restores the remainder.
 * CurProgressValue holds the highest sum reached and decides when sparks fly.
 */
#include "game/operations/ComOpeBaseRust.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubRotateByAxis.h"
#include "game/operations/CarRustCreater.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"

namespace {

const glm::vec3 kShowPos{0.26f, -0.28f, 1.2f};
// Differs from the shown place in x alone, so the tool slides in and out sideways.
const glm::vec3 kHidePos{1.3f, -0.28f, 1.2f};

}  // namespace

void ComOpeBaseRust::InitAssets() {
    ComOpeBase::InitAssets();
    PlaceHiddenAndFindSpray();
    PosZ = ShowPos.z;
    SelfAudio->playOnAwake = false;
    SelfAudio->loop = true;
    SelfAudio->volume = GrindVolume;
    SelfAudio->SetClip(engine::Resources::Load<engine::AudioClip>(GrindClip));
    CurStep = -1;
    CurProgressValue = 0;
    if (RotateByAxis) RotateByAxis->SetEnabled(false);

    TargetHandlers.clear();
    CurP3dCarPaints = SortedPainters(CarPaintTool.Get(), false);
    const auto& before = CurCarHandler ? CurCarHandler->BodyWithMetalTexs
                                       : std::vector<std::shared_ptr<engine::Texture2D>>{};
    // Three textures and a body handler are needed to restore anything. Otherwise the painters get
    // no replacements and TargetHandlers stays empty, which ShowTool takes as the sign to finish.
    if (before.size() >= 3 && CurCarHandler->PaintHandlerBody) {
        TargetHandlers.push_back(CurCarHandler->PaintHandlerBody);
        SetReplaceTextures(CurP3dCarPaints, before.data(), PaintBrushSize);
        AttachColourCounters(before[0], CounterInterval);
    } else {
        SetReplaceTextures(CurP3dCarPaints, nullptr, PaintBrushSize);
    }
    InitToolUi();
}

void ComOpeBaseRust::ShowTool() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (TargetHandlers.empty()) {
        // Nothing of the body to restore: the bar could never move, so the work is done.
        engine::LogError("ComOpeBaseRust -> ShowTool: 车身没有锈迹前的贴图，直接完成");
        // ProcessMiniGameSuccess returns unless the step is 0, so it has to be set even though no
        // work took place.
        CurStep = 0;
        ProcessMiniGameSuccess();
        return;
    }
    if (room && room->CamRotateY) room->CamRotateY->SetLocalEulerAngles(glm::vec3(0.0f));
    engine::Transform* pose = PrepareSpotPose(CurCarHandler ? CurCarHandler->RustCreater.Get() : nullptr);
    if (!room || !pose) {
        SlideIn([this] { Prepare(); });
        return;
    }
    // The flight is run by the room, so the callback tests that the tool still exists before using
    // it.
    engine::Ref<ComOpeBaseRust> self(this);
    room->ChangeCamPos(
        pose,
        [self] {
            if (self) self->SlideIn([s = self] { s->Prepare(); });
        },
        SpotFlightTime);
}

// Runs after the tool has slid in. The starting percentages are stored first, because the baseline
// for the sparks is taken from them before work begins.
void ComOpeBaseRust::Prepare() {
    StoreStartPercents(StartLog);
    // The sparks answer new metal only: the share clean at the start does not count as ground.
    CurProgressValue = SumStart(CountedTargets());
    BeginWork();
}

void ComOpeBaseRust::ProcessPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    EnablePress = pPress;
    if (pPress) {
        EnableDrag = true;
        SelfAudio->Play();
        ShowHandTip(false, 0);
        return;
    }
    SetEffects(false);
    SelfAudio->Stop();
    // Success clears EnableDrag, so lifting the finger afterwards neither moves the tool back nor
    // shows the hint again.
    if (EnableDrag) {
        BackToShowPose();
        if (CurStep == 0) ShowHandTip(true, HandWaitTime);
    }
    EnableDrag = false;
}

void ComOpeBaseRust::ProcessDrag(int /*pState*/, const engine::PointerEventData& pData) {
    if (!EnableDrag || CurStep != 0) return;
    ProcessMovePos(glm::vec3(pData.position, 0.0f));
    ProcessPaint();
}

// The inverse of RayFor: the tool is held OffsetScreenY above the finger so that it stays visible.
// With an offset of 100, a tool at screen height 500 belongs to a finger at 400, and RayFor adds
// the 100 back. Without a camera both return an empty value.
glm::vec2 ComOpeBaseRust::FingerFor(const glm::vec3& world) const {
    if (!MainCam) return glm::vec2(0.0f);
    const glm::vec3 screen = MainCam->WorldToScreenPoint(world);
    return {screen.x, screen.y - OffsetScreenY};
}

engine::Ray ComOpeBaseRust::RayFor(glm::vec2 finger) const {
    if (!MainCam) return {};
    return MainCam->ScreenPointToRay(glm::vec3(finger.x, finger.y + OffsetScreenY, 0.0f));
}

// Aims through the tool's own position on the screen, not the finger's, so the paint lands where
// the tool appears to be. A hit on a part outside TargetHandlers leaves paint and progress
// unchanged.
void ComOpeBaseRust::ProcessPaint() {
    if (CurStep != 0 || !MainCam) return;
    const glm::vec3 screen = MainCam->WorldToScreenPoint(MoveRoot->position());
    const engine::Ray ray = MainCam->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    ComPaintHandler* part = HitHandler(ray.origin, ray.direction, RayLength, hit);
    if (!Contains(TargetHandlers, part)) return;
    StampLayers(CurP3dCarPaints, part, hit);

    const float sum = SumRatios(CountedTargets());
    // Going over bare metal does not raise the sum, so the effect time is not extended and Update
    // turns the sparks off after EffectTime.
    if (sum > CurProgressValue) {
        CurProgressValue = sum;
        ParticleEffectTime = engine::Time::time() + EffectTime;
        SetEffects(true);
    }
    const float progress = RestoredProgress();
    SetBar(progress);
    UpdateFinishButton(progress);
    if (progress >= 1.0f && CurStep == 0) ProcessMiniGameSuccess();
}

// Switches spray, sparks and spinning together; a part the tool lacks is skipped.
void ComOpeBaseRust::SetEffects(bool pOn) {
    m_Effects = pOn;
    for (engine::ParticleSystem* p : {ParticleSpray.Get(), ParticleSpark.Get()}) {
        if (!p) continue;
        if (pOn)
            p->Play(true);
        else
            p->Stop(true);
    }
    if (RotateByAxis) RotateByAxis->SetEnabled(pOn);
}

void ComOpeBaseRust::Update() {
    if (m_Effects && engine::Time::time() > ParticleEffectTime) SetEffects(false);
}

void ComOpeBaseRust::ClickFinishBtn() {
    if (CurStep == 0) ProcessMiniGameSuccess();
}

// Can be called from the bar, the button and ShowTool. The step test and the change to 1 right
// after it let it run just once, and also stop further painting.
void ComOpeBaseRust::ProcessMiniGameSuccess() {
    if (CurStep != 0) return;
    CurStep = 1;
    EnableDrag = EnablePress = false;
    // Completes the counted parts, so an early finish by button leaves the same body as a full
    // bar.
    ProcessFinalPaint();
    ShowFinishedEffect();
    SetBar(1.0f);
    engine::Tween::DelayedCall(gameObject(), FinishedEventDelay, [this] {
        JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
        RemoveCounters(CountedTargets());
    });
    if (FinishBtn) FinishBtn->SetActive(false);
    ShowHandTip(false, 0);
    SetEffects(false);
    SelfAudio->Stop();
    HideTool();
    SendTutorialEvent({{60000, "F_Repair_02_rust_finish"}, {30002, "F_Message_01_Repair_rust_finish"}});
    // Runs on its own delay, separate from the finished event above, and gives the tool time to
    // slide out before it is ended.
    engine::Tween::DelayedCall(LeanChild.Get(), SwitchDelay, [this] { ProcessFinished(); });
}

void ComOpeBaseRust::ProcessFinalPaint() {
    ReplaceLayers(CurP3dCarPaints, CountedTargets());
}

void ComOpeBaseRust::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    EndTool();
}

void ComOpeBaseRust::RegisterTemplate() {
    engine::Resources::RegisterTemplate(engine::Format(ToolPrefabPath, PrefabName), [] {
        engine::GameObject* moving = nullptr;
        engine::GameObject* root = BuildToolRoot("Ope_Tool_Rust", moving, {90, 90, 100, 255}, true);
        // The disc faces the body, spinning about the tool's view axis.
        auto* disc = CarModelKit::MeshNode("Disc", moving, CarModelKit::Cylinder(0.05f, 0.008f),
                                           CarModelKit::Solid({200, 200, 210}), {0.0f, 0.0f, 0.01f},
                                           {90.0f, 0.0f, 0.0f});
        auto* spin = disc->AddComponent<JubRotateByAxis>();
        spin->rotateAxis = {0.0f, 1.0f, 0.0f};
        spin->rotateSpeed = 900.0f;
        auto* spark = CarModelKit::Node("ParticleSpark", moving, {0.0f, 0.0f, 0.03f})
                          ->AddComponent<engine::ParticleSystem>();
        // Keeps the sparks off until SetEffects plays them for newly ground metal.
        spark->playOnAwake = false;
        engine::GameObject* painters = BuildPainterHolder("CarPaintTool", root, {0, 10, 20});
        BuildToolUi(root);
        auto* tool = root->AddComponent<ComOpeBaseRust>();
        tool->MoveRoot = moving->transform();
        tool->CarPaintTool = painters;
        tool->RotateByAxis = spin;
        // Relies on BuildToolRoot having put a child with exactly this name under the moving part.
        tool->ParticleSpray = moving->transform()->Find("ParticleSpray")->gameObject()->GetComponent<engine::ParticleSystem>();
        tool->ParticleSpark = spark;
        tool->ShowPos = kShowPos;
        tool->HidePos = kHidePos;
        return root;
    });
}
