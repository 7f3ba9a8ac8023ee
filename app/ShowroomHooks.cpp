// The showroom and the barn on the screen: the selected show port with its car and earnings, the main
// UI's earnings total, the barn list's places, the all-cars list and the car details; developer aids that
// give cars and open the rooms.
#include <cmath>
#include <string>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameCarMsgItem.h"
#include "game/market/GameSelectCarManager.h"
#include "game/repair/GameEvaluateListItem.h"
#include "game/showroom/GameAllCarsGroup.h"
#include "game/showroom/GameAllCarsItem.h"
#include "game/showroom/GameAllCarsPopup.h"
#include "game/showroom/GameCarBarnListItem.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/GameCarBarnListSpecialItem.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitEarningsControl.h"
#include "game/showroom/GameShowCarMsgPopup.h"
#include "game/showroom/ShowCarItem.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

// The string is five glyphs long whatever n is: the first n are filled and the rest hollow, so 3
// gives ★★★☆☆. An n of 0 or less gives five hollow stars, and an n above 5 gives five filled ones.
std::string Stars(int n) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += i < n ? "★" : "☆";
    return s;
}

// Its last part has the same name as the showroom's own touch panel, so the leading popup path is
// what tells the two apart when SpinCar picks a surface.
constexpr const char* kDetailsPanel = "GameShowCarMsgPopup/Content/OpePanel";

// The placeholders are numbered, so the car's number, passed last, is printed first: a refitted
// three-star car numbered 12 reads "#12 ★★★☆☆", then its name, "(3 stars, grade ...)" and ",
// refitted".
std::string CarLine(const CarData& car) {
    return engine::Format("#{5} {0} {1} ({2} stars, grade {3}){4}", ShowroomCommon::CarName(car),
                          Stars(ShowroomCommon::CarStars(car)), ShowroomCommon::CarStars(car),
                          ShowroomCommon::CarGrade(car), car.IsRefit ? ", refitted" : ", not refitted", car.BuyCarNum);
}

// Writes nothing while the port manager has no instance, which lets the hook run on other screens
// too. After the state line it goes on by state: a locked port gets its price and stops, while an
// open one gets its car, if there is one, and its takings.
void DescribeShowroom(Screen& s) {
    if (!GameCarsPortManager::Instance) return;
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    auto port = GameCarsPortManager::SelectedPort();
    if (!port) {
        s.lines.push_back("showroom: no show ports");
        return;
    }
    // Negative means locked, 0 empty, and anything above 0 is worded as a car on display. The same
    // value picks the branches below.
    const int state = port->State();
    // Index counts from zero, so the first of four ports prints as "port 1 of 4".
    s.lines.push_back(engine::Format("showroom: port {0} of {1}, {2}", port->Index + 1, ports.size(),
                                     state < 0 ? "locked" : state == 0 ? "empty" : "a car on display"));
    // The port's figures from its record, marked by the panel texts and bars that show them.
    const auto& m = *GameCarsPortManager::Instance;
    // A locked port returns here, so the earnings and view lines below belong to unlocked ports
    // only.
    if (state < 0) {
        s.AddShown(engine::Format("unlock: {0} gold, popularity level {1}",
                                  JubKeys::GetStringStr(port->spaceGld->Money), port->spaceGld->Popularity),
                   GameObjectOf(m.CarlockPriceTxt));
        return;
    }
    auto car = port->Car();
    // The state alone is not enough, because CarLine dereferences the car and Car() can come back
    // null.
    if (state == 1 && car) {
        s.AddShown("car: " + CarLine(*car), GameObjectOf(m.CarSpaceFullMsg));
        // Progress is the timer as a share of the earning period: a timer a quarter of the way
        // through prints "minute 25%". The earnings figure is cut to a whole number, not rounded.
        if (car->IsRefit)
            s.AddShown(engine::Format("earnings: {0} / minute{1}, minute {2:F0}%",
                                      static_cast<int>(CarRefitPort::CarEarnings(*car)),
                                      car->IsEarnRV ? " (video bonus)" : "",
                                      port->EarningTimer() / CarRefitPort::EarningPeriod * 100.0f),
                       GameObjectOf(m.EProgress));
        else
            s.AddShown("earnings: none until the car is refitted", m.NoneEarningBg.Get());
    }
    // Sits outside the car test, so an unlocked port with no car still shows what is waiting to be
    // collected.
    s.AddShown("to collect: " + JubKeys::GetStringStr(port->EarningsPrice()), GameObjectOf(m.AllEarningsTxt));
    // Left out while the car details are open: spin then turns the popup's car, and
    // DescribeCarDetails prints that view's angles instead.
    if (m.CarItem && m.leanPitchYaw && !engine::FindObjectOfType<GameShowCarMsgPopup>())
        s.lines.push_back(engine::Format("view: turned {0:F0}°, tipped {1:F0}° (spin DX DY drags the car)",
                                         m.leanPitchYaw->yaw, m.leanPitchYaw->pitch));
}

