/*
 * Keeps the barn's places and shows them, with the player's cars, in a scrolling list. The places
 * live in one static map that AllCarBarnPortDic builds on first use, so the static counts and the
 * red point work without an open popup. On opening, ProcessStart subscribes to CloseAc and
 * UpdateUIAc, CreateItems deals cars to open places and makes the rows, and ProcessShowFinished
 * may start the unlock tutorial. ClosePopup unsubscribes, clears the new marks on cars and
 * refreshes the red point.
 */
#include "game/showroom/GameCarBarnListPopup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/showroom/FtueNarrator.h"
#include "game/showroom/GameCarBarnListItem.h"
#include "game/showroom/GameCarBarnListSpecialItem.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

int GameCarBarnListPopup::RefitState = 0;
engine::Event<> GameCarBarnListPopup::CloseAc;
engine::Event<> GameCarBarnListPopup::UpdateUIAc;
std::map<int, std::shared_ptr<CarBarnPort>> GameCarBarnListPopup::allCarBarnPortDic;

namespace {
// Exists for its initializer, which registers the reset during static initialization; the bool
// itself is not read. The reset drops listeners and places, so a later call builds the map again.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCarBarnListPopup::RefitState = 0;
        GameCarBarnListPopup::CloseAc.Clear();
        GameCarBarnListPopup::UpdateUIAc.Clear();
        GameCarBarnListPopup::AllCarBarnPortDic().clear();
    });
    return true;
}();

// The barn rows in place order; rows with equal Index keep their sheet order.
std::vector<std::shared_ptr<CarSpaceGld>> BarnRows() {
    std::vector<std::shared_ptr<CarSpaceGld>> rows;
    for (const auto& row : GameData::Instance().AllCarSpaceGldList)
        if (row && row->carSpaceType == CarSpaceType::Barn) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    return rows;
}
}  // namespace

// Places are numbered by sorted position, not by sheet Index: rows with Index 10, 20 and 20 become
// 0, 1 and 2, so equal indexes can't overwrite each other in the map. Callers share the ports, so
// a state or car set through one row is seen by the counts too.
std::map<int, std::shared_ptr<CarBarnPort>>& GameCarBarnListPopup::AllCarBarnPortDic() {
    if (!allCarBarnPortDic.empty()) return allCarBarnPortDic;
    const auto rows = BarnRows();
    for (size_t k = 0; k < rows.size(); ++k) {
        auto port = std::make_shared<CarBarnPort>();
        port->Index = static_cast<int>(k);
        port->spaceGld = rows[k];
        // Rows the sheet marks as unlocked are opened only from state -1; any other state is left
        // as it is.
        if (rows[k]->UnLock && port->State() == -1) port->SetState(0);
        allCarBarnPortDic[port->Index] = port;
    }
    return allCarBarnPortDic;
}

int GameCarBarnListPopup::CarBarnCarNum() {
    const auto& save = GameData::Instance().SaveData;
    if (!save) return 0;
    return static_cast<int>(std::count_if(save->AllCarDic.begin(), save->AllCarDic.end(),
                                          [](const auto& e) { return e.second && e.second->GetChanel == 0; }));
}

int GameCarBarnListPopup::OpenPlaceNum() {
    int open = 0;
    for (const auto& [index, port] : AllCarBarnPortDic())
        if (port->State() == 0) ++open;
    return open;
}

// Cars can outnumber places, hence >= and not ==. With no cars and no open places, 0 >= 0 also
// counts as full.
bool GameCarBarnListPopup::IsBarnFull() {
    return CarBarnCarNum() >= OpenPlaceNum();
}

void GameCarBarnListPopup::BarnRedPoint() {
    bool alerts = false;
    if (const auto& save = GameData::Instance().SaveData)
        alerts = std::any_of(save->AllCarDic.begin(), save->AllCarDic.end(),
                             [](const auto& e) { return e.second && e.second->IsAlerts; });
    SetBarnRedPoint(IsBarnFull() || alerts);
}

void GameCarBarnListPopup::SetBarnRedPoint(bool show) {
    if (!GameManager::Instance) return;
    if (engine::GameObject* point = GameManager::Instance->RedPoint_CarBarn.Get()) point->SetActive(show);
}

// ---- The list popup ----------------------------------------------------------------------------------------

void GameCarBarnListPopup::ProcessStart() {
    RefitState = 0;
    JubAnalysisManager::SendEvent("Garage_button_show");
    JubUiLayer::SetAsTopLayerByGroup(JubKeys::UiLayer_TopCenter, 90);
    CloseAc.Add(this, &GameCarBarnListPopup::ClosePopup);
    UpdateUIAc.Add(this, &GameCarBarnListPopup::UpdateUI);
    subscribed_ = true;
    JubPopupBase::ProcessStart();
    CreateItems();
    UpdateUI();
}

void GameCarBarnListPopup::CreateItems() {
    const auto& save = GameData::Instance().SaveData;
    std::vector<std::shared_ptr<CarData>> barnCars;
    if (save) {
        for (const auto& [key, car] : save->AllCarDic) {
            if (!car) continue;
            if (car->GetChanel != 0) GameCarBarnListSpecialItem::Create(car, ItemParent.Get());
            else barnCars.push_back(car);
        }
    }
    // Barn cars fill the open places in map order, skipping locked ones: with places 0, 1 and 3
    // open and two cars, 0 and 1 get a car and 3 gets null. Writing null also clears a car left
    // from an earlier opening. This has to come before the barn rows are made, since Init draws
    // from SelfCarData at once.
    size_t next = 0;
    for (auto& [index, place] : AllCarBarnPortDic()) {
        if (place->State() != 0) continue;
        place->SelfCarData = next < barnCars.size() ? barnCars[next] : nullptr;
        ++next;
    }
    BarnItemList.clear();
    for (auto& [index, place] : AllCarBarnPortDic())
        if (auto* item = GameCarBarnListItem::Create(place, ItemParent.Get())) BarnItemList.emplace_back(item);
}

