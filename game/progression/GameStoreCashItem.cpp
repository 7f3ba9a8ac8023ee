/*
 * Sells one gold pack for gems, a limited number of times a day. Build() makes the pack's nodes
 * and sets its index, from which come the price, the amount and the keys of its two stored values:
 * the remaining count and the time of the next refill. Start() loads the pack's numbers and draws
 * it, then Update() redraws it about once a second, which is also when a new day refills the
 * count. Buy() charges the gems, pays the gold, lowers the stored count and redraws.
 */
#include "game/progression/GameStoreCashItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/progression/GameStorePopup.h"
#include "game/state/GameData.h"

namespace {

// The gold packs' stored values carry the fixed prefix 1.
constexpr int kKeyPrefix = 1;
constexpr const char* kTipKey = "txt_store_cash_tip";
constexpr float kTipHeight = 300.0f;

struct CashPack {
    int gold;
    int gems;
};
// GldIndex picks the row. The stored counts and times are kept under the same index, so reordering
// the rows would hand one pack's remaining count to another.
constexpr CashPack kPacks[] = {{10000, 25}, {21000, 50}, {42000, 100}, {63000, 150}, {84000, 200}, {95000, 250}};

}  // namespace

// ---- Stored values --------------------------------------------------------------------------------

std::string GameStoreCashItem::GetLastTimeSaveKey() const { return engine::Format(TimeKey, kKeyPrefix, GldIndex); }

std::string GameStoreCashItem::GetRemainSaveKey() const { return engine::Format(RemainKey, kKeyPrefix, GldIndex); }

engine::DateTime GameStoreCashItem::LastTime() const { return GameStorePopup::StoredTime(GetLastTimeSaveKey()); }

// A stored count is only trusted within the table's limits.
int GameStoreCashItem::GetRemainCount() const {
    return std::clamp(engine::Prefs::GetInt(GetRemainSaveKey(), 0), 0, DailyCount);
}

// ---- Display --------------------------------------------------------------------------------------

void GameStoreCashItem::Start() {
    InitUis();
    UpdateUi();
}

void GameStoreCashItem::Update() {
    RefreshTimer += engine::Time::deltaTime();
    // At 0.4 seconds a frame the sum passes 1 on the third frame, at 1.2, and starts again from 0;
    // the extra 0.2 is dropped, so the interval is slightly over a second.
    if (RefreshTimer <= 1.0f) return;
    RefreshTimer = 0;
    UpdateUi();
}

void GameStoreCashItem::InitUis() {
    MaxCount = DailyCount;
    // An index outside the table leaves the amount and the price as they were instead of reading
    // past its end.
    if (GldIndex >= 0 && static_cast<size_t>(GldIndex) < std::size(kPacks)) {
        RewardValue = kPacks[GldIndex].gold;
        CostGem = kPacks[GldIndex].gems;
    }
    if (RewardTitle) RewardTitle->SetText(engine::Format("x{0}", JubKeys::GetStringStr(RewardValue)));
    if (PriceText) PriceText->SetText(JubKeys::GetStringStr(CostGem));
}

void GameStoreCashItem::UpdateUi() {
    const engine::DateTime now = engine::Clock::Now();
    // The stored time is the coming midnight, not the last refill. A refill at 18:00 on Monday
    // stores Tuesday 00:00, and the count stays as it is until a redraw finds the clock past that.
    // The count is set to MaxCount, not added to, so unused purchases don't carry over.
    if (LastTime() < now) {
        engine::Prefs::SetInt(GetRemainSaveKey(), MaxCount);
        engine::Prefs::SetString(GetLastTimeSaveKey(), engine::Clock::Today().AddDays(1).ToString());
    }
    CurCount = GetRemainCount();
    if (TipText) TipText->SetText(GameLocalization::Format(kTipKey, CurCount));
    // When sold out, the grey "next day" plate covers the buy button, which also stops taking
    // taps.
    const bool soldOut = CurCount <= 0;
    if (NextDayBtn) NextDayBtn->SetActive(soldOut);
    if (PurchaseBtn) PurchaseBtn->raycastTarget = !soldOut;
}

// ---- Buying ---------------------------------------------------------------------------------------

