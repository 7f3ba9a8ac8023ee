// The rentals on the screen: the rent-out screen's rows (slot, lock, state, car, rent, payout, countdown
// or popularity, buttons), the map's icons and the floating payouts, the car choice, the random event,
// the recall and upkeep offers, the offline rent, and whether the rent controller pays; developer aids
// that open the recall and upkeep offers for a rented car as an opener would.
#include <string>

#include "app/FrontendHooks.h"
#include "app/RoomHooks.h"
#include "app/Session.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/GameCarRentEventPopup.h"
#include "game/showroom/GameCarRentMapItem.h"
#include "game/showroom/GameCarRentOfflinePopup.h"
#include "game/showroom/GameCarRentOutItem.h"
#include "game/showroom/GameCarRentOutPopup.h"
#include "game/showroom/GameCarRentRecallPopup.h"
#include "game/showroom/GameCarRentSelectItem.h"
#include "game/showroom/GameCarRentSelectPopup.h"
#include "game/showroom/GameCarRentUpkeepPopup.h"
#include "game/showroom/RentSlotData.h"
#include "game/state/GameData.h"

namespace brevalto::app {
namespace {

// Indexed by a slot's LockType, 0 to 2. RowLine checks the range before using it.
const char* const kLockNames[] = {"open", "video", "popularity"};

// The number comes first because the `rent-recall` and `rent-upkeep` commands take it as their
// argument.
std::string CarName(const CarData& car) {
    return engine::Format("#{0} {1}", car.BuyCarNum, GameLocalization::Get(car.NameKey()));
}

// A reference that is null and an object hidden by itself or by a parent both count as inactive.
bool Active(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

// Builds one row's text, stopping early for a locked slot and for an empty one. SelfData is read
// without a check, so the caller must pass only rows that have it.
std::string RowLine(const GameCarRentOutItem& row) {
    const RentSlotData& slot = *row.SelfData;
    // A lock type outside the table is named "open" so that the index stays valid; whether the
    // slot is locked is still asked of the slot itself.
    const int lock = slot.LockType >= 0 && slot.LockType < 3 ? slot.LockType : 0;
    std::string line = engine::Format("  slot {0} ({1}{2}): {3}", slot.Id, kLockNames[lock],
                                      slot.IsLocked() ? ", locked" : "", row.StateText());
    // A locked slot has no rent details to show, so its line ends with how to open it. Type 2
    // names the popularity needed, and any other locked type is described as opened by a video.
    if (slot.IsLocked()) {
        if (slot.LockType == 2)
            line += engine::Format(", needs popularity {0} (BtnUnlock)", slot.Price);
        else
            line += " (RvBtn: a video opens it for 24 h)";
        return line;
    }
    if (const std::string timer = row.UnlockTimerText(); !timer.empty()) line += ", open for " + timer;
    // Comes after the timer text, so an empty slot opened for a limited time still shows how long
    // it has left.
    if (!row.SelfCar) return line + " (BtnEmpty)";
    const CarData& car = *row.SelfCar;
    line += engine::Format(", {0}, {1} {2}, {3} {4}, rent {5} / minute", CarName(car), car.AgeYears(),
                           GameLocalization::Get("txt_units_year"), car.Mileage(),
                           GameLocalization::Get("txt_units_km"), car.GetRentPrice());
    // The payout is shown only for rent states 1 and 2, and only when the car's map item has a
    // progress bar. A progress of 0.42 prints as "42%".
    if ((car.RentState == 1 || car.RentState == 2) && row.SelfItem && row.SelfItem->ProgressBar)
        line += engine::Format(", payout {0:F0}%", row.SelfItem->ProgressBar->Progress() * 100.0f);
    std::string buttons;
    // Names only the buttons that are active on the row right now, so the line lists what can be
    // tapped and not every button the row owns.
    for (const auto& [name, go] :
         {std::pair{"BtnChange", row.BtnChange}, std::pair{"BtnRecall", row.BtnRecall},
          std::pair{"BtnReward", row.BtnReward}, std::pair{"BtnEvent", row.BtnEvent}})
        if (Active(go)) buttons += std::string(buttons.empty() ? "" : " ") + name;
    if (!buttons.empty()) line += " (" + buttons + ")";
    return line;
}

// Writes a summary, then all the rows, then the cars on the map. Two passes over the same list
// keep the slots together instead of mixing each one with its icon.
void DescribeRentScreen(Screen& s) {
    GameCarRentOutPopup* screen = GameCarRentOutPopup::Instance.Get();
    if (!screen) return;
    s.AddShown(engine::Format("rent-out: {0} cars, {1} / minute",
                              screen->TextCarNum ? screen->TextCarNum->text() : "",
                              screen->TextBenifit ? screen->TextBenifit->text() : ""),
               GameObjectOf(screen->TextCarNum));
    for (const auto& row : screen->AllCarRentItem)
        if (row && row->SelfData) s.AddShown(RowLine(*row), row->gameObject());
    // A car on the map needs an active map item, so a row can appear in the first pass and have no
    // line here.
    for (const auto& row : screen->AllCarRentItem) {
        if (!row || !row->SelfCar || !row->SelfItem || !row->SelfItem->gameObject()->activeInHierarchy())
            continue;
        // This is the position within the item's parent, meant for following movement on the map;
        // it is not a screen point to tap.
        const glm::vec3 at = row->SelfItem->transform()->localPosition();
        // State 3 is a car standing with an event and 2 one driving with a bonus; any other state
        // of a shown item is described as plain driving.
        const int state = row->SelfCar->RentState;
        std::string line =
            engine::Format("  map: {0} at ({1:F0}, {2:F0}) {3}", CarName(*row->SelfCar), at.x, at.y,
                           state == 3   ? "standing, event badge (tap BtnMapIcon)"
                           : state == 2 ? "driving, bonus waiting (tap BtnMapIcon)"
                                        : "driving");
        // The payout text is added only while the row has one, so the part vanishes when the text
        // is empty.
        if (const std::string paid = row->AddRewardText(); !paid.empty()) line += ", last paid " + paid;
        s.AddShown(line, row->SelfItem->gameObject());
    }
    if (!screen->FtueStage.empty()) s.lines.push_back("rent tutorial: " + screen->FtueStage);
}

// The choice popup is reached through its Instance, while the other kinds are searched for by
// type, so several of one kind would each get a line.
void DescribeRentPopups(Screen& s) {
    if (auto* choice = GameCarRentSelectPopup::Instance.Get()) {
        s.AddShown("rent choice: best rent first", choice->gameObject());
        for (auto* item : choice->gameObject()->GetComponentsInChildren<GameCarRentSelectItem>()) {
            if (!item->SelfCar) continue;
            const CarData& car = *item->SelfCar;
            // A car that is not clear shows "needs repair" in place of its rent, so the reason it
            // differs from the others is seen at once.
            s.AddShown(engine::Format("  {0}: {1}{2}", CarName(car),
                                      car.IsClear() ? engine::Format("rent {0} / minute", car.GetRentPrice())
                                                    : std::string("needs repair"),
                                      item->IsSelect ? " (selected)" : ""),
                       item->gameObject());
        }
    }
    for (auto* event : engine::FindObjectsOfType<GameCarRentEventPopup>()) {
        if (!event->SelfEvent) continue;
        std::string line = "rent event " + std::to_string(event->SelfEvent->Id) + ": " +
                           GameLocalization::Get(event->SelfEvent->GetNameKey());
        // An event without an amount shows just its name. When there is one, a part reward is
        // named by the part and any other reward by its key.
        if (const std::string amount = event->AmountText(); !amount.empty())
            line += " " + amount + " " +
                    (event->SelfEvent->RewardKey == GameCarRentEventPopup::RefitKey
                         ? "part " + event->SelfEvent->RewardName
                         : event->SelfEvent->RewardKey);
        s.AddShown(line, event->gameObject());
        // The refusing button uses text key 1 and the accepting one key 2. The event's IsRv flag
        // decides whether the accepting button is named as RvBtn or BtnYes.
        s.AddShown(
            engine::Format("  BtnNo: {0}; {1}: {2}", GameLocalization::Get(event->SelfEvent->GetBtnTxtKey(1)),
                           event->SelfEvent->IsRv ? "RvBtn (video)" : "BtnYes",
                           GameLocalization::Get(event->SelfEvent->GetBtnTxtKey(2))),
            event->gameObject());
    }
    for (auto* recall : engine::FindObjectsOfType<GameCarRentRecallPopup>())
        s.AddShown(engine::Format("rent recall: {0} gems (BtnOk) or a video (RvBtn)", recall->RecallCost),
                   recall->gameObject());
    for (auto* upkeep : engine::FindObjectsOfType<GameCarRentUpkeepPopup>())
        s.AddShown("rent upkeep: " + (upkeep->TextUpkeep ? upkeep->TextUpkeep->text() : std::string()) +
                       " (BtnOk yes, BtnNo no)",
                   GameObjectOf(upkeep->TextUpkeep));
    for (auto* offline : engine::FindObjectsOfType<GameCarRentOfflinePopup>()) {
        s.AddShown(engine::Format("rent offline: away {0}, counted {1}, total {2} (x2 with RvBtn)",
                                  offline->TextOfflineTimeCur ? offline->TextOfflineTimeCur->text() : "",
                                  offline->TextOfflineTimeMax ? offline->TextOfflineTimeMax->text() : "",
                                  offline->TextTotalEarn ? offline->TextTotalEarn->text() : ""),
                   GameObjectOf(offline->TextTotalEarn));
        // The rows are taken from below this popup's own object, so they stay with the totals they
        // belong to.
        for (auto* row : offline->gameObject()->GetComponentsInChildren<GameCarRentOfflineItem>())
            s.AddShown("  " + (row->TextName ? row->TextName->text() : std::string()) + ": " +
                           (row->TextEarn ? row->TextEarn->text() : std::string()),
                       row->gameObject());
    }
}

// Tells whether the controller is paying and how long until its next bonus or event. It stays
// silent when no car is rented and the rent-out screen is not there.
void DescribeRentControl(Screen& s) {
    const GameCarRentControl* control = GameCarRentControl::Instance.Get();
    if (!control) return;
    bool rented = false;
    // One slot with a car in it is enough. Slots that are null or have an empty InUseCar do not
    // count.
    for (const auto& [id, slot] : GameData::Instance().AllRentSlotDic)
        if (slot && !slot->InUseCar().empty()) rented = true;
    if (!rented && !GameCarRentOutPopup::Instance) return;
    // RentEventTime is a moment on the engine's clock, not a duration: at time 100 with the event
    // at 130, 30 seconds remain. Once it has passed the difference is negative, and the line shows
    // 0.
    const float next = control->RentEventTime - engine::Time::time();
    s.lines.push_back(
        control->ShouldRefresh
            ? engine::Format("rent controller: paying, next bonus or event in {0:F0} s", std::max(0.0f, next))
            : std::string("rent controller: paused until the offline rent is collected"));
}

// The rented car of a serial number, or an error.
std::shared_ptr<CarData> RentedCar(const std::vector<std::string>& a, const char* usage, std::string& error) {
    if (a.size() != 1) {
        error = usage;
        return nullptr;
    }
    auto car = GameCarRentControl::OwnedCar(a[0]);
    // A number that matches no owned car and one whose car is not rented give the same error,
    // which repeats the usage. Callers can rely on a non-null result having a rent slot.
    if (!car || car->RentSlot.empty()) {
        error = "no rented car #" + a[0] + " (" + usage + ")";
        return nullptr;
    }
    return car;
}

// Opens the recall offer and gives it the answer handler an opener must supply. The popup alone
// does not end the rental here; the handler does.
bool OpenRecall(Session& s, const std::vector<std::string>& a, std::string& error) {
    auto car = RentedCar(a, "usage: dev rent-recall NUM  (NUM a rented car's number)", error);
    if (!car) return false;
    auto* popup = JubDialogManager::CreatePopup<GameCarRentRecallPopup>(GameCarRentRecallPopup::PrefabPath);
    if (!popup) {
        error = "no recall template";
        return false;
    }
    // The car is set before the frame below runs, so the popup has it when it first updates.
    popup->SelfCar = car;
    // As an opener would: a paid or watched recall ends the rental.
    popup->SelectResultAc = [car](int result) {
        // Only a result of 1 ends the rental; with any other answer the car stays in its slot.
        if (result != 1) return;
        // The lambda holds the car by shared pointer, so it stays alive until the player answers.
        // The slot is looked up at that moment from the car's RentSlot, not remembered from when
        // the offer opened.
        GameCarRentOutItem::EndRent(GameCarRentControl::Slot(car->RentSlot), car);
        // Requested after the rental has ended, so the save that follows holds the freed slot.
        GameCarRentControl::RequestSave();
        // The refresh is raised for every slot, so any open row can redraw itself. With no
        // listeners the loop is skipped altogether.
        if (JubEvents::RefreshRentSlotAc.HasHandlers())
            for (const auto& [id, slot] : GameData::Instance().AllRentSlotDic)
                JubEvents::RefreshRentSlotAc.Raise(slot);
    };
    s.Frames(1);
    return true;
}

// Checks the number as OpenRecall does, but the answer here is only written to the log: this
// command shows the popup and its result without changing the rental.
bool OpenUpkeep(Session& s, const std::vector<std::string>& a, std::string& error) {
    auto car = RentedCar(a, "usage: dev rent-upkeep NUM  (NUM a rented car's number)", error);
    if (!car) return false;
    auto* popup = JubDialogManager::CreatePopup<GameCarRentUpkeepPopup>(GameCarRentUpkeepPopup::PrefabPath);
    if (!popup) {
        error = "no upkeep template";
        return false;
    }
    popup->SelfCar = car;
    popup->SelectResultAc = [](int result) {
        engine::Log(engine::Format("GameCarRentUpkeepPopup: 选择 {0}", result));
    };
    s.Frames(1);
    return true;
}

}  // namespace

// Registers the three describers separately, so the controller's line and the popups appear even
// when the rent-out screen is closed.
void InstallRentHooks() {
    Hooks::AddDescriber(DescribeRentScreen);
    Hooks::AddDescriber(DescribeRentPopups);
    Hooks::AddDescriber(DescribeRentControl);
    Hooks::AddDevCommand("rent-recall", "rent-recall NUM  -- offer the recall of rented car NUM", OpenRecall);
    Hooks::AddDevCommand("rent-upkeep", "rent-upkeep NUM  -- ask the upkeep of rented car NUM", OpenUpkeep);
}

}  // namespace brevalto::app
