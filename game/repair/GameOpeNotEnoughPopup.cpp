/*
 * Puts the texts for the operation in TargetOpe on screen and ends by telling the opener, through
 * BuyResultAc, whether a new consumable was won. RegisterTemplate builds the object tree and fills
 * the widget references. ProcessStart writes the texts and wraps the video button's reward
 * handler, so TargetOpe has to be set before it runs. A rewarded video arrives through OnRvResult
 * and the other button through ClickChildBtn; both end in ClosePopup, which takes the wrapper off
 * again and reports BuyNew.
 */
#include "game/repair/GameOpeNotEnoughPopup.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

std::string GameOpeNotEnoughPopup::PriceDownLabel(float pPriceDown) {
    // A sheet value such as 0.03 is not exact in binary; two decimals are the most a cut has.
    const double percent = std::round(static_cast<double>(pPriceDown) * 10000.0) / 100.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", percent);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative input rounds to negative zero and prints as "-0.00"; without this the label
    // would carry two minus signs.
    if (text == "-0") text = "0";
    return "-" + text + "%";
}

void GameOpeNotEnoughPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    BuyNew = false;
    // Without an operation there is nothing to show, but the popup is not closed here:
    // ProcessShowFinished repeats the check and closes it.
    if (!TargetOpe) {
        engine::LogError("GameOpeNotEnoughPopup -> ProcessStart: 未设置操作，关闭");
        return;
    }
    const std::string type = OpeTypeName(TargetOpe->Type);
    if (ContentText) ContentText->SetText(GameLocalization::Get(engine::Format(ContentKey, type)));
    if (BuyOldBtnText) BuyOldBtnText->SetText(GameLocalization::Get(engine::Format(BuyOldKey, type)));
    if (BuyNewBtnText) BuyNewBtnText->SetText(GameLocalization::Get(engine::Format(BuyNewKey, type)));
    if (PriceDownText) PriceDownText->SetText(PriceDownLabel(GameData::Instance().GetPriceDownByOpeType(TargetOpe->Type)));
    if (RvBtn) {
        // The handler already on the button is kept twice: in the member for ClosePopup to put
        // back, and as a copy in the wrapper, which calls it before OnRvResult closes the popup.
        rvBefore_ = RvBtn->OnRewardAc;
        engine::Ref<GameOpeNotEnoughPopup> self(this);
        auto before = rvBefore_;
        RvBtn->OnRewardAc = [before, self](bool pSuccess) {
            if (before) before(pSuccess);
            if (self) self->OnRvResult(pSuccess);
        };
        hooked_ = true;
        const std::string key = engine::Format(RvKeyFormat, GameLocalization::Get(TargetOpe->GetNameKey()));
        RvBtn->RvKey = key;
        RvBtn->AnalysisKey = key;
        RvBtn->RvPlace = RvPlaceName;
        RvBtn->RvType = RvTypeName;
    }
}

void GameOpeNotEnoughPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (!TargetOpe) {
        ClosePopup();
        return;
    }
    handleBackEvent = false;
}

void GameOpeNotEnoughPopup::OnRvResult(bool pSuccess) {
    // A failed or abandoned video leaves the popup open, so the player can try again or take the
    // old consumable.
    if (!pSuccess) return;
    // Has to be set before ClosePopup, which passes it to the opener.
    BuyNew = true;
    ClosePopup();
}

// The back key is off once shown, so every close turns input back on to go through; a second close
// (the bus's "BaseClosePop" after a button) changes nothing and reports nothing.
void GameOpeNotEnoughPopup::ClosePopup() {
    if (closing_) return;
    closing_ = true;
    handleBackEvent = true;
    JubPopupBase::ClosePopup();
    // Restored only if ProcessStart did the wrapping; otherwise the empty rvBefore_ would wipe out
    // the button's own handler.
    if (RvBtn && hooked_) RvBtn->OnRewardAc = rvBefore_;
    hooked_ = false;
    if (BuyResultAc) BuyResultAc(BuyNew);
}

void GameOpeNotEnoughPopup::ClickChildBtn(const std::string& pName) {
    // BuyNew is still false on this path, so the opener hears false.
    if (pName == "BuyOldBtn") ClosePopup();
}

void GameOpeNotEnoughPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameOpeNotEnoughPopup", 640, 560);
        auto* popup = parts.root.go()->AddComponent<GameOpeNotEnoughPopup>();
        popup->popupKey = "GameOpeNotEnoughPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node& c = parts.content;
        ui::Node content = ui::Text("ContentText", "", 28).Size(560, 160).Pos(0, 150).Wrap();
        ui::Node old = ui::Image("BuyOldBtn").Size(270, 110).Pos(-150, -80).Color("#8C8C8C");
        ui::Node oldText = ui::Text("BuyOldBtnText", "", 24).Size(250, 50).Pos(0, 18);
        ui::Node priceDown = ui::Text("PriceDownText", "", 26).Size(250, 40).Pos(0, -28).Color("#FF5133");
        old.Add(oldText).Add(priceDown);
        old.With<JubCommButtonView>([popup](JubCommButtonView& b) {
            b.buttonName = "BuyOldBtn";
            b.WireClick(popup, [popup] { popup->ClickChildBtn("BuyOldBtn"); });
        });
        ui::Node rv = ui::Image("RvBtn").Size(270, 110).Pos(150, -80).Color("#E0A030");
        ui::Node newText = ui::Text("BuyNewBtnText", "", 24).Size(250, 90);
        rv.Add(newText);
        // Only the name is set here; the keys and the placement depend on the operation and follow
        // in ProcessStart.
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
        c.Add(content).Add(old).Add(rv);
        popup->ContentText.Reset(content.Get<engine::Text>());
        popup->BuyOldBtnText.Reset(oldText.Get<engine::Text>());
        popup->PriceDownText.Reset(priceDown.Get<engine::Text>());
        popup->BuyNewBtnText.Reset(newText.Get<engine::Text>());
        popup->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        return parts.root.go();
    });
}
