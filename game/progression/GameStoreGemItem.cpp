/*
 * Runs one gem pack of the store, from its stored claims and watched videos to the gems paid out.
 * Start fills the pack from a fixed table; UpdateUi, called again about once a second, refills the
 * claim when the stored period is over and chooses which button shows. A tap on the free button or
 * a finished video leads to TryGetReward, which pays when enough videos are watched and a claim is
 * left. The state lives in Prefs, and the Cur fields are copies that must be re-read before
 * TryGetReward judges by them.
 */
#include "game/progression/GameStoreGemItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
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
#include "game/platform/JubAdsBtnRv.h"
#include "game/progression/GameStorePopup.h"
#include "game/state/GameData.h"

namespace {

// The video count carries the fixed prefix 1; claims and periods are keyed by the stored level.
constexpr int kRvKeyPrefix = 1;
constexpr double kFreeMinutes = 30;
constexpr const char* kNextDayKey = "txt_com_btn_nextday";

// One row per pack, found by GldIndex: the gems it pays, the rewarded videos it takes and the
// place name handed to the video button.
struct GemPack {
    int gems;
    int videos;
    const char* place;
};
constexpr GemPack kPacks[] = {{10, 0, "钻石_商店钻石10_0次"},  {35, 1, "钻石_商店钻石35_1次"},
                              {80, 2, "钻石_商店钻石80_2次"},  {180, 4, "钻石_商店钻石180_4次"},
                              {300, 6, "钻石_商店钻石300_6次"}, {500, 8, "钻石_商店钻石500_8次"}};

engine::DateTime FreeEnd() { return engine::Clock::Now().AddMinutes(kFreeMinutes); }

}  // namespace

// ---- Stored values --------------------------------------------------------------------------------

std::string GameStoreGemItem::GetLastTimeSaveKey(int pIndex) {
    // The current level is part of the key, so periods and claims are separate per level: at level
    // 2, pack 3 uses 2_storegem_time_3.
    return engine::Format(TimeKey, GameData::CurLevel.Get(), pIndex);
}

std::string GameStoreGemItem::GetRemainSaveKey(int pIndex) {
    return engine::Format(RemainKey, GameData::CurLevel.Get(), pIndex);
}

std::string GameStoreGemItem::GetWatchRvSaveKey() const { return engine::Format(WatchRvKey, kRvKeyPrefix, GldIndex); }

engine::DateTime GameStoreGemItem::LastTime() const { return GameStorePopup::StoredTime(GetLastTimeSaveKey(GldIndex)); }

// Stored counts are only trusted within the table's limits (-1: never set).
int GameStoreGemItem::GetRemainCount() const {
    return std::clamp(engine::Prefs::GetInt(GetRemainSaveKey(GldIndex), -1), -1, std::max(MaxGetCount, 1));
}

int GameStoreGemItem::GetWatchRvCount() const {
    return std::clamp(engine::Prefs::GetInt(GetWatchRvSaveKey(), 0), 0, MaxWatchCount);
}

bool GameStoreGemItem::ShopFreeClick() {
    const engine::DateTime end = GameStorePopup::StoredTime(GetLastTimeSaveKey(FreeIndex));
    return engine::Prefs::GetInt(GetRemainSaveKey(FreeIndex), -1) == 0 && end > engine::Clock::Now();
}

// ---- Display --------------------------------------------------------------------------------------

void GameStoreGemItem::Start() {
    if (RvBtn) {
        // The handler holds a Ref instead of a bare this, so a video result that arrives after the
        // pack is gone finds self empty and does nothing.
        engine::Ref<GameStoreGemItem> self(this);
        RvBtn->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResultEvent(ok);
        };
    }
    // InitUis goes first because UpdateUi refills with MaxGetCount and picks the button by
    // MaxRvCount.
    InitUis();
    UpdateUi();
}

void GameStoreGemItem::OnDestroy() {
    // An empty function takes the handler's place, so a late result no longer reaches the pack.
    if (RvBtn) RvBtn->OnRewardAc = [](bool) {};
}

