// The market on the terminal: the buy scene's three cars as 3D targets with their screen points (tap car1,
// car2, car3 press there through the scene's touch surface, whose ray cast picks the car), the selected
// car's widget with its lit stars, the inspection report, the car a tutorial hand points at, the stage
// cards with their badges and the sale order's timer; `dev market` enters the buy scene.
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/CarSale.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCarMsgItem.h"
#include "game/market/GameCurViewItem.h"
#include "game/market/GameCurLevelPopup.h"
#include "game/market/GameCurStateItem.h"
#include "game/market/GameCurViewPopup.h"
#include "game/market/GameCarSpaceListItem.h"
#include "game/market/GameSelectCarManager.h"
#include "engine/ui/UiQuery.h"
#include "game/state/EconomyRows.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

// A hand this close to a car's tip point is the one the tutorial put over it.
constexpr float kHandOnCarRadius = 80;

// The middle of a car's body, where a finger would press it.
constexpr glm::vec3 kCarBodyCentre{0.5f, 1.0f, 0.0f};

// Returns (-1, -1) when there is no camera, no car at the index, or the car lies behind the camera
// (z not above 0), where a projected point would be meaningless. A car in front may still project
// outside the screen, so callers must test the bounds themselves. The body centre is given in the
// car's own space and so follows its position and rotation.
glm::vec2 CarScreenPoint(GameBuySceneManager& scene, size_t i) {
    if (!scene.MainCam || i >= scene.GameUsedCarItems.size() || !scene.GameUsedCarItems[i]) return glm::vec2(-1.0f);
    const glm::vec3 world = scene.GameUsedCarItems[i]->transform()->TransformPoint(kCarBodyCentre);
    const glm::vec3 screen = scene.MainCam->WorldToScreenPoint(world);
    return screen.z > 0.0f ? glm::vec2(screen) : glm::vec2(-1.0f);
}

// A see-through spot on the scene's touch surface that follows one car on screen, so `tap carN` goes
// through the same surface, press and ray cast as a finger on the car.
class CarTapTarget : public engine::Component {
public:
    // Counts from 0, while the names on the terminal count from 1: car1 has index 0. It must be
    // set before the first LateUpdate, or the spot would follow the first car.
    size_t index = 0;
    void LateUpdate() override {
        auto* scene = GameBuySceneManager::Instance.Get();
        auto* rect = dynamic_cast<engine::RectTransform*>(transform());
        // The spot's position is expressed in its parent's rectangle, so both it and the parent
        // must be RectTransforms. Without the scene or the surface the spot stays as it is.
        auto* surface = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
        if (!scene || !surface) return;
        glm::vec2 local;
        const glm::vec2 screen = CarScreenPoint(*scene, index);
        const auto& device = engine::Runtime::Current().device();
        // The order matters: the conversion runs last and fills `local` only for a point inside
        // the screen. `local` has no initial value and is read below only when the whole test is
        // true. The (-1, -1) of CarScreenPoint fails at the first comparison.
        const bool onScreen = screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= static_cast<float>(device.screenWidth) &&
                              screen.y <= static_cast<float>(device.screenHeight) &&
                              engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(surface, screen, local);
        // A car off screen cannot be pressed.
        if (auto* image = GetComponent<engine::Image>()) image->raycastTarget = onScreen;
        // Off screen the spot keeps its last position; it is the raycast flag above that stops it
        // from taking presses there.
        if (onScreen) rect->SetAnchoredPosition(local);
    }
};

