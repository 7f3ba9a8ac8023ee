/*
 * Works out the rent earned while the player was away, lists it by car and pays it once as the
 * popup goes. ProcessStart picks the cars, measures the time away and settles TotalEarn. The OK
 * button and a watched video both lead to ClosePopup, while DestroyPopup covers a popup removed
 * without a close. These routes meet in Pay, which reads RvReward to decide on doubling, so that
 * flag must be set before the close begins.
 */
#include "game/showroom/GameCarRentOfflinePopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubKeys.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/RentSlotData.h"
#include "game/showroom/RentUi.h"
#include "game/state/GameData.h"

// Keyed by BuyCarNum, so a car found in two slots still earns once. Empty slot entries and ids
// with no owned car are skipped, and so is a car in state 3: while it waits on an event it earns
// nothing.
OrderedDict<int, std::shared_ptr<CarData>> GameCarRentOfflinePopup::OfflineCars() {
    OrderedDict<int, std::shared_ptr<CarData>> cars;
    for (const auto& [id, slot] : GameData::Instance().AllRentSlotDic) {
        if (!slot) continue;
        auto car = GameCarRentControl::OwnedCar(slot->InUseCar());
        if (car && (car->RentState == 1 || car->RentState == 2)) cars.set(car->BuyCarNum, car);
    }
    return cars;
}

// The limits are applied to the double before the cast, so a huge time can't overflow the int. 12
// min 59 s gives 12, 95 minutes give 30, and minus 5 minutes give 0.
int GameCarRentOfflinePopup::PaidMinutes(engine::TimeSpan pAway) {
    const double minutes = std::floor(pAway.TotalMinutes());
    return static_cast<int>(std::clamp(minutes, 0.0, static_cast<double>(MaxMinutes)));
}

std::string GameCarRentOfflinePopup::AwayText(engine::TimeSpan pAway) {
    // A clock set back would read as negative numbers; nothing was away.
    if (pAway < engine::TimeSpan::Zero()) pAway = engine::TimeSpan::Zero();
    // Total minutes, not the minutes within the hour: 1 h 5 min 7 s reads "65:07".
    return engine::Format("{0:D2}:{1:D2}", static_cast<int>(pAway.TotalMinutes()), pAway.Seconds());
}

// Shows seconds that aren't paid, since PaidMinutes counts whole minutes. A time of 45 minutes
// reads "30:00" here, while AwayText shows "45:00".
std::string GameCarRentOfflinePopup::CountedText(engine::TimeSpan pAway) {
    const double seconds = std::floor(pAway.TotalSeconds());
    const double minutes = std::clamp(seconds / 60.0, 0.0, static_cast<double>(MaxMinutes));
    const engine::TimeSpan counted = engine::TimeSpan::FromMinutes(minutes);
    return engine::Format("{0:D2}:{1:D2}", static_cast<int>(counted.TotalMinutes()), counted.Seconds());
}

void GameCarRentOfflinePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    RvReward = false;
    if (RvBtn) {
        RvBtn->RvKey = RvKey;
        RvBtn->AnalysisKey = RvKey;
        RvBtn->RvPlace = RvPlace;
        RvBtn->RvType = RvType;
        // The video can end after the popup has gone, so the callback holds a Ref and tests it
        // before use.
        engine::Ref<GameCarRentOfflinePopup> self(this);
        RvBtn->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResultEvent(ok);
        };
    }
    m_OfflineCarDic = OfflineCars();
    const engine::TimeSpan away = engine::Clock::Now() - GameCarRentControl::GetOfflineTime();
    const int minutes = PaidMinutes(away);
    auto prefab = engine::Resources::Load<engine::Template>(GameCarRentOfflineItem::PrefabPath);
    TotalEarn = 0;
    for (const auto& [num, car] : m_OfflineCarDic) {
        const int earn = minutes * car->GetRentPrice();
        // Summed before the checks below, so the total is right even when a row can't be built.
        // With 12 paid minutes and rents of 50 and 80, the rows show 600 and 960 and the total is
        // 1560.
        TotalEarn += earn;
        if (!prefab || !ItemParent) continue;
        auto* row = engine::Instantiate(prefab, ItemParent.Get())->GetComponent<GameCarRentOfflineItem>();
        if (!row) continue;
        RentUi::SetCarIcon(row->ImageIcon.Get(), *car);
        if (row->TextName) row->TextName->SetText(GameLocalization::Get(car->NameKey()));
        if (row->TextEarn) row->TextEarn->SetText(JubKeys::GetStringStr(earn));
    }
    if (TextTotalEarn) TextTotalEarn->SetText(JubKeys::GetStringStr(TotalEarn));
    if (TextOfflineTimeCur) TextOfflineTimeCur->SetText(AwayText(away));
    if (TextOfflineTimeMax) TextOfflineTimeMax->SetText(CountedText(away));
}

void GameCarRentOfflinePopup::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnOk")
        ClosePopup();
    else
        JubPopupBase::ClickChildBtn(pName);
}