void GameStoreGemItem::Update() {
    RefreshTimer += engine::Time::deltaTime();
    if (RefreshTimer <= 1.0f) return;
    RefreshTimer = 0;
    UpdateUi();
}

void GameStoreGemItem::InitUis() {
    MaxGetCount = 1;
    RvPlace.clear();
    if (GldIndex >= 0 && static_cast<size_t>(GldIndex) < std::size(kPacks)) {
        RewardValue = kPacks[GldIndex].gems;
        MaxRvCount = kPacks[GldIndex].videos;
        RvPlace = kPacks[GldIndex].place;
    }
    if (RewardTitle) RewardTitle->SetText(engine::Format("x{0}", JubKeys::GetStringStr(RewardValue)));
    if (RvBtn) {
        RvBtn->RvKey = engine::Format(RvKeyFormat, GldIndex + 1);
        RvBtn->AnalysisKey = RvBtn->RvKey;
        RvBtn->RvPlace = RvPlace;
        RvBtn->RvType = RvKind;
    }
}

void GameStoreGemItem::UpdateUi() {
    // One reading of the clock serves both refill and countdown. The refill comes before the count
    // is read, so a period that has just ended shows its claim at once.
    const engine::DateTime now = engine::Clock::Now();
    if (LastTime() < now) {
        // The count is set, not added to, so unused claims do not pile up. For the video packs the
        // new end is the coming midnight: a claim made at 23:50 is available again some ten
        // minutes later.
        engine::Prefs::SetInt(GetRemainSaveKey(GldIndex), MaxGetCount);
        const engine::DateTime end = GldIndex == FreeIndex ? FreeEnd() : engine::Clock::Today().AddDays(1);
        engine::Prefs::SetString(GetLastTimeSaveKey(GldIndex), end.ToString());
    }
    CurGetCount = GetRemainCount();
    if (CurGetCount <= 0) {
        if (NextDayBtn) NextDayBtn->SetActive(true);
        if (RvBtn) RvBtn->gameObject()->SetActive(false);
        if (NextDayBtnTxt) {
            const engine::TimeSpan left = LastTime() - now;
            // The free pack shows the time left, 754 seconds as 12:34; the others show a fixed
            // text, since their wait runs to midnight.
            NextDayBtnTxt->SetText(GldIndex == FreeIndex
                                       ? engine::Format("{0:D2}:{1:D2}", std::clamp(left.Minutes(), 0, 60),
                                                        std::clamp(left.Seconds(), 0, 60))
                                       : GameLocalization::Get(kNextDayKey));
        }
        return;
    }
    if (NextDayBtn) NextDayBtn->SetActive(false);
    if (!RvBtn) return;
    // A pack without videos relies on its free button, which hiding NextDayBtn has just uncovered.
    if (MaxRvCount <= 0) {
        RvBtn->gameObject()->SetActive(false);
        return;
    }
    RvBtn->gameObject()->SetActive(true);
    CurRvCount = GetWatchRvCount();
    if (RvPrgressText) RvPrgressText->SetText(engine::Format("{0}{1}/{2}", "", CurRvCount, MaxRvCount));
}

// ---- Claims ---------------------------------------------------------------------------------------

void GameStoreGemItem::ClickChildBtn(const std::string& pName) {
    // Build wires the free pack's button to this. The period is written before TryGetReward
    // because the UpdateUi at its end reads it for the countdown; written later, the first
    // countdown would run to the older end.
    if (pName != BuyBtn) return;
    CurRvCount = GetWatchRvCount();
    CurGetCount = GetRemainCount();
    // Whatever the pack, a tap here restarts the 30-minute period.
    engine::Prefs::SetString(GetLastTimeSaveKey(GldIndex), FreeEnd().ToString());
    TryGetReward();
}

