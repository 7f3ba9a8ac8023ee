// The buyer-orders screen: opening, tabs, the order list and an order's page, the recycle list, the
// per-frame refresh of closed orders, buttons, closing, and the two buyer-popup routines.
#include "game/lot/GameCarSellSystemPopup.h"

#include <algorithm>
#include <map>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/lot/GameCarSellBuyerInfo.h"
#include "game/lot/GameCarSellBuyerPopups.h"
#include "game/lot/GameSellCarItem.h"
#include "game/lot/LotUi.h"
#include "game/state/GameData.h"

// These outlast a single screen: TabIndex reopens the tab used last, and the two events let cards
// and car items reach whichever screen is listening.
std::shared_ptr<CarOrder> GameCarSellSystemPopup::SelfCarOrder;
CarOrder::Terms GameCarSellSystemPopup::SelfCarOrderTerms;
int GameCarSellSystemPopup::TabIndex = 0;
engine::Event<std::shared_ptr<CarData>> GameCarSellSystemPopup::OpenDealCarPriceAc;
engine::Event<std::shared_ptr<CarOrder>> GameCarSellSystemPopup::SelectCarOrderAc;
engine::Ref<GameCarSellSystemPopup> GameCarSellSystemPopup::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    // Clears the events along with the values, so that no listener from before the reset is called
    // after it.
    engine::RegisterStaticReset([] {
        GameCarSellSystemPopup::SelfCarOrder.reset();
        GameCarSellSystemPopup::SelfCarOrderTerms.clear();
        GameCarSellSystemPopup::TabIndex = 0;
        GameCarSellSystemPopup::OpenDealCarPriceAc.Clear();
        GameCarSellSystemPopup::SelectCarOrderAc.Clear();
        GameCarSellSystemPopup::Instance.Reset();
    });
    return true;
}();

constexpr float kRefreshInterval = 0.1f;
constexpr float kListSpacing = 10.0f;
// Under a millisecond of work: a page of fifty cars fills in ten frames.
constexpr size_t kCarItemsPerFrame = 5;
// Positions in ItemParents, whose length comes from the template; users check the size before
// indexing.
constexpr int kOrderListContainer = 2;
constexpr int kRecycleContainer = 1;
constexpr int kCarListContainer = 0;
const char* const kCurrencies[] = {JubKeys::PopKey, JubKeys::GoldKey, JubKeys::GemKey};

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// ---- Opening and closing -------------------------------------------------------------------------------------

void GameCarSellSystemPopup::ProcessStart() {
    // Set before any page is built, so that code run while the pages fill can already find the
    // screen.
    Instance.Reset(this);
    JubUiLayer::SetAsTopLayerByGroup(TopLayerGroup, TopLayer);
    SetUpBidPanel();
    OpenDealCarPriceAc.Add(this, &GameCarSellSystemPopup::OpenDealCarPriceSystem);
    SelectCarOrderAc.Add(this, &GameCarSellSystemPopup::SelectOrder);
    // Records that both handlers are attached, so that closing and destroying detach them once
    // between them.
    listening_ = true;
    JubPopupBase::ProcessStart();
    // Raises the bars to layer 95, above this screen's 90, so the player's currencies stay
    // visible; a bar that does not exist is skipped.
    for (const char* name : kCurrencies)
        if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(name)) bar->ShowAtTopLayer(CurrencyLayer);
    // m_CurTab starts at -1, so the remembered tab differs from it and its page gets built.
    SelectTab(TabIndex);
}

void GameCarSellSystemPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    shown_ = true;
}

void GameCarSellSystemPopup::ClosePopup() {
    // While back handling is off, a close request changes nothing: layers, scene and listeners
    // stay as they are.
    if (!handleBackEvent) return;
    JubUiLayer::SetAsLowLayerByGroup(TopLayerGroup);
    JubPopupBase::ClosePopup();
    GameManager::EnterScene(SceneId::Repair);
    // DestroyPopup makes the same check, so whichever of the two runs first detaches the handlers
    // and the other finds nothing left to do.
    if (listening_) {
        OpenDealCarPriceAc.Remove(this, &GameCarSellSystemPopup::OpenDealCarPriceSystem);
        SelectCarOrderAc.Remove(this, &GameCarSellSystemPopup::SelectOrder);
    }
    listening_ = false;
}

void GameCarSellSystemPopup::DestroyPopup() {
    // Covers a popup destroyed without going through ClosePopup; the events are static and would
    // otherwise keep handlers of a dead screen.
    if (listening_) {
        OpenDealCarPriceAc.Remove(this, &GameCarSellSystemPopup::OpenDealCarPriceSystem);
        SelectCarOrderAc.Remove(this, &GameCarSellSystemPopup::SelectOrder);
    }
    listening_ = false;
    // A newer screen may already have registered itself, and its reference must survive the end of
    // this one.
    if (Instance.Identity() == this) Instance.Reset();
    JubPopupBase::DestroyPopup();
}

