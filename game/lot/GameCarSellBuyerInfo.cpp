/*
 * Builds the cards of the car orders: a buyer card with portrait, money and stars, a strip of
 * requirement rows and a strip of rewards. RegisterTemplate has to run first, since Create
 * instantiates by prefab path. The card's InitUI clears both strips and fills them from the order
 * and the tables in GameData; the rows start neutral until SetState colours them as met or not. A
 * card shows one of two faces, the order or the wait for the next buyer, and Update runs the
 * countdown on the second. Button taps end in ClickBtn, which hands them to the sell screen or the
 * dialog manager, or removes the card.
 */
#include "game/lot/GameCarSellBuyerInfo.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSprites.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/lot/CarOrder.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/LotUi.h"
#include "game/state/GameData.h"

namespace ui = engine::ui;

namespace {

// The order is an index: InitUI asks for 0 to 3 by number and InitIndex uses the slot number, so
// moving an entry changes the icons of the rows.
constexpr const char* kRowIcons[] = {"_Popup/CarParameterIcon_Color", "_Popup/CarParameterIcon_Property",
                                     "_Popup/CarParameterIcon_Score", "_Popup/CarParameterIcon_Car"};
// Indexed by the numeric value of CarOrderRewardType, so this order has to follow the enum.
constexpr const char* kRewardIcons[] = {"_Popup/OrderReward_Popularity", "_Popup/OrderReward_Gem",
                                        "_Popup/OrderReward_RefitBox", "_Popup/OrderReward_CarBox"};
constexpr int kDealerPortraits = 8;
constexpr const char* kTimerFormat = "{0:D2}:{1:D2}";
constexpr float kRowSpacing = 6.0f;

// A path that loads nothing still takes its place as a null entry, so the indices of the others do
// not shift.
std::vector<std::shared_ptr<engine::Sprite>> LoadSprites(const auto& paths) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (const char* p : paths) out.push_back(engine::Resources::Load<engine::Sprite>(p));
    return out;
}

// Null when the index is past the end. A negative slot cast to size_t becomes huge and so ends up
// here too.
std::shared_ptr<engine::Sprite> At(const std::vector<std::shared_ptr<engine::Sprite>>& list, size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// Empty for text that is no colour and for a colour missing from the table, so the row then shows
// blank text.
std::string ColorName(const std::string& hex) {
    engine::Color c;
    if (!GameCarSellSystemPopup::HexToColor(hex, c)) return "";
    return GameData::Instance().AllCarColorsDic.get(c, "");
}

}  // namespace

// ---- Requirement row --------------------------------------------------------------------------------------

CarParameterItem* CarParameterItem::Create(engine::Transform* parent, int slot) {
    auto* item = LotUi::Instantiate<CarParameterItem>(PrefabPath, parent);
    if (item) item->InitIndex(slot);
    return item;
}

// Gives the row its look before any order term is known: neutral colours, the slot's default icon
// and the NoTerm text. Met is -1 until SetState judges the row, then 0 or 1.
void CarParameterItem::InitIndex(int Index) {
    if (m_TypeIconBG) m_TypeIconBG->SetColor(BGColors[0]);
    if (m_TypeIcon) {
        m_TypeIcon->SetColor(IconColors[0]);
        m_TypeIcon->SetSprite(At(IconSprites, static_cast<size_t>(Index)));
    }
    SelfType = Index;
    Met = -1;
    if (m_DesType) m_DesType->SetText(GameLocalization::Get(NoTerm));
}

