// The dealership lot on the terminal: the camera, each sell port's state with its timer, price and lock,
// the level badge, the phone's messages, the narrator's line and the first start's newspaper; the ports
// and buildings as targets of `tap NAME`, and a two-finger pinch. The buyer-orders screen (cards, car
// items, the bid dial) and the three-buyer sale, with `dev orders` and `dev buyers`.
#include <cstdint>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameBdTag.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameBtnAnimControl.h"
#include "game/lot/CarSellPort.h"
#include "game/lot/FtuePaperPopup.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/GameCarSellBuyerInfo.h"
#include "game/lot/GameCarSellSystemPopup.h"
#include "game/lot/GameSellCarItem.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/lot/GameSellCarPopup.h"
#include "game/market/GameSelectCarManager.h"
#include "engine/ui/Text.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameDialogPopup.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

// Only digits, dots and minus signs pass, so "1e3", "+5" and an empty word are refused before
// ParseFloat sees them. On false `out` keeps its value.
bool Number(const std::string& word, double& out) {
    if (word.empty() || word.find_first_not_of("-.0123456789") != std::string::npos) return false;
    out = engine::ParseFloat(word);
    return true;
}

// One port's state as text, without any mark for visibility; DescribeLot adds that. `tag` may be
// null, and then only the driving-in note is lost.
std::string PortLine(int index, const CarSellPort& port, const GameCarPortBdTag* tag) {
    const GameData& data = GameData::Instance();
    const auto car = port.SlotCar();
    const auto type = car ? data.AllCarConfigurationDic.get(car->Type) : nullptr;
    // A slot without a car gives "-" as price, and a car type missing from the configuration gives
    // "+0" popularity, so the cases below can print both without checking again.
    const std::string price = car ? JubKeys::GetStringStr(data.CarReallyPrice(*car)) : "-";
    const std::string exp = "+" + JubKeys::GetStringStr(type ? type->ExpNum : 0);
    std::string line = engine::Format("port{0}: ", index);
    switch (port.State()) {
        case CarSellPort::Locked:
            // A locked port has two stages. With an unlock level of 5, a player at level 4 reads
            // "opens at level 5"; from level 5 on the line gives the money that unlocks it
            // instead.
            if (GameCurPopularityLevel::CarPopularityLevel() < port.UnlockLevel())
                return line + engine::Format("locked, opens at level {0}", port.UnlockLevel());
            return line + "locked, unlock for " + JubKeys::GetStringStr(port.UnlockMoney());
        case CarSellPort::Empty:
            return line + "empty, tap to put a car on sale";
        case CarSellPort::OnSale: {
            // The port stores the moment its sale ends, so the time left is worked out against the
            // clock at each print. One hour, five minutes and nine seconds read "01:05:09".
            const engine::TimeSpan left = port.Timer() - engine::Clock::Now();
            line += engine::Format("on sale {0:D2}:{1:D2}:{2:D2}, price {3}", left.Hours(), left.Minutes(),
                                   left.Seconds(), price);
            // The port counts as on sale before its bubble shows; the note explains why there is
            // nothing to see on it yet.
            if (tag && !tag->StateUIShown) line += ", the car is driving in";
            return line;
        }
        case CarSellPort::Sold:
            return line + "sold, price " + price + " " + exp + ", tap to collect";
        default:
            return line + "?";
    }
}

