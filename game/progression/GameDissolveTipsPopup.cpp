/*
 * Lets the player choose how many pieces of one part to give up and hands that number to the
 * opener's callback. The slider's value goes through SetDissolveCount, which turns it into a whole
 * count and refreshes the count and gem labels. The two answer buttons meet in Report, which calls
 * DissolveAc and closes. The popup itself changes neither stock nor gems, so that is left to the
 * callback. SelfData and DissolveAc belong in place before the popup starts and is answered.
 */
#include "game/progression/GameDissolveTipsPopup.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/LotUi.h"
#include "game/progression/GameLotteryUiItem.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

engine::Ref<GameDissolveTipsPopup> GameDissolveTipsPopup::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameDissolveTipsPopup::Instance.Reset(); });
    return true;
}();
}  // namespace

// The cast drops the fraction, so the full stock is reached only at the very right end. For
// maxCount 5, v = 0 gives 1, 0.5 gives 3, 0.99 gives int(3.96) + 1 = 4, and 1 gives 5.
int GameDissolveTipsPopup::CountFor(int maxCount, float v) {
    return static_cast<int>(static_cast<float>(maxCount - 1) * v) + 1;
}

void GameDissolveTipsPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    // Without a part there is nothing to fill in, and the slider stays unwired.
    if (!SelfData) return;
    GameLotteryUiItem::ShowGradePicture(TextStar.Get(), SelfData->Star);
    GameLotteryUiItem::ShowPartIcon(ImageIcon.Get(), *SelfData);
    if (TextName) TextName->SetText(GameLocalization::Get(engine::Format("id_{0}", SelfData->Id)));
    // Read before the slider is set up, because SetDissolveCount scales by this maximum. It is a
    // snapshot: later stock changes do not move the range.
    DissolveMaxCount = GameData::GetPartAmount(SelfData->Id);
    if (TextAmount) TextAmount->SetText(engine::Format("x{0}", DissolveMaxCount));
    if (!CountSlider) return;
    CountSlider->onValueChanged.Add(this, &GameDissolveTipsPopup::SetDissolveCount);
    // With a single piece the knob sits at the right end, as 1 is then the whole stock; CountFor
    // gives 1 at either end.
    CountSlider->SetValueWithoutNotify(DissolveMaxCount == 1 ? 1.0f : 0.0f);
    // The silent set above does not reach the handler, so the first count and labels are made by
    // hand.
    SetDissolveCount(CountSlider->value());
}

// With SplitNum 10 and a stock of 5, a slider at 0.5 shows "3/5" and 30 gems.
void GameDissolveTipsPopup::SetDissolveCount(float count) {
    DissolveCount = CountFor(DissolveMaxCount, count);
    if (DissolveCountTxt) DissolveCountTxt->SetText(engine::Format("{0}/{1}", DissolveCount, DissolveMaxCount));
    if (GetNumTxt && SelfData) GetNumTxt->SetText(std::to_string(SelfData->SplitNum * DissolveCount));
}

// Answers once at most: m_Reported is set before the callback runs, so a second tap or a call back
// into the popup cannot report again. While handleBackEvent is off the tap is dropped and can be
// repeated.
void GameDissolveTipsPopup::Report(int count) {
    if (m_Reported || !handleBackEvent) return;
    m_Reported = true;
    if (DissolveAc) DissolveAc(count);
    ClosePopup();
}

void GameDissolveTipsPopup::ClickChildBtn(const std::string& pName) {
    if (pName == DissolveBtn) {
        Report(DissolveCount);
    } else if (pName == RefuseDissolveBtn) {
        // Zero tells the opener of a refusal, which a plain close would not.
        Report(0);
    } else {
        OnBtnClickEvent(pName);
    }
}

void GameDissolveTipsPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    if (engine::Resources::IsRegistered(PrefabPath)) return;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = LotUi::Frame<GameDissolveTipsPopup>("GameDissolveTipsPopup", 640, 700);
        ui::Node title = LotUi::Label("TitleTxt", GameLocalization::Get("txt_dissolve_title"), 36, 0, 290);
        ui::Node star = GameLotteryUiItem::GradeNode(-130, 210);
        ui::Node icon = ui::Image("ImageIcon").Size(100, 100).Pos(-200, 150).RaycastTarget(false);
        ui::Node name = LotUi::Label("TextName", "", 28, 60, 180, 360);
        ui::Node amount = LotUi::Label("TextAmount", "", 26, 60, 130, 360);
        // CountFor relies on this 0 to 1 range.
        ui::Node slider = ui::Slider("CountSlider", 0.0f, 1.0f, 0.0f).Size(440, 40).Pos(0, 30);
        ui::Node count = LotUi::Label("DissolveCountTxt", "", 28, 0, -30, 300);
        ui::Node gemIcon = ui::Image("GemIcon").Size(40, 40).Pos(-60, -95).RaycastTarget(false)
                               .Sprite(JubKeys::GetCurrencyIcon(JubKeys::GemKey, "s"));
        ui::Node gems = LotUi::Label("GetNumTxt", "", 32, 30, -95, 160);
        ui::Node refuse = LotUi::ChildButton(popup, RefuseDissolveBtn, "txt_btn_dissolve_refuse", -150, -220);
        ui::Node ok = LotUi::ChildButton(popup, DissolveBtn, "txt_btn_dissolve_ok", 150, -220);
        ui::Node close = LotUi::ChildButton(popup, "CloseBtn", "txt_btn_task_close", 0, -310, JubPopupBase::BaseClosePop);
        close.Size(200, 70);
        parts.content.Add(title).Add(star).Add(icon).Add(name).Add(amount).Add(slider).Add(count).Add(gemIcon).Add(gems)
            .Add(refuse).Add(ok).Add(close);
        popup->TextStar.Reset(star.Get<engine::Image>());
        popup->ImageIcon.Reset(icon.Get<engine::Image>());
        popup->TextName.Reset(name.Get<engine::Text>());
        popup->TextAmount.Reset(amount.Get<engine::Text>());
        popup->CountSlider.Reset(slider.Get<engine::Slider>());
        popup->DissolveCountTxt.Reset(count.Get<engine::Text>());
        popup->GetNumTxt.Reset(gems.Get<engine::Text>());
        return parts.root.go();
    });
}