void CarParameterItem::InitUI(const std::string& name, const std::string& value) {
    if (m_TypeIconBG) m_TypeIconBG->SetColor(BGColors[0]);
    if (m_TypeIcon) m_TypeIcon->SetColor(IconColors[0]);
    CarTERMSTyp type;
    // An unknown term name leaves the icon and text as they were; only the colours have been reset
    // by then.
    if (!CarOrder::TermFromName(name, type)) return;
    const GameData& data = GameData::Instance();
    auto show = [this](size_t icon, const std::string& text) {
        if (m_TypeIcon) m_TypeIcon->SetSprite(At(IconSprites, icon));
        if (m_DesType) m_DesType->SetText(text);
    };
    switch (type) {
        case CarTERMSTyp::CarLevel:
            show(3, GameLocalization::Format("txt_order_level", value));
            break;
        case CarTERMSTyp::Car: {
            show(3, GameLocalization::Get(CarConfiguration::NameKeyFor(value)));
            break;
        }
        case CarTERMSTyp::Color:
            show(0, ColorName(value));
            break;
        case CarTERMSTyp::Property: {
            const int want = engine::ParseInt(value);
            std::shared_ptr<CarAttrition> first;
            int matching = 0;
            // Several rows can share one attrition value; the first in list order supplies the
            // mileage shown. With no match the text stays as it was.
            for (const auto& row : data.AllCarAttritionList)
                if (row && row->attrition == want) {
                    if (!first) first = row;
                    ++matching;
                }
            engine::LogError(engine::Format("{0}   {1}", matching, value));
            if (m_TypeIcon) m_TypeIcon->SetSprite(At(IconSprites, 1));
            if (first && m_DesType)
                m_DesType->SetText(engine::Format("{0} {1}", first->mileage, GameLocalization::Get("txt_units_km")));
            break;
        }
        case CarTERMSTyp::Score:
            show(2, GameLocalization::Format("txt_order_score_min", value));
            break;
        // Shares icon 2 with Score. The first part found with the wanted type lends its name to
        // the text and ends the method, so only a search without a match reaches the log line.
        case CarTERMSTyp::Refit: {
            if (m_TypeIcon) m_TypeIcon->SetSprite(At(IconSprites, 2));
            const int want = engine::ParseInt(value);
            for (const auto& [id, part] : data.PartDataAllDic)
                if (part && static_cast<int>(part->Type) == want) {
                    if (m_DesType)
                        m_DesType->SetText(GameLocalization::Format("txt_order_refit_part", part->PartName));
                    return;
                }
            engine::LogError("订单要求的改装件:" + value);
            break;
        }
    }
}

// Replaces the term's text with the given one. Met rows take background 1 and icon colour 1; unmet
// rows take background 2 but keep the neutral icon colour 0.
void CarParameterItem::SetState(bool met, const std::string& text) {
    if (m_DesType) m_DesType->SetText(text);
    Met = met ? 1 : 0;
    if (m_TypeIconBG) m_TypeIconBG->SetColor(BGColors[met ? 1 : 2]);
    if (m_TypeIcon) m_TypeIcon->SetColor(IconColors[met ? 1 : 0]);
}

std::string CarParameterItem::Text() const { return m_DesType ? m_DesType->text() : ""; }

void CarParameterItem::RegisterTemplate() {
    // The icons are registered ahead of the template because its builder loads them by path
    // through LoadSprites.
    GameSprites::Icon(kRowIcons[0], GameSprites::Shape::Disc, "#E8508A", 40);
    GameSprites::Icon(kRowIcons[1], GameSprites::Shape::Ring, "#4A90D9", 40);
    GameSprites::Icon(kRowIcons[2], GameSprites::Shape::Star, "#F5B82E", 40);
    GameSprites::Icon(kRowIcons[3], GameSprites::Shape::Square, "#6B7A8F", 40);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node row = ui::Image("CarParameterItem").Size(160, 44).RaycastTarget(false);
        ui::Node icon = ui::Image("m_TypeIcon").Size(30, 30).Pos(-60, 0).RaycastTarget(false);
        ui::Node text = ui::Text("m_DesType", GameLocalization::Get(NoTerm), 18)
                            .Size(112, 40)
                            .Pos(18, 0)
                            .Color("#333333");
        row.Add(icon).Add(text);
        auto* c = row.go()->AddComponent<CarParameterItem>();
        c->m_TypeIconBG.Reset(row.Get<engine::Image>());
        c->m_TypeIcon.Reset(icon.Get<engine::Image>());
        c->m_DesType.Reset(text.Get<engine::Text>());
        c->IconSprites = LoadSprites(kRowIcons);
        return row.go();
    });
}

// ---- Reward icon -------------------------------------------------------------------------------------------

OrderRewardItem* OrderRewardItem::Create(engine::Transform* parent, std::pair<CarOrderRewardType, int> pair) {
    auto* item = LotUi::Instantiate<OrderRewardItem>(PrefabPath, parent);
    if (item) item->InitUI(pair);
    return item;
}

// An amount of 50 reads +50. The type picks the icon by its enum value, and a value past the list
// gives no sprite.
void OrderRewardItem::InitUI(std::pair<CarOrderRewardType, int> pair) {
    Type = pair.first;
    Amount = pair.second;
    if (m_Icon) m_Icon->SetSprite(At(Iconsprites, static_cast<size_t>(pair.first)));
    if (m_Des) m_Des->SetText(engine::Format("+{0}", pair.second));
}