// ---- Tabs and pages ------------------------------------------------------------------------------------------

void GameCarSellSystemPopup::SelectTab(int pIndex) {
    // Pressing the current tab again neither rebuilds its page nor leaves an open order.
    if (pIndex == m_CurTab) return;
    // m_CurTab belongs to this screen, while TabIndex carries the choice over to the next opening.
    m_CurTab = TabIndex = pIndex;
    for (size_t i = 0; i < TabBtns.size(); ++i) {
        const bool on = static_cast<int>(i) == pIndex;
        // Entry 0 of the colour arrays is the selected look and entry 1 the unselected one.
        const int look = on ? 0 : 1;
        if (TabBtns[i]) {
            TabBtns[i]->SetColor(TabBgSprites[look]);
            // Later siblings are drawn over earlier ones, so the selected tab overlaps its
            // neighbour.
            if (on) TabBtns[i]->transform()->SetAsLastSibling();
            else TabBtns[i]->transform()->SetAsFirstSibling();
        }
        if (i < TabTexts.size() && TabTexts[i]) TabTexts[i]->SetColor(TabTextColors[look]);
        if (i < TabIcons.size() && TabIcons[i]) TabIcons[i]->SetColor(TabTextColors[look]);
        if (i < TabUiParents.size()) SetActive(TabUiParents[i], on);
    }
    if (pIndex == 1) InitRecyclePage();
    else if (pIndex == 0) InitSellCustomerPage();
}

// OrderSystem[0] is the card list and [1] the page of one order; the tab is checked too, since the
// objects keep their own active flag while the other tab is shown.
bool GameCarSellSystemPopup::OrderListShown() const {
    return m_CurTab == 0 && !OrderSystem.empty() && OrderSystem[0] && OrderSystem[0]->activeSelf();
}

bool GameCarSellSystemPopup::DetailShown() const {
    return m_CurTab == 0 && OrderSystem.size() > 1 && OrderSystem[1] && OrderSystem[1]->activeSelf();
}

bool GameCarSellSystemPopup::BidPanelShown() const { return DetailShown() && CarPriceSystem && CarPriceSystem->activeSelf(); }

// The placeholder is an ordinary buyer card created without an order. The kept reference lets
// Update remove it when a buyer arrives.
void GameCarSellSystemPopup::AddNoOrderCard() {
    if (ItemParents.size() <= kOrderListContainer) return;
    auto* card = GameCarSellBuyerInfo::Create(ItemParents[kOrderListContainer].Get(), nullptr);
    if (!card) return;
    card->gameObject()->SetName("NoOrder");
    card->NoOrder();
    NoOrderItem.Reset(card);
}

// Returns from an order's page to the list and rebuilds all cards from the current orders, so
// closed ones vanish and buyers that came in meanwhile appear.
void GameCarSellSystemPopup::InitSellCustomerPage() {
    if (OrderSystem.size() > 1) {
        SetActive(OrderSystem[0], true);
        SetActive(OrderSystem[1], false);
    }
    if (ItemParents.size() <= kOrderListContainer) return;
    engine::Transform* list = ItemParents[kOrderListContainer].Get();
    if (list) list->gameObject()->SetActive(true);
    LotUi::ClearChildren(list);
    // The placeholder was one of the children just cleared, so the reference to it is dropped as
    // well.
    NoOrderItem.Reset();
    int count = 0;
    for (const auto& [id, order] : CarOrderLis()) {
        if (!order || order->State() == CarOrder::Closed) continue;
        GameCarSellBuyerInfo::Create(list, order);
        ++count;
    }
    engine::LogError(engine::Format("数量:{0}", count));
    if (count == 0) AddNoOrderCard();
}