// Runs each time the buy scene is described but builds the spots once: a CarTapTarget already
// under the panel, even an inactive one, ends it. All spots are made in one go, so finding one
// means the set exists.
void EnsureTapTargets(GameBuySceneManager& scene) {
    GameOperationControl* panel = scene.OpePanel.Get();
    if (!panel || panel->GetComponentInChildren<CarTapTarget>(true)) return;
    for (size_t i = 0; i < GameBuySceneManager::CarCount; ++i) {
        // The object's name is what ties the spot to its car, so it must match the "carN" names
        // that DescribeBuyScene lists. The clear colour keeps the spot from covering the car.
        engine::ui::Node spot = engine::ui::Image("car" + std::to_string(i + 1)).Size(24, 24).Color(engine::Color::clear());
        spot.Anchor({0.5f, 0.5f});
        spot.rect()->SetParent(panel->transform(), false);
        auto* target = spot.go()->AddComponent<CarTapTarget>();
        target->index = i;
        // Called by hand so the spot is placed over its car at once, instead of waiting in the
        // panel's middle for the next frame. The index has to be assigned first.
        target->LateUpdate();
    }
}

// An active HandTip is taken as the overview, where no single car is in focus; DescribeBuyScene
// then leaves out the "[selected]" mark. The scene must not be null.
bool overviewNow(const GameBuySceneManager* scene) { return scene->HandTip && scene->HandTip->activeSelf(); }

std::string Stars(int lit) { return engine::Format("stars {0}/5", lit); }

// The edges count as inside. A car without a usable point, given as (-1, -1), is off screen by
// this test.
bool OnScreen(glm::vec2 p) {
    const auto& device = engine::Runtime::Current().device();
    return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(device.screenWidth) &&
           p.y <= static_cast<float>(device.screenHeight);
}

// A tutorial hand placed over a car (its tip lifted a little above the car's point).
void DescribeHandOnCar(GameBuySceneManager& scene, Screen& s) {
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    if (!dm || !dm->UiCamera) return;
    std::vector<glm::vec2> tips;
    // A hand with a TargetUi points at an interface element rather than a car, so it is left out
    // here.
    for (auto* hand : engine::FindObjectsOfType<GameFtueHandPopup>())
        if (hand->TipRoot && !hand->TargetUi) tips.emplace_back(dm->UiCamera->WorldToScreenPoint(hand->TipRoot->position()));
    // The narrator popup may carry a hand of its own. Its tip counts only while active, since the
    // popup can be open without pointing at anything.
    for (auto* narrator : engine::FindObjectsOfType<GameDialogPopup>())
        if (narrator->TipRoot && narrator->TipRoot->gameObject()->activeInHierarchy())
            tips.emplace_back(dm->UiCamera->WorldToScreenPoint(narrator->TipRoot->position()));
    for (const glm::vec2 tip : tips) {
        // Tip and car point are both projected with the UI camera, so their distance is measured
        // in the same screen space. A tip at (530, 340) and a car at (500, 300) are 50 apart,
        // within the radius of 80. The first car close enough ends the search, so a tip yields at
        // most one line.
        for (size_t i = 0; i < scene.GameUsedCarItems.size(); ++i) {
            const glm::vec2 car(dm->UiCamera->WorldToScreenPoint(scene.CarTipPosition(static_cast<int>(i))));
            if (glm::distance(car, tip) > kHandOnCarRadius) continue;
            s.lines.push_back(engine::Format("the hand points at car{0}{1}", i + 1,
                                             OnScreen(CarScreenPoint(scene, i)) ? "" : " (beyond the screen's edge)"));
            break;
        }
    }
}

