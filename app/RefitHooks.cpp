// The refit screen in the terminal: the categories, the tiles with their prices or owned units, the
// pending rows with the total and the buy button's label, the suspension sliders with the screen points
// of their track ends (for `drag`), and the camera; plus the developer aid that buys a car of any type.
#include <cmath>
#include <string>
#include <vector>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameSelectCarManager.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitPreviewItem.h"
#include "game/repair/GameRefitUiCategory.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRefitUiItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace brevalto::app {
namespace {

// Shared by the usage error and the registration below, so the help text and the error cannot
// drift apart.
constexpr const char* kCarUsage = "car TYPE [tutorial]  -- buy a car of TYPE (with `tutorial`: it becomes the tutorial car)";

// A car bought the way a purchase numbers and stores it, at its type's listed price.
bool BuyCar(Session& s, const std::vector<std::string>& args, std::string& error) {
    // Takes one or two words, and the second may only be `tutorial`; a mistyped option is refused
    // rather than ignored.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "tutorial")) {
        error = std::string("usage: dev ") + kCarUsage;
        return false;
    }
    GameData& data = GameData::Instance();
    const std::string& type = args[0];
    const auto config = data.AllCarConfigurationDic.get(type);
    // The type needs both a price configuration and a registered prefab at the path built from its
    // name. With only one of them the car could be bought but not built, or built but not priced.
    if (!config || !engine::Resources::IsRegistered(engine::Format(GameCarHandler::CarPrefabPath, type))) {
        error = "unknown car type " + type;
        return false;
    }
    // The last of the checks. They all come before the sales counter is touched, so a refused
    // command uses up no number.
    if (!data.SaveData) {
        error = "the game has not loaded its save yet; try again after `wait 3`";
        return false;
    }
    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(true);
    // The cast cuts off any fraction of the listed price. The same whole number is then used for
    // both price fields.
    car->BuyPrice = static_cast<int>(config->Price);
    car->GetPrice = car->BuyPrice;
    // The counter is raised first and then read back as the car's number: after 7 sales this car
    // becomes number 8. Reading before raising would give it the number of the previous sale.
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    car->BuyCarNum = GameSelectCarManager::AllCarSales();
    // The number and prices are filled in before the car is handed over, because owned cars are
    // looked up by that number afterwards.
    data.BuyCar(car);
    // Stored as text, the form in which EnterRefit reads it back as its default key.
    if (args.size() == 2) GameData::FtueCar_86000.Set(std::to_string(car->BuyCarNum));
    s.Frames(1);
    return true;
}

constexpr const char* kRefitUsage = "refit [NUM]  -- open the refit of owned car NUM (default: the tutorial car)";

// Enters the repair room in refit mode as the showroom does.
bool EnterRefit(Session& s, const std::vector<std::string>& args, std::string& error) {
    if (args.size() > 1) {
        error = std::string("usage: dev ") + kRefitUsage;
        return false;
    }
    // Refuses while a scene is loading, so a second scene change is not started on top of the
    // first.
    if (!GameManager::Instance || GameManager::InLoading) {
        error = "a scene is loading; try again when it has loaded";
        return false;
    }
    GameData& data = GameData::Instance();
    // With no argument the key is the stored tutorial car, which may be empty; the error below
    // then says so instead of printing a blank number.
    const std::string key = args.empty() ? GameData::FtueCar_86000.Get() : args[0];
    auto car = data.SaveData ? data.SaveData->AllCarDic.get(key) : nullptr;
    if (!car) {
        error = "no owned car numbered " + (key.empty() ? std::string("(no tutorial car)") : key);
        return false;
    }
    // The car, the scene type and the refit state are static values describing what the repair
    // room is to show, so they are set before the scene change is requested.
    GameData::CurCar = car;
    GameRepairRoomManager::CurSceneType = 1;
    GameCarBarnListPopup::RefitState = 0;
    GameManager::EnterScene(SceneId::Repair);
    // Runs one frame and returns without waiting for the scene. Until the refit UI is shown,
    // DescribeRefit marks its heading with "(arriving)".
    s.Frames(1);
    return true;
}

