/*
 * Prices the early return of a rented car and passes the answer to whoever opened the popup.
 * Paying gems or a successful video sets SelectResult to 1, and ClosePopup then hands it to
 * SelectResultAc; leaving without either reports 0. The opener has to set SelfCar before
 * ProcessStart runs, because the cost is worked out once there and then used for the label, the
 * balance check and the charge.
 */
#include "game/showroom/GameCarRentRecallPopup.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/showroom/RentUi.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/GameData.h"

void GameCarRentRecallPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    SelectResult = 0;
    const auto config = SelfCar ? GameData::Instance().AllCarConfigurationDic.get(SelfCar->Type) : nullptr;
    // Half the gem value, rounded down: a Gem of 15 gives 7.5 and so 7. Without a car, or without
    // a configuration for its type, the cost is 0.
    RecallCost = config ? static_cast<int>(std::floor(config->Gem * 0.5f)) : 0;
    if (TextRecall) TextRecall->SetText(engine::Format("{0}", RecallCost));
    if (RvBtn) {
        RvBtn->RvKey = RvKey;
        RvBtn->AnalysisKey = RvKey;
        RvBtn->RvPlace = RvPlace;
        RvBtn->RvType = RvType;
        // The video's answer can arrive after the popup is gone, so the handler keeps a Ref and
        // tests it before the call.
        engine::Ref<GameCarRentRecallPopup> self(this);
        RvBtn->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResultEvent(ok);
        };
    }
}

void GameCarRentRecallPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnClose") {
        ClosePopup();
        return;
    }
    if (pName != "BtnOk") {
        JubPopupBase::ClickChildBtn(pName);
        return;
    }
    // A balance equal to the cost is enough: at a cost of 7, 7 gems pass, while 6 show the tip and
    // leave the popup open with nothing spent.
    if (JubKeys::GetCurrency(JubKeys::GemKey) < static_cast<float>(RecallCost)) {
        JubTipMessage::Show(GameLocalization::Get(JubKeys::GetNotEnoughKey(JubKeys::GemKey)), JubKeys::GemKey,
                            ShowroomCommon::TipHeight);
        return;
    }
    JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, -static_cast<float>(RecallCost), true, 0);
    // Has to be set before ClosePopup, which reports the value.
    SelectResult = 1;
    ClosePopup();
}

void GameCarRentRecallPopup::OnRvResultEvent(bool pSuccess) {
    if (!pSuccess) return;
    SelectResult = 1;
    ClosePopup();
}

// Reached from both ClosePopup and DestroyPopup. The flag lets the first call through, so the
// opener gets one answer, even when the popup is destroyed without having been closed.
void GameCarRentRecallPopup::Report() {
    if (m_Reported) return;
    m_Reported = true;
    if (SelectResultAc) SelectResultAc(SelectResult);
}

void GameCarRentRecallPopup::ClosePopup() {
    // While handleBackEvent is off, a close request does nothing and no result is reported.
    if (!handleBackEvent) return;
    Report();
    JubPopupBase::ClosePopup();
}

void GameCarRentRecallPopup::DestroyPopup() {
    Report();
    JubPopupBase::DestroyPopup();
}

void GameCarRentRecallPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = RentUi::Frame<GameCarRentRecallPopup>("GameCarRentRecallPopup", 600, 460);
        ui::Node tip =
            RentUi::Label("TipText", GameLocalization::Get(RentUi::RecallTipKey), 28, 520, 120).Pos(0, 120);
        tip.Wrap();
        ui::Node cost = ui::Text("TextRecall", "", 40).Size(200, 56).Pos(0, 20);
        ui::Node ok = RentUi::PopupButton(popup, "BtnOk", RentUi::RecallKey).Size(220, 90).Pos(-130, -130);
        JubAdsBtnRv* rv = nullptr;
        ui::Node rvBtn = RentUi::VideoButton("RvBtn", RentUi::VideoKey, &rv).Size(220, 90).Pos(130, -130);
        ui::Node close = RentUi::PopupButton(popup, "BtnClose", RentUi::CloseKey).Size(120, 60).Pos(230, 190);
        parts.content.Add(tip).Add(cost).Add(ok).Add(rvBtn).Add(close);
        popup->TextRecall.Reset(cost.Get<engine::Text>());
        popup->RvBtn.Reset(rv);
        return parts.root.go();
    });
}
