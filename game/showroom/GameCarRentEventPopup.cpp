/*
 * Shows the event of one rented car, settles its gain or loss and reports the answer. SelfCar has
 * to be set before ProcessStart, which finds the event row, shows either the plain or the video
 * button as the second choice and fills the reward box. An answer pays or charges first, then sets
 * SelectResult to 1 for the second choice or 2 for BtnNo, and then closes. Closing and destroying
 * both go through Report, which calls SelectResultAc at most once; 0 means that no answer was
 * given.
 */
#include "game/showroom/GameCarRentEventPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/showroom/RentSlotData.h"
#include "game/showroom/RentUi.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/GameData.h"

namespace {
constexpr const char* kBgSprite = "_rent/bg_event_{0}";
constexpr const char* kSignSprite = "_rent/ico_event_sign";

// Limits the rewards to the three currencies and the refit part. With another key the reward box
// stays hidden, and nothing is paid or charged.
bool ShownKey(const std::string& key) {
    return key == JubKeys::GoldKey || key == JubKeys::GemKey || key == JubKeys::PopKey ||
           key == GameCarRentEventPopup::RefitKey;
}
}  // namespace

void GameCarRentEventPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    const int id = SelfCar ? SelfCar->RentEvent : 0;
    engine::LogError(engine::Format("随机事件id {0}", id));
    // Ids below 1 are raised to 1, so a missing car or a car without an event id shows event 1.
    SelfEvent = GameData::Instance().AllRentEventDic.get(std::max(1, id));
    SelectResult = 0;
    if (!SelfEvent) {
        // Closed as answered once it has shown, so the car goes back to work instead of waiting for good.
        engine::LogError(engine::Format("GameCarRentEventPopup: 没有租车事件{0}，直接结束", id));
        if (TextReward && TextReward->transform()->parent())
            TextReward->transform()->parent()->gameObject()->SetActive(false);
        return;
    }
    if (TextEvent) TextEvent->SetText(GameLocalization::Get(SelfEvent->GetNameKey()));
    if (BtnNo) {
        BtnNo->SetActive(true);
        if (auto* t = BtnNo->GetComponentInChildren<engine::Text>(true))
            t->SetText(GameLocalization::Get(SelfEvent->GetBtnTxtKey(1)));
    }
    // Text 1 goes on BtnNo; text 2 goes on BtnYes or, for a video event, on RvBtn.
    const std::string second = GameLocalization::Get(SelfEvent->GetBtnTxtKey(2));
    if (SelfEvent->IsRv) {
        if (BtnYes) BtnYes->SetActive(false);
        if (RvBtn) {
            RvBtn->gameObject()->SetActive(true);
            if (auto* t = RvBtn->gameObject()->GetComponentInChildren<engine::Text>(true)) t->SetText(second);
            RvBtn->RvKey = RvKey;
            RvBtn->AnalysisKey = RvKey;
            RvBtn->RvPlace = RvPlace;
            RvBtn->RvType = RvType;
            // The Ref is tested in the callback because a video can finish after the popup has
            // gone.
            engine::Ref<GameCarRentEventPopup> self(this);
            RvBtn->OnRewardAc = [self](bool ok) {
                if (self) self->OnRvResultEvent(ok);
            };
        }
    } else {
        if (BtnYes) {
            BtnYes->SetActive(true);
            if (auto* t = BtnYes->GetComponentInChildren<engine::Text>(true)) t->SetText(second);
        }
        if (RvBtn) RvBtn->gameObject()->SetActive(false);
    }
    // The box is found as the parent of TextReward, so hiding it also hides the icon and the sign
    // placed beside the text in the template.
    engine::GameObject* box = TextReward && TextReward->transform()->parent()
                                  ? TextReward->transform()->parent()->gameObject()
                                  : nullptr;
    const std::string& key = SelfEvent->RewardKey;
    if (!ShownKey(key)) {
        if (box) box->SetActive(false);
        return;
    }
    if (box) box->SetActive(true);
    if (ImageReward) {
        // A refit part has an icon of its own, found by RewardName; a currency uses the icon of
        // its key.
        const std::string path = key == RefitKey ? engine::Format(RefitIconPath, SelfEvent->RewardName)
                                                 : JubKeys::GetCurrencyIcon(key, "s");
        ImageReward->SetSprite(engine::Resources::Load<engine::Sprite>(path));
        ImageReward->SetNativeSize();
    }
    SetRewardColor();
}

void GameCarRentEventPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    if (SelfEvent) return;
    // Reported as the second choice. The close is left until the show has finished because
    // ClosePopup does nothing while handleBackEvent is off.
    SelectResult = 1;
    ClosePopup();
}

// Type 1 is a gain and uses entry 0 of the colours and backgrounds, and any other type uses entry
// 1. An amount of 50 reads "+50" for a gain and "-50" for a loss, with the sign turned by 180
// degrees. A missing colour becomes white and a missing background leaves the image alone.
// SelfEvent must not be null here.
void GameCarRentEventPopup::SetRewardColor() {
    const bool gain = SelfEvent->RewardType == 1;
    const size_t i = gain ? 0 : 1;
    const engine::Color color = i < ColorReward.size() ? ColorReward[i] : engine::Color::white();
    if (TextReward) {
        TextReward->SetColor(color);
        TextReward->SetText(engine::Format(gain ? "+{0}" : "-{0}", SelfEvent->RewardVale));
    }
    if (ImageAddOrSub) {
        ImageAddOrSub->SetColor(color);
        ImageAddOrSub->transform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, gain ? 0.0f : 180.0f));
    }
    if (ImageBg && i < SpriteBg.size()) ImageBg->SetSprite(SpriteBg[i]);
}

// Gives the amount only while its box is switched on, so a text left in a hidden box is not
// returned.
std::string GameCarRentEventPopup::AmountText() const {
    if (!TextReward || !TextReward->transform()->parent() ||
        !TextReward->transform()->parent()->gameObject()->activeSelf())
        return "";
    return TextReward->text();
}

void GameCarRentEventPopup::PayGain() {
    // Losses stop here: they are charged in ClickChildBtn when the player picks BtnNo, so this
    // method never takes anything.
    if (!SelfEvent || SelfEvent->RewardType != 1 || !ShownKey(SelfEvent->RewardKey)) return;
    if (SelfEvent->RewardKey == RefitKey) {
        GameData::SetPartAmount(SelfEvent->RewardName,
                                GameData::GetPartAmount(SelfEvent->RewardName) + SelfEvent->RewardVale);
        return;
    }
    JubCurrencyBarControl::AddCurrency(SelfEvent->RewardKey, static_cast<float>(SelfEvent->RewardVale), true,
                                       0);
}

