// The repair room in the terminal: where the visit is, the repair list, the evaluation's figures, the
// developer aid that starts a repair of any car type with chosen operations, and the one that opens the
// repair flow's side popups (which no screen opens yet) with what they show and answer.
#include <functional>
#include <memory>
#include <optional>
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
#include "engine/core/Parse.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/repair/GamBackToRepairPopup.h"
#include "game/repair/GameCarCheckPopup.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameEmptyRepairPopup.h"
#include "game/repair/GameOpeNotEnoughPopup.h"
#include "game/repair/GameOpeRvSkipPopup.h"
#include "game/repair/RepairSidePopups.h"
#include "game/state/CarSaveData.h"
#include "game/repair/GameEvaluatePopup.h"
#include "game/repair/GameRepairListItem.h"
#include "game/repair/GameRepairListPanel.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace brevalto::app {
namespace {

// Serves twice: the help list prints it after "dev ", and StartRepair puts "usage: dev " in front
// of it for its own error.
constexpr const char* kUsage = "repair TYPE [OPE ...]  -- repair a new car of TYPE (with these operations, in order)";

// The car of a `dev repair`: numbered as a purchase, owned and saved, then taken into the room.
bool StartRepair(Session& s, const std::vector<std::string>& args, std::string& error) {
    // Every argument is checked before the first change to the game's data, so a wrong type or
    // operation name leaves no car and no raised sales count behind.
    if (args.empty()) {
        error = std::string("usage: dev ") + kUsage;
        return false;
    }
    // The last step enters a scene, which needs a live GameManager and no load already under way.
    if (!GameManager::Instance || GameManager::InLoading) {
        error = "a scene is loading; try again when it has loaded";
        return false;
    }
    GameData& data = GameData::Instance();
    const std::string& type = args[0];
    const auto config = data.AllCarConfigurationDic.get(type);
    // A type must have both a configuration row and a registered car prefab; one without the other
    // is refused as unknown.
    if (!config || !engine::Resources::IsRegistered(engine::Format(GameCarHandler::CarPrefabPath, type))) {
        error = "unknown car type " + type;
        return false;
    }
    std::vector<OpeType> opes;
    // args[0] is the type, so the operations start at 1. The order typed becomes the order in
    // AllOpeList, and a name given twice is added twice.
    for (size_t i = 1; i < args.size(); ++i) {
        const auto ope = OperationTemplates::ToolTypeByName(args[i]);
        if (!ope) {
            error = "unknown operation " + args[i];
            return false;
        }
        // CarType 1 is the electric car, which takes no operation that OpeData places in the
        // engine bay.
        if (config->CarType == 1 && OpeData::IsInNacelle(*ope)) {
            error = "an electric car has no engine bay for " + args[i];
            return false;
        }
        opes.push_back(*ope);
    }

    auto car = std::make_shared<CarData>();
    car->Type = type;
    // Type is set before Init runs. Without operation arguments the list stays as Init leaves it;
    // with them it is replaced below.
    car->Init(true);
    if (!opes.empty()) {
        car->AllOpeList.clear();
        for (OpeType t : opes) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = t;
            car->AllOpeList.push_back(ope);
        }
        // Runs after the loop, when the list holds the requested operations and no longer those
        // from Init.
        car->RandomOpePos();
    }
    // Bought at the type's listed price, so the evaluation has a price to measure the repair against.
    car->BuyPrice = static_cast<int>(config->Price);
    car->GetPrice = car->BuyPrice;
    // The counter goes up before it is read, so the car takes the new total as its number: after 4
    // sales this one is #5. It has that number before BuyCar takes it.
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    car->BuyCarNum = GameSelectCarManager::AllCarSales();
    data.BuyCar(car);
    // The current car and scene type 0 are in place before the room's scene is entered;
    // DescribeVisit needs both to print its line.
    GameData::CurCar = car;
    GameRepairRoomManager::CurSceneType = 0;
    GameManager::EnterScene(SceneId::Repair);
    s.Frames(1);
    return true;
}