// Opens the order's page: stores the order and its terms, reuses car items left from the last
// visit, creates a first batch of missing ones and leaves the rest to Update.
void GameCarSellSystemPopup::SelectOrder(std::shared_ptr<CarOrder> carOrder) {
    if (OrderSystem.size() > 1) {
        SetActive(OrderSystem[1], true);
        SetActive(OrderSystem[0], false);
    }
    SelfCarOrder = std::move(carOrder);
    // Has to be set before any item is filled, since the items of this page share these terms.
    SelfCarOrderTerms = SelfCarOrder ? SelfCarOrder->carOrderTERMSTypeIndexList() : CarOrder::Terms{};
    if (SelfCarOrderItem) SelfCarOrderItem->InitUI(SelfCarOrder);
    engine::Transform* list = ItemParents.size() > kCarListContainer ? ItemParents[kCarListContainer].Get() : nullptr;
    if (list) list->gameObject()->SetActive(true);
    // The items of cars listed last time are filled again rather than rebuilt: a page of fifty cars would
    // otherwise make and destroy some fourteen hundred objects each time it opens.
    std::map<int, GameSellCarItem*> kept;
    if (list)
        for (auto* child : list->children())
            if (auto* item = child->gameObject()->GetComponent<GameSellCarItem>(); item && item->SelfCar && !item->Recycled)
                kept[item->SelfCar->BuyCarNum] = item;
    m_PageCars.clear();
    m_PendingCars.clear();
    const GameData& data = GameData::Instance();
    if (data.SaveData)
        for (const auto& [key, car] : data.SaveData->AllCarDic) {
            // Cars with a nonzero RentState or a false IsClear are not offered to buyers.
            if (!car || car->RentState != 0 || !car->IsClear()) continue;
            m_PageCars.push_back(car);
            // The number alone is not enough: the item must hold the very same CarData object.
            // Otherwise the car gets a new item, and the old one stays in `kept` to be removed
            // below.
            if (auto it = kept.find(car->BuyCarNum); it != kept.end() && it->second->SelfCar == car) {
                it->second->InitUI(car, SellCarState::Customer);
                kept.erase(it);
            } else {
                m_PendingCars.push_back(car);
            }
        }
    for (auto& [num, item] : kept) {
        // Detached first, so that FillCarList, called next, no longer meets the item among the
        // list's children, whenever the destruction takes effect.
        item->transform()->SetParent(nullptr, false);
        engine::Destroy(item->gameObject());
    }
    FillCarList(kCarItemsPerFrame);
    // Counts all cars of the page, including those still waiting for an item, so the empty notice
    // does not flash up while a long list fills.
    const int added = static_cast<int>(m_PageCars.size());
    if (NoCarCanSell) NoCarCanSell->SetActive(added == 0);
    if (CarPriceSystem) CarPriceSystem->SetActive(false);
}

void GameCarSellSystemPopup::FillCarList(size_t count) {
    engine::Transform* list = ItemParents.size() > kCarListContainer ? ItemParents[kCarListContainer].Get() : nullptr;
    if (!list) return;
    // The last batch may be short: 12 waiting cars are built as 5, 5 and 2.
    const size_t n = std::min(count, m_PendingCars.size());
    for (size_t i = 0; i < n; ++i) GameSellCarItem::Create(list, m_PendingCars[i], SellCarState::Customer);
    m_PendingCars.erase(m_PendingCars.begin(), m_PendingCars.begin() + static_cast<std::ptrdiff_t>(n));
    // Reused items stand before new ones among the children, so the order has to be restored after
    // every batch.
    std::map<const CarData*, engine::Transform*> items;
    for (auto* child : list->children())
        if (auto* item = child->gameObject()->GetComponent<GameSellCarItem>(); item && item->SelfCar)
            items[item->SelfCar.get()] = child;
    int at = 0;
    // Cars without an item yet take no index. With cars A, B, C and items for A and C, these get 0
    // and 1; once B has its item, B gets 1 and C moves to 2.
    for (const auto& car : m_PageCars)
        if (auto it = items.find(car.get()); it != items.end()) it->second->SetSiblingIndex(at++);
}

void GameCarSellSystemPopup::RefOrderList() {
    // Closed before the list is rebuilt, as the rebuild leaves out closed orders. Without a
    // selected order this just shows the list.
    if (SelfCarOrder) CloseCarOrder(*SelfCarOrder);
    InitSellCustomerPage();
}

// Lists the cars whose RentState is 0, without the IsClear condition of the order page, and builds
// them all at once.
void GameCarSellSystemPopup::InitRecyclePage() {
    if (ItemParents.size() <= kRecycleContainer) return;
    engine::Transform* list = ItemParents[kRecycleContainer].Get();
    LotUi::ClearChildren(list);
    RecycleWorksList.clear();
    const GameData& data = GameData::Instance();
    // Checked after clearing, so a missing save record leaves an empty page and not the previous
    // cars.
    if (!data.SaveData) return;
    for (const auto& [key, car] : data.SaveData->AllCarDic) {
        if (!car || car->RentState != 0) continue;
        if (auto* item = GameSellCarItem::Create(list, car, SellCarState::Recyle)) RecycleWorksList.emplace_back(item);
    }
}

// ---- Every frame -----------------------------------------------------------------------------------------------