// Drags across the showroom's touch surface, as a finger turning the car.
bool SpinCar(Session& s, const std::vector<std::string>& args, std::string& error) {
    const char* usage = "usage: spin DX DY  (pixels to drag; DX turns the car, DY tips the view)";
    glm::vec2 by{0.0f};
    // The count is tested first, so args[0] and args[1] are read only when both exist. The numbers
    // are parsed straight into the drag vector, which is dropped if either one fails.
    if (args.size() != 2 || !engine::TryParseFloat(args[0], by.x) || !engine::TryParseFloat(args[1], by.y)) {
        error = usage;
        return false;
    }
    if (!GameCarsPortManager::Instance) {
        error = "spin: not in the showroom";
        return false;
    }
    // The car details, while open, turn their own car through their own touch surface.
    const char* surface = engine::FindObjectOfType<GameShowCarMsgPopup>() ? kDetailsPanel : "OpePanel";
    if (!s.ui().DragFrom(surface, by, 0.3f)) {
        // The driver's own account of why the drag failed is passed on, with the command's name in
        // front.
        error = "spin: " + s.ui().last();
        return false;
    }
    return true;
}

// An open barn list is the signal to write. The totals come first, then the temporary places, then
// the numbered ones.
void DescribeBarn(Screen& s) {
    auto lists = engine::FindObjectsOfType<GameCarBarnListPopup>();
    if (lists.empty()) return;
    s.AddShown(engine::Format("barn: {0} cars / {1} places", GameCarBarnListPopup::CarBarnCarNum(),
                              GameCarBarnListPopup::OpenPlaceNum()),
               GameObjectOf(lists.front()->CarBarnTxt));
    // A temporary place without a car leaves no line, unlike the numbered places below, which are
    // listed even when empty.
    for (auto* item : engine::FindObjectsOfType<GameCarBarnListSpecialItem>())
        if (item->Car())
            s.AddShown("  " + GameLocalization::Get("txt_barn_place_temporary") + ": " + CarLine(*item->Car()),
                       item->gameObject());
    for (auto* item : engine::FindObjectsOfType<GameCarBarnListItem>()) {
        // The item's state, price and number are read from its port, so an item with no port bound
        // has to be skipped before the dereference.
        if (!item->SelfCarBarnPort) continue;
        const auto& place = *item->SelfCarBarnPort;
        std::string line = "  " + GameLocalization::Format("txt_barn_place_index", place.Index + 1) + ": ";
        // Any state but 0 counts as locked, and the popularity level then decides the wording. A
        // place that needs level 4 reads "locked until popularity level 4" until that level is
        // reached, then gives its price and the button that buys it.
        if (place.State() != 0) {
            line += ShowroomCommon::LevelReached(place.spaceGld->Popularity)
                        ? "locked, buy for " + JubKeys::GetStringStr(place.spaceGld->Money) + " gold (UnLockBtn)"
                        : engine::Format("locked until popularity level {0}", place.spaceGld->Popularity);
        } else if (item->Car()) {
            // The button named depends on the stars: exactly 5 points to GotoRefitBtn, while 4 or
            // fewer points to GotoShowBtn.
            line += CarLine(*item->Car()) +
                    (ShowroomCommon::CarStars(*item->Car()) == 5 ? " (GotoRefitBtn)" : " (GotoShowBtn)");
        } else {
            line += GameLocalization::Get(GameCarBarnListItemBase::NoCarText) + " (GotoCurListBtn)";
        }
        s.AddShown(line, item->gameObject());
    }
}

