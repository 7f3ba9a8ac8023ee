/*
 * Runs battery charging as a sequence held in CurStep: -1 until the clamps are in place, 0 while
 * they are dragged, 1 for a short pause after the second snap, 2 while charging and 3 once full.
 * InitAssets gathers the bay's nodes and records what is lacking in m_Missing, which ShowTool
 * reads before it starts any animation. ProcessDrag and SnapOn carry step 0. In step 2, Update
 * polls two flags that the button event sets and drives the gauge material from CurPercent. UI and
 * helper nodes are moved or created outside the tool's own hierarchy, so HideTool and OnDestroy
 * handle them one by one.
 */
#include "game/operations/ComOpeBaseAddElectricity.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/OpeData.h"

namespace {

namespace ui = engine::ui;

// Seconds between two blink toggles, so a full blink cycle takes 0.6 s.
constexpr float kBlinkTime = 0.3f;
// Texture offset of the gauge at zero charge. Update mixes it towards 0 as the charge rises, so
// half charge gives -0.18.
constexpr float kEmptyX = -0.36f;
constexpr float kBlinkX = -0.41f;
// Share of a full charge gained per second of holding: 2 s of holding in total fills the gauge.
constexpr float kChargeSpeed = 0.5f;

// Gauge colour for a charge t from 0 to 1. Without a config it blends from red to green: t = 0
// gives (1, 0, 0.2) and t = 1 gives (0, 1, 0.2).
engine::Color ChargeColor(float t) {
    GameConfig* config = GameConfig::Instance();
    return config ? config->ElectricColorCurve.Evaluate(t) : engine::Color(1 - t, t, 0.2f, 1);
}

}  // namespace

void ComOpeBaseAddElectricity::InitAssets() {
    ComOpeBase::InitAssets();
    SelfAudio->playOnAwake = false;
    SelfAudio->loop = true;
    SelfAudio->SetClip(engine::Resources::Load<engine::AudioClip>(ChargeSound));
    // Keeps ProcessDrag and the charging part of Update idle until ShowTool's slide-in sets step
    // 0.
    CurStep = -1;
    // The common parent of both tips is moved as one piece. From here on it is no child of the
    // tool, so hiding or destroying the tool does not reach it.
    if (ClipTip_1 && ClipTip_1->transform()->parent()) m_UiRoot = ClipTip_1->transform()->parent()->gameObject();
    if (m_UiRoot) m_UiRoot->transform()->SetParent(ToolUiParent(), false);
    if (AddElectricBtn) {
        AddElectricBtn->transform()->SetParent(ToolUiParent(), false);
        AddElectricBtn->SetActive(false);
    }
    if (ClipTip_1) ClipTip_1->SetAlpha(0);
    if (ClipTip_2) ClipTip_2->SetAlpha(0);
    Listen(true);
    GameOpeEngineHandler* bay = CurCarHandler ? CurCarHandler->EngineHandler.Get() : nullptr;
    // ShowTool's callbacks and ProcessDrag use the terminals and clamps without a null check, so a
    // bay that lacks one must end here with m_Missing set.
    if (!bay || !bay->ElectricClip_1 || !bay->ElectricClip_2 || !bay->ElectricProgress || !ClipTrans_1 || !ClipTrans_2) {
        m_Missing = "AddElectricity: 发动机舱没有电池接线柱或电量表";
        return;
    }
    ToClip_1 = bay->ElectricClip_1;
    ToClip_2 = bay->ElectricClip_2;
    // The car model gave the gauge a material of its own when it loaded the bay.
    if (auto* r = bay->ElectricProgress->GetComponent<engine::MeshRenderer>()) ElectricMat = r->sharedMaterial();
    if (ElectricMat) ElectricMat->SetColor("_Color", ChargeColor(0));
    if (!CameraExTrans) CameraExTrans = CreateCameraPose(ToClip_1->position(), nullptr, true);
    if (!CameraExTrans) m_Missing = "AddElectricity: 没有特写镜头";
    // Optional: without this node the operation simply ends with no spark effect.
    if (engine::Transform* spark = bay->transform()->Find("spark_03"))
        CompleteParticle = spark->GetComponent<engine::ParticleSystem>();
    // An invisible, flat surface that drag rays hit, which turns a 2D finger position into a world
    // position for the clamp.
    auto* plane = engine::GameObject::Create("DragCollider", bay->transform());
    plane->SetLayer(PlaneLayer);
    glm::vec3 p = plane->transform()->position();
    // The same 0.11 above the terminal that ShowTool uses for the clamps' resting places, so a
    // clamp picked up keeps its height if both terminals are level.
    p.y = ToClip_1->position().y + 0.11f;
    plane->transform()->SetPosition(p);
    auto* box = plane->AddComponent<engine::BoxCollider>();
    box->size = {10, 0, 10};
    box->isTrigger = true;
    DragCollider = plane;
}

