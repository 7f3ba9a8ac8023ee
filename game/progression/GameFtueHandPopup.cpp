/*
 * Points a hand at one target, darkens the rest and closes after enough taps. ProcessStart moves
 * TipRoot onto the target and then starts the routine that narrows the spotlight around it. A tap
 * does not close the popup directly: it raises TimeCount above the threshold, and Update closes
 * once handleBackEvent allows it. SetConfig has to come before ProcessStart, which reads the
 * target once.
 */
#include "game/progression/GameFtueHandPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubSoundManager.h"

// Takes off a share of the radius, so the light closes fast at first and then slows. At speed 8
// and dt 0.02 a step takes 16%: 1000 becomes 840, then 705.6. From 120 the step gives 100.8, which
// is replaced by 114; a very long frame also ends there, not below zero.
float FtueShrinkStep(float r, float dt, float speed) {
    r -= dt * r * speed;
    return r <= GameFtueHandPopup::RadiusFloor ? GameFtueHandPopup::RadiusFloorValue : r;
}

void GameFtueHandPopup::SetConfig(engine::GameObject* pTarget, glm::vec3 pHandOffset, float tRadius) {
    TargetUi.Reset(pTarget);
    if (HandRoot) HandRoot->SetLocalPosition(pHandOffset);
    lightRadius = tRadius;
}

// Gives 0 until ShrinkSpotlight has made the material.
float GameFtueHandPopup::Radius() const {
    return material ? material->GetFloat("_Radius") : 0.0f;
}

void GameFtueHandPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // Holds back closing for the first 0.2 s; an earlier tap is kept in TimeCount and acted on
    // afterwards.
    handleBackEvent = false;
    engine::Ref<GameFtueHandPopup> self(this);
    engine::Tween::DelayedCall(this, AcceptCloseDelay, [self] {
        if (self) self->handleBackEvent = true;
    });
    if (TargetUi && TipRoot) TipRoot->SetPosition(TargetUi->transform()->position());
    engine::StartRoutine(this, ShrinkSpotlight());
}

engine::Routine GameFtueHandPopup::ShrinkSpotlight() {
    if (!SpotLight) co_return;
    // A copy of its own, so the radius written each frame does not alter a material other images
    // may share.
    material = std::make_shared<engine::Material>(SpotLight->material ? *SpotLight->material : engine::Material("SpotLight"));
    SpotLight->material = material;
    const glm::vec3 local = TipRoot ? TipRoot->localPosition() : glm::vec3(0.0f);
    material->SetVector("_Center", {local.x, local.y + tPosY, 0.0f, 0.0f});
    material->SetFloat("_TransitionRange", lightTransition);
    material->SetFloat("_Radius", StartRadius);
    float r = StartRadius;
    // Stops at the first radius not above lightRadius, which may lie a little under it. The floor
    // check below also ends the loop when lightRadius is set under 114, a value r would never
    // reach.
    while (r > lightRadius) {
        co_await engine::NextFrame();
        r = FtueShrinkStep(r, engine::Time::deltaTime(), lightSpeed);
        material->SetFloat("_Radius", r);
        if (r <= RadiusFloor) co_return;
    }
}

void GameFtueHandPopup::ClickChildBtn(const std::string& pName) {
    if (pName != TipBtn) {
        JubPopupBase::ClickChildBtn(pName);
        return;
    }
    // With MaxTipCount 2 the first tap only plays the sound; the second asks for the close and
    // opens the light wide again.
    if (--MaxTipCount <= 0) {
        TimeCount = CloseRequested;
        if (material) material->SetFloat("_Radius", StartRadius);
    }
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound("_Sounds/click_001", SoundLayer::Main);
}

void GameFtueHandPopup::Update() {
    if (TimeCount > CloseThreshold && handleBackEvent) {
        // Cleared so that one request leads to one ClosePopup call.
        TimeCount = 0;
        ClosePopup();
    }
}

void GameFtueHandPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("GameFtueHandPopup").Stretch();
        auto* popup = root.go()->AddComponent<GameFtueHandPopup>();
        popup->popupKey = "GameFtueHandPopup";
        popup->useScale = false;
        ui::Node spot = ui::Image("SpotLight").Stretch().Color(engine::Color{0, 0, 0, 0.6f});
        // The hand glyph ignores raycasts, so taps on it can reach the button it is drawn over.
        ui::Node hand = ui::Panel("HandRoot").Size(80, 80).Add(ui::Text("Hand", "☝", 40).RaycastTarget(false));
        ui::Node btn = FrameUi::LabelledButton(TipBtn, "txt_btn_tip_tap").Size(140, 110);
        engine::Ref<GameFtueHandPopup> ref(popup);
        btn.Get<JubCommButtonView>()->WireClick(popup, [ref] {
            if (ref) ref->ClickChildBtn(TipBtn);
        });
        ui::Node tipRoot = ui::Panel("TipRoot").Size(10, 10).Add(btn).Add(hand);
        root.Add(spot).Add(tipRoot);
        popup->SpotLight.Reset(spot.Get<engine::Image>());
        popup->TipRoot.Reset(tipRoot.go()->transform());
        popup->HandRoot.Reset(hand.go()->transform());
        return root.go();
    });
}
