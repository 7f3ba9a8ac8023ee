/*
 * Runs the wheel change as a chain of tween callbacks, with CurStep deciding when a held finger
 * has an effect. At step 0 Update drills the current nut out and at step 2 it drills it in; at -1
 * and 1 the drill or a wheel is moving by itself and holding does nothing. NutOut and NutIn
 * advance CurNailIndex through NailModels. The last nut out leads to SwapWheel, which refills that
 * list from the new wheel, and the last nut in leads to ProcessFinished.
 */
#include "game/operations/ComOpeBaseChangeWheel.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

// Seconds the drill takes for a move between nuts, and for its way in and out.
constexpr float kDrillMoveTime = 0.3f;

}  // namespace

// Sets up the hub, nuts, camera pose, drill and sound. A missing part is not reported here: its
// message goes into m_Missing, and ShowTool then finishes the operation instead of starting it.
void ComOpeBaseChangeWheel::InitAssets() {
    ComOpeBase::InitAssets();
    // This must come before FindNails, which reads CurStep to decide whether a seat itself or its
    // child is the nut.
    CurStep = -1;
    // The operation's Index picks the hub, so just 0 to 3 are accepted. With another value
    // WheelRoot is not set here.
    if (CurCarHandler && SelfOpe && SelfOpe->Index >= 0 && SelfOpe->Index <= 3) {
        engine::GameObject* hub = CurCarHandler->WheelHubRoots()[static_cast<size_t>(SelfOpe->Index)]->Get();
        if (hub) WheelRoot = hub->transform();
    }
    FindNails();
    if (!WheelRoot || NailModels.empty()) {
        m_Missing = "ChangeWheel: 轮毂上没有轮胎螺母 Car_Nail_";
        return;
    }
    // A pose that is already set is kept. Otherwise one is created at the hub with the hub's
    // rotation, and this tool has to destroy it.
    if (!CameraExTrans) {
        const glm::quat rotation = WheelRoot->rotation();
        CameraExTrans = CreateCameraPose(WheelRoot->position(), &rotation, false);
    }
    if (!CameraExTrans) m_Missing = "ChangeWheel: 没有特写镜头";
    MoveRoot->SetLocalPosition(HidePos);
    MoveRoot->SetLocalEulerAngles(ShowEulr);
    SelfAudio->playOnAwake = false;
    SelfAudio->loop = false;
    SelfAudio->SetClip(engine::Resources::Load<engine::AudioClip>(DrillSound));
    if (CurProgressBar) {
        CurProgressBar->SetProgress(0);
        CurProgressBar->SetBarVisible(false);
    }
}

void ComOpeBaseChangeWheel::OnDestroy() {
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    ComOpeBase::OnDestroy();
}

// Fills NailModels from the first group under the hub's first child whose name contains
// NailGroupPart, then stops. The order of the group's children becomes the working order. Without
// a hub, a wheel or such a group the list stays empty, which the callers test for.
void ComOpeBaseChangeWheel::FindNails() {
    NailModels.clear();
    if (!WheelRoot || WheelRoot->childCount() == 0) return;
    engine::Transform* wheel = WheelRoot->GetChild(0);
    for (int i = 0; i < wheel->childCount(); ++i) {
        engine::Transform* group = wheel->GetChild(i);
        if (group->gameObject()->name().find(NailGroupPart) == std::string::npos) continue;
        group->gameObject()->SetActive(true);
        for (int n = 0; n < group->childCount(); ++n) {
            engine::Transform* seat = group->GetChild(n);
            // Up to step 0 the seat transforms are the nuts themselves. On the new wheel, found at
            // step 1, the nut is the seat's first child, so the seat can stay put as a reference
            // while the nut moves; a seat without a child is skipped.
            if (CurStep <= 0)
                NailModels.emplace_back(seat);
            else if (seat->childCount() > 0)
                NailModels.emplace_back(seat->GetChild(0));
        }
        return;
    }
}

