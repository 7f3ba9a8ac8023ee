/*
 * Wraps the pouring of ComOpeBasePour between two cap-turning phases, tracked in CurStep: 0
 * unscrews, 1 moves the cap away and the bottle in, 2 pours, 3 reverses those moves, 4 screws the
 * cap on, and 5 and above mean finished. ProcessDrag feeds ring turns to OpeRingTurn in steps 0
 * and 4, while the animations between them are chains of tween callbacks that set the next step
 * when they end. SetUpCap must succeed first; otherwise ShowTool finishes at once with m_Missing.
 * Virtual hooks for the cap, distances and ending let a derived operation reuse the flow.
 */
#include "game/operations/ComOpeBaseAddOil.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubRotateByAxis.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/operations/GameOpeUiHandler.h"
#include "game/operations/OperationTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/OpeData.h"

namespace {

// Distance the camera shifts along its local z for pouring; the sign flips for a rear engine.
constexpr float kCameraIn = 0.07f;
// Seconds the twist sound plays on after the last turning move.
constexpr float kTwistPause = 0.15f;

// Finds a node whose name contains the given part, matching case; null when there is none.
engine::Transform* FirstNamedWith(engine::Transform* root, std::string_view part) {
    engine::Transform* found = nullptr;
    root->gameObject()->Walk(true, [&](const engine::GameObject* g) {
        if (g->name().find(part) == std::string::npos) return false;
        found = g->transform();
        return true;
    });
    return found;
}

}  // namespace

void ComOpeBaseAddOil::InitAssets() {
    ComOpeBasePour::InitAssets();
    EffectAudio->playOnAwake = false;
    EffectAudio->loop = false;
    EffectAudio->SetClip(engine::Resources::Load<engine::AudioClip>(TwistSound));
    // The result is not needed here, since a failure also leaves its text in m_Missing for
    // ShowTool.
    SetUpCap();
}

// Looks for the cap by name under the first child of EngineRoot and creates a pouring anchor
// beside it. False means that no anchor was made.
bool ComOpeBaseAddOil::FindCapAndAnchor() {
    GameOpeEngineHandler* bay = CurCarHandler ? CurCarHandler->EngineHandler.Get() : nullptr;
    if (!bay || !bay->EngineRoot || bay->EngineRoot->childCount() == 0) return false;
    OilCoverTrans = FirstNamedWith(bay->EngineRoot->GetChild(0), CapNamePart);
    if (!OilCoverTrans) return false;
    // Hung under EngineRoot and not under the cap, so it stays at the opening when the cap is
    // lifted away.
    engine::GameObject* anchor = engine::GameObject::Create(AnchorName, bay->EngineRoot.Get());
    anchor->transform()->SetPosition(OilCoverTrans->TransformPoint({0.02f, 0.05f, -0.003f}));
    anchor->transform()->SetLocalEulerAngles({0, 180, 0});
    m_Anchor = anchor;
    OilExTrans = anchor->transform();
    return true;
}

bool ComOpeBaseAddOil::SetUpCap() {
    if (!FindCapAndAnchor()) {
        m_Missing = engine::Format("{0}: 发动机舱没有盖子或加注点", OpeTypeName(SelfOpe ? SelfOpe->Type : OpeType::None));
        return false;
    }
    // The closed position, read before anything moves the cap. Later lifts, side moves and the
    // screwing height are all measured from it.
    OilCoverPos = OilCoverTrans->localPosition();
    if (!CameraExTrans) CameraExTrans = CreateCameraPose(OilCoverTrans->position(), nullptr, true);
    if (!CameraExTrans) {
        m_Missing = "没有特写镜头";
        return false;
    }
    // Registration has to come before the load below, which asks for the ring UI by its path.
    OperationTemplates::Register();
    if (auto prefab = engine::Resources::Load<engine::Template>(GameOpeUiHandler::PrefabPath)) {
        engine::Transform* parent = MiniGameCanvas ? MiniGameCanvas->transform()->parent() : ToolUiParent();
        OpeUiHandler = engine::Instantiate(prefab, parent)->GetComponent<GameOpeUiHandler>();
    }
    OpeRingTurn::ShowRing(OpeUiHandler.Get(), false, false);
    if (OpeUiHandler) {
        OpeUiHandler->SetTipUiEnable(false);
        OpeUiHandler->SetUiPressed(false);
    }
    return true;
}