// Prints nothing unless the lot and its camera exist, so it can stay registered while other scenes
// are up. Each port gets a line even when it is off screen, but only points inside the screen
// become targets of `tap`.
void DescribeLot(Screen& s) {
    GameCarsSellManager* lot = GameCarsSellManager::Instance.Get();
    if (!lot || !lot->m_camera) return;
    engine::Camera* cam = lot->m_camera.Get();
    const glm::vec3 p = cam->transform()->position();
    s.lines.push_back(engine::Format("lot camera x {0:F1} z {1:F1} size {2:F1}", p.x, p.z, cam->orthographicSize));
    const auto& device = engine::Runtime::Current().device();
    // Projects a world position to the screen and records it as a target if it lies inside, edges
    // included. The result tells the caller whether a target was added, which the port loop relies
    // on when it reads the last one.
    auto addTarget = [&](const std::string& name, const glm::vec3& world) {
        const glm::vec3 screen = cam->WorldToScreenPoint(world);
        if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(device.screenWidth) ||
            screen.y > static_cast<float>(device.screenHeight))
            return false;
        s.targets.push_back({name, {screen.x, screen.y}});
        return true;
    };
    auto& ports = GameCarsSellManager::AllCarSellPortDic();
    for (auto& [index, port] : ports) {
        // The port's key doubles as its index in the tag list. The cast turns a negative key into
        // a huge number, so the one comparison rejects both ends. A port with no tag has no
        // position to project and is reported as off screen.
        const auto* tag = static_cast<size_t>(index) < lot->gameCarPortBdTags.size()
                              ? lot->gameCarPortBdTags[static_cast<size_t>(index)].Get()
                              : nullptr;
        std::string line = PortLine(index, port, tag);
        const bool onScreen = tag && addTarget(engine::Format("port{0}", index), tag->transform()->position());
        // targets.back() is this port's point only because addTarget has just pushed it; adding
        // another target between the two lines would test the wrong place.
        const std::string why = onScreen ? s.UnseenAt(s.targets.back().screen) : "off screen";
        // An empty reason means that the player sees the port. A covered port with the tutorial
        // tip reads "port2: empty, tap to put a car on sale (covered)  <- sell here".
        if (!why.empty()) line += " (" + why + ")";
        if (tag && tag->HasTip()) line += "  <- sell here";
        s.AddLine(line, why.empty());
    }
    std::string buildings;
    for (auto* b : engine::FindObjectsOfType<GameBdTag>()) {
        // A building is listed exactly when it became a target, so each name on the line can be
        // given to `tap`. Only the screen's edges count here; cover by the UI is not looked at.
        if (!addTarget(b->gameObject()->name(), b->transform()->position())) continue;
        buildings += (buildings.empty() ? "" : ", ") + b->gameObject()->name();
    }
    if (!buildings.empty()) s.lines.push_back("buildings: " + buildings);
    for (auto* button : engine::FindObjectsOfType<GameBtnAnimControl>())
        if (button->Animating()) s.lines.push_back("the market button is pulsing");
}

// Without a level row or save data the whole description is skipped, the phone's messages
// included.
void DescribeLevel(Screen& s) {
    const auto row = GameCurPopularityLevel::GetCurPopGld();
    if (!row || !GameData::Instance().SaveData) return;
    const float amount = JubKeys::GetCurrency(JubKeys::PopKey);
    // Progress is counted from the level's own starting popularity and held between 0 and Delta.
    // With a start of 100 and a Delta of 50, an amount of 130 gives 30/50, 90 gives 0/50 and 170
    // gives 50/50. A negative Delta holds the first figure at 0.
    const int within = static_cast<int>(std::max(0.0f, amount - static_cast<float>(row->CarPopularity)));
    // The badge's figures from the stored popularity; marked when the badge is out of sight.
    const std::string level = engine::Format("level {0}  {1}/{2}", row->Level,
                                             std::min(within, std::max(row->Delta, 0)), row->Delta);
    // With no badge in the scene there is no element to test for visibility, so the level is
    // printed without a mark.
    if (const auto* badge = engine::FindObjectOfType<GameCurPopularityLevel>())
        s.AddShown(level, badge->gameObject());
    else
        s.lines.push_back(level);
    const auto& messages = GameData::Instance().MessageItemList;
    if (!messages.empty()) {
        std::string ids;
        // Null entries are skipped here because the id is read through the pointer.
        for (const auto& m : messages)
            if (m) ids += (ids.empty() ? "" : ", ") + m->DialogGroup;
        s.lines.push_back(engine::Format("phone: {0} messages ({1})", messages.size(), ids));
    }
}