// Subscribes or unsubscribes the button handler. m_Listening makes repeated calls harmless to the
// event list, which matters because both HideTool and OnDestroy switch it off.
void ComOpeBaseAddElectricity::Listen(bool pOn) {
    if (pOn == m_Listening) return;
    m_Listening = pOn;
    if (pOn)
        JubEvents::uiButtonPressEvent.Add(this, &ComOpeBaseAddElectricity::OnBthPressEvent);
    else
        JubEvents::uiButtonPressEvent.Remove(this, &ComOpeBaseAddElectricity::OnBthPressEvent);
}

// Records whether each button is held. With one flag per button, letting go of one while the other
// is still down does not interrupt charging. Other button names are ignored.
void ComOpeBaseAddElectricity::OnBthPressEvent(const std::string& pName, bool pPress) {
    if (pName == LeftBtn) LeftBtnPress = pPress;
    if (pName == RightBtn) RightBtnPress = pPress;
}

// Removes what lives under the UI parent or the bay and would otherwise outlast the tool. The
// references are tested first because HideTool may already have destroyed m_UiRoot, and a failed
// InitAssets never creates the drag surface.
void ComOpeBaseAddElectricity::OnDestroy() {
    Listen(false);
    if (m_UiRoot) engine::Destroy(m_UiRoot.Get());
    if (AddElectricBtn) engine::Destroy(AddElectricBtn.Get());
    if (DragCollider) engine::Destroy(DragCollider.Get());
    if (CameraExTrans) engine::Destroy(CameraExTrans->gameObject());
    ComOpeBase::OnDestroy();
}

glm::vec3 ComOpeBaseAddElectricity::ScreenPoint(const engine::Transform* pNode) const {
    // Yields zero when the camera or node is missing, which a caller cannot tell from a real point
    // at the screen origin.
    return MainCam && pNode ? MainCam->WorldToScreenPoint(pNode->position()) : glm::vec3(0.0f);
}

// Reads the snapped state from the clamp's collider, which SnapOn disables, so there is no second
// flag to keep in step. Any index other than 1 means clamp 2; a missing clamp or collider counts
// as not snapped.
bool ComOpeBaseAddElectricity::ClipOn(int pIndex) const {
    const engine::Transform* clip = pIndex == 1 ? ClipTrans_1.Get() : ClipTrans_2.Get();
    auto* box = clip ? clip->GetComponent<engine::BoxCollider>() : nullptr;
    return box && !box->enabled();
}