// The words after STARS may come in any order, and a later channel or type word replaces an
// earlier one. They are parsed before anything is stored, so a bad word leaves the player's cars
// and the sales count as they were.
bool AddCar(Session& s, const std::vector<std::string>& args, std::string& error) {
    const char* usage = "usage: dev car STARS [refit] [order|daily] [TYPE]";
    // The empty check must stay first, since the other two tests read args[0].
    if (args.empty() || engine::ParseInt(args[0]) < 1 || engine::ParseInt(args[0]) > 5) {
        error = usage;
        return false;
    }
    GameData& data = GameData::Instance();
    auto car = std::make_shared<CarData>();
    // Stands unless a word names another type found in the car configuration.
    car->Type = "1008000";
    bool refit = false;
    int chanel = 0;
    for (size_t i = 1; i < args.size(); ++i) {
        // The fixed words are matched before the type lookup, and a word that fits neither ends
        // the command with the usage text.
        if (args[i] == "refit") refit = true;
        else if (args[i] == "order") chanel = 1;
        else if (args[i] == "daily") chanel = 2;
        else if (data.AllCarConfigurationDic.contains(args[i])) car->Type = args[i];
        else {
            error = usage;
            return false;
        }
    }
    // Runs once the type is settled and before the stars, refit flag and channel are written, so
    // the values asked for are the ones that remain.
    car->Init(false);
    const auto row = data.AllCarStarGldDic.get(engine::ParseInt(args[0]));
    // The table row is copied into a new CarStar, so the change to Star on the next line cannot
    // reach the shared table. A star count with no row starts from a default CarStar.
    car->CarStar = row ? std::make_shared<CarStar>(*row) : std::make_shared<CarStar>();
    car->CarStar->Star = engine::ParseInt(args[0]);
    car->IsRefit = refit;
    car->GetChanel = chanel;
    // The counter goes up first and its new value becomes the car's number: after 7 sales the new
    // car is number 8. Swapping the two steps would reuse the number of the last sale.
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    car->BuyCarNum = GameSelectCarManager::AllCarSales();
    data.BuyCar(car);
    s.Frames(1);
    return true;
}


// ---- The all-cars list --------------------------------------------------------------------------------

std::string ShownText(const engine::Ref<engine::GameObject>& go) {
    // A missing object and one hidden by itself or by a parent both give an empty string, which
    // the callers take as "no badge to list".
    if (!go || !go->activeInHierarchy()) return "";
    return engine::UiQuery::LabelOf(go.Get());
}

std::string ScreenPoint(const engine::GameObject* go) {
    // Gives "X Y" in whole pixels, so a centre at 412.6, 80.2 becomes "413 80". A null object or
    // one without a screen centre gives "-".
    const auto c = go ? engine::UiQuery::ScreenCenter(go) : std::nullopt;
    return c ? engine::Format("{0} {1}", std::lround(c->x), std::lround(c->y)) : std::string("-");
}

void DescribeAllCarsItem(Screen& s, const GameAllCarsItem& item) {
    // The car is dereferenced several times below, so an item without one is dropped here along
    // with hidden items.
    if (!item.SelfCar || !item.gameObject()->activeInHierarchy()) return;
    std::string marks;
    for (const auto& mark : item.CarStates) {
        const std::string label = ShownText(mark);
        if (label.empty()) continue;
        // Only the second and later labels get a comma in front. The line below adds one more
        // before the whole list, and only when the list is not empty.
        marks += marks.empty() ? label : ", " + label;
    }
    s.AddShown(engine::Format("  {0}: {1}, grade {2} ({3}), score {4}{5}", item.gameObject()->name(),
                              ShowroomCommon::CarName(*item.SelfCar), ShowroomCommon::CarGrade(*item.SelfCar),
                              item.LevelType(), GameAllCarsItem::CarScore(*item.SelfCar),
                              marks.empty() ? "" : ", " + marks),
               item.gameObject());
}