// The hints tell a script what moves the dialog on: a tap in state 1, or the tutorial itself in
// state 2 when the current dialog is the one being waited for. Visibility is judged by the text
// element, not by the popup around it.
void DescribeNarrator(Screen& s) {
    for (auto* d : engine::FindObjectsOfType<GameDialogPopup>()) {
        std::string line = "narrator: " + d->VisibleLine();
        if (d->CurState == 1) line += "  (tap BgBtn)";
        if (d->CurState == 2 && d->CurDialog == d->WaitDialog) line += "  (waits for the tutorial)";
        s.AddShown(line, GameObjectOf(d->DialogText));
    }
}

// Names the lot's tutorial targets that are no buttons: the sell ports' bubbles and the sell list's cars.
void DescribeLotHandTargets(Screen& s) {
    // Works only during the lot's tutorial. The first loop finds the port under the dialog's hand
    // by comparing positions; the second starts from the element that the hand popup already
    // holds.
    GameCarsSellManager* lot = GameCarsSellManager::Instance.Get();
    if (!lot || !lot->m_InFtue) return;
    // True when two elements' screen centres lie less than 4 apart; an element without a centre
    // never matches. Centres (100, 200) and (102, 203) are about 3.6 apart and match, while (100,
    // 200) and (100, 204) do not.
    auto near = [](const engine::Transform* a, const engine::Transform* b) {
        const auto pa = engine::UiQuery::ScreenCenter(a->gameObject());
        const auto pb = engine::UiQuery::ScreenCenter(b->gameObject());
        return pa && pb && glm::distance(*pa, *pb) < 4.0f;
    };
    for (auto* d : engine::FindObjectsOfType<GameDialogPopup>()) {
        // A tip that is inactive may still have a position, so it is passed over before any bubble
        // is compared with it.
        if (!d->TipRoot || !d->TipRoot->gameObject()->activeInHierarchy()) continue;
        for (size_t i = 0; i < lot->gameCarPortBdTags.size(); ++i) {
            const GameCarPortBdTag* tag = lot->gameCarPortBdTags[i].Get();
            if (!tag || !tag->SelfUIState) continue;
            // A port's bubble has one panel per state, so each is tried. The number printed is the
            // tag's index, the same one that the "portN" lines use, and the tap goes to the hand's
            // button rather than to the port.
            for (const auto& panel : tag->SelfUIState->UIState)
                if (panel && near(panel->transform(), d->TipRoot.Get()))
                    s.lines.push_back(engine::Format("the hand is on port{0}'s bubble (tap {1})", i, GameDialogPopup::HandBtn));
        }
    }
    for (auto* hand : engine::FindObjectsOfType<GameFtueHandPopup>()) {
        // Climbs from the hand's target to the sell-list entry around it. A target elsewhere in
        // the UI has no such parent and gives no line.
        const auto* item = hand->TargetUi ? hand->TargetUi->GetComponentInParent<GameSellCarListItem>() : nullptr;
        if (item) s.lines.push_back("the hand is on " + item->gameObject()->name() + ": it goes on sale (tap " +
                                    GameFtueHandPopup::TipBtn + ")");
    }
}

void DescribeNewspaper(Screen& s) {
    for (auto* paper : engine::FindObjectsOfType<FtuePaperPopup>()) {
        std::string line = "newspaper: " + GameLocalization::Get("txt_ftue_paper_headline");
        // The hint appears only between the tip showing and the first press, the time in which a
        // tap is still wanted.
        if (paper->TipShown() && !paper->Pressed) line += engine::Format("  (tap {0} to put it away)", FtuePaperPopup::BgBtn);
        s.AddShown(line, paper->gameObject());
    }
}

