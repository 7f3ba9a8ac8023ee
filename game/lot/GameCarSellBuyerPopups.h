#pragma once
// The three rewarded-video popups of the buyer-orders screen: more buyers sooner, refuse the buyer,
// suggest a car. Each closes after a watched video; the last two report it on their event.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

class JubAdsBtnRv;

class GameCarSellBuyerVideoPopup : public JubPopupBase {
public:
    static constexpr const char* RvBtn = "JubAdsBtn";

    engine::Ref<JubAdsBtnRv> JubAdsBtn;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    virtual void OnRvResult(bool watched);
    void OnClickRVBtn() {}

protected:
    virtual const char* RvKey() const = 0;
    virtual const char* RvPlace() const = 0;
    // Answered once: the popup closes, and a late second reward does nothing.
    bool answered_ = false;
};

class GameCarSellMoreBuyerPopup : public GameCarSellBuyerVideoPopup {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarSellMoreBuyerPopup";
    void OnRvResult(bool watched) override;

protected:
    const char* RvKey() const override { return "More_Buyer_rv"; }
    const char* RvPlace() const override { return "内容_RV获得大波顾客"; }
};

class GameCarSellRefuseBuyerPopup : public GameCarSellBuyerVideoPopup {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarSellRefuseBuyerPopup";
    engine::Event<bool> RefuseBuyerAc;
    void OnRvResult(bool watched) override;

protected:
    const char* RvKey() const override { return "Refuse_Buyer_rv"; }
    const char* RvPlace() const override { return "内容_RV拒绝当前顾客"; }
};

class GameCarSellSuggestCarPopup : public GameCarSellBuyerVideoPopup {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarSellSuggestCarPopup";
    engine::Event<bool> SuggestCarAc;
    void OnRvResult(bool watched) override;

protected:
    const char* RvKey() const override { return "SuggestCar_Buyer_rv"; }
    const char* RvPlace() const override { return "内容_RV推销车"; }
};

namespace GameCarSellBuyerPopups {
void RegisterTemplates();
}
