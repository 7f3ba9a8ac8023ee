/*
 * Drives a pour with two small state machines and a reserve. ProcessPress moves the bottle state:
 * 1 tilting, 2 tilted, 3 turning upright. UpdateStream follows it with the stream state: 0 off, 1
 * changing, 2 flowing. UpdateLevel turns flowing time into CollectPower, raises the level while
 * that lasts and then judges where it stopped. Derived tools must set CurStep to PourStep() before
 * any of this counts.
 */
#include "game/operations/ComOpeBasePour.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/repair/CarModelKit.h"

namespace {

namespace ui = engine::ui;

constexpr float kTiltZ = 85;
constexpr float kTiltTime = 0.15f;
constexpr float kStreamInTime = 0.2f;
constexpr float kStreamOutTime = 0.1f;
constexpr float kReserveMax = 0.5f;
// Share of the gauge gained per second, so an empty gauge is full after two seconds of flow.
constexpr float kRiseSpeed = 0.5f;

}  // namespace

void ComOpeBasePour::InitAssets() {
    ComOpeBase::InitAssets();
    if (OilTrans)
        if (auto* r = OilTrans->GetComponentInChildren<engine::MeshRenderer>(true)) OilMat = r->material();
    if (OilMat) {
        // A dissolve amount of 1 is the state without a stream; UpdateStream animates it to 0 to
        // let the stream appear.
        OilMat->SetFloat(DissolveAmount, 1.0f);
        OilMat->SetTextureScale(DissolveGuide, {1.0f, 1.0f});
    }
    MoveRoot->SetLocalPosition(HidePos);
    MoveRoot->SetLocalEulerAngles(ShowEulr);
    if (BottolTrans) BottolTrans->SetLocalEulerAngles(glm::vec3(0.0f));
    SelfAudio->playOnAwake = false;
    SelfAudio->loop = true;
    SelfAudio->SetClip(engine::Resources::Load<engine::AudioClip>(PourSound));
    CurOilState = 0;
    CurBottolState = 0;
    CurStep = -1;
    if (MiniGameCanvas) {
        // The gauge leaves the tool's hierarchy here, which is why OnDestroy has to destroy it
        // separately.
        MiniGameCanvas->transform()->SetParent(ToolUiParent(), false);
        SetGaugeAlpha(0.0f);
    }
    if (MoveLine) MoveLine->SetLocalPosition(glm::vec3(0.0f));
}

void ComOpeBasePour::OnDestroy() {
    if (MiniGameCanvas) engine::Destroy(MiniGameCanvas->gameObject());
    ComOpeBase::OnDestroy();
}

void ComOpeBasePour::SetGaugeAlpha(float pAlpha) {
    if (MiniGameCanvas) MiniGameCanvas->SetAlpha(pAlpha);
}

float ComOpeBasePour::LevelUnits() const {
    return MoveLine ? MoveLine->localPosition().x : CurPercent * LineLength;
}

void ComOpeBasePour::ProcessPress(bool pPress, const engine::PointerEventData& /*pData*/) {
    // Recorded even outside the pouring step, so a finger already down is known when the step
    // begins.
    EnablePress = pPress;
    if (CurStep != PourStep() || !BottolTrans) return;
    engine::GameObject* bottle = BottolTrans->gameObject();
    if (pPress) {
        if (ResetPowerOnPress()) CollectPower = 0;
        ShowHandTip(false, 0);
        CurBottolState = 1;
        // Also drops the delayed turn from an earlier release, so a quick second press keeps the
        // bottle tilted.
        engine::Tween::Kill(bottle);
        engine::Tween::RotateLocal(BottolTrans.Get(), {0, 0, kTiltZ}, kTiltTime).OnComplete([this] {
            CurBottolState = 2;
        });
        return;
    }
    SelfAudio->Stop();
    // The bottle stays tilted for a time that grows with the reserve: a full 0.5 at a speed of
    // 1.66 gives about 0.3 s.
    engine::Tween::DelayedCall(bottle, CollectPower / OilDelaySpeed, [this] {
        CurBottolState = 3;
        engine::Tween::Kill(BottolTrans->gameObject());
        engine::Tween::RotateLocal(BottolTrans.Get(), glm::vec3(0.0f), kTiltTime);
        ShowHandTip(true, HandWaitTime);
    });
}

void ComOpeBasePour::Update() {
    const float dt = engine::Time::deltaTime();
    if (CurStep == PourStep()) UpdateLevel(dt);
    UpdateStream(dt);
}

