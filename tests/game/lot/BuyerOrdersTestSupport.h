#pragma once
// A player past the tutorial on the lot with the buyer-orders screen at hand: opening it as a scene
// control would, owned cars of chosen types, and the orders' stored values.

#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameCarSellBuyerInfo.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/GameSellCarItem.h"
#include "tests/game/lot/LotTestSupport.h"

namespace lot_test {

class BuyerOrders : public LotFlow {
protected:
    explicit BuyerOrders(std::function<void(engine::Runtime&)> before = {})
        : LotFlow(Player{.step = 100000, .gold = 0, .popularity = 0, .before = std::move(before)}) {}

    GameCarSellSystemPopup* OpenOrders() {
        JubDialogManager::CreateNewDialog(GameCarSellSystemPopup::PrefabPath);
        EXPECT_TRUE(WaitPopup("GameCarSellSystemPopup"));
        h_.Step(1);
        return GameCarSellSystemPopup::Instance.Get();
    }
    void CloseOrders() {
        ASSERT_TRUE(ui_.Tap("GameCarSellSystemPopup/Content/CloseBtn")) << ui_.last();
        ASSERT_TRUE(h_.StepUntil([] { return !GameCarSellSystemPopup::Instance; }, 3.0));
    }
    // The cards on the order list, by name.
    int Cards() const {
        int n = 0;
        for (auto* card : engine::FindObjectsOfType<GameCarSellBuyerInfo>())
            if (card->gameObject()->activeInHierarchy() && card->gameObject()->name().rfind("Order_", 0) == 0) ++n;
        return n;
    }
    GameSellCarItem* Item(const std::shared_ptr<CarData>& car) {
        for (auto* item : engine::FindObjectsOfType<GameSellCarItem>())
            if (item->SelfCar == car && item->gameObject()->activeInHierarchy() && item->gameObject()->name() != "BidCar")
                return item;
        return nullptr;
    }
    static std::string ItemName(const std::shared_ptr<CarData>& car) {
        return "SellCar_" + std::to_string(car->BuyCarNum);
    }
    static std::shared_ptr<CarOrder> Order(int id) { return GameCarSellSystemPopup::CarOrderLis().get(id); }
    // Makes order `id` a buyer of exactly that car type, with only that term and a known offer.
    static void SetOrder(int id, const std::string& type, int offer, CarOrder::Terms extra = {}) {
        CarOrder order(id);
        order.SetState(CarOrder::Open);
        // A slot with a star level counts as filled; the list does not draw over it.
        order.SetOrderStarLevel(3);
        order.SetCarType(CarTERMSTyp::Car);
        order.SetCarTypeID(type);
        order.SetTakeMoney(offer);
        CarOrder::Terms terms{{"Car", type}};
        terms.insert(terms.end(), extra.begin(), extra.end());
        order.SetcarOrderTERMSTypes(CarOrder::TermsToJson(terms));
    }
    static float Gold() { return JubKeys::GetCurrency(JubKeys::GoldKey); }
    // A seed whose first draw from 0 to 99 is below `limit` (win) or not (lose).
    static void SeedFor(bool win, int limit) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::RandomGenerator g(seed);
            if ((g.Range(0, 100) < limit) == win) {
                engine::Random::Seed(seed);
                return;
            }
        }
    }
};

}  // namespace lot_test