// A repaired car of a type (and condition star) in the player's barn, bought through the game's own
// purchase; stands in for a trip through the market and the repair room. "worn" gives it a wear record
// drawn as a market-level car's is (the draw of the wear table and the parameter ranges).
bool OwnCar(Session& s, const std::vector<std::string>& a, std::string& error) {
    GameData& data = GameData::Instance();
    // "worn" counts only as the last word and is then left out of the count: "TYPE 4 worn" leaves
    // two words, and "worn" alone leaves none and gets the usage text. The empty test must come
    // first, since back() needs an element.
    const bool worn = !a.empty() && a.back() == "worn";
    const size_t words = a.size() - (worn ? 1 : 0);
    if (words == 0 || words > 2 || !data.AllCarConfigurationDic.contains(a[0])) {
        error = "usage: dev owncar TYPE [STAR] [worn]  (TYPE a car type id)";
        return false;
    }
    // The car is built apart from the player's data and handed over only by BuyCar, so a failure
    // on the way leaves the barn as it was.
    auto car = std::make_shared<CarData>();
    car->Type = a[0];
    car->Init(false);
    // Without a star word the car gets star 3. The star table decides which numbers are valid, and
    // an unknown one ends the command below.
    const int star = words > 1 ? engine::ParseInt(a[1]) : 3;
    car->CarStar = data.AllCarStarGldDic.get(star);
    if (!car->CarStar) {
        error = "no condition star " + (words > 1 ? a[1] : std::string("3"));
        return false;
    }
    // With an empty wear table "worn" has no effect and the car is bought without a record.
    if (worn && !data.AllCarAttritionList.empty()) {
        // An index past the end falls back to the last row: index 7 in a table of 5 rows gives row
        // 4.
        const size_t row = std::min(static_cast<size_t>(GameSelectCarManager::CarAttritionindex()), data.AllCarAttritionList.size() - 1);
        // Copies the table's row, because the lines below write this car's own draws into it;
        // sharing the row would change the wear table for later cars.
        car->carAttrition = std::make_shared<CarAttrition>(*data.AllCarAttritionList[row]);
        car->carAttrition->ReallyAttrition =
            car->carAttrition->attrition + static_cast<int>(GameSelectCarManager::CommonParamRange(CommonParamType::PropertyRange));
        car->carAttrition->CarPreparingNum =
            static_cast<int>(GameSelectCarManager::CommonParamRange(CommonParamType::RepairCoefficientRange));
        car->carAttrition->SellCarPriceRange =
            engine::Format("{0}", GameSelectCarManager::CommonParamRange(CommonParamType::SellCarPriceRange));
    }
    // The new car takes the highest purchase number in the barn plus one, so it cannot clash with
    // an owned car. Numbers 1 and 4 give 5, leaving the gap unfilled, and an empty barn gives 1.
    int next = 0;
    if (data.SaveData)
        for (const auto& [key, owned] : data.SaveData->AllCarDic)
            if (owned) next = std::max(next, owned->BuyCarNum);
    car->BuyCarNum = next + 1;
    data.BuyCar(car);
    s.Frames(1);
    return true;
}

// Back to the lot from any scene, as the scenes' own way back does; its tutorial plays the stored step.
bool EnterLot(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: dev lot";
        return false;
    }
    // Refused during a load, so that a second scene change is not started on top of the one under
    // way.
    if (GameManager::InLoading) {
        error = "a scene is loading";
        return false;
    }
    GameManager::EnterScene(SceneId::CarsSell);
    // Runs a single frame and does not wait for the lot to be up; a script that needs it has to
    // wait for itself.
    s.Frames(1);
    return true;
}

// ---- The buyer-orders screen and the three-buyer sale ----------------------------------------------------

const char* RowState(int met) { return met < 0 ? "" : met ? " (met)" : " (not met)"; }

// Joins the requirements with " | ", each followed by its result, as in "A (met) | B (not met)". A
// negative Met adds no mark. The pointers are used unchecked, so the list must hold no null.
std::string Rows(const std::vector<CarParameterItem*>& rows) {
    std::string out;
    for (const auto* row : rows) out += (out.empty() ? "" : " | ") + row->Text() + RowState(row->Met);
    return out;
}

// Lets the describers below print a label that is not set as empty text instead of testing each
// one.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text() : ""; }