void GameCarBarnListPopup::UpdateUI() {
    if (CarBarnTxt) CarBarnTxt->SetText(engine::Format(CountFormat, CarBarnCarNum(), OpenPlaceNum()));
}

void GameCarBarnListPopup::ProcessShowFinished() {
    JubPopupBase::ProcessShowFinished();
    // The key's presence counts, not its value, which is why StartFtue can store 0 to mark the
    // tutorial as done.
    if (!engine::Prefs::HasKey(FtueKey) && IsBarnFull()) engine::StartRoutine(this, StartFtue());
}

engine::Routine GameCarBarnListPopup::StartFtue() {
    // Held as a Ref and tested again after the waits, because the row may be gone when the routine
    // resumes.
    engine::Ref<GameCarBarnListItem> target;
    for (const auto& item : BarnItemList)
        if (item && item->SelfCarBarnPort && item->SelfCarBarnPort->State() < 0) {
            target = item;
            break;
        }
    if (!target) co_return;
    const auto level = GameData::LevelGld();
    // Leaving here stores no key, so a later opening with a full barn tries again.
    if (!level || level->Level < target->SelfCarBarnPort->spaceGld->Popularity) co_return;
    if (ItemParent) {
        glm::vec3 p = ItemParent->localPosition();
        // Slides the list so that the target row ends 572 below the list's old origin: a row at y
        // -900 gives an offset of -572 + 900 = 328, and -900 + 328 = -572.
        ItemParent->SetLocalPosition(p + glm::vec3(0.0f, -572.0f - target->transform()->localPosition().y, 0.0f));
    }
    FtueNarrator narrator;
    narrator.Open("FTUE_车库_解锁车位", "txt_ftue_barn_unlock_1");
    co_await narrator.WaitHold();
    glm::vec3 at(0.0f);
    if (target && target->BarnLockPriceTxt && target->BarnLockPriceTxt->transform()->parent())
        at = target->BarnLockPriceTxt->transform()->parent()->position();
    co_await narrator.HandTip(at, {100, 0, 0}, 200);
    narrator.Release();
    co_await narrator.WaitGone();
    // Going through ClickBtn keeps the level and gold checks of UnLock in force.
    if (target) target->ClickBtn("UnLockBtn");
    engine::Prefs::SetInt(FtueKey, 0);
}

void GameCarBarnListPopup::ClosePopup() {
    if (!handleBackEvent) return;
    JubPopupBase::ClosePopup();
    // The flag set in ProcessStart pairs each subscription with one removal, so a repeated close
    // doesn't undo it twice.
    if (subscribed_) {
        CloseAc.Remove(this, &GameCarBarnListPopup::ClosePopup);
        UpdateUIAc.Remove(this, &GameCarBarnListPopup::UpdateUI);
        subscribed_ = false;
        JubUiLayer::SetAsLowLayerByGroup(JubKeys::UiLayer_TopCenter);
    }
    bool cleared = false;
    if (const auto& save = GameData::Instance().SaveData) {
        for (auto& [key, car] : save->AllCarDic) {
            if (!car || !car->IsAlerts) continue;
            car->IsAlerts = false;
            cleared = true;
        }
    }
    // Marks are cleared on closing, not on opening, so the rows could still show them. The save is
    // written only if a car changed, and BarnRedPoint comes after the clearing, so only a full
    // barn can keep the point lit.
    if (cleared) GameData::Instance().SaveCarRecord();
    BarnRedPoint();
}

void GameCarBarnListPopup::ClickChildBtn(const std::string& pName) {
    // This name stops here and doesn't reach the base class.
    if (pName == "CarBarnUpgrade") return;
    JubPopupBase::ClickChildBtn(pName);
}

void GameCarBarnListPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameCarBarnListPopup", 640, 1060);
        auto* popup = parts.root.go()->AddComponent<GameCarBarnListPopup>();
        popup->popupKey = "GameCarBarnListPopup";
        // A scroll list laid out at scale 0 loses its positions; this popup only fades in.
        popup->useScale = false;
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node content = ui::Column("ItemParent").Spacing(10);
        // Rows are 580 by 150 with gaps of 10, so five take 790 of the 900 height and a sixth,
        // ending at 950, needs scrolling.
        ui::Node scroll = ui::Scroll("Scroll", content).Size(610, 900).Pos(0, -50);
        ui::Node title = ShowroomUi::LocalText("TitleText", ShowroomUi::BarnTitleKey, 34).Size(300, 60).Pos(-120, 485);
        ui::Node count = ui::Text("CarBarnTxt", "", 32).Size(140, 60).Pos(90, 485);
        ui::Node close = FrameUi::LabelledButton("CloseBtn", ShowroomUi::CloseKey, BaseClosePop).Size(120, 60).Pos(250, 485);
        parts.content.Add(title).Add(count).Add(scroll).Add(close);
        // ItemParent is the column inside the scroll node: rows are created under it, and
        // StartFtue moves it to bring a row into view.
        popup->ItemParent.Reset(content.go()->transform());
        popup->CarBarnTxt.Reset(count.Get<engine::Text>());
        return parts.root.go();
    });
}
