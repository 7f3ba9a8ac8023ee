// The dealership lot on the terminal: the camera, each sell port's state with its timer, price and lock,
// the level badge, the phone's messages, the narrator's line and the first start's newspaper; the ports
// and buildings as targets of `tap NAME`, and a two-finger pinch.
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
#include "game/lot/GameSellCarListItem.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameDialogPopup.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

bool Number(const std::string& word, double& out) {
    if (word.empty() || word.find_first_not_of("-.0123456789") != std::string::npos) return false;
    out = engine::ParseFloat(word);
    return true;
}

std::string PortLine(int index, const CarSellPort& port, const GameCarPortBdTag* tag) {
    const GameData& data = GameData::Instance();
    const auto car = port.SlotCar();
    const auto type = car ? data.AllCarConfigurationDic.get(car->Type) : nullptr;
    const std::string price = car ? JubKeys::GetStringStr(data.CarReallyPrice(*car)) : "-";
    const std::string exp = "+" + JubKeys::GetStringStr(type ? type->ExpNum : 0);
    std::string line = engine::Format("port{0}: ", index);
    switch (port.State()) {
        case CarSellPort::Locked:
            if (GameCurPopularityLevel::CarPopularityLevel() < port.UnlockLevel())
                return line + engine::Format("locked, opens at level {0}", port.UnlockLevel());
            return line + "locked, unlock for " + JubKeys::GetStringStr(port.UnlockMoney());
        case CarSellPort::Empty:
            return line + "empty, tap to put a car on sale";
        case CarSellPort::OnSale: {
            const engine::TimeSpan left = port.Timer() - engine::Clock::Now();
            line += engine::Format("on sale {0:D2}:{1:D2}:{2:D2}, price {3}", left.Hours(), left.Minutes(),
                                   left.Seconds(), price);
            if (tag && !tag->StateUIShown) line += ", the car is driving in";
            return line;
        }
        case CarSellPort::Sold:
            return line + "sold, price " + price + " " + exp + ", tap to collect";
        default:
            return line + "?";
    }
}

void DescribeLot(Screen& s) {
    GameCarsSellManager* lot = GameCarsSellManager::Instance.Get();
    if (!lot || !lot->m_camera) return;
    engine::Camera* cam = lot->m_camera.Get();
    const glm::vec3 p = cam->transform()->position();
    s.lines.push_back(engine::Format("lot camera x {0:F1} z {1:F1} size {2:F1}", p.x, p.z, cam->orthographicSize));
    const auto& device = engine::Runtime::Current().device();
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
        const auto* tag = static_cast<size_t>(index) < lot->gameCarPortBdTags.size()
                              ? lot->gameCarPortBdTags[static_cast<size_t>(index)].Get()
                              : nullptr;
        std::string line = PortLine(index, port, tag);
        const bool onScreen = tag && addTarget(engine::Format("port{0}", index), tag->transform()->position());
        if (!onScreen) line += " (off screen)";
        if (tag && tag->HasTip()) line += "  <- sell here";
        s.lines.push_back(line);
    }
    std::string buildings;
    for (auto* b : engine::FindObjectsOfType<GameBdTag>()) {
        if (!addTarget(b->gameObject()->name(), b->transform()->position())) continue;
        buildings += (buildings.empty() ? "" : ", ") + b->gameObject()->name();
    }
    if (!buildings.empty()) s.lines.push_back("buildings: " + buildings);
    for (auto* button : engine::FindObjectsOfType<GameBtnAnimControl>())
        if (button->Animating()) s.lines.push_back("the market button is pulsing");
}

void DescribeLevel(Screen& s) {
    const auto row = GameCurPopularityLevel::GetCurPopGld();
    if (!row || !GameData::Instance().SaveData) return;
    const float amount = JubKeys::GetCurrency(JubKeys::PopKey);
    const int within = static_cast<int>(std::max(0.0f, amount - static_cast<float>(row->CarPopularity)));
    s.lines.push_back(engine::Format("level {0}  {1}/{2}", row->Level, std::min(within, std::max(row->Delta, 0)),
                                     row->Delta));
    const auto& messages = GameData::Instance().MessageItemList;
    if (!messages.empty()) {
        std::string ids;
        for (const auto& m : messages)
            if (m) ids += (ids.empty() ? "" : ", ") + m->DialogGroup;
        s.lines.push_back(engine::Format("phone: {0} messages ({1})", messages.size(), ids));
    }
}

void DescribeNarrator(Screen& s) {
    for (auto* d : engine::FindObjectsOfType<GameDialogPopup>()) {
        std::string line = "narrator: " + d->VisibleLine();
        if (d->CurState == 1) line += "  (tap BgBtn)";
        if (d->CurState == 2 && d->CurDialog == d->WaitDialog) line += "  (waits for the tutorial)";
        s.lines.push_back(line);
    }
}

