/*
 * Pulls the body's dents out one after another. ShowTool sends the camera to the current dent and
 * slides the puller in, drags raise CurBlendValue to DentOut, and MoveSuccess either starts
 * ShowTool again for the next dent or ends the operation. UpdateBlendShape turns CurBlendValue
 * into the puller's stretch and position, the body's shape and the bar, so these stay in step.
 * CurStep is 0 only while a dent can be pulled; other values block both ProcessDrag and the
 * sinking back in Update.
 */
#include "game/operations/ComOpeBaseSheetMatel.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Projector.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/operations/ComOpePaintBase.h"
#include "game/operations/ComPaintHandler.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/OpeData.h"

namespace {

const glm::vec3 kCarTurn{0.0f, 90.0f, 0.0f};
// Position and angles are relative to the dent point, so the same pair serves every dent.
const glm::vec3 kCamPose{2.23f, 0.5f, 1.8f};
const glm::vec3 kCamEuler{11.0f, -130.0f, 0.0f};
const glm::vec3 kProjectorEuler{0.0f, -90.0f, 0.0f};
const glm::vec3 kProjectorPos{1.0f, 0.0f, 0.0f};
const glm::vec3 kTipShift{200.0f, 0.0f, 0.0f};
constexpr float kCarTurnTime = 0.1f;
constexpr float kCamDip = 0.05f;

// Stops exactly at the target instead of overshooting: 95 towards 100 with a step of 8 gives 100,
// and 5 towards 0 gives 0. maxStep must not be negative.
float MoveTowards(float from, float to, float maxStep) {
    return from < to ? std::min(from + maxStep, to) : std::max(from - maxStep, to);
}

// The puller: a cup on the dent and a handle out along +X; blend shape 0 stretches the handle.
std::shared_ptr<engine::Mesh> PullerMesh() {
    // The box is copied so that the blend shape is added to the puller's own mesh.
    auto mesh = std::make_shared<engine::Mesh>(*CarModelKit::Box({0.3f, 0.06f, 0.06f}));
    std::vector<glm::vec3> stretch(mesh->vertices().size(), glm::vec3(0.0f));
    // Only the vertices on the +X side move, so the cup end stays put while the handle grows from
    // 0.3 to 0.42 at full weight.
    for (size_t i = 0; i < stretch.size(); ++i)
        if (mesh->vertices()[i].x > 0.0f) stretch[i] = glm::vec3(0.12f, 0.0f, 0.0f);
    mesh->AddBlendShapeFrame("Stretch", std::move(stretch));
    return mesh;
}

}  // namespace

// ---- Set-up ---------------------------------------------------------------------------------------------

void ComOpeBaseSheetMatel::InitAssets() {
    ComOpeBase::InitAssets();
    if (CurCarHandler && CurCarHandler->CarModelRoot && SelfCar) {
        const std::string path = engine::Format(CarTemplates::DentRigPath, SelfCar->Type);
        if (auto prefab = engine::Resources::Load<engine::Template>(path)) {
            // The rig hangs under the car model, so its dent points turn with the body. If the
            // prefab can't be loaded, CameraExTrans stays null and ShowTool ends the operation
            // through FinishUnplayable.
            CameraExTrans = engine::Instantiate(prefab, CurCarHandler->CarModelRoot.Get())->transform();
            CamPosTrans = CameraExTrans->Find(CarTemplates::DentCameraName);
        } else {
            engine::LogError("ComOpeBaseSheetMatel -> InitAssets: 凹陷相机预设不存在 " + path);
        }
    }
    SheetMetalSmr = MoveRoot->gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    SelfAudio->playOnAwake = false;
    SelfAudio->loop = false;
    SelfAudio->SetClip(engine::Resources::Load<engine::AudioClip>(ArriveClip));
    EffectAudio->playOnAwake = false;
    EffectAudio->loop = false;
    EffectAudio->SetClip(engine::Resources::Load<engine::AudioClip>(PullClip));
    CurStep = -1;
    CurMetalIndex = 0;
    // The puller stays hidden until the camera has arrived at a dent.
    MoveRoot->gameObject()->SetActive(false);
    CurBlendValue = 0;

    if (engine::Transform* ui = transform()->Find(ComOpePaintBase::ToolUiName)) {
        // The interface leaves the tool's hierarchy here, so destroying the tool no longer removes
        // it; m_ToolUi is kept for OnDestroy to do that.
        ui->SetParent(JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr, false);
        m_ToolUi = ui->gameObject();
        ProgressBar = ui->GetComponentInChildren<GameProgressBar>(true);
    }
    if (ProgressBar) {
        ProgressBar->SetProgress(0);
        ProgressBar->SetBarVisible(false);
    }
}