void OrderRewardItem::RegisterTemplate() {
    GameSprites::Icon(kRewardIcons[0], GameSprites::Shape::Star, "#4A90D9", 36);
    GameSprites::Icon(kRewardIcons[1], GameSprites::Shape::Diamond, "#2EA043", 36);
    GameSprites::Icon(kRewardIcons[2], GameSprites::Shape::Square, "#B07D3A", 36);
    GameSprites::Icon(kRewardIcons[3], GameSprites::Shape::Square, "#8A3AB0", 36);
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node item = ui::Panel("OrderRewardItem").Size(92, 40);
        ui::Node icon = ui::Image("m_Icon").Size(30, 30).Pos(-28, 0).RaycastTarget(false);
        ui::Node text = ui::Text("m_Des", "", 20).Size(60, 36).Pos(16, 0).Color("#333333");
        item.Add(icon).Add(text);
        auto* c = item.go()->AddComponent<OrderRewardItem>();
        c->m_Icon.Reset(icon.Get<engine::Image>());
        c->m_Des.Reset(text.Get<engine::Text>());
        c->Iconsprites = LoadSprites(kRewardIcons);
        return item.go();
    });
}

// ---- Buyer card ----------------------------------------------------------------------------------------------

GameCarSellBuyerInfo* GameCarSellBuyerInfo::Create(engine::Transform* parent, std::shared_ptr<CarOrder> order) {
    auto* card = LotUi::Instantiate<GameCarSellBuyerInfo>(PrefabPath, parent);
    if (!card) return nullptr;
    // Named after the order so that each card can be tapped by name.
    if (order) card->gameObject()->SetName(engine::Format("Order_{0}", order->ID));
    // The pointer is moved away here, so the name above has to be set first. A null order is
    // passed on too, and gives a card with the order face but no contents.
    card->InitUI(std::move(order));
    return card;
}

// Can be called again on a card in use: the order face and the buttons come back first, even for a
// null order, so a card left by NoOrder can take an order again.
void GameCarSellBuyerInfo::InitUI(std::shared_ptr<CarOrder> order) {
    if (OrderState.size() > 1) {
        if (OrderState[0]) OrderState[0]->SetActive(true);
        if (OrderState[1]) OrderState[1]->SetActive(false);
    }
    for (auto& b : OrderButtons)
        if (b) b->SetActive(true);
    SelfBuyer = std::move(order);
    if (!SelfBuyer) return;
    const GameData& data = GameData::Instance();
    const auto dealer = data.AllCarDealerDic.get(SelfBuyer->userId());
    if (BuyerIcon) {
        auto sprite = dealer ? engine::Resources::Load<engine::Sprite>(engine::Format(RolePath, dealer->IconPath)) : nullptr;
        // Only a known dealer without a portrait is logged; an unknown dealer just clears the
        // picture.
        if (dealer && !sprite) engine::LogError("GameCarSellBuyerInfo -> InitUI: 缺少立绘 " + dealer->IconPath);
        BuyerIcon->SetSprite(sprite);
    }
    if (TakeMoneytxt) TakeMoneytxt->SetText(engine::Format("${0}", SelfBuyer->TakeMoney()));
    // Only these two car types have a text; for another type the label keeps what it had.
    if (CarDes) {
        if (SelfBuyer->CarType() == CarTERMSTyp::CarLevel)
            CarDes->SetText(GameLocalization::Format("txt_order_level_car", SelfBuyer->CarTypeID()));
        else if (SelfBuyer->CarType() == CarTERMSTyp::Car)
            CarDes->SetText(GameLocalization::Get(CarConfiguration::NameKeyFor(SelfBuyer->CarTypeID())));
    }
    const int stars = SelfBuyer->OrderStarLevel();
    // With 3 stars, Star0 to Star2 get the first colour and the rest the second.
    for (size_t i = 0; i < OrderStars.size(); ++i)
        if (OrderStars[i]) OrderStars[i]->SetColor(StartColors[static_cast<int>(i) < stars ? 0 : 1]);

    LotUi::ClearChildren(ParmParent.Get());
    std::vector<CarParameterItem*> rows;
    // One row per slot, with null kept for a row that failed, so that rows stays in step with the
    // order of AllCarTetmsSlot.
    for (const auto& [slot, terms] : data.AllCarTetmsSlot) rows.push_back(CarParameterItem::Create(ParmParent.Get(), slot));
    LotUi::PlaceInRow(ParmParent.Get(), kRowSpacing);
    for (const auto& [name, value] : SelfBuyer->carOrderTERMSTypeIndexList()) {
        CarTERMSTyp type;
        if (!CarOrder::TermFromName(name, type)) continue;
        // Counts the position in the dictionary, not the slot key: if the keys ran 1, 2, 3, a term
        // listed under 2 would go to rows[1]. The first slot that lists the term takes it, and a
        // later term for the same slot overwrites the row. A term in no slot is not shown.
        size_t at = 0;
        for (const auto& [slot, terms] : data.AllCarTetmsSlot) {
            if (std::find(terms.begin(), terms.end(), type) != terms.end()) {
                if (at < rows.size() && rows[at]) rows[at]->InitUI(name, value);
                break;
            }
            ++at;
        }
    }

    LotUi::ClearChildren(RewardParent.Get());
    // A star level without a row in the table leaves the reward strip empty.
    if (const auto row = data.AllCarOrderTERMStarLevelSDic.get(stars))
        for (const auto& reward : row->CarOrderRewardType) OrderRewardItem::Create(RewardParent.Get(), reward);
    LotUi::PlaceInRow(RewardParent.Get(), kRowSpacing);
}