// Prints the screen's own line, then the order cards, the car items and last the bid dial, each
// marked by its own element, so a part hidden behind another is still reported but not taken as
// seen.
void DescribeOrders(Screen& s) {
    GameCarSellSystemPopup* screen = GameCarSellSystemPopup::Instance.Get();
    if (!screen) return;
    s.AddShown(engine::Format("buyer orders, tab {0}: {1}", screen->m_CurTab,
                              screen->m_CurTab == 1   ? "recycle"
                              : screen->DetailShown() ? "an order's page"
                                                      : "the order list"),
               screen->gameObject());
    for (auto* card : engine::FindObjectsOfType<GameCarSellBuyerInfo>()) {
        if (!card->gameObject()->activeInHierarchy()) continue;
        const std::string name = card->gameObject()->name();
        // Must come before the SelfBuyer test: a card waiting for its next buyer prints its timer
        // whether or not it has a buyer, whereas the test below would drop a card without one.
        if (card->IsNoOrder()) {
            s.AddShown(name + ": no buyers, the next in " + TextOf(card->NextBuyerTimerTxt),
                       GameObjectOf(card->NextBuyerTimerTxt));
            continue;
        }
        if (!card->SelfBuyer) continue;
        std::string rewards;
        for (const auto* r : card->Rewards()) {
            // The names stand in the order of the reward type's values, so a change to that enum
            // must be followed here. The mask keeps the index within the four entries; type 2 with
            // amount 1 reads "+1 part boxes".
            static const char* kinds[] = {"popularity", "gems", "part boxes", "car boxes"};
            rewards += (rewards.empty() ? "" : ", ") + engine::Format("+{0} {1}", r->Amount, kinds[static_cast<int>(r->Type) & 3]);
        }
        s.AddShown(engine::Format("{0}: {1}, wants {2}, stars {3}/5, {4}; rewards {5}", name,
                                  TextOf(card->TakeMoneytxt), TextOf(card->CarDes),
                                  card->SelfBuyer->OrderStarLevel(), Rows(card->Rows()),
                                  rewards.empty() ? "none" : rewards),
                   card->gameObject());
    }
    for (auto* item : engine::FindObjectsOfType<GameSellCarItem>()) {
        if (!item->gameObject()->activeInHierarchy() || !item->SelfCar) continue;
        // The same item serves both tabs. For a customer the figure is a sale price and the
        // order's requirements follow; otherwise it is what recycling pays and no requirements are
        // printed.
        const bool customer = item->SelfSellState == SellCarState::Customer;
        std::string line = engine::Format("{0}: {1}, score {2}, wear {3}, {4}, {5}, {6} {7}", item->gameObject()->name(),
                                          TextOf(item->CarName), item->CarScore, TextOf(item->CarProperty),
                                          TextOf(item->CarYear), TextOf(item->CarKm), customer ? "price" : "recycle for",
                                          item->CarSellPrice);
        if (customer) line += "; " + Rows(item->Rows());
        s.AddShown(line, item->gameObject());
    }
    if (screen->BidPanelShown()) {
        // Indexed by CarBidStateShown, so the order of the texts matters. A value outside 0 to 2
        // prints "-" instead of reading past the array.
        static const char* states[] = {"bids left", "no bids left: a video restores them", "deal done"};
        const int state = screen->CarBidStateShown();
        s.AddShown(engine::Format(
                       "bid: {0} bids, price {1}, profit {2}, success {3}, dial {4:F1} deg, rate {5}, {6}",
                       TextOf(screen->CarBidCountText), TextOf(screen->CarBidPriceText),
                       TextOf(screen->CarProfitText), TextOf(screen->CarSROText), screen->TrunAngle(),
                       GameCarSellSystemPopup::nowRate, state >= 0 && state < 3 ? states[state] : "-"),
                   GameObjectOf(screen->CarBidPriceText));
    }
}

