/*
 * Places a tap button and a shrinking spotlight over a model in the 3D scene. ProcessStart first
 * projects the model's position into the UI, then starts the shrink, which takes its centre from
 * the placed TipRoot. A tap on the button sets TimeCount, and Update closes the popup from that.
 * The radii, the thresholds and the shrink step come from GameFtueHandPopup, so changing them
 * there changes this overlay too.
 */
#include "game/progression/GameFtueTipPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/progression/GameFtueHandPopup.h"

void GameFtueTipPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // Blocks closing until the delayed call below, so a tap that lands as the popup opens waits
    // out the delay.
    handleBackEvent = false;
    engine::Ref<GameFtueTipPopup> self(this);
    engine::Tween::DelayedCall(this, GameFtueHandPopup::AcceptCloseDelay, [self] {
        if (self) self->handleBackEvent = true;
    });
    // Has to come before ShrinkSpotlight, or the light would centre on TipRoot's old place.
    PlaceOverTarget();
    TimeCount = 0;
    engine::StartRoutine(this, ShrinkSpotlight());
}

// Goes from the model's world position through the main camera to a screen point, and from there
// through the UI camera to a UI world point. ProcessStart does this once, so a model that moves
// later is not followed. If the target, TipRoot or a camera is missing, TipRoot stays where it
// was.
void GameFtueTipPopup::PlaceOverTarget() {
    GameManager* gm = GameManager::Instance.Get();
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    if (!TargetModel || !TipRoot || !gm || !gm->MainCam || !dm || !dm->UiCamera) return;
    const glm::vec3 screen =
        gm->MainCam->WorldToScreenPoint(TargetModel->transform()->position() + glm::vec3(0, TargetRaise, 0));
    glm::vec3 world = dm->UiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Puts the tip on the z = 0 plane, whatever depth the UI camera returned.
    world.z = 0.0f;
    TipRoot->SetPosition(world);
    // Added in local space after the placing, so tPosY is in the units of TipRoot's parent and
    // moves button and light together.
    TipRoot->SetLocalPosition(TipRoot->localPosition() + glm::vec3(0, tPosY, 0));
}

engine::Routine GameFtueTipPopup::ShrinkSpotlight() {
    engine::Image* image = spotLight ? spotLight->GetComponentInChildren<engine::Image>(true) : nullptr;
    if (!image) co_return;
    // Copied so that the changing radius stays on this image's own material.
    material = std::make_shared<engine::Material>(image->material ? *image->material : engine::Material("SpotLight"));
    image->material = material;
    const glm::vec3 local = TipRoot ? TipRoot->localPosition() : glm::vec3(0.0f);
    material->SetVector("_Center", {local.x, local.y, 0.0f, 0.0f});
    material->SetFloat("_TransitionRange", 1.0f);
    material->SetFloat("_Radius", GameFtueHandPopup::StartRadius);
    float r = GameFtueHandPopup::StartRadius;
    // Ends when FtueShrinkStep returns its floor value: 114 is no longer above 115, so the light
    // rests there.
    while (r > GameFtueHandPopup::RadiusFloor) {
        co_await engine::NextFrame();
        r = FtueShrinkStep(r, engine::Time::deltaTime(), ShrinkSpeed);
        material->SetFloat("_Radius", r);
    }
}

void GameFtueTipPopup::ClickChildBtn(const std::string& pName) {
    if (pName == GameFtueHandPopup::TipBtn)
        TimeCount = GameFtueHandPopup::CloseRequested;
    else
        JubPopupBase::ClickChildBtn(pName);
}

void GameFtueTipPopup::Update() {
    // A tap made too early is not lost, as TimeCount keeps its value until handleBackEvent turns
    // on.
    if (TimeCount > GameFtueHandPopup::CloseThreshold && handleBackEvent) {
        TimeCount = 0;
        ClosePopup();
    }
}

void GameFtueTipPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("GameFtueTipPopup").Stretch();
        auto* popup = root.go()->AddComponent<GameFtueTipPopup>();
        popup->popupKey = "GameFtueTipPopup";
        popup->useScale = false;
        ui::Node spot = ui::Panel("spotLight").Stretch().Add(ui::Image("Spot").Stretch().Color(engine::Color{0, 0, 0, 0.6f}));
        ui::Node btn = FrameUi::LabelledButton(GameFtueHandPopup::TipBtn, "txt_btn_tip_tap").Size(140, 110);
        engine::Ref<GameFtueTipPopup> ref(popup);
        // The click holds a Ref and checks it, so one that arrives after the popup is gone does
        // nothing.
        btn.Get<JubCommButtonView>()->WireClick(popup, [ref] {
            if (ref) ref->ClickChildBtn(GameFtueHandPopup::TipBtn);
        });
        ui::Node tipRoot = ui::Panel("TipRoot").Size(10, 10).Add(btn);
        root.Add(spot).Add(tipRoot);
        popup->spotLight.Reset(spot.go());
        popup->TipRoot.Reset(tipRoot.go()->transform());
        return root.go();
    });
}