int ComOpeBaseSheetMatel::DentCount() const {
    return SelfOpe ? static_cast<int>(SelfOpe->PosList.size()) : 0;
}

// Translates the running index into a dent number. With PosList {4, 1}, index 0 gives 4, index 1
// gives 1 and index 2 gives -1. The number selects both the rig's child and the body's blend
// shape, so the two must be numbered alike.
int ComOpeBaseSheetMatel::CurrentDent() const {
    return SelfOpe && CurMetalIndex < DentCount() ? SelfOpe->PosList[static_cast<size_t>(CurMetalIndex)] : -1;
}

// Puts the state where it would be after the last dent, dragging closed and the index past the
// end, and then takes the normal ending. Without this an operation that can't be played would
// never finish.
void ComOpeBaseSheetMatel::FinishUnplayable(const char* pWhy) {
    engine::LogError(std::string("ComOpeBaseSheetMatel -> ShowTool: ") + pWhy + "，直接完成");
    m_Unplayable = true;
    CurStep = 2;
    CurMetalIndex = DentCount();
    EndAfterLastDent();
}

// ---- A dent ---------------------------------------------------------------------------------------------

void ComOpeBaseSheetMatel::ShowTool() {
    if (DentCount() == 0) return FinishUnplayable("没有凹陷位置");
    const int dent = CurrentDent();
    // The camera node is looked up under the same rig as the dent points, so an index that lands
    // on it does not name a dent.
    if (!CameraExTrans || dent < 0 || dent >= CameraExTrans->childCount() ||
        CameraExTrans->GetChild(dent) == CamPosTrans.Get())
        return FinishUnplayable("没有凹陷相机或凹陷点");

    CurBlendValue = 0;
    if (SheetMetalSmr) SheetMetalSmr->SetBlendShapeWeight(0, 0);
    if (ProgressBar) ProgressBar->SetProgress(0);
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    engine::Transform* space = room && room->CamRotateY ? room->CamRotateY->parent() : nullptr;
    if (MainCam && space) MainCam->transform()->SetParent(space, true);
    if (CurCarHandler && CurCarHandler->CarModelRoot)
        engine::Tween::RotateLocal(CurCarHandler->CarModelRoot.Get(), kCarTurn, kCarTurnTime);

    ToolStartTrans = CameraExTrans->GetChild(dent);
    if (CamPosTrans) {
        // The node is placed in the dent point's space to take up the fixed pose, then moved to
        // the camera's parent space with its world pose kept. It therefore ends up outside the
        // rig, which matters in ProcessDestroy.
        CamPosTrans->SetParent(ToolStartTrans.Get(), false);
        CamPosTrans->SetLocalPosition(kCamPose);
        CamPosTrans->SetLocalEulerAngles(kCamEuler);
        CamPosTrans->SetParent(space, true);
    }
    auto projectors = ToolStartTrans->gameObject()->GetComponentsInChildren<engine::Projector>(true);
    FlashProjector = projectors.empty() ? nullptr : projectors.front();
    if (FlashProjector) {
        // Flashing rewrites the material's colour, so the projector gets a copy and the material
        // it came with keeps its own.
        ProjectorMat = std::make_shared<engine::Material>(FlashProjector->material ? *FlashProjector->material
                                                                                   : engine::Material());
        FlashProjector->material = ProjectorMat;
        FlashProjector->transform()->SetLocalEulerAngles(kProjectorEuler);
        FlashProjector->transform()->SetLocalPosition(kProjectorPos);
    }

    engine::Ref<ComOpeBaseSheetMatel> self(this);
    auto arrive = [self] {
        if (!self || !self->ToolStartTrans) return;
        engine::Transform* puller = self->MoveRoot.Get();
        engine::Transform* point = self->ToolStartTrans.Get();
        puller->gameObject()->SetActive(true);
        // The point's pose is read on arrival and not captured in ShowTool, because the turning
        // car carries the point along. The puller starts StartOut away on the point's right axis
        // and eases in to the point itself.
        puller->SetRotation(point->rotation());
        puller->SetPosition(point->position() + point->right() * StartOut);
        self->SelfAudio->Play();
        engine::Tween::Move(puller, point->position(), ArriveTime)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([self] {
                if (self) self->OnPullerArrived();
            });
    };
    if (room && CamPosTrans)
        room->ChangeCamPos(CamPosTrans.Get(), arrive, CamFlightTime);
    else
        arrive();
}