// The ring UI and the anchor are parented outside the tool, so they are removed here. An operation
// that uses a node of the bay itself leaves m_Anchor empty, and that node survives.
void ComOpeBaseAddOil::OnDestroy() {
    if (OpeUiHandler) engine::Destroy(OpeUiHandler->gameObject());
    if (m_Anchor) engine::Destroy(m_Anchor.Get());
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    ComOpeBasePour::OnDestroy();
}

void ComOpeBaseAddOil::ShowTool() {
    if (!m_Missing.empty()) {
        FinishAtOnce(m_Missing);
        return;
    }
    ApproachEngineBay([this] {
        FlyTo(CameraExTrans.Get(), [this] {
            // The turning step and the ring start together, once the camera has reached the
            // close-up.
            CurStep = 0;
            OpeRingTurn::ShowRing(OpeUiHandler.Get(), true, false);
            if (OpeUiHandler) OpeUiHandler->SetTipUiEnable(true);
            ProcessShowed();
        });
    });
}

void ComOpeBaseAddOil::HideTool() {
    gameObject()->SetActive(false);
}

void ComOpeBaseAddOil::ProcessPress(bool pPress, const engine::PointerEventData& pData) {
    ComOpeBasePour::ProcessPress(pPress, pData);
    // The base class sees each press; the ring shows it only in the two turning steps.
    if ((CurStep == 0 || CurStep == 4) && OpeUiHandler) OpeUiHandler->SetUiPressed(pPress);
}

// Turns finger movement around the ring's centre into cap rotation. State 0 stores the start point
// and the other states measure from there. Screw returns the progress of the current phase, and
// reaching 1 ends that phase.
void ComOpeBaseAddOil::ProcessDrag(int pState, const engine::PointerEventData& pData) {
    if (!Turning() || !OpeUiHandler || !OpeUiHandler->CoverProgressBar || !OilCoverTrans) return;
    if (pState == 0) {
        m_Turn.Begin(pData.position);
        return;
    }
    const float turn = m_Turn.Move(pData.position, UiCam.Get(), OpeUiHandler->CoverProgressBar->transform());
    const bool unscrewing = CurStep == 0;
    const float f = OpeRingTurn::Screw(OilCoverTrans.Get(), turn, unscrewing, DragRotateAngle, CoverMaxAngle,
                                       OilCoverPos.y, CapRise());
    // A negative result leaves the sound and the progress bar as they are.
    if (f < 0) return;
    EffectAudio->Play();
    // Each move cancels the pending pause and sets a new one, so the sound runs through steady
    // turning and pauses 0.15 s after it stops.
    engine::Tween::Kill(gameObject());
    engine::Tween::DelayedCall(gameObject(), kTwistPause, [this] { EffectAudio->Pause(); });
    OpeUiHandler->CoverProgressBar->SetProgress(f);
    if (f < 1.0f) return;
    if (unscrewing) {
        UnscrewDone();
        return;
    }
    // Leaves the turning steps before success is handled, so further drag events are ignored.
    CurStep = 5;
    EnablePress = false;
    ProcessMiniGameSuccess();
}

