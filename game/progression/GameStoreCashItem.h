#pragma once
// A gold pack of the store: a fixed amount of gold for gems, five buys a calendar day. The buys left and
// the time they refill are stored per pack; the refill is checked when the pack starts and once a second.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/ui/UiBuilder.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class GameStoreCashItem : public engine::Component {
public:
    static constexpr const char* BuyBtn = "BuyBtn";
    static constexpr const char* RemainKey = "{0}_storecash_get_{1}";
    static constexpr const char* TimeKey = "{0}_storecash_time_{1}";
    static constexpr int DailyCount = 5;

    int GldIndex = 0;
    engine::Ref<engine::Text> RewardTitle;
    int RewardValue = 0;
    int CostGem = 0;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::Text> PriceText;
    int MaxCount = DailyCount;
    int CurCount = 0;
    engine::Ref<engine::Image> PurchaseBtn;
    engine::Ref<engine::GameObject> NextDayBtn;
    float RefreshTimer = 0;

    // When the buys refill; a missing time is stored as yesterday on first read.
    engine::DateTime LastTime() const;
    int GetRemainCount() const;
    std::string GetLastTimeSaveKey() const;
    std::string GetRemainSaveKey() const;

    void InitUis();
    void UpdateUi();
    void ClickChildBtn(const std::string& pName);

    void Start() override;
    void Update() override;

    // The pack's template node; the popup tells it its pack number.
    static engine::ui::Node Build(int pIndex);

private:
    void Buy();
};