void DescribeAllCars(Screen& s) {
    GameAllCarsPopup* p = GameAllCarsPopup::Instance.Get();
    if (!p) return;
    // 0 is the full list and 1 the repair tab; any other value is treated as the refit tab, here
    // and in the drag hint below.
    const int state = GameAllCarsPopup::ShowState;
    const std::string view = state == 0 ? std::string("full list")
                             : state == 1
                                 ? "tab " + GameAllCarsPopup::TagText(GameAllCarsPopup::NeedRepairTag)
                                 : "tab " + GameAllCarsPopup::TagText(GameAllCarsPopup::NeedRefitTag);
    s.AddShown(engine::Format("all cars: {0}, {1}, count {2}, filter {3}", view, p->OnTop ? "up" : "down",
                              p->CarBarnTxt ? p->CarBarnTxt->text() : "", p->CurGrade()),
               GameObjectOf(p->CarBarnTxt));
    // The notice counts as visible by its alpha, so one faded out to 0 is not reported even though
    // its object exists.
    if (p->TopEmptyTipBtn && p->TopEmptyTipBtn->alpha() > 0.0f && p->TopEmptyTipText)
        s.AddShown("all cars notice: " + p->TopEmptyTipText->text() + " (BtnGoCarMarket)",
                   GameObjectOf(p->TopEmptyTipText));
    // Type 0 means no tip. The first entry of kTargets is a blank filler, so the type indexes the
    // table directly: type 2 with the hand at 300, 500 reads "all cars tip 2: hand at the repair
    // tab's mark, 300 500".
    if (p->EmptyTipType != 0) {
        static const char* kTargets[] = {"", "60 right of the car-market button", "the repair tab's mark",
                                         "the refit tab's mark"};
        const bool hand = p->HandTip && p->HandTip->activeInHierarchy();
        s.lines.push_back(engine::Format("all cars tip {0}: hand {1}{2}", p->EmptyTipType,
                                         hand ? std::string("at ") + kTargets[p->EmptyTipType] + ", " : std::string("hidden"),
                                         hand ? ScreenPoint(p->HandTip.Get()) : std::string()));
    }
    // A root scaled to 0 is a closed narrator box, whose old text must not be reported.
    if (p->DialogUiRoot && p->DialogUiRoot->localScale().x > 0.0f && p->DialogText)
        s.AddShown("all cars narrator: " + p->DialogText->text(), GameObjectOf(p->DialogText));
    if (state != 0 && p->GroupRoot) {
        // A drag from a car of the tab pulls the list up.
        const GameAllCarsGroup* tab = p->Group(state == 1 ? GameAllCarsPopup::NeedRepairTag : GameAllCarsPopup::NeedRefitTag);
        // Stays null when the tab is missing or has no active car, and then no drag hint is
        // written.
        const GameAllCarsItem* first = nullptr;
        if (tab)
            for (const auto& item : tab->AllCarItems)
                if (item && item->gameObject()->activeInHierarchy()) {
                    first = item.Get();
                    break;
                }
        if (first) s.lines.push_back("all cars drag from: " + ScreenPoint(first->gameObject()) + " (drag up to pull the list up)");
    }
    // A hidden group is skipped whole; within a visible one, DescribeAllCarsItem still drops
    // single items that are hidden or have no car.
    for (const auto& group : p->AllCarGroups) {
        if (!group || !group->gameObject()->activeInHierarchy()) continue;
        for (const auto& item : group->AllCarItems)
            if (item) DescribeAllCarsItem(s, *item);
    }
}

// ---- The car details ----------------------------------------------------------------------------------