// Switches to the waiting face and hides select and refuse. MoreOrderBtn is not in OrderButtons,
// so it can still be tapped. SelfBuyer is kept as it was.
void GameCarSellBuyerInfo::NoOrder() {
    if (OrderState.size() > 1) {
        if (OrderState[1]) OrderState[1]->SetActive(true);
        if (OrderState[0]) OrderState[0]->SetActive(false);
    }
    for (auto& b : OrderButtons)
        if (b) b->SetActive(false);
}

// The active face itself is the state, so no separate flag has to be kept in step. False when the
// two faces are not wired.
bool GameCarSellBuyerInfo::IsNoOrder() const { return OrderState.size() > 1 && OrderState[1] && OrderState[1]->activeSelf(); }

void GameCarSellBuyerInfo::Update() {
    if (!IsNoOrder() || !NextBuyerTimerTxt) return;
    const engine::DateTime timer = GameCarSellSystemPopup::OrderTimer();
    const engine::DateTime now = engine::Clock::Now();
    // Once the time has passed the label keeps its last text, so no negative time is shown.
    if (timer < now) return;
    const engine::TimeSpan left = timer - now;
    NextBuyerTimerTxt->SetText(engine::Format(kTimerFormat, left.Minutes(), left.Seconds()));
}

void GameCarSellBuyerInfo::ClickBtn(const std::string& pName) {
    if (pName == SelectBtn) {
        if (SelfBuyer && GameCarSellSystemPopup::SelectCarOrderAc.HasHandlers())
            GameCarSellSystemPopup::SelectCarOrderAc(SelfBuyer);
    } else if (pName == RefusePepoleBtn) {
        // The card at the top of an order's page belongs to the screen: refusing there goes back to the list.
        GameCarSellSystemPopup* screen = GameCarSellSystemPopup::Instance.Get();
        // The return keeps the screen's own card from being destroyed below.
        if (screen && screen->SelfCarOrderItem.Get() == this) return screen->ClickChildBtn(RefusePepoleBtn);
        if (SelfBuyer) GameCarSellSystemPopup::CloseCarOrder(*SelfBuyer);
        // Leaving the parent first takes the card out of the list here, whenever the destruction
        // itself happens.
        transform()->SetParent(nullptr, false);
        engine::Destroy(gameObject());
    } else if (pName == MoreOrderBtn) {
        JubDialogManager::CreateNewDialog(GameCarSellSystemPopup::MoreBuyerPopupPath);
    }
}

std::vector<CarParameterItem*> GameCarSellBuyerInfo::Rows() const {
    return ParmParent ? ParmParent->gameObject()->GetComponentsInChildren<CarParameterItem>(true)
                      : std::vector<CarParameterItem*>{};
}

std::vector<OrderRewardItem*> GameCarSellBuyerInfo::Rewards() const {
    return RewardParent ? RewardParent->gameObject()->GetComponentsInChildren<OrderRewardItem>(true)
                        : std::vector<OrderRewardItem*>{};
}