// Names the lot's tutorial targets that are no buttons: the sell ports' bubbles and the sell list's cars.
void DescribeLotHandTargets(Screen& s) {
    GameCarsSellManager* lot = GameCarsSellManager::Instance.Get();
    if (!lot || !lot->m_InFtue) return;
    auto near = [](const engine::Transform* a, const engine::Transform* b) {
        const auto pa = engine::UiQuery::ScreenCenter(a->gameObject());
        const auto pb = engine::UiQuery::ScreenCenter(b->gameObject());
        return pa && pb && glm::distance(*pa, *pb) < 4.0f;
    };
    for (auto* d : engine::FindObjectsOfType<GameDialogPopup>()) {
        if (!d->TipRoot || !d->TipRoot->gameObject()->activeInHierarchy()) continue;
        for (size_t i = 0; i < lot->gameCarPortBdTags.size(); ++i) {
            const GameCarPortBdTag* tag = lot->gameCarPortBdTags[i].Get();
            if (!tag || !tag->SelfUIState) continue;
            for (const auto& panel : tag->SelfUIState->UIState)
                if (panel && near(panel->transform(), d->TipRoot.Get()))
                    s.lines.push_back(engine::Format("the hand is on port{0}'s bubble (tap {1})", i, GameDialogPopup::HandBtn));
        }
    }
    for (auto* hand : engine::FindObjectsOfType<GameFtueHandPopup>()) {
        const auto* item = hand->TargetUi ? hand->TargetUi->GetComponentInParent<GameSellCarListItem>() : nullptr;
        if (item) s.lines.push_back("the hand is on " + item->gameObject()->name() + ": it goes on sale (tap " +
                                    GameFtueHandPopup::TipBtn + ")");
    }
}

void DescribeNewspaper(Screen& s) {
    for (auto* paper : engine::FindObjectsOfType<FtuePaperPopup>()) {
        std::string line = "newspaper: " + GameLocalization::Get("txt_ftue_paper_headline");
        if (paper->TipShown() && !paper->Pressed) line += engine::Format("  (tap {0} to put it away)", FtuePaperPopup::BgBtn);
        s.lines.push_back(line);
    }
}

// A repaired car of a type (and condition star) in the player's barn, bought through the game's own
// purchase; stands in for a trip through the market and the repair room.
bool OwnCar(Session& s, const std::vector<std::string>& a, std::string& error) {
    GameData& data = GameData::Instance();
    if (a.empty() || a.size() > 2 || !data.AllCarConfigurationDic.contains(a[0])) {
        error = "usage: dev owncar TYPE [STAR]  (TYPE a car type id)";
        return false;
    }
    auto car = std::make_shared<CarData>();
    car->Type = a[0];
    car->Init(false);
    const int star = a.size() > 1 ? engine::ParseInt(a[1]) : 3;
    car->CarStar = data.AllCarStarGldDic.get(star);
    if (!car->CarStar) {
        error = "no condition star " + (a.size() > 1 ? a[1] : std::string("3"));
        return false;
    }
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
    if (GameManager::InLoading) {
        error = "a scene is loading";
        return false;
    }
    GameManager::EnterScene(SceneId::CarsSell);
    s.Frames(1);
    return true;
}

}  // namespace

void InstallLotHooks() {
    Hooks::AddDevCommand("lot", "lot  -- enter the dealership lot", EnterLot);
    Hooks::AddDevCommand("owncar", "owncar TYPE [STAR]  -- a repaired car of that type in the barn", OwnCar);
    Hooks::AddDescriber(DescribeLot);
    Hooks::AddDescriber(DescribeLevel);
    Hooks::AddDescriber(DescribeNarrator);
    Hooks::AddDescriber(DescribeNewspaper);
    Hooks::AddDescriber(DescribeLotHandTargets);
    Hooks::AddCommand("pinch", "pinch X Y FROM TO  -- two fingers around X Y spread from FROM to TO pixels apart",
                      [](Session& s, const std::vector<std::string>& a, std::string& error) {
                          double x = 0, y = 0, from = 0, to = 0;
                          if (a.size() != 4 || !Number(a[0], x) || !Number(a[1], y) || !Number(a[2], from) ||
                              !Number(a[3], to) || from < 0 || to < 0) {
                              error = "usage: pinch X Y FROM TO";
                              return false;
                          }
                          s.ui().Pinch({static_cast<float>(x), static_cast<float>(y)}, static_cast<float>(from),
                                       static_cast<float>(to));
                          return true;
                      });
}

}  // namespace brevalto::app