// A failed video changes nothing and leaves the popup open, so the plain amount can still be taken
// with OK. On success the flag comes first, because ClosePopup pays at once.
void GameCarRentOfflinePopup::OnRvResultEvent(bool pSuccess) {
    if (!pSuccess) return;
    RvReward = true;
    ClosePopup();
}

void GameCarRentOfflinePopup::Pay() {
    if (m_Paid) return;
    // Set before any of the work below, so a call that comes back in here during the payment
    // returns at once.
    m_Paid = true;
    GameCarRentControl::RequestSave();
    // Swaps in an empty callback, so a video that ends after the payment can't set RvReward or
    // close the popup again.
    if (RvBtn) RvBtn->OnRewardAc = [](bool) {};
    // A total of 1560 pays 3120 after a video.
    const int amount = RvReward ? 2 * TotalEarn : TotalEarn;
    JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, static_cast<float>(amount), true, 0);
    if (GameCarRentControl::Instance) GameCarRentControl::Instance->ShouldRefresh = true;
    GameCarRentControl::SetOfflineTime(engine::Clock::Now(), true);
}

void GameCarRentOfflinePopup::ClosePopup() {
    // While the popup doesn't accept closing, nothing is paid either. A video reward that arrives
    // then stays noted in RvReward for the later payment.
    if (!handleBackEvent) return;
    Pay();
    JubPopupBase::ClosePopup();
}

// Gone some other way (a scene reset): the earnings are still the player's.
void GameCarRentOfflinePopup::DestroyPopup() {
    // After a normal close this does nothing, as m_Paid is already set.
    Pay();
    JubPopupBase::DestroyPopup();
}

void GameCarRentOfflineItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node icon = ui::Image("ImageIcon").Size(100, 70).Pos(-200, 0);
        ui::Node name = ui::Text("TextName", "", 24).Size(220, 34).Pos(-20, 0);
        ui::Node earn = ui::Text("TextEarn", "", 26).Size(140, 34).Pos(180, 0);
        ui::Node root =
            ui::Image("GameCarRentOfflineItem").Size(540, 90).Color("#F4EBDC").Add(icon).Add(name).Add(earn);
        auto* item = root.go()->AddComponent<GameCarRentOfflineItem>();
        item->ImageIcon.Reset(icon.Get<engine::Image>());
        item->TextName.Reset(name.Get<engine::Text>());
        item->TextEarn.Reset(earn.Get<engine::Text>());
        return root.go();
    });
}

void GameCarRentOfflinePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    // The row template must exist by the time ProcessStart loads it to fill the list.
    GameCarRentOfflineItem::RegisterTemplate();
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = RentUi::Frame<GameCarRentOfflinePopup>("GameCarRentOfflinePopup", 620, 820);
        ui::Node title =
            RentUi::Label("TitleText", GameLocalization::Get(RentUi::OfflineTitleKey), 34, 500, 50)
                .Pos(0, 360);
        ui::Node awayLabel =
            RentUi::Label("AwayLabel", GameLocalization::Get(RentUi::OfflineTimeKey), 24, 240, 36)
                .Pos(-140, 300);
        ui::Node away = ui::Text("TextOfflineTimeCur", "", 28).Size(160, 36).Pos(120, 300);
        ui::Node maxLabel =
            RentUi::Label("MaxLabel", GameLocalization::Get(RentUi::OfflineMaxKey), 24, 240, 36)
                .Pos(-140, 260);
        ui::Node max = ui::Text("TextOfflineTimeMax", "", 28).Size(160, 36).Pos(120, 260);
        // Anchored and pivoted at its top edge, so the rows start at the top of ItemRoot and run
        // downwards.
        ui::Node list = ui::Column("ItemParent")
                            .Spacing(6)
                            .ChildAlignment(engine::TextAnchor::UpperCenter)
                            .Anchors({0.5f, 1.0f}, {0.5f, 1.0f})
                            .Pivot({0.5f, 1.0f})
                            .Size(560, 380);
        ui::Node listRoot = ui::Panel("ItemRoot").Size(560, 380).Pos(0, 30).Add(list);
        ui::Node total = ui::Text("TextTotalEarn", "", 40).Size(300, 56).Pos(0, -210);
        ui::Node ok = RentUi::PopupButton(popup, "BtnOk", RentUi::OkKey).Size(220, 90).Pos(-130, -320);
        // VideoButton hands back its button component through this pointer; the popup keeps it as
        // RvBtn, which ProcessStart sets up.
        JubAdsBtnRv* rv = nullptr;
        ui::Node rvBtn = RentUi::VideoButton("RvBtn", RentUi::VideoKey, &rv).Size(220, 90).Pos(130, -320);
        parts.content.Add(title)
            .Add(awayLabel)
            .Add(away)
            .Add(maxLabel)
            .Add(max)
            .Add(listRoot)
            .Add(total)
            .Add(ok)
            .Add(rvBtn);
        popup->TextOfflineTimeCur.Reset(away.Get<engine::Text>());
        popup->TextOfflineTimeMax.Reset(max.Get<engine::Text>());
        popup->ItemParent.Reset(list.go()->transform());
        popup->RvBtn.Reset(rv);
        popup->TextTotalEarn.Reset(total.Get<engine::Text>());
        return parts.root.go();
    });
}