// After a release the reserve still gains while the stream flows, so it shrinks by just 0.66 per
// second until the bottle turns, then by 1.66. From a full 0.5, about 0.3 is left after the
// bottle's 0.3 s wait and lasts another 0.18 s. The level climbs for roughly 0.48 s in total,
// which is about 145 of 600 units.
void ComOpeBasePour::UpdateLevel(float pDt) {
    if (CurOilState == 2) CollectPower = std::clamp(CollectPower + pDt, 0.0f, kReserveMax);
    if (!EnablePress && CollectPower > 0)
        CollectPower = std::clamp(CollectPower - pDt * OilDelaySpeed, 0.0f, kReserveMax);
    if (CollectPower > 0) {
        CurPercent = std::clamp(CurPercent + kRiseSpeed * pDt, 0.0f, 1.0f);
        if (MoveLine) MoveLine->SetLocalPosition({CurPercent * LineLength, 0, 0});
        if (LevelUnits() >= LineLength) ProcessLose();
        return;
    }
    // Judged once the reserve is empty. With the band at 375 to 525, a level of 400 finishes and
    // 525 fails, while 375 or less changes nothing and the player can pour on.
    const float x = LevelUnits();
    if (x >= GreenVec.y)
        ProcessLose();
    else if (x > GreenVec.x)
        ProcessOilFinish();
}

// Starts a change of the stream from a settled state, 0 or 2, and never from 1. If the bottle
// turns back while the stream is still appearing, the stream finishes appearing first and fades
// out afterwards.
void ComOpeBasePour::UpdateStream(float pDt) {
    if (!OilMat || !OilTrans) return;
    engine::GameObject* stream = OilTrans->gameObject();
    // The lambdas hold their own shared pointer, so the material lives as long as the tween uses
    // it.
    auto get = [mat = OilMat] { return mat->GetFloat(DissolveAmount); };
    auto set = [mat = OilMat](float v) { mat->SetFloat(DissolveAmount, v); };
    if (CurBottolState == 2 && CurOilState == 0) {
        CurOilState = 1;
        OilMat->SetTextureScale(DissolveGuide, {1.0f, 1.0f});
        engine::Tween::Kill(stream);
        engine::Tween::To(stream, get, set, 0.0f, kStreamInTime).OnComplete([this] {
            CurOilState = 2;
            SelfAudio->Play();
        });
    } else if (CurBottolState == 3 && CurOilState == 2) {
        CurOilState = 1;
        // The negative y scale flips the dissolve guide, so the stream vanishes in the opposite
        // direction along the texture from the way it appeared.
        OilMat->SetTextureScale(DissolveGuide, {1.0f, -1.0f});
        engine::Tween::Kill(stream);
        engine::Tween::To(stream, get, set, 1.0f, kStreamOutTime).OnComplete([this] {
            CurOilState = 0;
            SelfAudio->Stop();
        });
    }
    if (CurOilState != 0) {
        glm::vec2 offset = OilMat->GetTextureOffset(BumpMap);
        // Scrolls the bump map one texture length per second; wrapping at 1 keeps the offset from
        // growing without limit.
        offset.y = std::fmod(offset.y + pDt, 1.0f);
        OilMat->SetTextureOffset(BumpMap, offset);
    }
}

// Setting state 3 also makes UpdateStream shut the stream. Without a bottle pThen runs
// immediately, so the caller's chain is not cut off.
void ComOpeBasePour::TurnBottleUpright(float pTime, std::function<void()> pThen) {
    CurBottolState = 3;
    if (!BottolTrans) {
        if (pThen) pThen();
        return;
    }
    engine::Tween::Kill(BottolTrans->gameObject());
    engine::Tween::RotateLocal(BottolTrans.Get(), glm::vec3(0.0f), pTime).OnComplete(std::move(pThen));
}