// An empty currency key means the part cannot be priced, and the cost value is then not shown at
// all. Otherwise the formatted cost is followed by the key.
std::string Price(const PartData& part) {
    const std::string key = part.GetCurrencyKey();
    if (key.empty()) return "no price";
    return JubKeys::GetStringStr(part.CostValue) + " " + key;
}

// A tile scrolled out of the grid is named at the line's end; the others stay seen.
void DescribeCategories(Screen& s, const GameRefitUiControl& screen) {
    std::string line;
    LineMarks marks;
    for (const auto& cate : screen.AllCateUis) {
        if (!cate) continue;
        const std::string entry = engine::Format("{0} {1}", cate->SelfGroup, PartTypeName(cate->SelfType));
        // The mark gets the plain entry, while the line below puts brackets round a selected one.
        // A selected category out of view is therefore named at the end without brackets.
        marks.Add(s, entry, cate->gameObject());
        line += (line.empty() ? "" : " | ") + (cate->IsSelect ? "[" + entry + "]" : entry);
    }
    s.AddLine("refit categories: " + line + marks.Suffix(), marks.seen());
}

// Lists the tiles in one line, separated by bars, with the selected one in brackets. Tiles with no
// data are skipped.
void DescribeTiles(Screen& s, const GameRefitUiControl& screen) {
    std::string line;
    LineMarks marks;
    for (const auto& item : screen.AllItemUis) {
        if (!item || !item->SelfData) continue;
        const PartData& part = *item->SelfData;
        std::string entry;
        // A clean part is the factory state, so it has neither an owned count nor a price on its
        // tile and is not named by its id.
        if (part.IsClean) {
            entry = "factory";
        } else {
            // Owned units replace the price: two units of a part read "x2", and with none the cost
            // is shown.
            const int owned = GameData::GetPartAmount(part.Id);
            entry = part.Id + " " + (owned > 0 ? engine::Format("x{0}", owned) : Price(part));
        }
        // Only the id is used in the mark, so the note about tiles out of view does not repeat
        // prices or counts.
        marks.Add(s, part.IsClean ? entry : part.Id, item->gameObject());
        line += (line.empty() ? "" : " | ") + (item->IsSelect ? "[" + entry + "]" : entry);
    }
    s.AddLine("refit tiles: " + line + marks.Suffix(), marks.seen());
}

// Same behaviour as the helper of this name in the progression hooks. Both sit in unnamed
// namespaces, so each file keeps its own.
std::string TextOf(const engine::Ref<engine::Text>& t) {
    return t ? t->text() : std::string();
}

void DescribePending(Screen& s, const GameRefitUiControl& screen) {
    std::string line;
    LineMarks marks;
    // Takes the part's id from the row and not from the dictionary key. A row without a part is
    // left out of the list but does not affect the total, which is read from its own label.
    for (const auto& [key, row] : screen.PreviewUiDic_Outlook) {
        if (!row || !row->SelfPart) continue;
        line += (line.empty() ? "" : " | ") + row->SelfPart->Id + " " + TextOf(row->PriceText);
        marks.Add(s, row->SelfPart->Id, GameObjectOf(row->PriceText));
    }
    // The total is marked like the rows, so it too can be reported as out of view.
    marks.Add(s, "total", GameObjectOf(screen.PreviewGold_Outlook));
    s.AddLine(
        engine::Format("refit pending: {0} | total {1} | {2}{3}", line.empty() ? "none" : line,
                       TextOf(screen.PreviewGold_Outlook), TextOf(screen.PreviewBuy_Outlook), marks.Suffix()),
        marks.seen());
}