// Adds one line for the visit, such as "repair TYPE #5, operation 2/3 NAME", and nothing unless
// the room exists, its scene type is 0 and there is a current car.
void DescribeVisit(Screen& s) {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    if (!room || GameRepairRoomManager::CurSceneType != 0 || !GameData::CurCar) return;
    const CarData& car = *GameData::CurCar;
    std::string line = engine::Format("repair {0} #{1}", car.Type, car.BuyCarNum);
    const std::string phase = room->Phase();
    const int count = static_cast<int>(room->CurOpeList.size());
    // CurOpeIndex counts from 0 and is printed from 1, so index 1 of 3 reads "operation 2/3". An
    // index at or past the end of the list names no operation, and the line falls back to the
    // fly-by or the bare phase.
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

// Walks the car's operations in their own order and looks up the panel's item for each; an
// operation without an item is left out of the line.
void DescribeList(Screen& s) {
    GameRepairListPanel* panel = GameRepairListPanel::Instance.Get();
    if (!panel || !GameData::CurCar || panel->AllRepairItemDic.empty()) return;
    std::string line;
    LineMarks marks;
    for (const auto& ope : GameData::CurCar->AllOpeList) {
        GameRepairListItem* item = panel->Item(ope->Type);
        if (!item) continue;
        // Finished wins over focused, so an item that is both shows "done " and not the "> "
        // pointer.
        const char* state = item->Finished ? "done " : item->IsFocused() ? "> " : "";
        // Marks are kept under the bare operation name, so the suffix can name just the items a
        // player cannot see, without their "done " or "> ".
        marks.Add(s, OpeTypeName(ope->Type), item->gameObject());
        line += (line.empty() ? "" : " | ") + std::string(state) + OpeTypeName(ope->Type);
    }
    s.AddLine("list: " + line + marks.Suffix(), marks.seen());
}

// A missing text component reads as an empty string, so the describers can format a popup whose
// fields are not all set.
std::string TextOf(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
}

// Prints one line per evaluation popup found. The line counts as seen or not by its price text
// alone.
void DescribeEvaluation(Screen& s) {
    for (GameEvaluatePopup* popup : engine::FindObjectsOfType<GameEvaluatePopup>()) {
        std::string digits = popup->ShownDigits();
        // The shown number can carry leading zeros: "00120" is printed as "120". With nothing but
        // zeros, or no digits, find_first_not_of gives npos and the line says "0".
        const size_t first = digits.find_first_not_of('0');
        digits = first == std::string::npos ? "0" : digits.substr(first);
        s.AddShown(engine::Format("evaluation: paid {0} | evaluated {1} | {2} {3} {4} | stars {5}/{6}",
                                  TextOf(popup->PriceText), digits, GameLocalization::Get(popup->Word()),
                                  TextOf(popup->BenifitText), TextOf(popup->PercentText), popup->StarsLit(),
                                  popup->StarImages.size()),
                   GameObjectOf(popup->PriceText));
    }
}

// ---- Side popups ----

constexpr const char* kSideUsage =
    "side-popup check|back|empty|short OPE|skip OPE [NUM]  -- open a repair-flow side popup on owned car NUM "
    "(default: the current car)";

// What the last side popup answered, or that it closed without an answer; forgotten with the runtime.
struct SideOutcome {
    // The popup's class name; OnSideClosed compares it with the key of each close event.
    std::string name;
    // Empty until the popup answers or closes, then a finished line that DescribeSidePopups prints
    // as it stands.
    std::string result;
    // True from the opening until the first close event that carries the name.
    bool open = false;
};
SideOutcome g_side;

// The initializer runs when the program loads and registers the reset; the bool exists only to
// make it run. Session::Restart runs the registered resets, so an old answer does not show up in
// the restarted game.
[[maybe_unused]] const bool g_sideReset = [] {
    engine::RegisterStaticReset([] { g_side = SideOutcome(); });
    return true;
}();

// Events of other popups, and any after the first close, are ignored. An answer given before the
// close is kept; "closed NAME" is written only when there was none.
void OnSideClosed(const std::string& key) {
    if (!g_side.open || key != g_side.name) return;
    g_side.open = false;
    if (g_side.result.empty()) g_side.result = "closed " + key;
}

// Makes the callback handed to a popup. It holds its own copy of the name, since it is called long
// after OpenSidePopup has returned, and it overwrites whatever result is there, even "closed
// NAME".
std::function<void(bool)> Report(const std::string& name) {
    return [name](bool value) { g_side.result = "result " + name + (value ? " true" : " false"); };
}

// Accepts digits only: "12" passes, while "", "-1" and "1.5" do not.
bool IsNumber(const std::string& w) {
    return !w.empty() && w.find_first_not_of("0123456789") == std::string::npos;
}

// Reads the words from left to right, with `at` on the next unread one, and opens nothing until
// all of them have been accepted.
bool OpenSidePopup(Session& s, const std::vector<std::string>& args, std::string& error) {
    const std::string usage = std::string("usage: dev ") + kSideUsage;
    if (args.empty()) {
        error = usage;
        return false;
    }
    const std::string& kind = args[0];
    const bool needsOpe = kind == "short" || kind == "skip";
    if (!needsOpe && kind != "check" && kind != "back" && kind != "empty") {
        error = usage;
        return false;
    }
    size_t at = 1;
    std::optional<OpeType> opeType;
    if (needsOpe) {
        // Only the size test guards args[1]; the error below repeats it to choose between the
        // usage text and the unknown name.
        if (args.size() < 2 || !(opeType = OperationTemplates::ToolTypeByName(args[1]))) {
            error = args.size() < 2 ? usage : "unknown operation " + args[1];
            return false;
        }
        at = 2;
    }
    // The current car is the default and may be null; that is refused further down, once it is
    // clear that no number was given.
    std::shared_ptr<CarData> car = GameData::CurCar;
    if (at < args.size()) {
        const auto& dic = GameData::Instance().SaveData->AllCarDic;
        // Owned cars are looked up by their number as text. Both a missing key and an entry
        // holding no car give the same error.
        const auto* found = IsNumber(args[at]) ? dic.find(args[at]) : nullptr;
        if (!found || !*found) {
            error = "no owned car #" + args[at];
            return false;
        }
        car = *found;
        ++at;
    }
    // Words left over are an error: "check 3 4" stops here with `at` at 2 and three arguments.
    if (at != args.size()) {
        error = usage;
        return false;
    }
    // Only the "empty" popup works without a car. The operation lookup below relies on this,
    // because it reads the car without another check.
    if (!car && kind != "empty") {
        error = "no current car; give the number of an owned car";
        return false;
    }
    std::shared_ptr<OpeData> ope;
    if (opeType) {
        // The loop does not stop at a match, so the last operation of that type is used. If the
        // car has none, a fresh one stands in for the popup and is not added to the car's list.
        for (const auto& o : car->AllOpeList)
            if (o && o->Type == *opeType) ope = o;
        if (!ope) {
            ope = std::make_shared<OpeData>();
            ope->Type = *opeType;
        }
    }

    RepairSidePopups::Register();
    // The address of this static identifies the listener. Removing it before adding keeps a single
    // listener however often the command is used.
    static const int key = 0;
    JubEvents::popupClosedEvent.Remove(&key);
    JubEvents::popupClosedEvent.Add(&key, [](const std::string& k) { OnSideClosed(k); });
    // Cleared before the popup is created, so the answer of the previous one is not taken for this
    // one's.
    g_side = SideOutcome();
    if (kind == "check") {
        // This function runs no frame between creating a popup and filling its fields; the one
        // frame comes at the end.
        auto* p = JubDialogManager::CreatePopup<GameCarCheckPopup>(GameCarCheckPopup::PrefabPath);
        if (p) p->SelfCar = car;
        g_side.name = "GameCarCheckPopup";
    } else if (kind == "back") {
        auto* p = JubDialogManager::CreatePopup<GamBackToRepairPopup>(GamBackToRepairPopup::PrefabPath);
        // The popup enters the repair room, which works on the current car.
        GameData::CurCar = car;
        GameRepairRoomManager::CurSceneType = 0;
        if (p) {
            p->SelfCar = car;
            p->GoToRepairAc = Report("GamBackToRepairPopup");
        }
        g_side.name = "GamBackToRepairPopup";
    } else if (kind == "empty") {
        JubDialogManager::CreatePopup<GameEmptyRepairPopup>(GameEmptyRepairPopup::PrefabPath);
        g_side.name = "GameEmptyRepairPopup";
    } else if (kind == "short") {
        auto* p = JubDialogManager::CreatePopup<GameOpeNotEnoughPopup>(GameOpeNotEnoughPopup::PrefabPath);
        if (p) {
            p->TargetOpe = ope;
            p->BuyResultAc = Report("GameOpeNotEnoughPopup");
        }
        g_side.name = "GameOpeNotEnoughPopup";
    } else {
        auto* p = JubDialogManager::CreatePopup<GameOpeRvSkipPopup>(GameOpeRvSkipPopup::PrefabPath);
        if (p) {
            p->SelfCar = car;
            p->SelfOpe = ope;
            p->OnRvSkipAc = Report("GameOpeRvSkipPopup");
        }
        g_side.name = "GameOpeRvSkipPopup";
    }
    // Set after the popup is created, so a close event raised during creation is not recorded as
    // this popup's.
    g_side.open = true;
    s.Frames(1);
    return true;
}

// Begins with its own separator, so it can be appended directly to a line and vanishes when the
// popup has no video button.
std::string RvLine(const JubAdsBtnRv* rv) {
    if (!rv) return "";
    return " | video button RvBtn (" + rv->RvKey + ")";
}

void DescribeSidePopups(Screen& s) {
    for (GameCarCheckPopup* p : engine::FindObjectsOfType<GameCarCheckPopup>())
        s.AddShown(engine::Format("car check: {0} | markers {1}/{2}", TextOf(p->TextTitle),
                                  p->RevealedCount(), p->MarkerCount()),
                   GameObjectOf(p->TextTitle));
    for (GameEmptyRepairPopup* p : engine::FindObjectsOfType<GameEmptyRepairPopup>())
        s.lines.push_back(std::string("nothing to repair: ") +
                          (p->InAnim() ? "the character slides in (back waits)" : "GoBtn and back raise EmptyToMarketBtn"));
    for (GameOpeNotEnoughPopup* p : engine::FindObjectsOfType<GameOpeNotEnoughPopup>())
        s.AddShown(engine::Format("consumable missing: {0} | BuyOldBtn {1} {2}{3} {4}",
                                  TextOf(p->ContentText), TextOf(p->BuyOldBtnText), TextOf(p->PriceDownText),
                                  RvLine(p->RvBtn.Get()), TextOf(p->BuyNewBtnText)),
                   GameObjectOf(p->ContentText));
    for (GameOpeRvSkipPopup* p : engine::FindObjectsOfType<GameOpeRvSkipPopup>())
        s.AddShown(engine::Format("skip {0} for a video: worth {1}{2}",
                                  p->SelfOpe ? OpeTypeName(p->SelfOpe->Type) : std::string("?"),
                                  TextOf(p->PriceText), RvLine(p->RvBtn.Get())),
                   GameObjectOf(p->PriceText));
    // The last answer stays on every screen until another side popup is opened or the statics are
    // reset. It belongs to no element, so `expect text` finds it but `expect visible text` does
    // not.
    if (!g_side.result.empty()) s.lines.push_back(g_side.result);
}

}  // namespace

// Each describer adds nothing about a room, panel or popup that is absent, so all four can stay
// registered for the whole session.
void InstallRepairHooks() {
    Hooks::AddDevCommand("side-popup", kSideUsage, OpenSidePopup);
    Hooks::AddDescriber(DescribeSidePopups);
    Hooks::AddDevCommand("repair", kUsage, StartRepair);
    Hooks::AddDescriber(DescribeVisit);
    Hooks::AddDescriber(DescribeList);
    Hooks::AddDescriber(DescribeEvaluation);
}

}  // namespace brevalto::app
