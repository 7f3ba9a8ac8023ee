/*
 * Offers a top-up of a currency in return for a watched video. Create opens the popup for a fixed
 * amount, while ShowLevelGold works the amount out from a shortfall and the current level's row,
 * then picks which of two texts to show. ProcessStart fills in the amount and hooks up the video
 * button, whose result comes back through OnRvResultEvent, which pays and closes. RegisterTemplate
 * builds the prefab that Create asks for, so it has to run first.
 */
#include "game/progression/GameCurrencyNotEnoughPopup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/state/EconomyRows.h"
#include "game/state/GameData.h"

namespace {
// Leaves one entry of DialogUis active and hides the others; empty slots are skipped.
void ShowVariant(GameCurrencyNotEnoughPopup& popup, size_t shown) {
    for (size_t i = 0; i < popup.DialogUis.size(); ++i)
        if (popup.DialogUis[i]) popup.DialogUis[i]->SetActive(i == shown);
}
}  // namespace

GameCurrencyNotEnoughPopup* GameCurrencyNotEnoughPopup::Create(const std::string& pKey, int pValue) {
    auto* popup = JubDialogManager::CreatePopup<GameCurrencyNotEnoughPopup>(PrefabPath);
    if (!popup) return nullptr;
    // ProcessStart and the payout read these fields, so they must be set before either runs.
    popup->CurrencyKey = pKey;
    popup->CurrencyValue = pValue;
    ShowVariant(*popup, 0);
    return popup;
}

GameCurrencyNotEnoughPopup* GameCurrencyNotEnoughPopup::ShowLevelGold(float pFromValue, float pToValue,
                                                                      const std::string& pCurrency) {
    auto level = GameData::LevelGld();
    if (!level) {
        engine::LogError("GameCurrencyNotEnoughPopup -> 没有人气等级配置，不提供补差价");
        return nullptr;
    }
    // The shortfall is rounded up so that the top-up covers it in full. With GiveCash 500, going
    // from 1200 to 1450.5 lacks 250.5, which becomes 251 and is offered whole with the second
    // text. A shortfall of 2000 is cut to 500 and keeps the plain text, as does one of exactly
    // 500.
    const int missing = static_cast<int>(std::ceil(pToValue - pFromValue));
    const int offer = std::min(level->GiveCash, missing);
    auto* popup = Create(pCurrency, offer);
    if (popup && missing < level->GiveCash) {
        ShowVariant(*popup, 1);
        if (popup->DesText)
            popup->DesText->SetText(GameLocalization::Format(DiffText, JubKeys::GetStringStr(offer)));
    }
    return popup;
}

// Reads the state from the objects themselves rather than a stored index, and gives -1 when no
// variant is active.
int GameCurrencyNotEnoughPopup::ShownVariant() const {
    for (size_t i = 0; i < DialogUis.size(); ++i)
        if (DialogUis[i] && DialogUis[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

void GameCurrencyNotEnoughPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    if (NumText) NumText->SetText("+" + JubKeys::GetStringStr(CurrencyValue));
    InitADCount();
    // The template puts this button in the same place as the video button, so showing both would
    // make them overlap.
    if (NormalBtn) NormalBtn->SetActive(false);
    if (RvBtn) {
        RvBtn->RvKey = RvKey;
        RvBtn->AnalysisKey = RvKey;
        RvBtn->RvPlace = RvPlace;
        RvBtn->RvType = "内容";
        // The callbacks hold a Ref and test it, because the popup may be gone by the time the
        // video reports back.
        engine::Ref<GameCurrencyNotEnoughPopup> self(this);
        RvBtn->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResultEvent(ok);
        };
        RvBtn->OnRvClickAc = [self](bool) {
            if (self) self->OnClickEvent();
        };
    }
    JubAnalysisManager::SendEvent("Get_Money_popup_show");
}

void GameCurrencyNotEnoughPopup::InitADCount() {
    if (RvBtn)
        if (auto* image = RvBtn->GetComponent<engine::Image>()) image->material = nullptr;
    // Hides the parent rather than the text, so that the small panel behind the counter goes with
    // it.
    if (ADCountText && ADCountText->transform()->parent()) ADCountText->transform()->parent()->gameObject()->SetActive(false);
}

void GameCurrencyNotEnoughPopup::OnClickEvent() {
    JubAnalysisManager::SendEventByDic("Get_Money_tap_RV",
                                       {{"Level_id", std::to_string(GameCurPopularityLevel::CarPopularityLevel())}});
}

void GameCurrencyNotEnoughPopup::OnRvResultEvent(bool pWatched) {
    // Without a full view nothing is paid and the popup stays open, so the player can try again or
    // close it.
    if (!pWatched) return;
    // With a bar for this currency, the payout goes through it, and the icon flies from the amount
    // text if both ends exist. Without one, the amount is added directly, so the reward doesn't
    // depend on which bars are present.
    if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(CurrencyKey)) {
        if (NumText && bar->IconTrans)
            ComFlyIconTool::FlyIcon(JubKeys::GetCurrencyIcon(CurrencyKey, ""), NumText->transform()->position(),
                                    bar->IconTrans->position(), false);
        bar->AddValue(static_cast<float>(CurrencyValue), true, GameData::Instance().ComFlyTime);
    } else {
        JubCurrencyBarControl::AddCurrency(CurrencyKey, static_cast<float>(CurrencyValue), true);
    }
    // Comes last because the flight above still needs the position of NumText.
    ClosePopup();
}

void GameCurrencyNotEnoughPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCurrencyNotEnoughPopup", 640, 620);
        auto* popup = parts.root.go()->AddComponent<GameCurrencyNotEnoughPopup>();
        popup->popupKey = "GameCurrencyNotEnoughPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node plain = ui::Text("PlainText", GameLocalization::Get("txt_topup_plain"), 32).Size(560, 140).Pos(0, 130).Wrap();
        ui::Node diffText = ui::Text("DesText", "", 30).Size(560, 160).Pos(0, 0).Wrap();
        ui::Node diff = ui::Panel("Variant1").Size(600, 180).Pos(0, 120).Add(diffText);
        ui::Node num = ui::Text("NumText", "", 44).Size(300, 70).Pos(0, -20);
        ui::Node count = ui::Text("ADCountText", "", 24);
        ui::Node countBg = ui::Panel("ADCount").Size(100, 40).Pos(0, -80).Add(count);
        ui::Node normal = FrameUi::LabelledButton("NormalBtn", "txt_btn_topup_take").Pos(0, -160);
        ui::Node rv = FrameUi::LabelledButton("RvBtn", "txt_btn_topup_video").Pos(0, -160).Color("#2EA043");
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
        ui::Node close = FrameUi::LabelledButton("CloseBtn", "txt_btn_topup_close").Size(200, 70).Pos(0, -250);
        // The raw pointer is enough here, as the button belongs to the same object tree as the
        // popup.
        close.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClosePopup(); });
        parts.content.Add(plain).Add(diff).Add(num).Add(countBg).Add(normal).Add(rv).Add(close);
        // The order sets the variant numbers used by ShowVariant and ShownVariant: 0 is the plain
        // text, 1 the one with the exact difference.
        popup->DialogUis = {engine::Ref<engine::GameObject>(plain.go()), engine::Ref<engine::GameObject>(diff.go())};
        popup->NumText.Reset(num.Get<engine::Text>());
        popup->ADCountText.Reset(count.Get<engine::Text>());
        popup->DesText.Reset(diffText.Get<engine::Text>());
        popup->NormalBtn.Reset(normal.go());
        popup->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        return parts.root.go();
    });
}