void GameCarSellSystemPopup::Update() {
    // Adds the next batch while the order's page is visible. Once it is left, the remaining cars
    // are dropped, as SelectOrder collects them anew on the next opening.
    if (!m_PendingCars.empty()) {
        if (DetailShown()) FillCarList(kCarItemsPerFrame);
        else m_PendingCars.clear();
    }
    for (const auto& list : ItemParents) LotUi::StackColumn(list.Get(), kListSpacing);
    UpdateTimer -= engine::Time::deltaTime();
    if (UpdateTimer >= 0) return;
    // Leaves the timer below zero, so with no closed order this check repeats every frame and the
    // first closing is noticed at once. The 0.1 second pause applies while some slot is closed.
    if (ClosedOrderCount() == 0) return;
    UpdateTimer = kRefreshInterval;
    engine::Transform* list = ItemParents.size() > kOrderListContainer ? ItemParents[kOrderListContainer].Get() : nullptr;
    if (OrderTimer() < engine::Clock::Now()) {
        // Runs whichever page is shown, so buyers return on time. Cards are added only to a
        // visible list; InitSellCustomerPage creates the others when the list is opened.
        for (auto& order : RefreshOrders()) {
            if (!OrderListShown()) continue;
            if (NoOrderItem) {
                // The placeholder goes when the first real card is about to be added, detached
                // first so that it no longer takes up a place in the column.
                NoOrderItem->transform()->SetParent(nullptr, false);
                engine::Destroy(NoOrderItem->gameObject());
                NoOrderItem.Reset();
            }
            GameCarSellBuyerInfo::Create(list, order);
        }
    } else if (OrderListShown() && ClosedOrderCount() == CarBuyerMaxCount && list && list->children().empty()) {
        AddNoOrderCard();
    }
}

// ---- Buttons ----------------------------------------------------------------------------------------------------

void GameCarSellSystemPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "ShowAllOrderBtn") {
        InitSellCustomerPage();
    } else if (pName == "GiveUPBtn" || pName == "RefusePepoleBtn") {
        RefOrderList();
    } else if (pName == "DealBtn") {
        CarBidContrl();
    } else if (pName == "BackBtn") {
        // Listed again, so that a car dealt meanwhile is gone from the page.
        if (SelfCarOrder) SelectOrder(SelfCarOrder);
        // SelectOrder has hidden the bid panel already; this and the next step cover the case with
        // no selected order.
        if (CarPriceSystem) CarPriceSystem->SetActive(false);
        if (ItemParents.size() > kCarListContainer && ItemParents[kCarListContainer])
            ItemParents[kCarListContainer]->gameObject()->SetActive(true);
    } else if (pName == "TabBtn_0" || pName == "TabBtn_1") {
        // The digit that ends the name is the tab index: "TabBtn_1" gives '1' - '0' = 1.
        SelectTab(pName.back() - '0');
    } else if (pName == "CloseBtn") {
        ClosePopup();
    }
    // "MorePeopleBtn" and "SuggestBtn" do nothing.
}

// ---- Buyer popups ----------------------------------------------------------------------------------------------

engine::Routine GameCarSellSystemPopup::RefuseBuyerPopup() {
    // One popup at a time: a second start ends here while the first is still waiting.
    if (ClickRefuse) co_return;
    ClickRefuse = true;
    // Shared with the handler, so the flag stays valid for as long as either the routine or the
    // handler exists.
    auto refused = std::make_shared<bool>(false);
    auto* popup = JubDialogManager::CreatePopup<GameCarSellRefuseBuyerPopup>(RefuseBuyerPopupPath);
    if (popup) {
        popup->RefuseBuyerAc.Add(this, [refused](bool ok) { *refused = ok; }, this);
        // The reference turns false once the popup is destroyed, so the loop resumes every frame
        // until the player has closed it.
        engine::Ref<GameCarSellRefuseBuyerPopup> wait(popup);
        while (wait) co_await engine::EndOfFrame();
    }
    // Evaluated after the popup has gone; closing it without a confirmed refusal costs no buyer.
    // The flag is then released even when no popup could be created.
    if (*refused) UseCarBuyer();
    ClickRefuse = false;
}

engine::Routine GameCarSellSystemPopup::SuggestCarPopup() {
    if (ClickSuggest) co_return;
    ClickSuggest = true;
    auto* popup = JubDialogManager::CreatePopup<GameCarSellSuggestCarPopup>(SuggestCarPopupPath);
    if (popup) {
        // The answer is ignored; the routine's work is to show the popup and to block a second one
        // until it has closed.
        popup->SuggestCarAc.Add(this, [](bool) {}, this);
        engine::Ref<GameCarSellSuggestCarPopup> wait(popup);
        while (wait) co_await engine::EndOfFrame();
    }
    ClickSuggest = false;
}

// The routine is started on this screen as its owner, and ClickRefuse, not this call, is what
// turns away repeated starts.
void GameCarSellSystemPopup::StartRefuseBuyerPopup() { engine::StartRoutine(this, RefuseBuyerPopup()); }
void GameCarSellSystemPopup::StartSuggestCarPopup() { engine::StartRoutine(this, SuggestCarPopup()); }