// Turns the drill towards a nut and records the seated positions that Drill measures from. pIndex
// must be valid in NailModels. For a new nut the parent seat is the reference, because the nut has
// already been pulled out of its place.
void ComOpeBaseChangeWheel::InitNailPos(int pIndex) {
    engine::Transform* nail = NailModels[static_cast<size_t>(pIndex)].Get();
    engine::Transform* ref = CurStep <= 0 ? nail : nail->parent();
    // The drill's right axis is its drilling axis, pointing into the seat.
    MoveRoot->SetRotation(ref->rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    RecordNailPos = ref->position();
    // The drill rests 0.017 along the seat's local x. The half turn about y makes the drill's
    // right axis point along the seat's negative x, so subtracting MoveRoot->right() backs the
    // drill away from the wheel.
    RecordMovePos = ref->TransformPoint({0.017f, 0, 0});
}

// The setter holds a Ref and tests it, so a step of the tween does nothing once the drill is gone.
// pThen carries the sequence on, which makes it the place to set the next CurStep.
void ComOpeBaseChangeWheel::MoveDrill(const glm::vec3& pTo, float pTime, std::function<void()> pThen) {
    engine::Ref<engine::Transform> drill(MoveRoot.Get());
    const glm::vec3 from = MoveRoot->position();
    engine::Tween::Value(MoveRoot->gameObject(), from, pTo, pTime,
                         [drill](const glm::vec3& p) {
                             if (drill) drill->SetPosition(p);
                         })
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(std::move(pThen));
}

// Flies to the overview and then to the close-up, and brings the drill in from one unit away.
// CurStep becomes 0 in the last callback, so holding a finger during the flights does not turn a
// nut.
void ComOpeBaseChangeWheel::ShowTool() {
    if (!m_Missing.empty()) {
        FinishAtOnce(m_Missing);
        return;
    }
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    engine::Transform* overview = room && !room->StartCamList.empty() ? room->StartCamList[0].Get() : nullptr;
    FlyTo(overview, [this] {
        FlyTo(CameraExTrans.Get(), [this] {
            CurNailIndex = 0;
            InitNailPos(0);
            MoveRoot->SetPosition(RecordMovePos - MoveRoot->right());
            MoveDrill(RecordMovePos, kDrillMoveTime, [this] {
                CurPercent = 0;
                CurStep = 0;
                ShowHandTip(true, 0);
            });
        });
    });
}

// Letting go clears m_Played, so the drill sound starts again with the next hold. The nut keeps
// its CurPercent and continues from there.
void ComOpeBaseChangeWheel::ProcessPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    EnablePress = pPress;
    if (pPress)
        ShowHandTip(false, 0);
    else
        m_Played = false;
}

void ComOpeBaseChangeWheel::Update() {
    if (!EnablePress || (CurStep != 0 && CurStep != 2)) return;
    Drill(engine::Time::deltaTime(), CurStep == 0);
}

// CurPercent tells how far out the nut is: 0 is seated, 1 is fully out. With WorkSpeed 2 the whole
// way takes half a second. A frame of 0.1 s while unscrewing adds 0.2, which puts nut and drill
// 0.02 further out at a NailDis of 0.1. Both get the same offset, so the bit stays on the nut.
void ComOpeBaseChangeWheel::Drill(float pDt, bool pOut) {
    CurPercent = std::clamp(CurPercent + (pOut ? pDt : -pDt) * WorkSpeed, 0.0f, 1.0f);
    const glm::vec3 d = MoveRoot->right() * (pOut ? NailDis : InDis) * CurPercent;
    MoveRoot->SetPosition(RecordMovePos - d);
    NailModels[static_cast<size_t>(CurNailIndex)]->SetPosition(RecordNailPos - d);
    if (!m_Played) {
        m_Played = true;
        SelfAudio->Play();
    }
    // The clamp above lets CurPercent reach exactly 1 or 0, so these comparisons are certain to
    // trigger at the ends.
    if (pOut && CurPercent >= 1.0f) NutOut();
    if (!pOut && CurPercent <= 0.0f) NutIn();
}

void ComOpeBaseChangeWheel::NutOut() {
    m_Played = false;
    // Clearing the press means the player has to press again for the next nut. A press made while
    // the drill is still travelling counts as soon as the step returns to 0.
    EnablePress = false;
    // A step of -1 stops the drilling during the move and still counts as unscrewing in
    // InitNailPos, which tests for CurStep <= 0.
    CurStep = -1;
    DropNail(NailModels[static_cast<size_t>(CurNailIndex)].Get());
    ++CurNailIndex;
    if (CurNailIndex < static_cast<int>(NailModels.size())) {
        InitNailPos(CurNailIndex);
        CurPercent = 0;
        MoveDrill(RecordMovePos, kDrillMoveTime, [this] {
            CurStep = 0;
            ShowHandTip(true, HandWaitTime);
        });
        return;
    }
    // Step 1 must be set before SwapWheel runs, because FindNails and InitNailPos then read the
    // new wheel's nuts as children of their seats.
    CurStep = 1;
    MoveDrill(RecordMovePos - MoveRoot->right(), kDrillMoveTime, [this] { SwapWheel(); });
}

// Mirrors NutOut for the new wheel. The step falls back to 1 rather than -1, so that InitNailPos
// keeps using the seat as its reference.
void ComOpeBaseChangeWheel::NutIn() {
    m_Played = false;
    EnablePress = false;
    CurStep = 1;
    ++CurNailIndex;
    if (CurNailIndex < static_cast<int>(NailModels.size())) {
        InitNailPos(CurNailIndex);
        // The waiting nut already stands InDis out of its seat, so the count starts at 1 and runs
        // down. The drill travels to the matching point, and the first Drill call causes no jump.
        CurPercent = 1;
        MoveDrill(RecordMovePos - InDis * MoveRoot->right(), kDrillMoveTime, [this] {
            CurStep = 2;
            ShowHandTip(true, HandWaitTime);
        });
        return;
    }
    MoveDrill(RecordMovePos - MoveRoot->right(), kDrillMoveTime, [this] { ProcessFinished(); });
}

