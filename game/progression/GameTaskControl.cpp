#include "game/progression/GameTaskControl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/messages/MessageItem.h"

engine::Event<GameTaskType> GameTaskControl::UpdateDailyTaskAc;
engine::Event<GameAchievementType> GameTaskControl::UpdateAchievementAc;
CarSale GameTaskControl::CarSaleTask;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameTaskControl::UpdateDailyTaskAc.Clear();
        GameTaskControl::UpdateAchievementAc.Clear();
    });
    return true;
}();

constexpr const char* kCarIconPath = "cars/ico_{0}";
constexpr const char* kTimerFormat = "{0:D2}:{1:D2}";
constexpr const char* kCountFormat = "{0}/{1}";
constexpr const char* kFinishedText = "已完成";
}  // namespace

void GameTaskControl::SetSaletTask(const MessageItem& message) {
    CarSaleTask.CarType.Set(message.CarType);
    CarSaleTask.CustomerId.Set(message.CustomerId);
    CarSaleTask.discount.Set(SaleDiscount);
    CarSaleTask.BuyCarCount.Set(SaleCarCount);
    CarSaleTask.NowBuyCount.Set(0);
    CarSaleTask.SetTimer(engine::Clock::Now().AddMinutes(SaleMinutes));
    CarSaleTask.RewardPrice.Set(message.RewardDic.get("Gold", 0));
    CarSaleTask.RewardExp.Set(message.RewardDic.get("Popularity", 0));
    CarSaleTask.State.Set(1);
}

void GameTaskControl::Update() { UpdateSaleBtn(); }

void GameTaskControl::UpdateSaleBtn() {
    if (!SaleBtn) return;
    if (CarSaleTask.State.Get() != 1) {
        SaleBtn->SetActive(false);
        return;
    }
    if (!SaleBtn->activeSelf()) {
        SaleBtn->SetActive(true);
        if (SaleIcon) SaleIcon->SetSprite(engine::Sprite::Load(engine::Format(kCarIconPath, CarSaleTask.CarType.Get())));
    }
    const int bought = CarSaleTask.NowBuyCount.Get();
    const int target = CarSaleTask.BuyCarCount.Get();
    if (bought >= target) {
        if (SaleTimerTxt) SaleTimerTxt->SetText(kFinishedText);
        if (SaleCountTxt) SaleCountTxt->SetText(engine::Format(kCountFormat, target, target));
        return;
    }
    const engine::TimeSpan left = CarSaleTask.Timer() - engine::Clock::Now();
    if (left > engine::TimeSpan::Zero()) {
        if (SaleTimerTxt) SaleTimerTxt->SetText(engine::Format(kTimerFormat, left.Minutes(), left.Seconds()));
        if (SaleCountTxt) SaleCountTxt->SetText(engine::Format(kCountFormat, bought, target));
    } else if (GameManager::CurSceneIndex == static_cast<int>(SceneId::CarsSell)) {
        // The sale runs out only on the lot, so a visit already under way can still finish it.
        CarSaleTask.State.Set(0);
        SaleBtn->SetActive(false);
    }
}