// The popup has two phases, and one line is printed for whichever is current: choosing among the
// buyers, or the sale with its reductions and countdown.
void DescribeSale(Screen& s) {
    GameSellCarPopup* sale = GameSellCarPopup::Instance.Get();
    if (!sale) return;
    if (!sale->Selling()) {
        // No buyer may be selected yet; the offer then reads 0.
        const auto* buyer = sale->NowUser();
        s.AddShown(engine::Format("buyers: {0}, offer {1}", TextOf(sale->TitleTxt), buyer ? buyer->money : 0),
                   GameObjectOf(sale->TitleTxt));
        return;
    }
    std::string reductions;
    // The parent of the reduction lines may be unset, in which case the sale line says "none".
    if (sale->tPriceParent)
        for (auto* line : sale->tPriceParent->gameObject()->GetComponentsInChildren<GameSellOperationPriceItem>(true))
            reductions += (reductions.empty() ? "" : ", ") + TextOf(line->NameText) + " " + TextOf(line->PriceText);
    // The amounts are read from the popup's labels rather than worked out again, so the line
    // agrees with what the popup displays. Once paid, the countdown gives way to "paid".
    s.AddShown(
        engine::Format("sale: offer {0}, reductions {1}; net {2}, popularity +{3}, gems +{4}, {5}",
                       TextOf(sale->CarPriceTxt1), reductions.empty() ? "none" : reductions,
                       TextOf(sale->CarPriceTxt2), TextOf(sale->CarPopularityTxt), TextOf(sale->CarGemTxt),
                       sale->Paid() ? "paid" : "countdown " + TextOf(sale->CountDownTxt)),
        GameObjectOf(sale->CarPriceTxt2));
}

bool Orders(Session& s, const std::vector<std::string>& a, std::string& error) {
    GameCarSellSystemPopup* screen = GameCarSellSystemPopup::Instance.Get();
    // The words are checked before the screen, so a mistyped command gets the usage text even
    // while the screen is closed.
    if (a.size() != 1 || (a[0] != "refuse" && a[0] != "suggest")) {
        error = "usage: dev orders refuse|suggest";
        return false;
    }
    if (!screen) {
        error = "the buyer-orders screen is not open";
        return false;
    }
    if (a[0] == "refuse") screen->StartRefuseBuyerPopup();
    else screen->StartSuggestCarPopup();
    s.Frames(1);
    return true;
}

bool Buyers(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (!a.empty()) {
        error = "usage: dev buyers";
        return false;
    }
    // Open fills in `error` itself when it refuses, so the reason is passed on unchanged.
    if (!GameSellCarOwner::Open(error)) return false;
    s.Frames(1);
    return true;
}

}  // namespace

// Describers run in the order they are added here, which is the order of their lines on the
// screen. Commands replace their namesakes but describers pile up, so a second run without
// Hooks::Clear would print each of these lines twice.
void InstallLotHooks() {
    Hooks::AddDevCommand("lot", "lot  -- enter the dealership lot", EnterLot);
    Hooks::AddDevCommand("owncar", "owncar TYPE [STAR] [worn]  -- a repaired car of that type in the barn (worn: with a wear record)",
                         OwnCar);
    Hooks::AddDescriber(DescribeLot);
    Hooks::AddDescriber(DescribeLevel);
    Hooks::AddDescriber(DescribeNarrator);
    Hooks::AddDescriber(DescribeNewspaper);
    Hooks::AddDescriber(DescribeLotHandTargets);
    Hooks::AddDescriber(DescribeOrders);
    Hooks::AddDescriber(DescribeSale);
    Hooks::AddDevCommand("orders", "orders refuse|suggest  -- start the buyer-orders screen's refuse or suggest popup", Orders);
    Hooks::AddDevCommand("buyers", "buyers  -- in the repair room, sell its car to one of three buyers", Buyers);
    Hooks::AddCommand("pinch", "pinch X Y FROM TO  -- two fingers around X Y spread from FROM to TO pixels apart",
                      [](Session& s, const std::vector<std::string>& a, std::string& error) {
                          double x = 0, y = 0, from = 0, to = 0;
                          // The count is tested first, which keeps the four reads within the list.
                          // FROM and TO are distances and may not be negative, whereas X and Y
                          // may.
                          if (a.size() != 4 || !Number(a[0], x) || !Number(a[1], y) || !Number(a[2], from) ||
                              !Number(a[3], to) || from < 0 || to < 0) {
                              error = "usage: pinch X Y FROM TO";
                              return false;
                          }
                          // A TO larger than FROM moves the fingers apart and a smaller one brings
                          // them together: "pinch 384 683 100 300" opens them from 100 to 300
                          // pixels around that point.
                          s.ui().Pinch({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(from),
                                       static_cast<float>(to));
                          return true;
                      });
}

}  // namespace brevalto::app