void ComOpeBaseSheetMatel::OnPullerArrived() {
    if (ProgressBar) ProgressBar->SetBarVisible(true);
    // Dragging opens only now, with the puller on the dent.
    CurStep = 0;
    ProcessShowed();
    ShowHandTip(true, 0);
    if (!FlashProjector) return;
    FlashProjector->gameObject()->SetActive(true);
    std::shared_ptr<engine::Material> mat = ProjectorMat;
    // Swings between white and black without end until MoveSuccess kills it through the projector.
    // The callback holds the material itself, so it does not depend on the tool.
    engine::Tween::Value(FlashProjector.Get(), 0.0f, 1.0f, FlashTime, [mat](float v) {
        if (mat) mat->SetColor(engine::Color::Lerp(engine::Color::white(), engine::Color::black(), v));
    }).SetLoops(-1, engine::LoopType::Yoyo);
}

// CurBlendValue runs from 0, fully dented, to DentOut, flat. At a quarter of DentOut the body's
// shape still has three quarters of its weight, the puller stands at a quarter of PullReach and
// the bar shows 0.25.
void ComOpeBaseSheetMatel::UpdateBlendShape() {
    const float v = CurBlendValue;
    if (SheetMetalSmr) SheetMetalSmr->SetBlendShapeWeight(0, v);
    const int dent = CurrentDent();
    if (CurCarHandler && CurCarHandler->PaintHandlerBody && CurCarHandler->PaintHandlerBody->TargetSmr && dent >= 0)
        CurCarHandler->PaintHandlerBody->TargetSmr->SetBlendShapeWeight(dent, DentOut - v);
    if (ToolStartTrans)
        MoveRoot->SetPosition(ToolStartTrans->position() + ToolStartTrans->right() * (PullReach * v / DentOut));
    if (ProgressBar) ProgressBar->SetProgress(v / DentOut);
}

// ---- Finger ---------------------------------------------------------------------------------------------

void ComOpeBaseSheetMatel::ProcessPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    m_PressEnable = pPress;
}

void ComOpeBaseSheetMatel::ProcessDrag(int pState, const engine::PointerEventData& pData) {
    if (CurStep != 0) return;
    // State 0 hides the hand tip and state 2 brings it back after HandWaitTime; neither pulls. The
    // remaining states go on to the pull.
    if (pState == 0) {
        ShowHandTip(false, 0);
        return;
    }
    if (pState == 2) {
        ShowHandTip(true, HandWaitTime);
        return;
    }
    // Only movement with a negative y pulls. Holding still or moving the other way keeps the
    // value, since Update does not let the dent sink while the finger is down.
    if (pData.delta.y >= 0) return;
    // The pull grows with time and not with distance: moves of 5 and of 50 pixels in equally long
    // frames add the same amount.
    CurBlendValue = MoveTowards(CurBlendValue, DentOut, engine::Time::deltaTime() * ToolDragSpeed);
    UpdateBlendShape();
    if (!EffectAudio->isPlaying()) EffectAudio->Play();
    if (CurBlendValue < DentOut) return;
    // Set before the delay so that further drags can't queue a second MoveSuccess and Update can't
    // let the finished dent sink back.
    CurStep = 1;
    MoveRoot->SetPosition(ToolStartTrans->position() + ToolStartTrans->right() * OutJump);
    SelfAudio->Play();
    if (MainCam)
        engine::Tween::MoveLocalY(MainCam->transform(), -kCamDip, 0.1f).SetRelative().SetEase(engine::Ease::Shake);
    engine::Tween::DelayedCall(LeanChild.Get(), SuccessDelay, [this] { MoveSuccess(); });
}

void ComOpeBaseSheetMatel::Update() {
    // The dent sinks back only between releasing the finger and the next press, and only until the
    // value is 0. Going through UpdateBlendShape lowers the bar and draws the puller in as well.
    if (CurStep != 0 || m_PressEnable || CurBlendValue <= 0) return;
    CurBlendValue = MoveTowards(CurBlendValue, 0, engine::Time::deltaTime() * ToolResumeSpeed);
    UpdateBlendShape();
}

// ---- Moving on ------------------------------------------------------------------------------------------

