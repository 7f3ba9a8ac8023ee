/*
 * Sells one helping of stamina for gems or for a watched video. Both ways end in the same steps:
 * mark the popup as used, raise CurAddVITAc with true, and close. The popup adds no stamina
 * itself, so whoever opens it must subscribe to that event to credit the points. The bought_ flag
 * is shared by both ways, which keeps one popup from paying out twice.
 */
#include "game/market/GameCurVITAddPopup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/market/MarketUi.h"
#include "game/platform/JubAdsBtnRv.h"

namespace {
constexpr float kTipHeight = 300;
constexpr float kEffectDelay = 1.0f;

// The cast to unsigned char matters, because tolower is undefined for negative char values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

void GameCurVITAddPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (!JubAdsBtn) return;
    JubAdsBtn->RvKey = RvKey;
    JubAdsBtn->AnalysisKey = RvKey;
    JubAdsBtn->RvPlace = "内容_RV获得体力值";
    JubAdsBtn->RvType = "内容";
    // The callbacks hold a reference that they test first, since the video can report back after
    // the popup is gone.
    engine::Ref<GameCurVITAddPopup> self(this);
    JubAdsBtn->OnRewardAc = [self](bool reward) {
        if (self) self->OnRvResult(reward);
    };
    JubAdsBtn->OnRvClickAc = [self](bool) {
        if (self) self->OnClickRVBtn();
    };
}

void GameCurVITAddPopup::ClosePopup() { JubPopupBase::ClosePopup(); }

void GameCurVITAddPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "GemAddVITBtn") AddVITWithGem();
}

void GameCurVITAddPopup::AddVITWithGem() {
    // A second tap while the popup closes buys nothing.
    if (bought_) return;
    // A balance of exactly 100 is enough; 99 shows the tip and leaves the popup open.
    if (JubKeys::GetCurrency(JubKeys::GemKey) < static_cast<float>(GemExpend)) {
        JubTipMessage::Show(GameLocalization::Get("txt_tip_notenough_" + Lower(JubKeys::GemKey)), JubKeys::GemKey, kTipHeight);
        return;
    }
    // Set before the event goes out, so a subscriber that leads back here, or a video reward
    // arriving late, finds the purchase already made.
    bought_ = true;
    JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, -static_cast<float>(GemExpend), true, kEffectDelay);
    CurAddVITAc.Raise(true);
    ClosePopup();
}

void GameCurVITAddPopup::OnRvResult(bool reward) {
    // A video that gave no reward leaves the flag clear, so the player can try again or pay with
    // gems.
    if (!reward || bought_) return;
    bought_ = true;
    CurAddVITAc.Raise(true);
    ClosePopup();
}

void GameCurVITAddPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurVITAddPopup", 600, 560);
        auto* popup = parts.root.go()->AddComponent<GameCurVITAddPopup>();
        popup->popupKey = "GameCurVITAddPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node title = ui::Text("TitleTxt", GameLocalization::Get("txt_title_vit_add"), 40).Size(500, 60).Pos(0, 200);
        ui::Node gem = FrameUi::LabelledButton("GemAddVITBtn", "txt_btn_vit_gem").Size(240, 90).Pos(-130, 0);
        // The name passed on must match the one ClickChildBtn compares with, or the tap does
        // nothing.
        gem.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn("GemAddVITBtn"); });
        ui::Node rv = MarketUi::RvButton("RvAddVITBtn", GameLocalization::Get("txt_btn_vit_rv")).Size(240, 90).Pos(130, 0);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_market_close", BaseClosePop).Size(180, 70).Pos(0, -200);
        parts.content.Add(title).Add(gem).Add(rv).Add(close);
        popup->JubAdsBtn.Reset(rv.Get<JubAdsBtnRv>());
        return parts.root.go();
    });
}