void DescribeBuyScene(Screen& s) {
    auto* scene = GameBuySceneManager::Instance.Get();
    if (!scene) return;
    // The spots must exist before the cars are listed, so that the names printed below have
    // something to press.
    EnsureTapTargets(*scene);
    auto stage = GameData::Instance().AllCurGLDOder.get(GameBuySceneManager::CurLevel);
    // A stage index with no row drops only this line; the cars are still described. The deposit is
    // a tenth of the stage price: a price of 5000 gives 500.
    if (stage)
        s.lines.push_back(engine::Format("buy scene: stage {0} ({1}-{2} {3}), stage price {4}, deposit {5}", stage->index,
                                         stage->CurGroupID, stage->CurID, stage->CurName,
                                         JubKeys::GetStringStr(stage->CurPrice),
                                         JubKeys::GetStringStr(static_cast<float>(stage->CurPrice) * 0.1f)));
    // The cars are offered as buttons only while the touch surface is active, because presses on
    // them go through it.
    const bool panelOn = scene->OpePanel && scene->OpePanel->gameObject()->activeInHierarchy();
    for (size_t i = 0; i < scene->CurCarDatas.size(); ++i) {
        const auto& car = scene->CurCarDatas[i];
        const glm::vec2 p = CarScreenPoint(*scene, i);
        std::string line = engine::Format("car{0} @ {1} {2}: price {3}", i + 1, static_cast<int>(p.x), static_cast<int>(p.y),
                                          JubKeys::GetStringStr(car->BuyPrice));
        // An empty reason means the point can be seen. Otherwise the reason is added to the line,
        // and the line is passed on as unseen.
        const std::string why = s.UnseenAt(p);
        if (!why.empty()) line += " (" + why + ")";
        // Stars, a broken state and the value after repairs are printed only for an inspected car,
        // so the terminal does not reveal them early. The value is the price less all repair
        // costs: 3000 with repairs of 800 gives 2200. A broken car shows its fault instead.
        if (car->IsECD) {
            line += ", inspected, " + Stars(car->CarStar ? car->CarStar->Star : 0);
            line += car->IsBroken ? ", broken: " + GameLocalization::Get(car->BrokenName)
                                  : ", after repairs " +
                                        JubKeys::GetStringStr(static_cast<float>(car->BuyPrice) - GameBuySceneManager::AllOpeCost(*car));
        }
        if (static_cast<int>(i) == GameBuySceneManager::SelectIndex && !overviewNow(scene))
            line += "  [selected]";
        s.AddLine(line, why.empty());
        // A car outside the screen keeps its text line but gets no button, as there is no point to
        // press.
        const auto& device = engine::Runtime::Current().device();
        if (panelOn && p.x >= 0.0f && p.x <= static_cast<float>(device.screenWidth) && p.y >= 0.0f &&
            p.y <= static_cast<float>(device.screenHeight))
            s.buttons.push_back({"car" + std::to_string(i + 1), "car" + std::to_string(i + 1), "3D car", p, {}});
    }
    const bool overview = scene->HandTip && scene->HandTip->activeSelf();
    // The widget describes one selected car, so it is left out in the overview, while hidden, or
    // before it has received its car's data.
    if (auto* widget = scene->CarSpaceFullMsg.Get();
        !overview && widget && widget->gameObject()->activeInHierarchy() && widget->SelfCarMsg)
        s.AddShown("car info: " + Stars(widget->LitStars()), widget->gameObject());
    // The notice for a broken car lives inside the same inspection UI. While it is up, the star
    // report is not described.
    const bool brokenNotice = scene->ECDState[1] && scene->ECDState[1]->activeInHierarchy();
    if (scene->ECDUI && scene->ECDUI->activeInHierarchy() && !brokenNotice) {
        int lit = 0;
        // A star counts as lit when its colour equals the first entry of StarColors exactly, so
        // the count follows what is drawn rather than the car's record.
        for (const auto& star : scene->StarImage)
            if (star && star->color() == scene->StarColors[0]) ++lit;
        // The price mark is added only if its object exists and is active; the empty test protects
        // the index that follows it.
        s.AddShown("inspection report: " + Stars(lit) +
                       (scene->PriceState.empty() || !scene->PriceState[0] ||
                                !scene->PriceState[0]->activeInHierarchy()
                            ? std::string()
                            : ", good price mark"),
                   scene->ECDUI.Get());
    }
    DescribeHandOnCar(*scene, s);
    if (scene->ECDIng) s.lines.push_back("inspection running");
    if (scene->Buying) s.lines.push_back("purchase running");
}