// Hands the nut over to physics. It leaves the old wheel's hierarchy first, so it does not slide
// away with the wheel, and the random tilt of up to 30 degrees either way varies how the nuts
// fall.
void ComOpeBaseChangeWheel::DropNail(engine::Transform* pNail) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    pNail->SetParent(room ? room->transform() : nullptr, true);
    pNail->gameObject()->AddComponent<engine::BoxCollider>()->size = {0.05f, 0.02f, 0.02f};
    glm::vec3 euler = pNail->localEulerAngles();
    euler.z += engine::Random::Range(-30.0f, 30.0f);
    pNail->SetLocalEulerAngles(euler);
    pNail->gameObject()->AddComponent<engine::Rigidbody>();
}

std::string ComOpeBaseChangeWheel::NewWheelPath() const {
    return GameCarHandler::NewWheelPrefab(SelfCar.get());
}

// Slides the old wheel off the hub and then aside, mounts the new one and brings it in by the same
// two legs in reverse. FindNails looks at the hub's first child, so the new wheel must be in that
// place when AddModel returns.
void ComOpeBaseChangeWheel::SwapWheel() {
    engine::Transform* old = WheelRoot->GetChild(0);
    engine::Tween::MoveLocalX(old, 0.3f, 0.2f).OnComplete([this, old] {
        // The dropped nuts no longer belong to the old wheel, so they are destroyed one by one
        // here.
        for (auto& nail : NailModels)
            if (nail) engine::Destroy(nail->gameObject());
        NailModels.clear();
        engine::Tween::MoveLocalZ(old, -1.5f, 0.4f).OnComplete([this] {
            engine::GameObject* wheel = CurCarHandler ? CurCarHandler->AddModel(NewWheelPath(), WheelRoot.Get()) : nullptr;
            FindNails();
            // Without a wheel or nuts there is nothing to drive in, so the operation is completed
            // rather than left waiting.
            if (!wheel || NailModels.empty()) {
                engine::LogError("ComOpeBaseChangeWheel -> 新轮胎上没有螺母 " + NewWheelPath());
                ProcessFinished();
                return;
            }
            CurNailIndex = 0;
            // The seat positions are recorded in world space while the wheel is still where
            // AddModel put it. Moving the wheel aside first would record the wrong points; its
            // slide ends at local x 0 and z 0.
            InitNailPos(0);
            // Pulls the nuts out by InDis along the drill's axis, which matches the CurPercent of
            // 1 that the first nut starts with.
            for (auto& nail : NailModels) nail->SetPosition(nail->position() - InDis * MoveRoot->right());
            wheel->transform()->SetLocalPosition({0.3f, 0, 1.5f});
            engine::Transform* fresh = wheel->transform();
            engine::Tween::MoveLocalZ(fresh, 0.0f, 0.4f).SetEase(engine::Ease::OutQuad).OnComplete([this, fresh] {
                engine::Tween::MoveLocalX(fresh, 0.0f, 0.2f).OnComplete([this] {
                    MoveRoot->SetPosition(RecordMovePos - MoveRoot->right());
                    MoveDrill(RecordMovePos - InDis * MoveRoot->right(), kDrillMoveTime, [this] {
                        CurPercent = 1;
                        CurStep = 2;
                        ShowHandTip(true, HandWaitTime);
                    });
                });
            });
        });
    });
}

// Reached after the last nut and also from the failed swap, so it must not rely on new nuts being
// there. The tutorial event is sent just when the player stands at FtueStep.
void ComOpeBaseChangeWheel::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    if (GameData::CurFtueStep.Get() == FtueStep) JubAnalysisManager::SendEvent(FtueFinishEvent);
    ShowFinishedEffect();
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    engine::Tween::DelayedCall(gameObject(), 0.2f, [this] { EndTool(); });
}

void ComOpeBaseChangeWheel::StartHandTipMotion() {
    engine::Transform* hand = HandTipTransform();
    if (!hand) return;
    SetHandTipIdle(false);
    hand->SetLocalPosition({0, -400, 0});
}

// Registers a builder that assembles the tool from simple meshes. InitAssets depends on the
// MoveRoot and HidePos set here.
void ComOpeBaseChangeWheel::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::ChangeWheel));
    engine::Resources::RegisterTemplate(path, [] {
        using Kit = CarModelKit;
        auto* root = engine::GameObject::Create("Ope_Tool_ChangeWheel");
        auto* drill = Kit::Node("Drill", root);
        // The bit points along +x, the drilling axis.
        Kit::MeshNode("DrillBody", drill, Kit::Box({0.16f, 0.07f, 0.06f}), Kit::Solid({230, 120, 30}), {-0.1f, 0, 0});
        Kit::MeshNode("DrillGrip", drill, Kit::Box({0.05f, 0.14f, 0.05f}), Kit::Solid({40, 40, 44}), {-0.14f, -0.09f, 0});
        Kit::MeshNode("DrillBit", drill, Kit::Box({0.04f, 0.012f, 0.012f}), Kit::Solid({200, 200, 205}), {0, 0, 0});
        auto* tool = root->AddComponent<ComOpeBaseChangeWheel>();
        tool->MoveRoot = drill->transform();
        tool->HidePos = {0.8f, -0.4f, 1.2f};
        return root;
    });
}
