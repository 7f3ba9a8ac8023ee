/*
 * Lets the player repaint the body by dragging a spray gun. A drag moves the gun, then a ray from
 * the gun's own position along its forward axis decides where the layers are stamped, and the
 * restored share fills the bar. CurStep gates all of this: InitAssets sets it to -1, painting
 * needs 0, and ClickFinishBtn sets it to 1 so that the ending runs once. The ending completes the
 * layers, hides the gun and flies the camera back before EndTool.
 */
#include "game/operations/ComOpeBaseScratch.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

// Camera space, about as deep as the body at the spot's close view, so the gun's ray lands under its nozzle.
const glm::vec3 kShowPos{0.25f, -0.28f, 1.0f};
// Same height and depth as kShowPos, so the two poses differ only by a sideways step of 0.95.
const glm::vec3 kHidePos{1.2f, -0.28f, 1.0f};

}  // namespace

void ComOpeBaseScratch::InitAssets() {
    ComOpeBase::InitAssets();
    ParticleSpray = PlaceHiddenAndFindSpray();
    if (ParticleSpray) ParticleSpray->gameObject()->SetActive(false);
    // The gun follows the finger at its own depth, where its ray starts.
    PosZ = ShowPos.z;
    ColourSpray();
    SelfAudio->playOnAwake = false;
    SelfAudio->loop = true;
    SelfAudio->SetClip(engine::Resources::Load<engine::AudioClip>(SprayClip));
    CurStep = -1;

    TargetHandlers.clear();
    // With fewer than three entries in BodyWithMetalTexs the target list stays empty, and Prepare
    // then finishes the work at once.
    if (CurCarHandler && CurCarHandler->BodyWithMetalTexs.size() >= 3 && CurCarHandler->PaintHandlerBody)
        TargetHandlers.push_back(CurCarHandler->PaintHandlerBody);
    CurP3dCarPaints = SortedPainters(gameObject(), false);
    // The game manager's car is asked first; this tool's own car handler is the fallback, and with
    // neither the layer is null.
    const auto layer = GameManager::Instance && GameManager::Instance->CurCarHandler
                           ? GameManager::Instance->CurCarHandler->PaintLayerMat
                           : (CurCarHandler ? CurCarHandler->PaintLayerMat : nullptr);
    SetLayerTextures(CurP3dCarPaints, layer, PaintBrushSize);
    if (!CurP3dCarPaints.empty() && CurP3dCarPaints[0]) AttachColourCounters(CurP3dCarPaints[0]->texture, CounterInterval);
    InitToolUi();
}

// Without a car, a part or a configured colour this returns false and leaves pColor as the caller
// passed it. A starred part's Icon holds the hex digits without the leading sign, so "FF8800" is
// parsed as "#FF8800".
bool ComOpeBaseScratch::SprayColor(engine::Color& pColor) const {
    if (!SelfCar) return false;
    const std::shared_ptr<PartData> part = SelfCar->CurPartDic.get(PaintGroup);
    if (!part) return false;
    if (part->Star != 0) return engine::Color::TryParseHtmlString("#" + part->Icon, pColor);
    const auto* colors = GameData::CarColorDic.find(SelfCar->Type);
    // The colour table is keyed by text, so a ColorIndex of 2 is looked up as "2".
    const engine::Color* found = colors ? colors->find(std::to_string(SelfCar->ColorIndex)) : nullptr;
    if (found) pColor = *found;
    return found != nullptr;
}

void ComOpeBaseScratch::ColourSpray() {
    engine::Color color;
    if (!ParticleSpray || !SprayColor(color)) return;
    // Inactive children have to be included, because InitAssets has already switched the spray
    // object off.
    for (engine::Renderer* r : ParticleSpray->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        const auto shared = r->sharedMaterial();
        // Only red, green and blue come from the paint. The alpha is kept from the shared material
        // so a see-through spray stays see-through; without a material it is 1.
        const float alpha = shared ? shared->GetColor("_Color").a : 1.0f;
        if (auto mat = r->material()) mat->SetColor("_Color", engine::Color(color.r, color.g, color.b, alpha));
    }
}

void ComOpeBaseScratch::ShowTool() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    const auto& done = GameRepairRoomManager::FinishedOpes;
    const bool groundNow = std::find(done.begin(), done.end(), OpeType::Rust) != done.end();
    // A null pose covers two cases: the rust was already ground, so the camera is in place, or no
    // pose could be prepared. Both slide the gun in without a flight.
    engine::Transform* pose =
        groundNow ? nullptr : PrepareSpotPose(CurCarHandler ? CurCarHandler->ScratchCreater.Get() : nullptr);
    if (!room || !pose) {
        SlideIn([this] { Prepare(); });
        return;
    }
    engine::Ref<ComOpeBaseScratch> self(this);
    room->ChangeCamPos(
        pose,
        [self] {
            // The tool may be gone when the flight ends, so the reference is tested before use.
            if (self) self->SlideIn([s = self] { s->Prepare(); });
        },
        SpotFlightTime);
}