void GameStoreCashItem::ClickChildBtn(const std::string& pName) {
    if (pName == BuyBtn) Buy();
}

// Each check that can refuse the purchase comes before the gold is paid, and the count is lowered
// only at the end, so a refused purchase uses up none of the day's packs.
void GameStoreCashItem::Buy() {
    // Reads the stored count again instead of CurCount, which is only as fresh as the last redraw.
    if (GetRemainCount() <= 0) return;
    if (JubKeys::GetCurrency(JubKeys::GemKey) < static_cast<float>(CostGem)) {
        JubTipMessage::Show(GameLocalization::Get(JubKeys::GetNotEnoughKey(JubKeys::GemKey)), JubKeys::GemKey, kTipHeight);
        return;
    }
    // Without the gold bar there is nothing to pay into, so nothing is charged; the pack pays only once
    // the charge went through.
    auto* gold = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey);
    if (!gold) {
        engine::LogError("GameStoreCashItem -> Buy: 没有金币栏，不扣钻石");
        return;
    }
    // The charge goes in as a negative amount; when it is refused, the method leaves with no gold
    // paid and the count unchanged.
    if (!JubCurrencyBarControl::AddCurrency(JubKeys::GemKey, -static_cast<float>(CostGem), true, 0)) return;
    gold->AddValue(static_cast<float>(RewardValue), true, GameData::Instance().ComFlyTime);
    // The flying icon is only for show: with either end of its path missing it is skipped, and the
    // gold has been paid already.
    if (IconImage && gold->IconTrans)
        ComFlyIconTool::FlyIcon(JubKeys::GoldKey, IconImage->transform()->position(), gold->IconTrans->position(), false);
    engine::Prefs::SetInt(GetRemainSaveKey(), std::max(0, GetRemainCount() - 1));
    // Redraws at once, so the last purchase of the day closes the button without waiting for the
    // next tick of Update().
    UpdateUi();
}

// ---- Template -------------------------------------------------------------------------------------

engine::ui::Node GameStoreCashItem::Build(int pIndex) {
    namespace ui = engine::ui;
    ui::Node title = ui::Text("RewardTitle", "", 30).Size(220, 40).Pos(0, 130);
    ui::Node icon = ui::Image("IconImage", JubKeys::GetCurrencyIcon(JubKeys::GoldKey, "XL")).Size(110, 110).Pos(0, 45);
    ui::Node tip = ui::Text("TipText", "", 20).Size(220, 30).Pos(0, -40);
    // The gem icon and the price take no taps themselves, so a tap on them reaches the buy button
    // beneath.
    ui::Node gem = ui::Image("GemIcon", JubKeys::GetCurrencyIcon(JubKeys::GemKey, "s")).Size(36, 36).Pos(-55, 0).RaycastTarget(false);
    ui::Node price = ui::Text("PriceText", "", 26).Size(110, 40).Pos(25, 0).Color("#FFFFFF").RaycastTarget(false);
    ui::Node buy = FrameUi::GameButton(BuyBtn).Size(190, 70).Pos(0, -105).Color("#2EA043").Add(gem).Add(price);
    ui::Node nextDay = ui::Image("NextDayBtn").Size(190, 70).Pos(0, -105).Color("#8A8A8A")
                           .Add(FrameUi::Caption(GameLocalization::Get("txt_com_btn_nextday")))
                           .Active(false);
    ui::Node pack = ui::Image(engine::Format("GoldPack_{0}", pIndex)).Size(230, 330).Color("#FFF7E0")
                        .Add(title).Add(icon).Add(tip).Add(buy).Add(nextDay);
    auto* item = pack.go()->AddComponent<GameStoreCashItem>();
    // The index has to be in place before Start() runs, because the pack's numbers and both
    // storage keys are derived from it.
    item->GldIndex = pIndex;
    item->RewardTitle.Reset(title.Get<engine::Text>());
    item->IconImage.Reset(icon.Get<engine::Image>());
    item->TipText.Reset(tip.Get<engine::Text>());
    item->PriceText.Reset(price.Get<engine::Text>());
    item->PurchaseBtn.Reset(buy.Get<engine::Image>());
    item->NextDayBtn.Reset(nextDay.go());
    buy.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn(BuyBtn); });
    return pack;
}
