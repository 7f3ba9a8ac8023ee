#pragma once
// The pieces of the buyer-orders screen that show an order: the buyer card (portrait, offer, wanted car,
// stars, four requirement rows, rewards; or the no-buyer face with its countdown), one requirement row
// and one reward icon.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/state/SheetEnums.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class CarOrder;

// ---------------------------------------------------------------------------------------------------------
class CarParameterItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/CarParameterItem";
    static constexpr const char* NoTerm = "txt_order_no_term";

    // Slot icons 0..2 (colour, wear, score or refit) and 3 the wanted car.
    std::vector<std::shared_ptr<engine::Sprite>> IconSprites;
    engine::Ref<engine::Image> m_TypeIcon;
    engine::Ref<engine::Image> m_TypeIconBG;
    engine::Ref<engine::Text> m_DesType;
    // 0 neutral, 1 met, 2 not met.
    engine::Color BGColors[3] = {engine::Color(0.9f, 0.9f, 0.9f), engine::Color(0.75f, 0.92f, 0.75f),
                                 engine::Color(0.97f, 0.78f, 0.75f)};
    // 0 neutral and not met, 1 met.
    engine::Color IconColors[2] = {engine::Color(0.45f, 0.45f, 0.45f), engine::Color(0.15f, 0.6f, 0.25f)};
    int SelfType = 0;
    // -1 neutral, 0 not met, 1 met: what the row shows.
    int Met = -1;

    static CarParameterItem* Create(engine::Transform* parent, int slot);
    void InitIndex(int Index);
    void InitUI(const std::string& name, const std::string& value);
    void SetState(bool met, const std::string& text);
    std::string Text() const;
    static void RegisterTemplate();
};

// ---------------------------------------------------------------------------------------------------------
class OrderRewardItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/OrderRewardItem";

    engine::Ref<engine::Text> m_Des;
    engine::Ref<engine::Image> m_Icon;
    // By CarOrderRewardType: popularity, gem, part box, car box.
    std::vector<std::shared_ptr<engine::Sprite>> Iconsprites;
    CarOrderRewardType Type = CarOrderRewardType::Poplarity;
    int Amount = 0;

    static OrderRewardItem* Create(engine::Transform* parent, std::pair<CarOrderRewardType, int> pair);
    void InitUI(std::pair<CarOrderRewardType, int> pair);
    static void RegisterTemplate();
};

// ---------------------------------------------------------------------------------------------------------
class GameCarSellBuyerInfo : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/SellCarBuyerInfoItem";
    static constexpr const char* SelectBtn = "SelectBtn";
    static constexpr const char* RefusePepoleBtn = "RefusePepoleBtn";
    static constexpr const char* MoreOrderBtn = "MoreOrderBtn";
    static constexpr const char* RolePath = "role/{0}";
    static constexpr int StarCount = 5;

    std::shared_ptr<CarOrder> SelfBuyer;
    engine::Ref<engine::Image> BuyerIcon;
    engine::Ref<engine::Text> TakeMoneytxt;
    engine::Ref<engine::Text> CarDes;
    std::vector<engine::Ref<engine::Image>> OrderStars;
    engine::Color StartColors[2] = {engine::Color(1.0f, 0.78f, 0.15f), engine::Color(0.7f, 0.7f, 0.7f)};
    engine::Ref<engine::Transform> RewardParent;
    engine::Ref<engine::Transform> ParmParent;
    std::vector<engine::Ref<engine::GameObject>> OrderState;
    engine::Ref<engine::Text> NextBuyerTimerTxt;
    // "SelectBtn" and "RefusePepoleBtn": shown with face 0 only.
    std::vector<engine::Ref<engine::GameObject>> OrderButtons;

    // A card named after its order ("Order_2") under `parent`.
    static GameCarSellBuyerInfo* Create(engine::Transform* parent, std::shared_ptr<CarOrder> order);
    void InitUI(std::shared_ptr<CarOrder> order);
    void NoOrder();
    bool IsNoOrder() const;
    void ClickBtn(const std::string& pName);
    void Update() override;
    std::vector<CarParameterItem*> Rows() const;
    std::vector<OrderRewardItem*> Rewards() const;
    static void RegisterTemplate();
};