void ComOpeBasePour::SlideBottleIn(float pFromX, float pExtraX, std::function<void()> pThen) {
    if (OilExTrans) {
        MoveRoot->SetPosition(OilExTrans->position());
        MoveRoot->SetRotation(OilExTrans->rotation());
    }
    // Remembers the resting place before x is overwritten with the start of the slide. ProcessLose
    // brings the bottle back to this same value.
    OldMoveX = MoveRoot->localPosition().x + pExtraX;
    glm::vec3 p = MoveRoot->localPosition();
    p.x = pFromX;
    MoveRoot->SetLocalPosition(p);
    engine::Tween::MoveLocalX(MoveRoot.Get(), OldMoveX, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete(std::move(pThen));
}

void ComOpeBasePour::ProcessLose() {
    SelfAudio->Stop();
    CollectPower = 0;
    JubTipMessage::Show(GameLocalization::Get(LoseToast), "", 300);
    // Step 10 stands outside the pouring step, so the level is not judged while the bottle is
    // away. A derived PourStep must not return 10.
    CurStep = 10;
    TurnBottleUpright(0.25f, [this] {
        engine::Tween::MoveLocalX(MoveRoot.Get(), 0.5f, 0.6f).OnComplete([this] {
            // The level has to be zero before PourStep is restored, otherwise the next UpdateLevel
            // would fail the new pour straight away.
            CurPercent = 0;
            if (MoveLine) MoveLine->SetLocalPosition(glm::vec3(0.0f));
            engine::Tween::MoveLocalX(MoveRoot.Get(), OldMoveX, 0.5f).SetEase(engine::Ease::OutQuad).OnComplete([this] {
                CurStep = PourStep();
                ShowHandTip(true, 1.0f);
            });
        });
    });
}

void ComOpeBasePour::StartHandTipMotion() {
    engine::Transform* hand = HandTipTransform();
    if (!hand) return;
    SetHandTipIdle(false);
    hand->SetPosition(UiPointOver(MoveRoot->position()));
    hand->SetLocalPosition(hand->localPosition() + glm::vec3(200, 100, 0));
}

void ComOpeBasePour::BuildPourParts(engine::GameObject* pRoot, ComOpeBasePour* pTool) {
    using Kit = CarModelKit;
    engine::GameObject* moving = Kit::Node("BottleRoot", pRoot);
    moving->transform()->SetSiblingIndex(0);
    engine::GameObject* bottle = Kit::Node("Bottle", moving);
    Kit::MeshNode("BottleBody", bottle, Kit::Box({0.07f, 0.14f, 0.05f}), Kit::Solid({230, 170, 40}), {0.05f, 0.09f, 0});
    Kit::MeshNode("BottleNeck", bottle, Kit::Cylinder(0.012f, 0.04f), Kit::Solid({40, 40, 40}), {0.0f, 0.02f, 0},
                  {0, 0, 90});
    engine::GameObject* stream = Kit::Node("OilStream", moving, {-0.02f, -0.04f, 0});
    Kit::MeshNode("StreamMesh", stream, Kit::Box({0.01f, 0.08f, 0.01f}), Kit::Solid({200, 150, 30}));
    pTool->MoveRoot = moving->transform();
    // The cap's twist plays while the bottle is out of view, so its source sits on the tool's root.
    pTool->EffectAudio = Kit::Node("EffectAudio", pRoot)->AddComponent<engine::AudioSource>();
    pTool->BottolTrans = bottle->transform();
    pTool->OilTrans = stream->transform();
    pTool->HidePos = {0.5f, -0.2f, 1.0f};

    // UI positions are measured from the gauge's centre, the level from its left end. For the 375
    // to 525 band on a line of 600 the green part is 150 wide and centred at 150.
    const float half = pTool->LineLength * 0.5f;
    const glm::vec2 green = pTool->GreenVec;
    ui::Node gauge = ui::Panel("PourGauge").Size(pTool->LineLength + 40, 90).Pos(0, 470).Alpha(0.0f).BlocksRaycasts(false);
    gauge.Add(ui::Image("GaugeBar").Size(pTool->LineLength, 30).Color("#3A3F48").RaycastTarget(false));
    gauge.Add(ui::Image("GaugeGreen")
                  .Size(green.y - green.x, 30)
                  .Pos((green.x + green.y) * 0.5f - half, 0)
                  .Color("#4CC25A")
                  .RaycastTarget(false));
    ui::Node line = ui::Image("MoveLine").Size(8, 60).Color("#FFFFFF").RaycastTarget(false);
    // This root sits at the left end of the bar, so the marker's local x equals the level in gauge
    // units.
    gauge.Add(ui::Panel("LineRoot").Size(1, 1).Pos(-half, 0).Add(line));
    gauge.go()->transform()->SetParent(pRoot->transform(), false);
    pTool->MiniGameCanvas = gauge.Get<engine::CanvasGroup>();
    pTool->MoveLine = line.go()->transform();
}