void ComOpeBaseAddElectricity::ShowTool() {
    if (!m_Missing.empty()) {
        FinishAtOnce(m_Missing);
        return;
    }
    ApproachEngineBay([this] {
        ShowElectricAnim = true;
        // Zero lies in the past, so the next Update toggles the gauge without waiting for a blink
        // interval.
        AnimTimer = 0;
        FlyTo(CameraExTrans.Get(), [this] {
            // The tips are placed once, after the camera flight has ended, and are not moved
            // again. They stay transparent until the clamps arrive.
            if (ClipTip_1) ClipTip_1->transform()->SetPosition(UiPointOver(ToClip_1->position()));
            if (ClipTip_2) ClipTip_2->transform()->SetPosition(UiPointOver(ToClip_2->position()));
            // The clamps wait 0.25 beside their terminals along world x, on the opposite side for
            // a rear-engine car.
            const float side = SelfCar && SelfCar->RearEngine() ? -0.25f : 0.25f;
            ClipTrans_1->SetRotation(ToClip_1->rotation());
            ShowPos_1 = ToClip_1->position() + glm::vec3(side, 0.11f, 0);
            // Clamp 1 enters from +z and clamp 2 from -z. With terminal 1 at (1, 1, 0) and a front
            // engine, clamp 1 slides from (1.25, 1.11, 0.5) to (1.25, 1.11, 0).
            HidePos_1 = ShowPos_1 + glm::vec3(0, 0, 0.5f);
            ClipTrans_2->SetRotation(ToClip_2->rotation());
            ShowPos_2 = ToClip_2->position() + glm::vec3(side, 0.11f, 0);
            HidePos_2 = ShowPos_2 + glm::vec3(0, 0, -0.5f);
            SlideClip(ClipTrans_2.Get(), HidePos_2, ShowPos_2, 0.4f);
            // Both slides last 0.4 s, so the end of this one stands for both. Dragging opens only
            // now, which keeps a finger from fighting the slide.
            SlideClip(ClipTrans_1.Get(), HidePos_1, ShowPos_1, 0.4f).OnComplete([this] {
                CurStep = 0;
                if (ClipTip_1) ClipTip_1->SetAlpha(1);
                if (ClipTip_2) ClipTip_2->SetAlpha(1);
                ProcessShowed();
                ShowHandTip(true, 0);
            });
        });
    });
}

// The clamps ride under the camera, so their world positions go through a value tween.
engine::Tween ComOpeBaseAddElectricity::SlideClip(engine::Transform* pClip, const glm::vec3& pFrom,
                                                  const glm::vec3& pTo, float pTime) {
    // The tween holds a reference that it tests at each step, so a clamp destroyed midway is
    // skipped.
    engine::Ref<engine::Transform> clip(pClip);
    pClip->SetPosition(pFrom);
    // The tween belongs to the clamp's game object, the same key that SnapOn passes to Kill.
    return engine::Tween::Value(pClip->gameObject(), pFrom, pTo, pTime,
                                [clip](const glm::vec3& p) {
                                    if (clip) clip->SetPosition(p);
                                })
        .SetEase(engine::Ease::OutQuad);
}

// Converts a world point to the dialog root's local units, in which SnapDistanceSq is measured.
// Without a dialog root the unconverted UI point is returned.
glm::vec3 ComOpeBaseAddElectricity::UiLocal(const glm::vec3& pWorld) const {
    engine::Transform* root = JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
    const glm::vec3 ui = UiPointOver(pWorld);
    return root ? root->InverseTransformPoint(ui) : ui;
}