void GameStoreGemItem::OnRvResultEvent(bool pSuccess) {
    if (!pSuccess) return;
    CurRvCount = std::min(GetWatchRvCount() + 1, MaxWatchCount);
    // The raised count is stored before the claim is tried, so the video still counts when
    // TryGetReward cannot pay yet.
    engine::Prefs::SetInt(GetWatchRvSaveKey(), CurRvCount);
    CurGetCount = GetRemainCount();
    TryGetReward();
}

void GameStoreGemItem::TryGetReward() {
    // Pack 3 asks for 4 videos: after the third just the label changes, while the fourth pays 180
    // gems, uses up the claim and sets the video count back to 0. A missing icon skips the flight
    // but not the payment.
    if (CurRvCount >= MaxRvCount && CurGetCount > 0) {
        auto* gem = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GemKey);
        // Without the gem bar nothing is paid, so the day's pack and the watched videos stay.
        if (!gem) {
            UpdateUi();
            return;
        }
        gem->AddValue(static_cast<float>(RewardValue), true, GameData::Instance().ComFlyTime);
        if (IconImage && gem->IconTrans)
            ComFlyIconTool::FlyIcon(JubKeys::GemKey, IconImage->transform()->position(), gem->IconTrans->position(), false);
        engine::Prefs::SetInt(GetRemainSaveKey(GldIndex), std::max(0, CurGetCount - 1));
        engine::Prefs::SetInt(GetWatchRvSaveKey(), 0);
    }
    UpdateUi();
}

// ---- Template -------------------------------------------------------------------------------------

engine::ui::Node GameStoreGemItem::Build(int pIndex) {
    namespace ui = engine::ui;
    ui::Node title = ui::Text("RewardTitle", "", 30).Size(220, 40).Pos(0, 130);
    ui::Node icon = ui::Image("IconImage", JubKeys::GetCurrencyIcon(JubKeys::GemKey, "XL")).Size(110, 110).Pos(0, 45);
    ui::Node tip = ui::Text("TipText", "", 20).Size(220, 30).Pos(0, -40);
    ui::Node pack = ui::Image(engine::Format("GemPack_{0}", pIndex)).Size(230, 330).Color("#E6F6FC").Add(title).Add(icon).Add(tip);
    auto* item = pack.go()->AddComponent<GameStoreGemItem>();
    item->GldIndex = pIndex;
    item->RewardTitle.Reset(title.Get<engine::Text>());
    item->IconImage.Reset(icon.Get<engine::Image>());
    item->TipText.Reset(tip.Get<engine::Text>());
    if (pIndex == FreeIndex) {
        ui::Node free = FrameUi::LabelledButton(BuyBtn, "txt_btn_store_free").Size(190, 70).Pos(0, -105).Color("#2EA043");
        free.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn(BuyBtn); });
        pack.Add(free);
        item->FreeGetBtn.Reset(free.go());
    }
    ui::Node progress = ui::Text("RvPrgressText", "", 22).Size(80, 60).Pos(55, 0).Color("#FFFFFF").RaycastTarget(false);
    ui::Node rv = ui::Image("RvBtn").Size(190, 70).Pos(0, -105).Color("#D9822B")
                      .Add(ui::Text("RvLabel", GameLocalization::Get("txt_btn_store_rv"), 24).Size(110, 60).Pos(-35, 0)
                               .Color("#FFFFFF").RaycastTarget(false))
                      .Add(progress);
    // With puts the video component on the node, so it has to run before rv.Get fetches it below.
    rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
    ui::Node nextText = ui::Text("NextDayBtnTxt", "", 24).Stretch(6).Color("#FFFFFF").RaycastTarget(false);
    ui::Node nextDay = ui::Image("NextDayBtn").Size(190, 70).Pos(0, -105).Color("#8A8A8A").Add(nextText).Active(false);
    // The grey node shares place and size with the buttons and is added last, so in pack 0 it lies
    // over the free button, which UpdateUi does not hide.
    pack.Add(rv).Add(nextDay);
    item->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
    item->RvPrgressText.Reset(progress.Get<engine::Text>());
    item->NextDayBtn.Reset(nextDay.go());
    item->NextDayBtnTxt.Reset(nextText.Get<engine::Text>());
    return pack;
}