void GameCarRentEventPopup::ClickChildBtn(const std::string& pName) {
    // ClosePopup tests the same flag. Without the test here, a click could pay or charge while the
    // popup refused to close, and the next click would do it again.
    if (!handleBackEvent) return;
    if (pName == "BtnOk") {
        // The second choice of a plain gain event shows "+n" too: accepting it pays what it shows.
        if (SelfEvent && !SelfEvent->IsRv) PayGain();
        SelectResult = 1;
        ClosePopup();
    } else if (pName == "BtnNo") {
        const int type = SelfEvent ? SelfEvent->RewardType : 0;
        // Turning down a gain, an event of type 0 or a missing event costs nothing.
        if (type == 0 || type == 1) {
            SelectResult = 2;
            ClosePopup();
        } else if (type == 2) {
            const std::string& key = SelfEvent->RewardKey;
            // Parts are counted per RewardName, while a currency has one balance under its key.
            const float have = key == RefitKey
                                   ? static_cast<float>(GameData::GetPartAmount(SelfEvent->RewardName))
                                   : JubKeys::GetCurrency(key);
            // With too little the popup stays open and unanswered, so the player can still take
            // the other choice. Having exactly the amount is enough: 30 against 30 leaves 0.
            if (ShownKey(key) && have < static_cast<float>(SelfEvent->RewardVale)) {
                JubTipMessage::Show(GameLocalization::Get(JubKeys::GetNotEnoughKey(key)), key,
                                    ShowroomCommon::TipHeight);
                return;
            }
            if (key == RefitKey) {
                GameData::SetPartAmount(SelfEvent->RewardName,
                                        static_cast<int>(have) - SelfEvent->RewardVale);
            } else if (ShownKey(key)) {
                JubCurrencyBarControl::AddCurrency(key, -static_cast<float>(SelfEvent->RewardVale), true, 0);
            }
            SelectResult = 2;
            ClosePopup();
        }
    } else {
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameCarRentEventPopup::OnRvResultEvent(bool pSuccess) {
    // A video that gave no reward leaves the popup open, so the player can try again or pick
    // BtnNo.
    if (!pSuccess) return;
    // Pays only for a gain; for a loss event the watched video means that the charge of BtnNo is
    // avoided.
    PayGain();
    SelectResult = 1;
    ClosePopup();
}

void GameCarRentEventPopup::Report() {
    if (m_Reported) return;
    // Set before the callback runs, so a handler that closes or destroys the popup does not cause
    // a second report.
    m_Reported = true;
    if (SelectResultAc) SelectResultAc(SelectResult);
}

void GameCarRentEventPopup::ClosePopup() {
    if (!handleBackEvent) return;
    // Reported before the base class starts closing, so the answer is delivered while the popup
    // still exists.
    Report();
    JubPopupBase::ClosePopup();
}

void GameCarRentEventPopup::DestroyPopup() {
    // Covers a popup that is destroyed without being closed; after a normal close the report has
    // been made and this does nothing.
    Report();
    JubPopupBase::DestroyPopup();
}

void GameCarRentEventPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // The sprites are made before the template is registered, because its builder loads them by
    // these names. Number 0 is the gain background and 1 the loss background, the order
    // SetRewardColor expects.
    for (int i = 0; i < 2; ++i)
        RentUi::SolidSprite(engine::Format(kBgSprite, i), i == 0 ? "#E6F4DC" : "#F6DEDA");
    GameSprites::Icon(kSignSprite, GameSprites::Shape::Triangle, "#FFFFFF", 32);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = RentUi::Frame<GameCarRentEventPopup>("GameCarRentEventPopup", 620, 560);
        ui::Node title = ui::Text("TextEvent", "", 30).Size(540, 160).Pos(0, 160).Wrap();
        ui::Node sign = ui::Image("ImageAddOrSub").Size(32, 32).Pos(-110, 0).Sprite(kSignSprite);
        ui::Node image = ui::Image("ImageReward").Size(48, 48).Pos(-60, 0);
        ui::Node amount = ui::Text("TextReward", "", 34).Size(200, 48).Pos(60, 0);
        ui::Node box = ui::Panel("RewardBox").Size(300, 60).Pos(0, 20).Add(sign).Add(image).Add(amount);
        ui::Node no = RentUi::PopupButton(popup, "BtnNo", RentUi::NoKey).Size(240, 90).Pos(-140, -170);
        // The node is named BtnYes but its click arrives as "BtnOk", the name ClickChildBtn
        // compares with.
        ui::Node yes =
            RentUi::PopupButton(popup, "BtnYes", RentUi::YesKey, "BtnOk").Size(240, 90).Pos(140, -170);
        JubAdsBtnRv* rv = nullptr;
        // Takes the same place as BtnYes, which works because ProcessStart switches on only one of
        // the two.
        ui::Node rvBtn = RentUi::VideoButton("RvBtn", RentUi::VideoKey, &rv).Size(240, 90).Pos(140, -170);
        parts.content.Add(title).Add(box).Add(no).Add(yes).Add(rvBtn);
        // The content node is given an Image so that SetRewardColor has something to put the
        // background sprite on.
        parts.content.With<engine::Image>();
        popup->ImageBg.Reset(parts.content.Get<engine::Image>());
        for (int i = 0; i < 2; ++i)
            popup->SpriteBg.push_back(engine::Resources::Load<engine::Sprite>(engine::Format(kBgSprite, i)));
        popup->TextEvent.Reset(title.Get<engine::Text>());
        popup->BtnNo.Reset(no.go());
        popup->BtnYes.Reset(yes.go());
        popup->RvBtn.Reset(rv);
        popup->TextReward.Reset(amount.Get<engine::Text>());
        popup->ImageReward.Reset(image.Get<engine::Image>());
        popup->ImageAddOrSub.Reset(sign.Get<engine::Image>());
        // Gain colour first and loss colour second, matching the indices in SetRewardColor.
        for (const char* c : {"#3FA34D", "#E8533A"}) {
            engine::Color color;
            engine::Color::TryParseHtmlString(c, color);
            popup->ColorReward.push_back(color);
        }
        return parts.root.go();
    });
}
