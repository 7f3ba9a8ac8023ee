// The showroom and the barn on the screen: the selected show port with its car and earnings, the main
// UI's earnings total, the barn list's places; developer aids that give cars and open the rooms.
#include <string>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/testing/UiDriver.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameSelectCarManager.h"
#include "game/showroom/GameCarBarnListItem.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/showroom/GameCarBarnListSpecialItem.h"
#include "game/showroom/GameCarsPortManager.h"
#include "game/showroom/GameRefitEarningsControl.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

std::string Stars(int n) {
    std::string s;
    for (int i = 0; i < 5; ++i) s += i < n ? "★" : "☆";
    return s;
}

std::string CarLine(const CarData& car) {
    return engine::Format("#{5} {0} {1} ({2} stars, grade {3}){4}", ShowroomCommon::CarName(car),
                          Stars(ShowroomCommon::CarStars(car)), ShowroomCommon::CarStars(car),
                          ShowroomCommon::CarGrade(car), car.IsRefit ? ", refitted" : ", not refitted", car.BuyCarNum);
}

void DescribeShowroom(Screen& s) {
    if (!GameCarsPortManager::Instance) return;
    auto& ports = GameCarsPortManager::AllCarRefitPortDic();
    auto port = GameCarsPortManager::SelectedPort();
    if (!port) {
        s.lines.push_back("showroom: no show ports");
        return;
    }
    const int state = port->State();
    s.lines.push_back(engine::Format("showroom: port {0} of {1}, {2}", port->Index + 1, ports.size(),
                                     state < 0 ? "locked" : state == 0 ? "empty" : "a car on display"));
    if (state < 0) {
        s.lines.push_back(engine::Format("unlock: {0} gold, popularity level {1}",
                                         JubKeys::GetStringStr(port->spaceGld->Money), port->spaceGld->Popularity));
        return;
    }
    auto car = port->Car();
    if (state == 1 && car) {
        s.lines.push_back("car: " + CarLine(*car));
        if (car->IsRefit)
            s.lines.push_back(engine::Format("earnings: {0} / minute{1}, minute {2:F0}%",
                                             static_cast<int>(CarRefitPort::CarEarnings(*car)),
                                             car->IsEarnRV ? " (video bonus)" : "",
                                             port->EarningTimer() / CarRefitPort::EarningPeriod * 100.0f));
        else
            s.lines.push_back("earnings: none until the car is refitted");
    }
    s.lines.push_back("to collect: " + JubKeys::GetStringStr(port->EarningsPrice()));
    const auto& m = *GameCarsPortManager::Instance;
    if (m.CarItem && m.leanPitchYaw)
        s.lines.push_back(engine::Format("view: turned {0:F0}°, tipped {1:F0}° (spin DX DY drags the car)",
                                         m.leanPitchYaw->yaw, m.leanPitchYaw->pitch));
}

// Drags across the showroom's touch surface, as a finger turning the car.
bool SpinCar(Session& s, const std::vector<std::string>& args, std::string& error) {
    const char* usage = "usage: spin DX DY  (pixels to drag; DX turns the car, DY tips the view)";
    glm::vec2 by{0.0f};
    if (args.size() != 2 || !engine::TryParseFloat(args[0], by.x) || !engine::TryParseFloat(args[1], by.y)) {
        error = usage;
        return false;
    }
    if (!GameCarsPortManager::Instance) {
        error = "spin: not in the showroom";
        return false;
    }
    if (!s.ui().DragFrom("OpePanel", by, 0.3f)) {
        error = "spin: " + s.ui().last();
        return false;
    }
    return true;
}

void DescribeBarn(Screen& s) {
    auto lists = engine::FindObjectsOfType<GameCarBarnListPopup>();
    if (lists.empty()) return;
    s.lines.push_back(engine::Format("barn: {0} cars / {1} places", GameCarBarnListPopup::CarBarnCarNum(),
                                     GameCarBarnListPopup::OpenPlaceNum()));
    for (auto* item : engine::FindObjectsOfType<GameCarBarnListSpecialItem>())
        if (item->Car()) s.lines.push_back("  临时车位: " + CarLine(*item->Car()));
    for (auto* item : engine::FindObjectsOfType<GameCarBarnListItem>()) {
        if (!item->SelfCarBarnPort) continue;
        const auto& place = *item->SelfCarBarnPort;
        std::string line = engine::Format("  车位 {0}: ", place.Index + 1);
        if (place.State() != 0) {
            line += ShowroomCommon::LevelReached(place.spaceGld->Popularity)
                        ? "locked, buy for " + JubKeys::GetStringStr(place.spaceGld->Money) + " gold (UnLockBtn)"
                        : engine::Format("locked until popularity level {0}", place.spaceGld->Popularity);
        } else if (item->Car()) {
            line += CarLine(*item->Car()) +
                    (ShowroomCommon::CarStars(*item->Car()) == 5 ? " (GotoRefitBtn)" : " (GotoShowBtn)");
        } else {
            line += "暂无车辆 (GotoCurListBtn)";
        }
        s.lines.push_back(line);
    }
}

bool AddCar(Session& s, const std::vector<std::string>& args, std::string& error) {
    const char* usage = "usage: dev car STARS [refit] [order|daily] [TYPE]";
    if (args.empty() || engine::ParseInt(args[0]) < 1 || engine::ParseInt(args[0]) > 5) {
        error = usage;
        return false;
    }
    GameData& data = GameData::Instance();
    auto car = std::make_shared<CarData>();
    car->Type = "1008000";
    bool refit = false;
    int chanel = 0;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "refit") refit = true;
        else if (args[i] == "order") chanel = 1;
        else if (args[i] == "daily") chanel = 2;
        else if (data.AllCarConfigurationDic.contains(args[i])) car->Type = args[i];
        else {
            error = usage;
            return false;
        }
    }
    car->Init(false);
    const auto row = data.AllCarStarGldDic.get(engine::ParseInt(args[0]));
    car->CarStar = row ? std::make_shared<CarStar>(*row) : std::make_shared<CarStar>();
    car->CarStar->Star = engine::ParseInt(args[0]);
    car->IsRefit = refit;
    car->GetChanel = chanel;
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    car->BuyCarNum = GameSelectCarManager::AllCarSales();
    data.BuyCar(car);
    s.Frames(1);
    return true;
}

}  // namespace

void InstallShowroomHooks() {
    Hooks::AddDescriber(DescribeShowroom);
    Hooks::AddDescriber([](Screen& s) {
        const float total = GameRefitEarningsControl::TotalEarnings();
        if (total > 0) s.lines.push_back("showroom earnings waiting: " + JubKeys::GetStringStr(total));
    });
    Hooks::AddDescriber(DescribeBarn);
    Hooks::AddCommand("spin", "spin DX DY  -- drag over the car on display by DX, DY pixels", SpinCar);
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
