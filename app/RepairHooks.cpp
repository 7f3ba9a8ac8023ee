// The repair room in the terminal: where the visit is, the repair list, the evaluation's figures, and the
// developer aid that starts a repair of any car type with chosen operations.
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/market/GameSelectCarManager.h"
#include "game/operations/ComOpeBase.h"
#include "game/operations/OperationTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameEvaluatePopup.h"
#include "game/repair/GameRepairListItem.h"
#include "game/repair/GameRepairListPanel.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace brevalto::app {
namespace {

constexpr const char* kUsage = "repair TYPE [OPE ...]  -- repair a new car of TYPE (with these operations, in order)";

// The car of a `dev repair`: numbered as a purchase, owned and saved, then taken into the room.
bool StartRepair(Session& s, const std::vector<std::string>& args, std::string& error) {
    if (args.empty()) {
        error = std::string("usage: dev ") + kUsage;
        return false;
    }
    if (!GameManager::Instance || GameManager::InLoading) {
        error = "a scene is loading; try again when it has loaded";
        return false;
    }
    GameData& data = GameData::Instance();
    const std::string& type = args[0];
    const auto config = data.AllCarConfigurationDic.get(type);
    if (!config || !engine::Resources::IsRegistered(engine::Format(GameCarHandler::CarPrefabPath, type))) {
        error = "unknown car type " + type;
        return false;
    }
    std::vector<OpeType> opes;
    for (size_t i = 1; i < args.size(); ++i) {
        const auto ope = OperationTemplates::ToolTypeByName(args[i]);
        if (!ope) {
            error = "unknown operation " + args[i];
            return false;
        }
        if (config->CarType == 1 && OpeData::IsInNacelle(*ope)) {
            error = "an electric car has no engine bay for " + args[i];
            return false;
        }
        opes.push_back(*ope);
    }

    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(true);
    if (!opes.empty()) {
        car->AllOpeList.clear();
        for (OpeType t : opes) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = t;
            car->AllOpeList.push_back(ope);
        }
        car->RandomOpePos();
    }
    // Bought at the type's listed price, so the evaluation has a price to measure the repair against.
    car->BuyPrice = static_cast<int>(config->Price);
    car->GetPrice = car->BuyPrice;
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    car->BuyCarNum = GameSelectCarManager::AllCarSales();
    data.BuyCar(car);
    GameData::CurCar = car;
    GameRepairRoomManager::CurSceneType = 0;
    GameManager::EnterScene(SceneId::Repair);
    s.Frames(1);
    return true;
}

void DescribeVisit(Screen& s) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || GameRepairRoomManager::CurSceneType != 0 || !GameData::CurCar) return;
    const CarData& car = *GameData::CurCar;
    std::string line = engine::Format("repair {0} #{1}", car.Type, car.BuyCarNum);
    const std::string phase = room->Phase();
    const int count = static_cast<int>(room->CurOpeList.size());
    if (phase == "tools" && room->CurOpeIndex < count) {
        const auto& ope = room->CurOpeList[static_cast<size_t>(room->CurOpeIndex)];
        line += engine::Format(", operation {0}/{1} {2}", room->CurOpeIndex + 1, count, OpeTypeName(ope->Type));
    } else if (room->InFlyBy()) {
        line += ", fly-by";
    } else {
        line += ", " + phase;
    }
    s.lines.push_back(line);
}

void DescribeList(Screen& s) {
    GameRepairListPanel* panel = GameRepairListPanel::Instance.Get();
    if (!panel || !GameData::CurCar || panel->AllRepairItemDic.empty()) return;
    std::string line;
    for (const auto& ope : GameData::CurCar->AllOpeList) {
        GameRepairListItem* item = panel->Item(ope->Type);
        if (!item) continue;
        const char* mark = item->Finished ? "done " : item->IsFocused() ? "> " : "";
        line += (line.empty() ? "" : " | ") + std::string(mark) + OpeTypeName(ope->Type);
    }
    s.lines.push_back("list: " + line);
}

std::string TextOf(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
}

void DescribeEvaluation(Screen& s) {
    for (GameEvaluatePopup* popup : engine::FindObjectsOfType<GameEvaluatePopup>()) {
        std::string digits = popup->ShownDigits();
        const size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
        s.lines.push_back(engine::Format("evaluation: paid {0} | evaluated {1} | {2} {3} {4} | stars {5}/{6}",
                                         TextOf(popup->PriceText), digits, popup->Word(),
                                         TextOf(popup->BenifitText), TextOf(popup->PercentText),
                                         popup->StarsLit(), popup->StarImages.size()));
    }
}

}  // namespace

void InstallRepairHooks() {
    Hooks::AddDevCommand("repair", kUsage, StartRepair);
    Hooks::AddDescriber(DescribeVisit);
    Hooks::AddDescriber(DescribeList);
    Hooks::AddDescriber(DescribeEvaluation);
}

}  // namespace brevalto::app