void ComOpeBaseSheetMatel::MoveSuccess() {
    ++CurStep;
    // From here CurrentDent names the next dent, while ToolStartTrans still points at the finished
    // one, which the puller's retreat below relies on.
    ++CurMetalIndex;
    if (FlashProjector) {
        // The flash loops forever, so it has to be killed and not just hidden.
        engine::Tween::Kill(FlashProjector.Get());
        FlashProjector->gameObject()->SetActive(false);
    }
    if (ProgressBar) ProgressBar->SetBarVisible(false);
    ShowHandTip(false, 0);
    engine::Transform* puller = MoveRoot.Get();
    engine::Ref<engine::GameObject> pullerGo(puller->gameObject());
    engine::Tween::Move(puller, ToolStartTrans->position() + ToolStartTrans->right() * StartOut, ArriveTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([pullerGo] {
            if (pullerGo) pullerGo->SetActive(false);
        });
    // With three dents, finishing the last takes the index from 2 to 3 and ends the operation
    // here.
    if (CurMetalIndex >= DentCount()) {
        EndAfterLastDent();
        return;
    }
    engine::Tween::DelayedCall(LeanChild.Get(), NextDentDelay, [this] {
        GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
        // Between dents the camera returns to the overview first; without a start camera the next
        // dent begins directly.
        if (!room || room->StartCamList.empty()) {
            ShowTool();
            return;
        }
        engine::Ref<ComOpeBaseSheetMatel> self(this);
        room->ChangeCamPos(
            room->StartCamList[0].Get(),
            [self] {
                if (self) self->ShowTool();
            },
            OverviewFlightTime);
    });
}

void ComOpeBaseSheetMatel::EndAfterLastDent() {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    // The next operation is fetched before the finish event is raised, but its IsFinished flag is
    // read only after FinishDelay, so the choice below uses its state at that moment.
    const auto next = room ? room->GetOpeData(1) : nullptr;
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    ShowFinishedEffect();
    engine::Ref<ComOpeBaseSheetMatel> self(this);
    engine::Tween::DelayedCall(LeanChild.Get(), FinishDelay, [self, next] {
        if (!self) return;
        GameRepairRoomManager* r = GameRepairRoomManager::Instance.Get();
        // When unfinished rust work follows, the camera stays where it is. Otherwise it flies to
        // the overview, and ProcessFinished waits for that flight.
        const bool rustNext = next && next->Type == OpeType::Rust && !next->IsFinished;
        if (rustNext || !r || r->StartCamList.empty()) {
            self->ProcessFinished();
            return;
        }
        r->ChangeCamPos(
            r->StartCamList[0].Get(),
            [self] {
                if (self) self->ProcessFinished();
            },
            OverviewFlightTime);
    });
}

void ComOpeBaseSheetMatel::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    EndTool();
}

void ComOpeBaseSheetMatel::ProcessDestroy() {
    ComOpeBase::ProcessDestroy();
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    // Needs its own destroy: once ShowTool has moved this node out of the rig, destroying the rig
    // no longer takes it along.
    if (CamPosTrans) engine::Destroy(CamPosTrans->gameObject());
}

void ComOpeBaseSheetMatel::OnDestroy() {
    if (m_ToolUi) engine::Destroy(m_ToolUi.Get());
    ComOpeBase::OnDestroy();
}

// ---- Hand tip and the screen ----------------------------------------------------------------------------

glm::vec2 ComOpeBaseSheetMatel::PullerScreenPoint() const {
    // Without a camera or a puller the screen origin is returned. The depth is dropped, as the
    // caller needs only a point on the screen.
    if (!MainCam || !MoveRoot) return glm::vec2(0.0f);
    const glm::vec3 p = MainCam->WorldToScreenPoint(MoveRoot->position());
    return {p.x, p.y};
}

void ComOpeBaseSheetMatel::StartHandTipMotion() {
    engine::Transform* hand = HandTipTransform();
    if (!hand || !UiCam) return;
    SetHandTipIdle(true);
    // The puller is seen by the main camera and the hand by the interface camera, so the position
    // goes through screen space. The shift is added afterwards in the hand's local units, and the
    // tip then loops from there by TipOffset.
    hand->SetPosition(UiCam->ScreenToWorldPoint(glm::vec3(PullerScreenPoint(), 0.0f)));
    const glm::vec3 from = hand->localPosition() + kTipShift;
    hand->SetLocalPosition(from);
    engine::Tween::MoveLocal(hand, from + TipOffset, TipTime).SetLoops(-1);
}

void ComOpeBaseSheetMatel::RegisterTemplate() {
    engine::Resources::RegisterTemplate(engine::Format(ToolPrefabPath, PrefabName), [] {
        auto* root = engine::GameObject::Create("Ope_Tool_SheetMetal");
        root->AddComponent<engine::AudioSource>()->playOnAwake = false;
        engine::GameObject* puller = CarModelKit::Node("MoveRoot", root);
        // Shifted by half the box's length so that the cup end lies at the origin of MoveRoot, the
        // point that is moved onto the dent.
        CarModelKit::SkinnedNode("Puller", puller, PullerMesh(), CarModelKit::Solid({240, 200, 60}),
                                 {0.15f, 0.0f, 0.0f});
        CarModelKit::MeshNode("Cup", puller, CarModelKit::Cylinder(0.07f, 0.02f), CarModelKit::Solid({40, 40, 40}),
                              glm::vec3(0.0f), {0.0f, 0.0f, 90.0f});
        ComOpePaintBase::BuildToolUi(root, false);
        root->AddComponent<ComOpeBaseSheetMatel>()->MoveRoot = puller->transform();
        return root;
    });
}
