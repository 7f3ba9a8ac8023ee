/*
 * Lets the player choose which free car to rent out and hands it to the opener through
 * SelectCarAc. ProcessStart builds one row per car from FreeCars and raises the rows' shared
 * SelectAc with the first of them; that event, like later taps, reaches SelectCarItem, which
 * stores the car in SelfCar and fills the details. OK works on SelfCar. A car that is not clear
 * leads to the repair prompt instead, whose "yes" makes it the current car and enters the repair
 * scene.
 */
#include "game/showroom/GameCarRentSelectPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarRentControl.h"
#include "game/showroom/GameCarRentSelectItem.h"
#include "game/showroom/RentUi.h"
#include "game/showroom/ShowroomCommon.h"
#include "game/showroom/ShowroomUi.h"
#include "game/state/GameData.h"

engine::Ref<GameCarRentSelectPopup> GameCarRentSelectPopup::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameCarRentSelectPopup::Instance.Reset(); });
    return true;
}();
}  // namespace

void GameCarRentSelectPopup::ProcessAwake() {
    JubPopupBase::ProcessAwake();
    Instance.Reset(this);
}

void GameCarRentSelectPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    InitUi();
}

void GameCarRentSelectPopup::DestroyPopup() {
    // SelectAc is static and outlives this popup, so a handler left on it would be called on a
    // destroyed object.
    if (m_Subscribed) GameCarRentSelectItem::SelectAc.Remove(this, &GameCarRentSelectPopup::SelectCarItem);
    m_Subscribed = false;
    // Another popup may have put itself into Instance since, so the reference is dropped only
    // while it still points here.
    if (Instance.Identity() == this) Instance.Reset();
    JubPopupBase::DestroyPopup();
}

std::vector<std::shared_ptr<CarData>> GameCarRentSelectPopup::FreeCars() {
    std::vector<std::shared_ptr<CarData>> cars;
    const auto& save = GameData::Instance().SaveData;
    if (!save) return cars;
    // A car on a show port earns there already; renting it out too would pay it twice.
    for (const auto& [key, car] : save->AllCarDic)
        if (car && car->RentSlot.empty() && !car->IsShow) cars.push_back(car);
    // Highest rent first, and equal rents keep the order they had in AllCarDic: 30, 50, 30 becomes
    // 50, the first 30, the second 30. InitUi relies on this when it preselects the front car.
    std::stable_sort(cars.begin(), cars.end(),
                     [](const auto& a, const auto& b) { return a->GetRentPrice() > b->GetRentPrice(); });
    return cars;
}

void GameCarRentSelectPopup::InitUi() {
    const auto cars = FreeCars();
    // Subscribes before the Raise at the end of this method, which is what fills the details for
    // the first car.
    if (!m_Subscribed) {
        m_Subscribed = true;
        GameCarRentSelectItem::SelectAc.Add(this, &GameCarRentSelectPopup::SelectCarItem);
    }
    // There is no row to select, so SelectCarItem is called directly with null to hide the
    // details.
    if (cars.empty()) {
        SelectCarItem(nullptr);
        return;
    }
    auto prefab = engine::Resources::Load<engine::Template>(GameCarRentSelectItem::PrefabPath);
    if (prefab && CarItemParent) {
        for (const auto& car : cars) {
            auto* item =
                engine::Instantiate(prefab, CarItemParent.Get())->GetComponent<GameCarRentSelectItem>();
            if (!item) continue;
            // The car has to be in place before Init, which returns at once without one and would
            // leave the row blank and unsubscribed.
            item->SelfCar = car;
            item->Init();
        }
    }
    // Raised after the loop so that all the rows are subscribed and one event paints both the
    // selected and the plain ones.
    GameCarRentSelectItem::SelectAc.Raise(cars.front());
}

