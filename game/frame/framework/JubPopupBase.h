#pragma once
// Base of every popup: shows itself with a fade and a scale, takes the back key while open, closes on its
// buttons, on "BaseClosePop" and on removeClosedEvent, animates out and destroys itself.
//
// Lifecycle: created (hidden) -> shown after animTime (handleBackEvent true) -> closing -> destroyed
// animTime later. Only a shown popup accepts closing.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "game/frame/framework/IBackEventLister.h"
#include "game/frame/framework/JubPopQue.h"

namespace engine {
class CanvasGroup;
}

class JubPopupBase : public engine::Component, public IBackEventLister {
public:
    static constexpr const char* BaseClosePop = "BaseClosePop";

    JubPopupBase();

    // Raised with the popup as its object is destroyed; the dialog manager listens.
    engine::Event<JubPopupBase*> popupCloseEvent;
    std::string popupKey;
    std::shared_ptr<JubPopQue> PopQue;
    engine::Ref<engine::CanvasGroup> bgCanvas;
    engine::Ref<engine::CanvasGroup> scaleParent;
    bool useAlpha = true;
    float alphaTime = 0.3f;
    engine::Ease alphaShowType = engine::Ease::OutQuad;
    engine::Ease alphaHideType = engine::Ease::OutQuad;
    bool useScale = true;
    float scaleTime = 0.3f;
    engine::Ease scaleShowType = engine::Ease::OutBack;
    engine::Ease scaleHideType = engine::Ease::InBack;

protected:
    float animTime = 0;

public:
    bool handleBackEvent = false;

    bool ProcessBackKeyEvent() override;
    virtual void ProcessAwake();
    virtual void ProcessStart();
    virtual void ProcessShowFinished();
    virtual void ClosePopup();
    virtual void ForceClosePopup();
    virtual void DestroyPopup();
    virtual void ShowPopAnim();
    virtual void HidePopAnim();
    virtual void CleanAssets() {}
    virtual void RemovePopupEvent();
    virtual void ClickChildBtn(const std::string& /*pName*/) {}
    virtual void OnBtnClickEvent(const std::string& pBtnName);

    float AnimTime() const { return animTime; }

    void Awake() final;
    void Start() final;
    void OnDestroy() final;

private:
    bool subscribed_ = false;
    bool registered_ = false;
};