// pState 0 begins a drag, 1 moves it and any other value ends it. Beginning picks a clamp and
// stores everything belonging to it; moving carries it over the drag surface and tests for a snap;
// ending sends an unsnapped clamp back.
void ComOpeBaseAddElectricity::ProcessDrag(int pState, const engine::PointerEventData& pData) {
    // The second snap sets step 1 during a move, so the end of that same drag stops here and
    // brings up no hand hint.
    if (CurStep != 0 || !MainCam) return;
    const glm::vec3 screen(pData.position, 0.0f);
    if (pState == 0) {
        engine::RaycastHit hit;
        // Only the clamp layer is tested. A snapped clamp has its collider off and cannot be
        // picked up again.
        if (!engine::Physics::Raycast(MainCam->ScreenPointToRay(screen), hit, 100.0f, 1 << ClipLayer)) return;
        engine::Transform* t = hit.collider->transform();
        const bool first = t == ClipTrans_1.Get();
        if (!first && t != ClipTrans_2.Get()) return;
        CurDragClip = t;
        ToClipPosTrans = first ? ToClip_1 : ToClip_2;
        // Kept for the release: the clamp returns to its resting place, not to where this drag
        // began.
        ClipBackPos = first ? ShowPos_1 : ShowPos_2;
        CurClipTip = first ? ClipTip_1 : ClipTip_2;
        CurHitParticle = HitParticle[first ? 0 : 1];
        ShowHandTip(false, 0);
        return;
    }
    if (pState == 1) {
        if (!CurDragClip) return;
        engine::RaycastHit hit;
        // The ray starts from a point shifted by OffsetScreenY rather than from the finger itself.
        // If it misses the surface, the clamp stays where it was.
        if (engine::Physics::Raycast(MainCam->ScreenPointToRay(GetUiScreenPos(screen, OffsetScreenY)), hit, 100.0f,
                                     1 << PlaneLayer))
            CurDragClip->SetPosition(hit.point);
        // Only x and y count, so depth does not hinder a snap. An offset of (30, 39) gives 2421
        // and snaps; (30, 40) gives exactly 2500 and does not.
        const glm::vec3 d = UiLocal(CurDragClip->position()) - UiLocal(ToClipPosTrans->position());
        if (glm::dot(glm::vec2(d), glm::vec2(d)) < SnapDistanceSq) SnapOn();
        return;
    }
    // A clamp let go away from its terminal goes back; it stays in hand for a drag that begins elsewhere.
    if (CurDragClip) SlideClip(CurDragClip.Get(), CurDragClip->position(), ClipBackPos, 0.1f);
    if (CurStep == 0) ShowHandTip(true, HandWaitTime);
}