void DescribeCarousel(Screen& s) {
    auto* popup = engine::FindObjectOfType<GameCurViewPopup>();
    if (!popup) return;
    GameCurViewItem* card = popup->CurrentCard();
    if (!card) return;
    // A card without a stage row stands for content still to come. It has to be handled here,
    // since everything below reads the row.
    if (!card->SelfCur) {
        s.AddShown("stage card: coming soon", card->gameObject());
        return;
    }
    const auto& row = *card->SelfCur;
    std::string line = engine::Format("stage card {0}/{1}: chapter {2} stage {3} {4}", row.index,
                                      popup->gameCurViewItems.size(), row.CurGroupID, row.CurID, row.CurName);
    if (!card->CanUnLock()) line += ", chapter locked";
    if (card->IsNewState && card->IsNewState->activeInHierarchy()) line += ", new";
    if (card->SaleText && card->SaleText->gameObject()->activeInHierarchy())
        line += ", sale " + card->SaleText->text() + " " + GameLocalization::Get("txt_market_discount_unit");
    // Only lock type 1 is reported as a video unlock, and only until that stage has been unlocked.
    if (row.LockType == 1 && !GameCurViewItem::IsUnLock(row.index)) line += ", unlock by video";
    s.AddShown(line, card->gameObject());
}

void DescribeSale(Screen& s) {
    // State 1 is the only one in which the sale is described; in any other state its car, counts
    // and timer are not read.
    if (CarSale::State.Get() != 1) return;
    auto config = GameData::Instance().AllCarConfigurationDic.get(CarSale::CarType.Get());
    const engine::TimeSpan left = CarSale::Timer() - engine::Clock::Now();
    // Argument 6 is the unit and is placed right after the discount, out of numeric order. The
    // discount is shown times ten, so 0.8 reads as 8. Minutes and seconds are held at zero or
    // above, so a timer that has run out reads 00:00 rather than negative.
    s.lines.push_back(
        engine::Format("discount sale: {0} at {1} {6}, bought {2}/{3}, {4:D2}:{5:D2} left",
                       GameLocalization::Get(config ? config->NameKey() : CarSale::CarType.Get()),
                       CarSale::discount.Get() * 10.0f, CarSale::NowBuyCount.Get(),
                       CarSale::BuyCarCount.Get(), std::max(0, left.Minutes()), std::max(0, left.Seconds()),
                       GameLocalization::Get("txt_market_discount_unit")));
}

// Enters the buy scene on a stage as a stage card does, without its deposit; at a tutorial step the
// scene picks the visit's own stage.
bool EnterMarket(Session& s, const std::vector<std::string>& a, std::string& error) {
    const int stage = a.empty() ? GameBuySceneManager::CurLevel : engine::ParseInt(a[0]);
    // A number that names no stage is refused here together with surplus arguments, before any
    // state changes.
    if (a.size() > 1 || !GameData::Instance().AllCurGLDOder.get(stage)) {
        error = "usage: dev market [STAGE]  (STAGE a stage index of the campaign)";
        return false;
    }
    // The stage is stored before the scene is entered, since the buy scene's code reads CurLevel
    // to know which stage it shows.
    GameBuySceneManager::CurLevel = stage;
    GameManager::EnterScene(SceneId::BuyScene);
    s.Frames(1);
    return true;
}

// ---- The market-level scene and its map ------------------------------------------------------------------

bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
// The two overloads cover components and plain objects, both of which the scenes hold. Either one
// treats null as not shown, so callers need no test of their own.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

// A type without a configuration row is passed to the localization as its own key.
std::string CarName(const CarData& car) {
    auto config = GameData::Instance().AllCarConfigurationDic.get(car.Type);
    return GameLocalization::Get(config ? config->NameKey() : car.Type);
}

std::string Vit() {
    return engine::Format("stamina {0}/{1}", GameCurLevelPopup::CurLevelVITCount.Get(), GameCurLevelPopup::CurLevelVITMaxCount);
}