void ComOpeBaseAddOil::UnscrewDone() {
    // The closing phase uses the same angle and has to start from zero.
    DragRotateAngle = 0;
    OpeRingTurn::ShowRing(OpeUiHandler.Get(), false, false);
    OpeUiHandler->SetTipUiEnable(false);
    EnablePress = false;
    // Step 1 takes no turning or pouring while the cap, camera and bottle move one after another.
    CurStep = 1;
    const bool rear = SelfCar && SelfCar->RearEngine();
    engine::Tween::MoveLocalY(OilCoverTrans.Get(), OilCoverPos.y + 0.2f, 0.4f).OnComplete([this, rear] {
        engine::Tween::MoveLocalX(OilCoverTrans.Get(), OilCoverPos.x + CapAsideX(), 0.4f).OnComplete([this, rear] {
            // Shared by both paths below, so the bottle still arrives when there is no camera to
            // move.
            auto slideIn = [this, rear] {
                SlideBottleIn(0.5f, rear ? RearPourExtraX() : 0.0f, [this] {
                    SetGaugeAlpha(1.0f);
                    // This is the value PourStep returns; it is set only when the bottle has
                    // arrived.
                    CurStep = 2;
                    ShowHandTip(true, 1.0f);
                });
            };
            if (!MainCam || !CameraExTrans) {
                slideIn();
                return;
            }
            // Measured from the close-up pose, not the current camera position: a pose at z = 1
            // gives 1.07 for a front engine and 0.93 for a rear one.
            const float z = CameraExTrans->localPosition().z + (rear ? -kCameraIn : kCameraIn);
            engine::Tween::MoveLocalZ(MainCam->transform(), z, 0.2f).OnComplete(slideIn);
        });
    });
}

// Undoes the pouring set-up in order: the bottle turns upright, slides out and is hidden, then the
// cap returns sideways and comes down.
void ComOpeBaseAddOil::ProcessOilFinish() {
    CollectPower = 0;
    ShowHandTip(false, 0);
    EnablePress = false;
    CurStep = 3;
    SelfAudio->Stop();
    TurnBottleUpright(0.25f, [this] {
        engine::Tween::MoveLocalX(MoveRoot.Get(), LeaveX(), 0.5f).OnComplete([this] {
            SetGaugeAlpha(0.0f);
            MoveRoot->gameObject()->SetActive(false);
            auto capBack = [this] {
                engine::Tween::MoveLocalX(OilCoverTrans.Get(), OilCoverPos.x, 0.4f).OnComplete([this] {
                    // Stops CapRise above the closed height, leaving that last stretch for the
                    // player's turning. With a rest height of 0.5 and a rise of 0.03, the cap
                    // waits at 0.53.
                    engine::Tween::MoveLocalY(OilCoverTrans.Get(), OilCoverPos.y + CapRise(), 0.4f).OnComplete([this] {
                        CurStep = 4;
                        if (!OpeUiHandler) return;
                        if (OpeUiHandler->CoverProgressBar)
                            OpeUiHandler->CoverProgressBar->transform()->SetLocalPosition({0, -470, 0});
                        OpeRingTurn::ShowRing(OpeUiHandler.Get(), true, true);
                        OpeUiHandler->SetTipUiEnable(true);
                        // Turns the hint clockwise, to match closing the cap.
                        if (OpeUiHandler->TipRotateAxis) OpeUiHandler->TipRotateAxis->rotateAxis = {0, 0, -1};
                    });
                });
            };
            // Runs alongside the cap's return, which does not wait for it.
            if (MainCam && CameraExTrans)
                engine::Tween::MoveLocalZ(MainCam->transform(), CameraExTrans->localPosition().z, 0.2f);
            capBack();
        });
    });
}

void ComOpeBaseAddOil::ProcessMiniGameSuccess() {
    if (OpeUiHandler) OpeUiHandler->SetTipUiEnable(false);
    OpeRingTurn::ShowRing(OpeUiHandler.Get(), false, true);
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    ++CurStep;
    ShowFinishedEffect();
    // Named explicitly so that the base version runs even if a derived class overrides
    // ProcessFinished.
    ComOpeBase::ProcessFinished();
    LeaveEngineBay(EngineBayLeaveDelay);
}

void ComOpeBaseAddOil::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::AddOil));
    engine::Resources::RegisterTemplate(path, [] {
        auto* root = engine::GameObject::Create("Ope_Tool_AddOil");
        auto* tool = root->AddComponent<ComOpeBaseAddOil>();
        BuildPourParts(root, tool);
        return root;
    });
}