void DescribeSliders(Screen& s, const GameRefitUiControl& screen) {
    // The sliders are described only while their root is active in the hierarchy, since track
    // points are of no use to `drag` when the sliders are hidden.
    if (!screen.SuspensionRoot || !screen.SuspensionRoot->activeInHierarchy()) return;
    for (const auto& slider : screen.SuspensionSliders) {
        if (!slider) continue;
        const auto rect = engine::UiQuery::ScreenRect(slider->gameObject());
        if (!rect) continue;
        // Half the height down from the rectangle's edge: a track at y 200 with height 30 gives
        // 215. Both ends get this same y, so a drag between them stays level.
        const int y = static_cast<int>(std::lround(rect->y + rect->height * 0.5f));
        // The value and range are cut to whole numbers, so 3.7 shows as 3, while the screen points
        // are rounded to the nearest pixel.
        s.AddShown(engine::Format("refit slider {0} {1} (range {2}-{3}), track {4} {5} to {6} {7}",
                                  slider->gameObject()->name(), static_cast<int>(slider->value()),
                                  static_cast<int>(slider->minValue()), static_cast<int>(slider->maxValue()),
                                  static_cast<int>(std::lround(rect->x)), y,
                                  static_cast<int>(std::lround(rect->x + rect->width)), y),
                   slider->gameObject());
    }
}

// Needs both the refit screen and its car. The heading comes first, then the categories, tiles,
// pending parts and sliders, and last the camera and the car's rectangle, each of which is left
// out when it has no value.
void DescribeRefit(Screen& s) {
    GameRefitUiControl* screen = GameRefitUiControl::Instance.Get();
    if (!screen || !screen->SelfCar) return;
    s.lines.push_back(engine::Format("refit {0} #{1}{2}", screen->SelfCar->Type, screen->SelfCar->BuyCarNum,
                                     screen->UiShowed ? "" : " (arriving)"));
    DescribeCategories(s, *screen);
    DescribeTiles(s, *screen);
    DescribePending(s, *screen);
    DescribeSliders(s, *screen);
    if (const engine::PitchYawOrbit* orbit = screen->CamRotateYawX.Get())
        s.lines.push_back(engine::Format("refit camera yaw {0} pitch {1}", static_cast<int>(std::lround(orbit->yaw)),
                                         static_cast<int>(std::lround(orbit->pitch))));
    // Given as two opposite corners in rounded pixels, the second being the first plus width and
    // height.
    if (const auto car = screen->CarScreenRect())
        s.lines.push_back(engine::Format("refit car on screen {0} {1} to {2} {3}", static_cast<int>(std::lround(car->x)),
                                         static_cast<int>(std::lround(car->y)),
                                         static_cast<int>(std::lround(car->x + car->width)),
                                         static_cast<int>(std::lround(car->y + car->height))));
}

}  // namespace

void InstallRefitHooks() {
    // The showroom's `dev car STARS ...` keeps working: a first word that is no car type goes to it.
    CommandFn other;
    std::string otherUsage;
    // The existing command is looked up before the new one is added, so this installer must run
    // after the one that registers the showroom's `car`. Otherwise nothing is found, and only car
    // types are understood.
    for (const auto& c : Hooks::devCommands())
        if (c.name == "car") {
            // The function and its usage are copied out, so the later registration does not depend
            // on the entry in the list staying where it is.
            other = c.fn;
            otherUsage = c.usage;
        }
    Hooks::AddDevCommand("car", otherUsage.empty() ? kCarUsage : std::string(kCarUsage) + "; or " + otherUsage,
                         [other](Session& s, const std::vector<std::string>& args, std::string& error) {
                             const bool type = !args.empty() &&
                                               GameData::Instance().AllCarConfigurationDic.contains(args[0]);
                             // With no words at all the call also goes to the earlier command. If
                             // there is none, BuyCar gets it and answers with its usage or an
                             // unknown type error.
                             if (!type && other) return other(s, args, error);
                             return BuyCar(s, args, error);
                         });
    Hooks::AddDevCommand("refit", kRefitUsage, EnterRefit);
    Hooks::AddDescriber(DescribeRefit);
}

}  // namespace brevalto::app