void DescribeMarketLevel(Screen& s) {
    GameSelectCarManager* scene = GameSelectCarManager::Instance.Get();
    if (!scene) return;
    const int level = GameSelectCarManager::CurLevel();
    // Levels count from 0 and the market rows from 1, so level 0 reads row 1. The seat is also
    // counted from 0 and printed one higher.
    auto market = GameData::Instance().AllCarMarketGLDDic.get(level + 1);
    const int seat = GameSelectCarManager::SelectIndex;
    const size_t count = scene->GameUsedCarItems.size();
    std::string line = engine::Format("market level {0}{1}: space #{2} of {3}", level + 1,
                                      market ? " " + market->MarketName : std::string(), seat + 1, count);
    const CarSpaceState state = GameSelectCarManager::SpaceState(seat);
    // A locked or sold space's texts are marked when unseen; a car's price and wear come from its record.
    const engine::GameObject* shownBy = nullptr;
    // The order of the cases matters: a locked space is reported as locked whatever its state
    // says, then a sold one, and only then a car. The last case tests the seat's range and the
    // car's record before reading either.
    if (GameSelectCarManager::IsLockedSpace(seat)) {
        line += engine::Format(", locked: gold {0}, popularity {1}", scene->LockPriceText ? scene->LockPriceText->text() : "",
                               scene->PopularityText ? scene->PopularityText->text() : "");
        shownBy = GameObjectOf(scene->LockPriceText);
    } else if (state == CarSpaceState::Empty) {
        line += ", sold: " + (scene->LockTxt ? scene->LockTxt->text() : std::string());
        shownBy = GameObjectOf(scene->LockTxt);
    } else if (seat >= 0 && static_cast<size_t>(seat) < count && scene->GameUsedCarItems[static_cast<size_t>(seat)] &&
               scene->GameUsedCarItems[static_cast<size_t>(seat)]->m_SelfCarData) {
        const CarData& car = *scene->GameUsedCarItems[static_cast<size_t>(seat)]->m_SelfCarData;
        line += engine::Format(", {0}: price {1}, wear {2}%, {3}", CarName(car), JubKeys::GetStringStr(car.BuyPrice),
                               car.AttritionPercent(),
                               scene->GameRefrushCountTXt[0] ? scene->GameRefrushCountTXt[0]->text() : std::string());
    }
    if (!GameSelectCarManager::tCanSwitch) line += " (space animating)";
    if (scene->m_InMoveCamAnim) line += " (camera moving)";
    line += ", " + Vit();
    // `shownBy` is set only for locked and sold spaces, whose texts come from labels. For a car it
    // stays null and the line is added without a visibility check.
    if (shownBy)
        s.AddShown(line, shownBy);
    else
        s.lines.push_back(line);
    // Rows as the list shows them (locked needs, countdowns, car names).
    for (const auto& row : scene->GameCarSpaceLists) {
        if (!row) continue;
        std::string r = engine::Format("#{0}", row->SelfCarSpace.index + 1);
        // An active lock cover wins over the row's state. A row that is not locked shows its
        // countdown if it is empty, and its car's name otherwise.
        if (row->LockBG && row->LockBG->activeSelf()) r += " locked " + (row->LockNumtxt ? row->LockNumtxt->text() : std::string());
        else if (row->SelfCarSpaceState == CarSpaceState::Empty) r += " " + (row->Timertxt ? row->Timertxt->text() : std::string());
        else r += " " + (row->nameText ? row->nameText->text() : std::string());
        if (row->SelfCarSpace.index == seat) r += "  [selected]";
        s.AddShown(r, row->gameObject());
    }
    // Prints two opposite corners of the panel, as input for a drag. With x 10 and width 700 the
    // second x is 710; fractions are cut off.
    if (scene->OpePanel && Shown(scene->OpePanel.Get()))
        if (auto rect = engine::UiQuery::ScreenRect(scene->OpePanel->gameObject()))
            s.lines.push_back(engine::Format("swipe area OpePanel {0} {1} to {2} {3} (drag left: next space, right: previous)",
                                             static_cast<int>(rect->x), static_cast<int>(rect->y),
                                             static_cast<int>(rect->x + rect->width), static_cast<int>(rect->y + rect->height)));
}

