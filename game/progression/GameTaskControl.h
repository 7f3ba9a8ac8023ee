#pragma once
// The task and achievement controller: every feature that does a counted thing raises its progress
// events. On the main UI it also keeps the discount sale's button up to date.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/market/CarSale.h"
#include "game/progression/GameAchievementType.h"
#include "game/progression/GameTaskType.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class MessageItem;

class GameTaskControl : public engine::Component {
public:
    static constexpr int SaleMinutes = 10;
    static constexpr float SaleDiscount = 0.7f;
    static constexpr int SaleCarCount = 3;

    static engine::Event<GameTaskType> UpdateDailyTaskAc;
    static engine::Event<GameAchievementType> UpdateAchievementAc;
    // The single discount sale order.
    static CarSale CarSaleTask;

    // Starts the discount sale of an accepted price-off message.
    static void SetSaletTask(const MessageItem& message);

    // The main UI's sale button and its texts.
    engine::Ref<engine::GameObject> SaleBtn;
    engine::Ref<engine::Image> SaleIcon;
    engine::Ref<engine::Text> SaleTimerTxt;
    engine::Ref<engine::Text> SaleCountTxt;

    void Update() override;

private:
    void UpdateSaleBtn();
};
