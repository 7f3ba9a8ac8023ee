#pragma once
// The buyer-orders screen: tab 0 lists up to five buyer orders as cards; a card opens the order's page
// with the owned cars that could be sold to that buyer and, for one of them, the bid dial. Tab 1 lists the
// owned cars for recycling. Its class-wide members hold the orders themselves (generation, closing, the
// five-minute refresh, term matching, the car score and the car-level and car-type lists) and work with
// no screen open; the collection book reads CarTypeList.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/lot/CarOrder.h"
#include "game/state/OrderedDict.h"

namespace engine {
class GameObject;
class Image;
class PointerEventData;
class Text;
class Texture2D;
class Transform;
}  // namespace engine
class CarData;
class GameCarSellBuyerInfo;
class GameOperationControl;
class GameSellCarItem;
class JubAdsBtnRv;

class GameCarSellSystemPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarSellSystemPopup";
    static constexpr const char* MoreBuyerPopupPath = "_Popup/GameCarSellMoreBuyerPopup";
    static constexpr const char* RefuseBuyerPopupPath = "_Popup/GameCarSellRefuseBuyerPopup";
    static constexpr const char* SuggestCarPopupPath = "_Popup/GameCarSellSuggestCarPopup";
    // The highest unlocked market level, kept by the market-level map.
    static constexpr const char* UnLockCurLevelKey = "GameUnLockCurLevelKey";
    static constexpr const char* TopLayerGroup = "TopCenter";
    static constexpr int TopLayer = 90;
    static constexpr int CurrencyLayer = 95;

    // ---- Orders (live for the whole run) ----------------------------------------------------------------
    static constexpr int CarBuyerMaxCount = 5;
    static constexpr int CarBuyerRefrushTimer = 5;
    // Offer of a grade order when no car type has that grade.
    static constexpr int NoConfigTakeMoney = 100000;

    // The five orders by ID, built (and never-filled slots generated) on first use.
    static OrderedDict<int, std::shared_ptr<CarOrder>>& CarOrderLis();
    static engine::DateTime OrderTimer();
    static void SetOrderTimer(engine::DateTime value);
    static int CarBuyerCount();
    static void SetCarBuyerCount(int value);
    static engine::DateTime CarBuyerTimer();
    static void SetCarBuyerTimer(engine::DateTime value);
    // A new buyer in slot `index`; null (one log line, the slot left closed) when the tables give nothing
    // to draw from.
    static std::shared_ptr<CarOrder> RefrushCarOrder(int index);
    static void SetCarBidCount(int id);
    static int GetCarBidCount(int id);
    static void SetCarBidCountOf(int id, int value);
    // The grades of the unlocked market levels, duplicates kept.
    static std::vector<std::string> CarLevelList();
    // The car types of those grades; when there are none, those the reached popularity rows unlock.
    static std::vector<std::string> CarTypeList();
    // The stored number of unlocked market levels.
    static int GameUnLockCurLevel();
    // Refused, given up or dealt; starts the refresh timer when it was the first of five to close.
    static void CloseCarOrder(const CarOrder& order);
    static int ClosedOrderCount();
    // Brings back closed slots on the five-minute grid of OrderTimer; the new orders, in ID order.
    static std::vector<std::shared_ptr<CarOrder>> RefreshOrders();
    // Lowers the buyers left, starting their timer when it was full.
    static void UseCarBuyer();
    static bool IsTermMet(const CarData& car, const std::string& term, const std::string& value);
    // The fitted parts' added scores plus the type's base scores scaled by the car's wear.
    static int CarScore(const CarData& car);
    // "#" and eight hex digits (RRGGBBAA) as a colour and back.
    static std::string ColorToHex(const engine::Color& color);
    static bool HexToColor(const std::string& hex, engine::Color& out);
    // The colour a car shows: its graded paint part's, else its type's colour by index; false without a
    // paint part.
    static bool CarColor(const CarData& car, engine::Color& out);

    // ---- Screen state (lives for the whole run) -------------------------------------------------------
    static std::shared_ptr<CarOrder> SelfCarOrder;
    // SelfCarOrder's terms as read when its page opened: read once for all the page's cars (each read logs).
    static CarOrder::Terms SelfCarOrderTerms;
    static int TabIndex;
    static engine::Event<std::shared_ptr<CarData>> OpenDealCarPriceAc;
    static engine::Event<std::shared_ptr<CarOrder>> SelectCarOrderAc;
    static engine::Ref<GameCarSellSystemPopup> Instance;

    // ---- Bid values (live for the whole run) -------------------------------------------------------------
    static int BuyerBidRate;
    static float BuyerBidAngel;
    static int nowRate;
    static int CarBidPirce;
    static int CarBidProfit;
    static int carneedLBR;
    static constexpr float Radius = 270.0f;
    static constexpr int minRate = 20;
    static constexpr int maxRate = 200;
    static constexpr int CarBidMaxCount = 3;
    static constexpr int BuyerDealRateValue = 90;
    static constexpr int DealRateDownValue = 3;
    static constexpr float Pi = 3.1415925f;

    // ---- Template references ---------------------------------------------------------------------------
    std::vector<engine::Ref<engine::Image>> TabBtns;
    std::vector<engine::Ref<engine::Image>> TabIcons;
    std::vector<engine::Ref<engine::Text>> TabTexts;
    std::vector<engine::Ref<engine::GameObject>> TabUiParents;
    engine::Color TabBgSprites[2] = {engine::Color(0.22f, 0.42f, 0.72f), engine::Color(0.62f, 0.66f, 0.7f)};
    engine::Color TabTextColors[2] = {engine::Color::white(), engine::Color(0.2f, 0.2f, 0.2f)};
    std::vector<engine::Ref<engine::GameObject>> OrderSystem;
    std::vector<engine::Ref<engine::Transform>> ItemParents;
    engine::Ref<GameCarSellBuyerInfo> SelfCarOrderItem;
    engine::Ref<engine::GameObject> NoCarCanSell;
    engine::Ref<engine::GameObject> CarPriceSystem;
    int m_CurTab = -1;
    engine::Ref<GameCarSellBuyerInfo> NoOrderItem;
    float UpdateTimer = 0;
    std::vector<engine::Ref<GameSellCarItem>> RecycleWorksList;

    // The bid panel.
    std::shared_ptr<CarData> BidSelfCar;
    int EveryRVPAngle = 6;
    int EveryRVP = 3;
    glm::vec2 InitVec2{0.0f, Radius};
    glm::vec2 NowBidVec2{0.0f, Radius};
    engine::Ref<GameOperationControl> OpePanel;
    glm::vec2 m_StartPoint{0.0f};
    bool m_Draged = false;
    bool m_MustDeal = false;
    bool CarBidClick = false;
    engine::Ref<engine::Text> CarBidCountText;
    engine::Ref<engine::Text> CarBidPriceText;
    engine::Ref<engine::Text> CarProfitText;
    engine::Ref<engine::Text> FinallyCarProfitText;
    engine::Ref<engine::Text> CarSROText;
    engine::Ref<engine::Image> CarDealImageFilled;
    std::vector<engine::Ref<engine::GameObject>> CarBidState;
    engine::Ref<JubAdsBtnRv> CarBidAddRVBtn;
    std::shared_ptr<engine::Texture2D> texture;
    engine::Color DealStateColors[3] = {engine::Color(0.2f, 0.2f, 0.2f), engine::Color(0.85f, 0.25f, 0.2f),
                                        engine::Color(0.2f, 0.65f, 0.3f)};
    std::vector<engine::Ref<engine::Image>> DealStateImages;
    engine::Ref<engine::GameObject> DealFail;
    engine::Ref<engine::GameObject> DealSuccess;
    engine::Ref<GameSellCarItem> gameSellCar;
    // The buyer popups' routines are running.
    bool ClickRefuse = false;
    bool ClickSuggest = false;

    // ---- Screen ---------------------------------------------------------------------------------------------
    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void DestroyPopup() override;
    void Update() override;

    void SelectTab(int pIndex);
    void InitSellCustomerPage();
    void SelectOrder(std::shared_ptr<CarOrder> carOrder);
    void RefOrderList();
    void InitRecyclePage();
    bool OrderListShown() const;
    bool DetailShown() const;
    bool BidPanelShown() const;

    // ---- Bidding -------------------------------------------------------------------------------------------
    void OpenDealCarPriceSystem(std::shared_ptr<CarData> carData);
    void CarBidContrl();
    void UpdateCarBid();
    void NowPRV();
    float TrunAngle() const;
    int NowLBR() const;
    int CarOrderNeedLBR() const;
    void SetCarBidState(int index);
    int CarBidStateShown() const;
    void DealCarSuccuss();
    int MaxCarBidRate() const;
    int MinCarBidRate() const;
    int CarBidCount() const;
    void SetCarBidCountLeft(int value) const;
    void OnPressEvent(bool down, const engine::PointerEventData& data);
    void OnDragEvent(int phase, const engine::PointerEventData& data);
    void OnRvResult(bool watched);
    // The bid panel's sell price of a car: its price factor times its price, in single precision.
    static int SellPriceOf(const CarData& car);
    // The knob in the dial's frame, as the touch moves it.
    glm::vec2 DialPoint(const engine::PointerEventData& data) const;

    // ---- Buyer popups ---------------------------------------------------------------------------------------
    engine::Routine RefuseBuyerPopup();
    engine::Routine SuggestCarPopup();
    void StartRefuseBuyerPopup();
    void StartSuggestCarPopup();

    static void RegisterTemplate();

private:
    // Adds items for up to `count` more of the page's cars, then puts the items in the cars' order.
    void FillCarList(size_t count);
    void SetUpBidPanel();
    // The order page's cars, in the save record's order, and those still without an item: a long list is
    // built a few items a frame, so that opening the page stays one short frame.
    std::vector<std::shared_ptr<CarData>> m_PageCars;
    std::vector<std::shared_ptr<CarData>> m_PendingCars;
    void PlaceKnob(glm::vec2 local);
    void AddNoOrderCard();
    bool listening_ = false;
    bool shown_ = false;
};