void DescribeMarketMap(Screen& s) {
    GameCurLevelPopup* map = GameCurLevelPopup::Instance.Get();
    if (!map) return;
    s.lines.push_back(engine::Format("market map: {0}, levels open {1}, selected level {2}", Vit(),
                                     GameCurLevelPopup::GameUnLockCurLevel.Get(), GameCurLevelPopup::lastSelectLevel.Get() + 1));
    for (auto* item : map->gameObject()->GetComponentsInChildren<GameCurStateItem>()) {
        if (!item->SelfCarMarket) continue;
        const CarMarketGLD& row = *item->SelfCarMarket;
        std::string line = engine::Format("level {0} {1}:", row.ID, row.MarketName);
        if (item->Locked()) {
            line += engine::Format(" locked, popularity level {0}, gold {1}", row.LockPopularityLevel, JubKeys::GetStringStr(row.LockMoney));
            // For a locked level the first button state tells the two cases apart: if it is shown
            // the level can be unlocked, otherwise the popularity level does not reach.
            line += Shown(item->CurBtnState[0]) ? " (UnLockBtn)" : " (level too low)";
        } else {
            const auto& offers = GameSelectCarManager::BuiltCardDatas();
            // The offers are keyed by level from 0 while the row ids start at 1, so row 3 looks up
            // key 2.
            auto it = offers.find(row.ID - 1);
            int cars = 0;
            std::string names;
            if (it != offers.end())
                for (const auto& record : it->second)
                    if (record.carData) {
                        // Names stop at IconCount, but the counter runs on, so the total may
                        // exceed the names listed. The first name brings its own leading space
                        // because the format has none after "cars:".
                        if (cars < GameCurStateItem::IconCount) names += (cars ? ", " : " ") + CarName(*record.carData);
                        ++cars;
                    }
            // A level with no entry in the offers reads "open". One with an entry but no cars
            // reads "0 cars:", so the two can be told apart.
            line += it == offers.end() ? " open" : engine::Format(" {0} cars:{1}", cars, names);
        }
        s.AddShown(line, item->gameObject());
    }
}

bool SpaceCar(Session& s, const std::vector<std::string>& a, std::string& error) {
    int space = 0;
    if (a.size() != 2 || !engine::TryParseInt(a[1], space) || !GameSelectCarManager::Instance) {
        // Without the scene its absence is reported, even if the arguments are wrong too; the
        // usage line appears only once the scene is loaded.
        error = GameSelectCarManager::Instance ? "usage: dev spacecar TYPE SPACE  (SPACE from 1, as the list numbers it)"
                                                : "the market-level scene is not loaded (dev scene marketlevel)";
        return false;
    }
    // Spaces are typed from 1 as the list prints them, and the event takes an index from 0: SPACE
    // 1 is raised as 0.
    GameSelectCarManager::DebugChangeCarSpaceAc.Raise(a[0], space - 1);
    s.Frames(1);
    return true;
}

bool Refill(Session& s, const std::vector<std::string>& a, std::string& error) {
    if (!a.empty() || !GameSelectCarManager::Instance) {
        // The usage line is for surplus arguments. With none given, the only way into this branch
        // is a scene that is not loaded.
        error = a.empty() ? "the market-level scene is not loaded (dev scene marketlevel)" : "usage: dev refill";
        return false;
    }
    GameSelectCarManager::Instance->ExitRefrushCar();
    s.Frames(1);
    return true;
}

}  // namespace

void InstallMarketHooks() {
    // All describers are registered once at start. Each returns without adding a line when its
    // scene, popup or sale is absent, so they need no removal on a scene change.
    Hooks::AddDescriber(DescribeBuyScene);
    Hooks::AddDevCommand("market", "market [STAGE]  -- enter the buy scene on a stage, as its card does (no deposit)",
                         EnterMarket);
    Hooks::AddDescriber(DescribeCarousel);
    Hooks::AddDescriber(DescribeSale);
    Hooks::AddDescriber(DescribeMarketLevel);
    Hooks::AddDescriber(DescribeMarketMap);
    Hooks::AddDevCommand("spacecar", "spacecar TYPE SPACE  -- put a car of TYPE in a market-level space (from 1)", SpaceCar);
    Hooks::AddDevCommand("refill", "refill  -- fill every empty space of the market level at once", Refill);
}

}  // namespace brevalto::app