void ComOpeBaseScratch::Prepare() {
    StoreStartPercents(StartLog);
    BeginWork();
    if (TargetHandlers.empty()) {
        // No scratches on the body: nothing could move the bar, so the work is done.
        engine::LogError("ComOpeBaseScratch -> Prepare: 车身没有划痕前的贴图，直接完成");
        // Must come after BeginWork: ClickFinishBtn returns unless CurStep is 0, and InitAssets
        // left it at -1.
        ClickFinishBtn();
    }
}

void ComOpeBaseScratch::ProcessPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    EnablePress = pPress;
    if (pPress) {
        EnableDrag = true;
        if (ParticleSpray) ParticleSpray->gameObject()->SetActive(true);
        SelfAudio->Play();
        ShowHandTip(false, 0);
        return;
    }
    if (ParticleSpray) ParticleSpray->gameObject()->SetActive(false);
    SelfAudio->Stop();
    // ProcessFinished clears EnableDrag, so lifting the finger after the drag that completed the
    // work does not call the gun back while it is being hidden.
    if (EnableDrag) {
        BackToShowPose();
        if (CurStep == 0) ShowHandTip(true, HandWaitTime);
    }
    EnableDrag = false;
}

void ComOpeBaseScratch::ProcessDrag(int /*pState*/, const engine::PointerEventData& pData) {
    if (!EnableDrag || CurStep != 0) return;
    ProcessMovePos(glm::vec3(pData.position, 0.0f));
    ProcessPaint();
}

// Called after ProcessMovePos, so the ray starts from the gun's new position and not from the
// finger. A hit on anything outside TargetHandlers changes neither the layers nor the bar.
void ComOpeBaseScratch::ProcessPaint() {
    if (CurStep != 0) return;
    engine::RaycastHit hit;
    ComPaintHandler* part = HitHandler(MoveRoot->position(), MoveRoot->forward(), RayLength, hit);
    if (!Contains(TargetHandlers, part)) return;
    StampLayers(CurP3dCarPaints, part, hit);
    const float progress = RestoredProgress();
    SetBar(progress);
    UpdateFinishButton(progress);
    if (progress >= 1.0f) ClickFinishBtn();
}

// Reached at full progress and also from Prepare when there is no target. CurStep is changed first
// so that a second call returns at once. The bar is set to full even if the work ends early, say
// at 0.9, since ProcessFinalPaint deals with the remaining layers.
void ComOpeBaseScratch::ClickFinishBtn() {
    if (CurStep != 0) return;
    CurStep = 1;
    SetBar(1.0f);
    ProcessFinalPaint();
    ShowFinishedEffect();
    if (ParticleSpray) ParticleSpray->gameObject()->SetActive(false);
    SelfAudio->Stop();
    HideTool();
    ProcessFinished();
}

void ComOpeBaseScratch::ProcessFinalPaint() {
    ReplaceLayers(CurP3dCarPaints, CountedTargets());
}

void ComOpeBaseScratch::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    if (FinishBtn) FinishBtn->SetActive(false);
    ShowHandTip(false, 0);
    EnableDrag = EnablePress = false;
    SendTutorialEvent({{60000, "F_Repair_02_scratch_finish"}, {30002, "F_Message_01_Repair_scratch_finish"}});
    RemoveCountersLater();
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // EndTool waits for the flight back when there is a start camera; otherwise it runs
    // immediately, so the operation still ends.
    if (!room || room->StartCamList.empty()) {
        EndTool();
        return;
    }
    engine::Ref<ComOpeBaseScratch> self(this);
    room->ChangeCamPos(
        room->StartCamList[0].Get(),
        [self] {
            if (self) self->EndTool();
        },
        BackFlightTime);
}

void ComOpeBaseScratch::RegisterTemplate() {
    engine::Resources::RegisterTemplate(engine::Format(ToolPrefabPath, PrefabName), [] {
        engine::GameObject* moving = nullptr;
        engine::GameObject* root = BuildToolRoot("Ope_Tool_Scratch", moving, {230, 80, 60, 255}, true);
        // The spray's cone takes the paint colour.
        engine::Transform* spray = moving->transform()->Find("ParticleSpray");
        CarModelKit::MeshNode("SprayCone", spray->gameObject(), CarModelKit::Cylinder(0.03f, 0.06f),
                              CarModelKit::Solid({255, 255, 255, 160}), {0.0f, 0.0f, 0.04f}, {90.0f, 0.0f, 0.0f});
        // InitAssets collects these painters through SortedPainters, and the first in that order
        // is the one whose texture gets the colour counters.
        for (int group : {0, 10, 20}) {
            auto* painter = root->AddComponent<engine::DecalPainter>();
            painter->group = group;
        }
        BuildToolUi(root);
        auto* tool = root->AddComponent<ComOpeBaseScratch>();
        tool->MoveRoot = moving->transform();
        // Apparent size depends on size divided by depth. Scaling by the ratio of the two depths
        // keeps the gun looking as large at depth 1 as it would at ModelDepth; if that were 2, the
        // scale would be 0.5.
        moving->transform()->SetLocalScale(glm::vec3(kShowPos.z / ComOpePaintBase::ModelDepth));
        tool->ShowPos = kShowPos;
        tool->HidePos = kHidePos;
        return root;
    });
}