void DescribeCarDetails(Screen& s) {
    GameShowCarMsgPopup* p = engine::FindObjectOfType<GameShowCarMsgPopup>();
    // The popup exists before its opener hands it a car, as OpenCarDetails shows, so both have to
    // be checked.
    if (!p || !p->SelfCar) return;
    const CarData& car = *p->SelfCar;
    s.lines.push_back(engine::Format("car details: #{0} {1}, grade {2}", car.BuyCarNum, ShowroomCommon::CarName(car),
                                     ShowroomCommon::CarGrade(car)));
    // The popup's text fields may be unset; a missing one becomes an empty string instead of a
    // null dereference.
    auto text = [](const engine::Ref<engine::Text>& t) { return t ? t->text() : std::string(); };
    // These figures are the words the popup displays, while the heading above is worked out from
    // the car record, so a difference between the two shows up here.
    s.AddShown(engine::Format("  {0}; age {1}, mileage {2}, condition {3}, total {4}", text(p->destxt),
                              text(p->yearstxt), text(p->kmtxt), text(p->TotalFunctionText),
                              text(p->TotalPropertyText)),
               GameObjectOf(p->destxt));
    for (const auto& bar : p->gameEvaluateLists)
        if (bar)
            s.AddShown(engine::Format("  {0}: {1}", text(bar->NameTxt), text(bar->ScoreTxt)),
                       bar->gameObject());
    std::string badges;
    for (const auto& badge : p->CarStates) {
        const std::string label = ShownText(badge);
        if (!label.empty()) badges += badges.empty() ? label : ", " + label;
    }
    s.lines.push_back("  badges: " + (badges.empty() ? std::string("none") : badges));
    // An absent or inactive RemouldBtn is reported as RepairBtn, so exactly one of the two is
    // named.
    const bool refit = p->RemouldBtn && p->RemouldBtn->activeSelf();
    s.lines.push_back(std::string("  button: ") + (refit ? "RemouldBtn" : "RepairBtn") + ", SellBtn");
    // Carries its own leading comma, so the view line reads properly when there is no orbit and
    // this stays empty.
    std::string orbit;
    if (p->leanPitchYaw)
        orbit = engine::Format(", yaw {0:F0}°, pitch {1:F0}° (spin DX DY turns it)", p->leanPitchYaw->yaw,
                               p->leanPitchYaw->pitch);
    s.lines.push_back(engine::Format("  view: {0}{1}, model {2}",
                                     p->m_ScreenFull ? "full screen (BackShow)" : "normal (photograph)", orbit,
                                     p->CarShown() ? "shown" : "building"));
}

// Opens the car details on owned car NUM, as an opener in the showroom would.
bool OpenCarDetails(Session& s, const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 1) {
        error = "usage: dev cardetails NUM  (NUM an owned car's number)";
        return false;
    }
    if (!GameCarsPortManager::Instance) {
        error = "dev cardetails: only in the showroom, where the details build their camera (dev showroom first)";
        return false;
    }
    const auto& save = GameData::Instance().SaveData;
    // The number is looked up exactly as typed, without being parsed. A missing save and an
    // unknown number both end as null and share the error below.
    const auto car = save ? save->AllCarDic.get(args[0]) : nullptr;
    if (!car) {
        error = "dev cardetails: the player owns no car #" + args[0];
        return false;
    }
    // The car is assigned before the frame is stepped, so the popup already has it when that frame
    // runs.
    if (auto* popup = JubDialogManager::CreatePopup<GameShowCarMsgPopup>(GameShowCarMsgPopup::PrefabPath))
        popup->SelfCar = car;
    s.Frames(1);
    return true;
}

}  // namespace

// The functions above have internal linkage and are reached from outside only through what is
// registered here, so a new describer or command does nothing until it is added.
void InstallShowroomHooks() {
    Hooks::AddDescriber(DescribeShowroom);
    Hooks::AddDescriber([](Screen& s) {
        // Asks for the total without needing the showroom to be open, so the line can appear on
        // other screens; a total of 0 writes nothing.
        const float total = GameRefitEarningsControl::TotalEarnings();
        if (total > 0) s.lines.push_back("showroom earnings waiting: " + JubKeys::GetStringStr(total));
    });
    Hooks::AddDescriber(DescribeBarn);
    Hooks::AddDescriber(DescribeAllCars);
    Hooks::AddDescriber(DescribeCarDetails);
    Hooks::AddDevCommand("cardetails", "cardetails NUM  -- in the showroom, open the car details of owned car NUM",
                         OpenCarDetails);
    Hooks::AddCommand("spin", "spin DX DY  -- drag over the car on display (or in the car details) by DX, DY pixels",
                      SpinCar);
    Hooks::AddDevCommand("car", "car STARS [refit] [order|daily] [TYPE]  -- give the player a car", AddCar);
    Hooks::AddDevCommand("barn", "barn  -- open the barn list",
                         [](Session& s, const std::vector<std::string>&, std::string&) {
                             JubDialogManager::CreateNewDialog(GameCarBarnListPopup::PrefabPath);
                             s.Frames(1);
                             return true;
                         });
    Hooks::AddDevCommand("showroom", "showroom  -- enter the showroom",
                         [](Session& s, const std::vector<std::string>&, std::string&) {
                             GameManager::EnterScene(SceneId::CarsPort);
                             s.Frames(1);
                             return true;
                         });
}

}  // namespace brevalto::app
