/*
 * Runs a popup from its opening animation to its destruction, with handleBackEvent as the gate.
 * Awake fixes the animation length, Start registers the popup and plays the opening, and the gate
 * opens only when that length has passed. The close routes here end in ClosePopup, which shuts the
 * gate again, animates out and calls DestroyPopup after the same length.
 */
#include "game/frame/framework/JubPopupBase.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/framework/JubBackEventService.h"
#include "game/frame/framework/JubEvents.h"

namespace {
// The dimmed backdrop, (0, 0, 0, 230) in 8-bit RGBA.
const engine::Color kBackdropColor{0.0f, 0.0f, 0.0f, 230.0f / 255.0f};
}  // namespace

JubPopupBase::JubPopupBase() {
    popupCloseEvent.Set([](JubPopupBase*) {});
}

void JubPopupBase::Awake() {
    // The longest enabled animation wins: 0.3 s of fade with 0.5 s of scale gives 0.5, so neither
    // is cut off by the destruction.
    if (useAlpha) animTime = std::max(animTime, alphaTime);
    if (useScale) animTime = std::max(animTime, scaleTime);
    if (bgCanvas) {
        if (auto* image = bgCanvas->GetComponent<engine::Image>()) image->SetColor(kBackdropColor);
    }
    ProcessAwake();
}

void JubPopupBase::ProcessAwake() {
    JubEvents::uiButtonClickEvent.Add(this, &JubPopupBase::OnBtnClickEvent);
    // Lets OnDestroy skip the removal when a subclass overrides ProcessAwake without calling this
    // one.
    subscribed_ = true;
}

void JubPopupBase::Start() {
    JubEvents::popupShowedEvent.Raise(popupKey);
    // Zero offsets make the rectangle fill its anchors exactly.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        rect->SetOffsetMin({0.0f, 0.0f});
        rect->SetOffsetMax({0.0f, 0.0f});
    }
    JubBackEventService::Register(this);
    registered_ = true;
    JubEvents::removeClosedEvent.Add(this, &JubPopupBase::RemovePopupEvent);
    ProcessStart();
}

void JubPopupBase::ProcessStart() {
    ShowPopAnim();
    engine::Tween::DelayedCall(this, animTime, [this] { ProcessShowFinished(); });
}

void JubPopupBase::ShowPopAnim() {
    // The backdrop switches at once; only scaleParent is animated, and without it the popup still
    // waits animTime.
    if (bgCanvas) bgCanvas->SetAlpha(1.0f);
    if (!scaleParent) return;
    if (useAlpha) {
        scaleParent->SetAlpha(0.0f);
        engine::Tween::Alpha(scaleParent.Get(), 1.0f, alphaTime).SetEase(alphaShowType);
    }
    if (useScale) {
        scaleParent->transform()->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(scaleParent->transform(), 1.0f, scaleTime).SetEase(scaleShowType);
    }
}

void JubPopupBase::ProcessShowFinished() {
    handleBackEvent = true;
    if (scaleParent) scaleParent->blocksRaycasts = true;
}

void JubPopupBase::ClosePopup() {
    if (!handleBackEvent) return;
    // Cleared before the animation, so a second click or back key cannot schedule DestroyPopup
    // twice.
    handleBackEvent = false;
    HidePopAnim();
    engine::Tween::DelayedCall(this, animTime, [this] { DestroyPopup(); });
}

void JubPopupBase::HidePopAnim() {
    if (bgCanvas) bgCanvas->SetAlpha(0.0f);
    if (!scaleParent) return;
    if (useAlpha) engine::Tween::Alpha(scaleParent.Get(), 0.0f, alphaTime).SetEase(alphaHideType);
    if (useScale) engine::Tween::Scale(scaleParent->transform(), 0.0f, scaleTime).SetEase(scaleHideType);
}

void JubPopupBase::DestroyPopup() {
    CleanAssets();
    engine::Destroy(gameObject());
    JubEvents::popupClosedEvent.Raise(popupKey);
}

void JubPopupBase::OnDestroy() {
    popupCloseEvent.Raise(this);
    if (registered_) JubBackEventService::Unregister(this);
    registered_ = false;
    if (subscribed_) JubEvents::uiButtonClickEvent.Remove(this, &JubPopupBase::OnBtnClickEvent);
    subscribed_ = false;
    JubEvents::removeClosedEvent.Remove(this, &JubPopupBase::RemovePopupEvent);
}

// Returns true even when closing is refused during an animation.
bool JubPopupBase::ProcessBackKeyEvent() {
    if (handleBackEvent) ClosePopup();
    return true;
}

void JubPopupBase::ForceClosePopup() {
    if (handleBackEvent) ClosePopup();
}

void JubPopupBase::RemovePopupEvent() {
    ClosePopup();
}

// Other button names are ignored here; a subclass can override this to handle them.
void JubPopupBase::OnBtnClickEvent(const std::string& pBtnName) {
    if (pBtnName == BaseClosePop) ClosePopup();
}