void GameCarSellBuyerInfo::RegisterTemplate() {
    for (int i = 1; i <= kDealerPortraits; ++i)
        GameSprites::Icon(engine::Format("role/dealer_{0:D3}", i), GameSprites::Shape::Disc,
                          i % 2 ? "#C98B5A" : "#7A5AC9", 96);
    // The card's InitUI creates rows and rewards, so their templates have to be known before a
    // card is filled.
    CarParameterItem::RegisterTemplate();
    OrderRewardItem::RegisterTemplate();
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node card = ui::Image("SellCarBuyerInfoItem").Size(700, 260).Color("#FFFFFF");
        // Added before the children are built, because the button callbacks and the star list
        // below need the component.
        auto* c = card.go()->AddComponent<GameCarSellBuyerInfo>();
        engine::Ref<GameCarSellBuyerInfo> ref(c);
        auto button = [&](const char* name, const char* label, float x, float y) {
            ui::Node b = FrameUi::LabelledButton(name, label).Size(150, 58).Pos(x, y);
            // The callback holds a Ref and tests it, so a tap after the card is gone does nothing.
            // The lambda keeps name as a bare pointer, so pass only strings that live as long as
            // the program.
            b.Get<JubCommButtonView>()->WireClick(c, [ref, name] {
                if (ref) ref->ClickBtn(name);
            });
            return b;
        };
        ui::Node face = ui::Panel("OrderFace").Stretch();
        ui::Node icon = ui::Image("BuyerIcon").Size(96, 96).Pos(-290, 50).RaycastTarget(false);
        ui::Node money = ui::Text("TakeMoneytxt", "", 28).Size(200, 40).Pos(-130, 95).Color("#2E7D32");
        ui::Node des = ui::Text("CarDes", "", 24).Size(240, 36).Pos(-120, 55).Color("#333333");
        ui::Node stars = ui::Panel("OrderStars").Size(160, 28).Pos(-150, 15);
        for (int i = 0; i < StarCount; ++i) {
            ui::Node star = ui::Image(engine::Format("Star{0}", i)).Size(26, 26).RaycastTarget(false);
            stars.Add(star);
            c->OrderStars.emplace_back(star.Get<engine::Image>());
        }
        LotUi::PlaceInRow(stars.rect(), 4);
        ui::Node rewards = ui::Panel("RewardParent").Size(390, 40).Pos(-20, -35);
        ui::Node parms = ui::Panel("ParmParent").Size(680, 48).Pos(0, -100);
        face.Add(icon).Add(money).Add(des).Add(stars).Add(rewards).Add(parms);
        // The buttons sit on the card itself, so that "Order_2/SelectBtn" names them.
        ui::Node select = button(SelectBtn, "txt_btn_orders_select", 265, 95);
        ui::Node refuse = button(RefusePepoleBtn, "txt_btn_orders_refuse", 265, 30);
        ui::Node more = button(MoreOrderBtn, "txt_btn_orders_more", 265, -35);
        ui::Node none = ui::Panel("NoBuyerFace").Stretch().Active(false);
        ui::Node noneText = ui::Text("NoBuyerTxt", GameLocalization::Get("txt_orders_no_buyer"), 26).Size(400, 40).Pos(-120, 40).Color("#333333");
        ui::Node timer = ui::Text("NextBuyerTimerTxt", "", 34).Size(200, 50).Pos(-120, -20).Color("#1565C0");
        none.Add(noneText).Add(timer);
        card.Add(face).Add(none).Add(select).Add(refuse).Add(more);
        c->OrderButtons = {engine::Ref<engine::GameObject>(select.go()), engine::Ref<engine::GameObject>(refuse.go())};
        c->BuyerIcon.Reset(icon.Get<engine::Image>());
        c->TakeMoneytxt.Reset(money.Get<engine::Text>());
        c->CarDes.Reset(des.Get<engine::Text>());
        c->RewardParent.Reset(rewards.rect());
        c->ParmParent.Reset(parms.rect());
        // The order is fixed: InitUI, NoOrder and IsNoOrder take 0 as the order face and 1 as the
        // waiting face.
        c->OrderState = {engine::Ref<engine::GameObject>(face.go()), engine::Ref<engine::GameObject>(none.go())};
        c->NextBuyerTimerTxt.Reset(timer.Get<engine::Text>());
        return card.go();
    });
}