// Fixes the held clamp to its terminal and, after the second one, leads on to charging. Needs
// CurDragClip and ToClipPosTrans to be set, as ProcessDrag ensures.
void ComOpeBaseAddElectricity::SnapOn() {
    engine::Transform* clip = CurDragClip.Get();
    if (CurClipTip) CurClipTip->SetAlpha(0);
    if (auto* box = clip->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // A slide back from an earlier release may still be running. It must stop before the position
    // is set, or it would pull the clamp off the terminal again.
    engine::Tween::Kill(clip->gameObject());
    clip->SetPosition(ToClipPosTrans->position());
    if (CurHitParticle) CurHitParticle->Play();
    JubSoundManager::Instance()->PlaySound(ClickSound, SoundLayer::Main, false, nullptr, 1.0f, 0.0f);
    // The first child holds the two jaws, which the template tilts by 20 and -20 degrees. Turning
    // them to zero closes the clamp.
    if (clip->childCount() > 0) {
        engine::Transform* jaws = clip->GetChild(0);
        for (int i = 0; i < std::min(2, jaws->childCount()); ++i)
            engine::Tween::RotateLocal(jaws->GetChild(i), glm::vec3(0.0f), 0.15f);
    }
    // The finger is usually still down here. Emptying the hand makes further moves do nothing and
    // stops the release from sliding the clamp away.
    CurDragClip.Reset();
    if (++CurProgress < 2) return;
    // Step 1 accepts neither drags nor charging for the 0.2 s until the buttons appear.
    CurStep = 1;
    // The delayed call has no owner object that would end it, so it checks for itself whether the
    // tool still exists.
    engine::Ref<ComOpeBaseAddElectricity> self(this);
    engine::Tween::DelayedCall(nullptr, 0.2f, [self] {
        if (!self) return;
        if (self->AddElectricBtn) self->AddElectricBtn->SetActive(true);
        self->CurStep = 2;
        self->ShowHandTip(true, 1.0f);
    });
}

void ComOpeBaseAddElectricity::Update() {
    if (ShowElectricAnim && engine::Time::time() > AnimTimer) {
        ElectricFlashState = !ElectricFlashState;
        AnimTimer = engine::Time::time() + kBlinkTime;
        if (ElectricMat) ElectricMat->SetMainTextureOffset({ElectricFlashState ? kEmptyX : kBlinkX, 0});
    }
    if (CurStep != 2) return;
    if (LeftBtnPress || RightBtnPress) {
        // Stops the blinking for good; otherwise it would keep overwriting the offset that shows
        // the charge.
        ShowElectricAnim = false;
        ShowHandTip(false, 0);
        // Progress is kept when the buttons are released, so the charge may be built up in several
        // holds.
        CurPercent = std::clamp(CurPercent + kChargeSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
        if (ElectricMat) {
            ElectricMat->SetMainTextureOffset({glm::mix(kEmptyX, 0.0f, CurPercent), 0});
            ElectricMat->SetColor("_Color", ChargeColor(CurPercent));
        }
        // The playing sound doubles as the "was charging" flag: sound and particles start once per
        // hold, and the branch below runs once per release.
        if (!SelfAudio->isPlaying()) {
            SelfAudio->Play();
            for (auto& p : LoopParticle)
                if (p) p->Play();
        }
    } else if (SelfAudio->isPlaying()) {
        SelfAudio->Stop();
        ShowHandTip(true, HandWaitTime);
        for (auto& p : LoopParticle)
            if (p) p->Stop();
    }
    if (CurPercent >= 1.0f) {
        // Moves to step 3 first, so later frames return early and success is handled once.
        ++CurStep;
        ProcessMiniGameSuccess();
    }
}

// Shows the end effects and announces the result at once, but leaves the bay only after a delay.
// The spark hangs under the bay, so HideTool does not switch it off.
void ComOpeBaseAddElectricity::ProcessMiniGameSuccess() {
    SelfAudio->Stop();
    ClipTrans_1->gameObject()->SetActive(false);
    ClipTrans_2->gameObject()->SetActive(false);
    ShowFinishedEffect();
    HideTool();
    if (CompleteParticle) CompleteParticle->Play();
    engine::Ref<ComOpeBaseAddElectricity> self(this);
    // Chosen before the finished event goes out: 0.6 s when another engine bay operation follows,
    // else EngineBayLeaveDelay.
    const bool handOver = NextIsUnfinishedEngineBay();
    engine::Tween::DelayedCall(nullptr, handOver ? 0.6f : EngineBayLeaveDelay, [self] {
        if (self) self->ProcessFinished();
    });
    JubEvents::OpeToolFinishedAc.Raise(SelfCar, SelfOpe);
}

void ComOpeBaseAddElectricity::HideTool() {
    Listen(false);
    if (AddElectricBtn) AddElectricBtn->SetActive(false);
    if (m_UiRoot) engine::Destroy(m_UiRoot.Get());
    // Only the children are switched off; the tool object itself stays active.
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

void ComOpeBaseAddElectricity::ProcessFinished() {
    ComOpeBase::ProcessFinished();
    // The wait is over: the hand-over or the flights start at once.
    LeaveEngineBay(0.0f);
}

// Places the hand hint for the current step: beside the buttons in step 2, moving from a loose
// clamp to its terminal in step 0, hidden in the others.
void ComOpeBaseAddElectricity::StartHandTipMotion() {
    engine::Transform* hand = HandTipTransform();
    if (!hand) return;
    if (CurStep == 2 && AddElectricBtn) {
        SetHandTipIdle(false);
        hand->SetPosition(AddElectricBtn->transform()->position());
        // Shifts the hand 40 units right and 40 down in its parent's space, after the world
        // position has been set.
        hand->SetLocalPosition(hand->localPosition() + glm::vec3(40, -40, 0));
        return;
    }
    if (CurStep != 0) {
        hand->gameObject()->SetActive(false);
        return;
    }
    // Clamp 1 is shown until it has snapped, then clamp 2. If the player starts with clamp 2, the
    // hint stays on clamp 1.
    const bool firstFree = !ClipOn(1);
    engine::Transform* clip = firstFree ? ClipTrans_1.Get() : ClipTrans_2.Get();
    engine::Transform* terminal = firstFree ? ToClip_1.Get() : ToClip_2.Get();
    SetHandTipIdle(true);
    hand->SetPosition(UiPointOver(clip->position()));
    const glm::vec3 target = UiPointOver(terminal->position());
    // MoveLocal works in the parent's space, so the target has to be converted first.
    const glm::vec3 to = hand->parent() ? hand->parent()->InverseTransformPoint(target) : target;
    engine::Tween::MoveLocal(hand, to, 1.5f).SetLoops(-1);
}

void ComOpeBaseAddElectricity::RegisterTemplate() {
    const std::string path = engine::Format(ToolPrefabPath, OpeTypeName(OpeType::AddElectricity));
    engine::Resources::RegisterTemplate(path, [] {
        using Kit = CarModelKit;
        auto* root = engine::GameObject::Create("Ope_Tool_AddElectricity");
        auto* tool = root->AddComponent<ComOpeBaseAddElectricity>();
        auto* clamps = Kit::Node("Clamps", root);
        const engine::Color32 colors[2] = {{210, 40, 40, 255}, {30, 30, 34, 255}};
        for (int i = 0; i < 2; ++i) {
            auto* clip = Kit::Node(engine::Format("Clip_{0}", i + 1), clamps);
            // Layer and collider must sit on the clamp node itself: ProcessDrag filters by this
            // layer and compares the hit collider's transform with the clamp.
            clip->SetLayer(ClipLayer);
            clip->AddComponent<engine::BoxCollider>()->size = {0.08f, 0.06f, 0.06f};
            // Must be created before the particle node, because SnapOn takes the clamp's first
            // child as the jaws.
            auto* jaws = Kit::Node("Jaws", clip);
            Kit::MeshNode("Jaw_Upper", jaws, Kit::Box({0.07f, 0.012f, 0.03f}), Kit::Solid(colors[i]), {0, 0.01f, 0},
                          {0, 0, 20});
            Kit::MeshNode("Jaw_Lower", jaws, Kit::Box({0.07f, 0.012f, 0.03f}), Kit::Solid(colors[i]), {0, -0.01f, 0},
                          {0, 0, -20});
            auto* spark = Kit::Node("HitParticle", clip)->AddComponent<engine::ParticleSystem>();
            spark->playOnAwake = false;
            tool->HitParticle[static_cast<size_t>(i)] = spark;
            (i == 0 ? tool->ClipTrans_1 : tool->ClipTrans_2) = clip->transform();
        }
        auto* loop = Kit::Node("ChargeParticle", clamps)->AddComponent<engine::ParticleSystem>();
        loop->playOnAwake = false;
        tool->LoopParticle.emplace_back(loop);

        // Both tips need this shared parent, which InitAssets takes as m_UiRoot. It lets touches
        // through so that the tips do not block a drag.
        ui::Node marks = ui::Panel("ClipTips").Stretch().BlocksRaycasts(false);
        ui::Node mark1 = ui::Panel("ClipTip_1").Size(70, 70).Alpha(0.0f).BlocksRaycasts(false);
        mark1.Add(ui::Image("Mark").Size(70, 70).Color("#E04040AA").RaycastTarget(false));
        ui::Node mark2 = ui::Panel("ClipTip_2").Size(70, 70).Alpha(0.0f).BlocksRaycasts(false);
        mark2.Add(ui::Image("Mark").Size(70, 70).Color("#303036AA").RaycastTarget(false));
        marks.Add(mark1).Add(mark2);
        marks.go()->transform()->SetParent(root->transform(), false);
        tool->ClipTip_1 = mark1.Get<engine::CanvasGroup>();
        tool->ClipTip_2 = mark2.Get<engine::CanvasGroup>();

        ui::Node panel = ui::Panel("AddElectricBtn").Size(640, 140).Pos(0, -460);
        // The button's name is also what OnBthPressEvent compares, so both must use the same
        // constant.
        panel.Add(FrameUi::LabelledButton(LeftBtn, "txt_btn_ElectricLeftBtn").Size(260, 110).Pos(-160, 0));
        panel.Add(FrameUi::LabelledButton(RightBtn, "txt_btn_ElectricRightBtn").Size(260, 110).Pos(160, 0));
        panel.go()->transform()->SetParent(root->transform(), false);
        tool->AddElectricBtn = panel.go();
        return root;
    });
}
