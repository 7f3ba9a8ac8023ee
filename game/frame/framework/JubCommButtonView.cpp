/*
 * Turns pointer events into press feedback and accepted clicks. ProcessAwake records the resting
 * scale and picture, which OnPointerUp puts back, and subscribes to the bus so that a click can
 * also arrive by name. Both kinds of click meet in OnButtonClick and share its touch gate and
 * cool-down. Derived buttons add their behaviour through the press and click hooks.
 */
#include "game/frame/framework/JubCommButtonView.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/state/GameData.h"

namespace {
constexpr float kPressScaleTime = 0.1f;
}

void JubCommButtonView::WireClick(engine::Object* target, std::function<void()> call) {
    handleEvent = true;
    targetEvent.Add(
        static_cast<const void*>(this), [call = std::move(call)] { call(); }, target);
}

GameData& JubCommButtonView::gameData() const {
    return GameData::Instance();
}

JubSoundManager* JubCommButtonView::soundManager() const {
    return JubSoundManager::Instance();
}

// Awake is final and only calls this, so an override must call it too; otherwise the recorded
// scale stays at 1, the picture is not recorded and clicks by name do not arrive.
void JubCommButtonView::ProcessAwake() {
    // An audioName set beforehand survives only with IsOverrideAudio; otherwise the default click
    // replaces it.
    if (!IsOverrideAudio) audioName = DefaultClickAudio;
    recordScale = transform()->localScale();
    if (auto* image = GetComponent<engine::Image>()) recorImage = image->sprite();
    if (auto* raw = GetComponent<engine::RawImage>()) recordTex = raw->texture();
    JubEvents::handleUiButtonEvent.Add(this, &JubCommButtonView::HandleButtonClickEvent);
}

void JubCommButtonView::ProcessDestroy() {
    JubEvents::handleUiButtonEvent.Remove(this, &JubCommButtonView::HandleButtonClickEvent);
}

// Goes to an absolute scale, so pressing repeatedly does not make the button grow further.
void JubCommButtonView::ScaleTo(const glm::vec3& scale) {
    engine::Ref<engine::Transform> target(transform());
    auto tween = std::make_shared<engine::PropertyTween<glm::vec3>>();
    tween->get = [target] { return target ? target->localScale() : glm::vec3(1.0f); };
    tween->set = [target](const glm::vec3& s) {
        if (target) target->SetLocalScale(s);
    };
    tween->to = scale;
    tween->duration = kPressScaleTime;
    tween->TieTo(transform());
    engine::TweenSystem::Get().Add(tween);
}

void JubCommButtonView::OnPointerDown(engine::PointerEventData& data) {
    if (!JubEvents::enableUiTouch) return;
    if (handleScale) ScaleTo(toScale);
    if (handleImage && toImage) {
        if (auto* image = GetComponent<engine::Image>()) image->SetSprite(toImage);
        if (auto* raw = GetComponent<engine::RawImage>()) raw->SetTexture(toImage->texture);
    }
    if (handleNameSignal) JubEvents::uiButtonPressEvent.Raise(buttonName, true);
    OnBtnPressEvent(true, data);
}

void JubCommButtonView::OnPointerUp(engine::PointerEventData& data) {
    if (!JubEvents::enableUiTouch) return;
    if (handleScale) ScaleTo(recordScale);
    if (handleImage) {
        if (auto* image = GetComponent<engine::Image>()) image->SetSprite(recorImage);
        if (auto* raw = GetComponent<engine::RawImage>()) raw->SetTexture(recordTex);
    }
    if (handleNameSignal) JubEvents::uiButtonPressEvent.Raise(buttonName, false);
    OnBtnPressEvent(false, data);
}

void JubCommButtonView::OnPointerClick(engine::PointerEventData& /*data*/) {
    // The sound comes first and also on a click the gate or the cool-down refuses: the player hears the tap.
    if (handleAudio) {
        if (auto* sound = soundManager())
            sound->PlaySound(audioName, SoundLayer::Main, false, nullptr, 1.0f, 0.0f);
    }
    OnButtonClick();
}

void JubCommButtonView::OnButtonClick() {
    if (!handleButtonClick || !JubEvents::enableUiTouch) return;
    const double now = engine::Time::timeAsDouble();
    // With the default 0.1 s, a click accepted at 10.0 blocks one at 10.05 and lets one at 10.2
    // through. A refused click does not prolong the wait.
    if (ClickTimer > now) return;
    // Set before the reports go out: with a positive cool-down, a handler that clicks this same
    // button by name is refused instead of recursing.
    ClickTimer = now + ClickCoolDown;
    if (handleEvent) targetEvent.Raise();
    if (handleNameSignal) JubEvents::uiButtonClickEvent.Raise(buttonName);
    if (OnClickAc) OnClickAc();
    OnBtnClickEvent();
}

void JubCommButtonView::HandleButtonClickEvent(const std::string& pName) {
    // Unnamed buttons have an empty buttonName, so without the first test an empty name would
    // click all of them at once. A click by name plays no sound, since the sound belongs to
    // OnPointerClick.
    if (!pName.empty() && pName == buttonName) OnButtonClick();
}
