#pragma once
// A player on the dealership lot after the tutorial: boots the game on the Android profile with the
// tutorial step, cash and popularity set, taps the start button and waits for the lot.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameLoadingPopup.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameScenes.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarMoveAc.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/state/GameData.h"
#include "tests/game/ChineseDevice.h"

namespace lot_test {

struct Player {
    int step = 90001;
    float gold = 100000;
    float popularity = 0;
    // Runs on the fresh runtime before the game boots (stored values, clock).
    std::function<void(engine::Runtime&)> before;
};

class LotFlow : public ::testing::Test {
protected:
    explicit LotFlow(Player p = {})
        : player_(std::move(p)),
          h_(test_language::Chinese(), [this](engine::Runtime& rt) {
              GameData::CurFtueStep.Set(player_.step);
              JubKeys::SetCurrency(JubKeys::GoldKey, player_.gold);
              JubKeys::SetCurrency(JubKeys::PopKey, player_.popularity);
              if (player_.before) player_.before(rt);
              GameScenes::Boot(rt);
          }),
          ui_(h_) {}

    void EnterLot(bool loginRewardTaken = true) {
        ASSERT_TRUE(h_.StepUntil([this] { return ui_.IsTappable(GameLoadingPopup::StartBtn); }, 20.0));
        // Today's login reward taken, so the calendar does not open over the lot.
        if (loginRewardTaken) GameData::Instance().SetDailyLoginTime(engine::Clock::Today());
        ASSERT_TRUE(ui_.Tap(GameLoadingPopup::StartBtn)) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameManager::InLoading && GameCarsSellManager::Instance; }, 10.0));
        h_.Step(2);
    }

    GameCarsSellManager& Lot() { return *GameCarsSellManager::Instance; }
    CarSellPort& Port(int i) { return GameCarsSellManager::AllCarSellPortDic()[i]; }
    GameCarPortBdTag& PortTag(int i) { return *Lot().gameCarPortBdTags[static_cast<size_t>(i)]; }

    // A repaired car of a type with a condition star, owned.
    std::shared_ptr<CarData> OwnCar(const std::string& type, int star = 3) {
        GameData& data = GameData::Instance();
        auto car = std::make_shared<CarData>();
        car->Type = type;
        car->Init(false);
        car->CarStar = data.AllCarStarGldDic.get(star);
        int next = 0;
        if (data.SaveData)
            for (const auto& [key, owned] : data.SaveData->AllCarDic)
                if (owned) next = std::max(next, owned->BuyCarNum);
        car->BuyCarNum = next + 1;
        data.BuyCar(car);
        return car;
    }

    // Presses the 3D port through the touch surface, as a finger would.
    void TapPort(int i) {
        const glm::vec3 s = Lot().m_camera->WorldToScreenPoint(PortTag(i).transform()->position());
        ui_.TapAt({s.x, s.y});
        h_.Step(2);
    }

    // Waits until the popup of that key is open and has finished showing.
    bool WaitPopup(const std::string& key, double seconds = 3.0) {
        return h_.StepUntil(
            [&] {
                if (!JubDialogManager::Instance) return false;
                for (auto* p : JubDialogManager::Instance->existPopupList)
                    if (p->popupKey == key && p->handleBackEvent) return true;
                return false;
            },
            seconds);
    }
    bool PopupOpen(const std::string& key) {
        if (!JubDialogManager::Instance) return false;
        for (auto* p : JubDialogManager::Instance->existPopupList)
            if (p->popupKey == key) return true;
        return false;
    }

    Player player_;
    engine::testing::Harness h_;
    engine::testing::UiDriver ui_;
};

}  // namespace lot_test

namespace lot_test {
// The tutorial's first sale: ten-year times, no restart on arrival.
class FirstTutorialSale : public LotFlow {
protected:
    FirstTutorialSale() : LotFlow(Player{.step = 30001, .gold = 0, .popularity = 0, .before = {}}) {}
};
}  // namespace lot_test