void GameCarRentSelectPopup::SelectCarItem(std::shared_ptr<CarData> pCar) {
    // From here on this is the car OK will hand over; it is null when there is no free car.
    SelfCar = pCar;
    if (SelfCar) {
        if (CarInfoRoot) CarInfoRoot->SetActive(true);
        RentUi::SetCarIcon(ImageIcon.Get(), *SelfCar);
        if (TextName) TextName->SetText(GameLocalization::Get(SelfCar->NameKey()));
        if (ImageLevel) {
            ImageLevel->SetSprite(ShowroomCommon::GradeSprite(*SelfCar, false));
            // Follows SetSprite because the size comes from the new sprite, replacing the 40 by 40
            // of the template.
            ImageLevel->SetNativeSize();
        }
        if (TextYear)
            TextYear->SetText(
                engine::Format("{0}{1}", SelfCar->AgeYears(), GameLocalization::Get("txt_units_year")));
        if (TextRoad)
            TextRoad->SetText(
                engine::Format("{0} {1}", SelfCar->Mileage(), GameLocalization::Get("txt_units_km")));
        if (TextPrice) TextPrice->SetText(engine::Format(RentUi::RentPriceFormat, SelfCar->GetRentPrice()));
    } else if (CarInfoRoot) {
        CarInfoRoot->SetActive(false);
    }
    // The first call is the preselection made on opening, and it must not bring up the repair
    // prompt. Say A needs repair and earns 50, B is clear and earns 30: opening selects A
    // silently, a tap on B passes the check, and a tap back on A shows the prompt.
    if (m_Init) CheckGoRepairPopup();
    m_Init = true;
}

// Returns true when the prompt was put up, which tells the OK branch to stop. False covers no car,
// a clear car and a prompt that could not be shown.
bool GameCarRentSelectPopup::CheckGoRepairPopup() {
    if (!SelfCar || SelfCar->IsClear()) return false;
    auto* confirm = JubConfirmPopup::ShowPop(RepairPopupPath);
    if (!confirm) return false;
    engine::Ref<GameCarRentSelectPopup> self(this);
    // The prompt acts on the car it was opened for, so the handler keeps its own pointer and does
    // not read SelfCar at answer time.
    auto car = SelfCar;
    confirm->resAc = [self, car](bool yes) {
        if (!yes) return;
        // The old car's flag is cleared before the new one is set. When both are the same car, the
        // reverse order would leave it unselected.
        if (GameData::CurCar) GameData::CurCar->IsSelect = false;
        car->IsSelect = true;
        GameData::CurCar = car;
        GameCarRentControl::RequestSave();
        GameRepairRoomManager::CurSceneType = 0;
        // Closes without calling SelectCarAc, so going off to repair a car does not rent it out.
        if (self) self->ClosePopup();
        GameManager::EnterScene(SceneId::Repair);
        // Runs 0.5 seconds after the scene change is requested. The callback captures nothing, so
        // it does not depend on this popup, which was closed just above.
        engine::Tween::DelayedCall(nullptr, CloseScreenDelay, [] {
            if (JubEvents::CloseRentPopupAc.HasHandlers()) JubEvents::CloseRentPopupAc.Raise();
        });
    };
    return true;
}

void GameCarRentSelectPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnOk") {
        // With the prompt up, the choice stays open behind it and nothing is handed over.
        if (CheckGoRepairPopup()) return;
        // With no free cars SelfCar is null here, so the opener's callback has to accept a null
        // car.
        if (SelectCarAc) SelectCarAc(SelfCar);
        ClosePopup();
    } else if (pName == "BtnClose") {
        ClosePopup();
    } else {
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameCarRentSelectPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto [popup, parts] = RentUi::Frame<GameCarRentSelectPopup>("GameCarRentSelectPopup", 680, 1100);
        ui::Node title =
            RentUi::Label("TitleText", GameLocalization::Get(RentUi::SelectTitleKey), 34, 400, 50)
                .Pos(0, 500);
        ui::Node icon = ui::Image("ImageIcon").Size(160, 120).Pos(-200, 0);
        ui::Node level = ui::Image("ImageLevel").Size(40, 40).Pos(-60, 40);
        ui::Node name = ui::Text("TextName", "", 28).Size(260, 36).Pos(110, 40);
        ui::Node year = ui::Text("TextYear", "", 22).Size(150, 30).Pos(0, -5);
        ui::Node road = ui::Text("TextRoad", "", 22).Size(170, 30).Pos(170, -5);
        ui::Node price = ui::Text("TextPrice", "", 28).Size(120, 36).Pos(0, -45);
        ui::Node unit =
            RentUi::Label("TextUnit", GameLocalization::Get(RentUi::PerMinuteKey), 20, 150, 30).Pos(140, -45);
        ui::Node info = ui::Image("CarInfoRoot")
                            .Size(620, 200)
                            .Pos(0, 350)
                            .Color("#F4EBDC")
                            .Add(icon)
                            .Add(level)
                            .Add(name)
                            .Add(year)
                            .Add(road)
                            .Add(price)
                            .Add(unit);
        // Anchor and pivot both sit at the top centre, so the column hangs from the upper edge of
        // its panel. Rows are 120 high with gaps of 8, so five take 5 * 120 + 4 * 8 = 632 of the
        // 640.
        ui::Node list = ui::Column("CarItemParent")
                            .Spacing(8)
                            .ChildAlignment(engine::TextAnchor::UpperCenter)
                            .Anchors({0.5f, 1.0f}, {0.5f, 1.0f})
                            .Pivot({0.5f, 1.0f})
                            .Size(620, 640);
        ui::Node listRoot = ui::Panel("CarListRoot").Size(620, 640).Pos(0, -80).Add(list);
        // The object is called OkBtn, but the click name is BtnOk, the string ClickChildBtn
        // compares with.
        ui::Node ok = RentUi::PopupButton(popup, "OkBtn", RentUi::OkKey, "BtnOk").Size(240, 80).Pos(0, -470);
        ui::Node close = RentUi::PopupButton(popup, "BtnClose", RentUi::CloseKey).Size(120, 60).Pos(270, 500);
        parts.content.Add(title).Add(info).Add(listRoot).Add(ok).Add(close);
        popup->CarInfoRoot.Reset(info.go());
        popup->ImageIcon.Reset(icon.Get<engine::Image>());
        popup->ImageLevel.Reset(level.Get<engine::Image>());
        popup->TextName.Reset(name.Get<engine::Text>());
        popup->TextYear.Reset(year.Get<engine::Text>());
        popup->TextRoad.Reset(road.Get<engine::Text>());
        popup->TextPrice.Reset(price.Get<engine::Text>());
        popup->CarItemParent.Reset(list.go()->transform());
        popup->OkBtn.Reset(ok.go());
        return parts.root.go();
    });
    // The repair prompt: its answers close the prompt only, so a "no" leaves the choice open.
    engine::Resources::RegisterTemplate(RepairPopupPath, [] {
        auto parts = FrameUi::PopupFrame("GameCarRentRepairPopup", 600, 420);
        // RentUi::Frame is not used for this prompt, so its key, backdrop and content group are
        // set by hand.
        auto* confirm = parts.root.go()->AddComponent<JubConfirmPopup>();
        confirm->popupKey = "GameCarRentRepairPopup";
        confirm->bgCanvas.Reset(parts.backdropGroup);
        confirm->scaleParent.Reset(parts.contentGroup);
        // Builds an answer button whose name doubles as the click name. The handler passes the
        // answer on before closing, and it holds a Ref because the prompt may be gone by then.
        auto answer = [confirm](const char* name, const char* key) {
            const std::string click = name;
            engine::Ref<JubConfirmPopup> ref(confirm);
            return ShowroomUi::OwnerOnlyButton(name, key, confirm, [ref, click] {
                if (!ref) return;
                ref->ClickChildBtn(click);
                ref->ClosePopup();
            });
        };
        ui::Node tips = ui::Text("TipsTxt", GameLocalization::Get(RentUi::RepairTipKey), 30)
                            .Size(540, 200)
                            .Pos(0, 70)
                            .Wrap();
        ui::Node yes = answer(JubConfirmPopup::YesBtn, RentUi::YesKey).Size(220, 90).Pos(130, -130);
        ui::Node no = answer(JubConfirmPopup::NoBtn, RentUi::NoKey).Size(220, 90).Pos(-130, -130);
        parts.content.Add(tips).Add(yes).Add(no);
        confirm->TipsTxt.Reset(tips.Get<engine::Text>());
        return parts.root.go();
    });
}
