// The main UI's commands: each button name routes to a popup, a scene switch or a store tab; the back key
// ends the app when nothing else takes it; and the few main-UI effects other features call.

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/GameSaleBtnItem.h"
#include "game/messages/MessageItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/progression/GameStorePopup.h"
#include "game/progression/GameTaskControl.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/GameData.h"

namespace {

constexpr const char* kSaleBtnItem = "SaleBtnItem";
constexpr const char* kBarnFullPopup = "_Popup/GameCarBarnFullPopup";
constexpr const char* kCurViewPopup = "_Popup/GameCurViewPopup";
constexpr const char* kDailyPopup = "_Popup/GameDailyReWardPopup";
constexpr const char* kLevelTipPopup = "_Popup/GameLevelUpgradeTipsPopup";
constexpr const char* kSettingPopup = "_Popup/GameSettingPopup";
// Above this step the showroom opens from the main UI.
constexpr int kShowroomStep = 90000;

// The barn-full warning pulses twice, 0.3 s apart, then opens the barn-full popup.
constexpr float kWarnStep = 0.15f;
constexpr float kWarnScale = 1.3f;

struct PopupRow {
    const char* button;
    const char* path;
    const char* event;
};
// Buttons that only open a popup, and the event sent after it opened.
constexpr PopupRow kPopupRows[] = {
    {"ReiftRacePanelBtn", "_Popup/GameRefitRacePopup", "Custom_game_button_tap"},
    {"TaskBtn", "_Popup/GameTaskSystemPopup", "Task_button_tap"},
    {"MessageBtn", "_Popup/ComDialogPopup", "Phone_button_tap"},
    {"CarBarnBtn", GameCarBarnListPopup::PrefabPath, "Garage_button_tap"},
    {"DebugBtn", "_Popup/GameStartPopup", nullptr},
    {"SaleBtn", "_Popup/GameCarSalePopup", nullptr},
    {"DailyBtn", kDailyPopup, nullptr},
    {"MapBtn", "_Popup/GameCurListPopup", nullptr},
    {"PictorialBtn", "_Popup/GamePictorialPopup", nullptr},
};

struct SceneRow {
    const char* button;
    SceneId scene;
    bool afterTutorial;
};
// RepairRoomBtn and ToCarShowRoomBtn lead to the same scene, CarsPort. Both need a step above
// 90000: at 90000 itself the tap is taken but no scene is entered.
constexpr SceneRow kSceneRows[] = {
    {"ToCarMarketBtn", SceneId::BuyScene, false},
    {"SellCarBtn", SceneId::CarsSell, false},
    {"RepairRoomBtn", SceneId::CarsPort, true},
    {"ToCarShowRoomBtn", SceneId::CarsPort, true},
};

struct StoreTabRow {
    const char* button;
    int tab;
};
constexpr StoreTabRow kStoreTabRows[] = {{"MainStoreBtn", 0}, {"BtnMainStoreGem", 1}, {"BtnMainStoreGold", 2}};

void Pulse(engine::Transform* t, float delay) {
    engine::Tween::Scale(t, kWarnScale, kWarnStep).SetDelay(delay);
    engine::Tween::Scale(t, 1.0f, kWarnStep).SetDelay(delay + kWarnStep);
}

}  // namespace

// Looks the name up in the popup, scene and store tables in turn, then among the buttons with
// logic of their own. The first match ends the search; an unknown name does nothing. Names are
// compared as text, so renaming a button means changing its entry here too.
void GameManager::OnBtnClickEvent(const std::string& pName) {
    for (const auto& row : kPopupRows) {
        if (pName != row.button) continue;
        JubDialogManager::CreateNewDialog(row.path);
        if (row.event) JubAnalysisManager::SendEvent(row.event);
        return;
    }
    for (const auto& row : kSceneRows) {
        if (pName != row.button) continue;
        if (!row.afterTutorial || GameData::CurFtueStep.Get() > kShowroomStep) EnterScene(row.scene);
        return;
    }
    for (const auto& row : kStoreTabRows) {
        if (pName != row.button) continue;
        // Called for all three tabs; the lines below then act only where a popup is still wanted:
        // for tabs 0 and 1 when no store instance exists, for tab 2 when no menu popup is open.
        GameStorePopup::Show(row.tab);
        // The gift and gem buttons open the store itself; the gold button offers a top-up instead.
        if (row.tab != 2 && !GameStorePopup::Instance) GameData::Instance().ShowStorePopup();
        if (row.tab == 2 && !IsAnyMenuPopupOpen()) {
            auto level = GameData::LevelGld();
            // The amount passed is half of the level's GiveCash, or 0 when no level is found. The
            // popup is kept in GlodPopup so that IsAnyMenuPopupOpen sees it; a failed creation
            // leaves that reference empty.
            auto* popup = GameCurrencyNotEnoughPopup::Create(JubKeys::GoldKey, level ? level->GiveCash / 2 : 0);
            GlodPopup.Reset(popup ? popup->gameObject() : nullptr);
        }
        return;
    }
    if (pName == "RecycleCarBtn") {
        JubAnalysisManager::SendEvent("Home_Buy_car_button_tap");
        if (GameCarBarnListPopup::IsBarnFull()) {
            PlayBarnFullWarning();
        } else {
            JubDialogManager::CreateNewDialog(kCurViewPopup);
            engine::LogError("RecycleCarBtn");
        }
    } else if (pName == "RaceBtn") {
        engine::LogError("Race");
    } else if (pName == "BtnMainLevelTip") {
        if (!IsAnyMenuPopupOpen()) LevelTipPopup.Reset(JubDialogManager::CreateNewDialog(kLevelTipPopup));
    } else if (pName == "SettingBtn") {
        if (!IsAnyMenuPopupOpen()) SettingPopup.Reset(JubDialogManager::CreateNewDialog(kSettingPopup));
    }
}

// The three references are set where their popups are created, and each of those places asks here
// first, so these popups don't stack. The popups opened from the table and the store are not
// counted.
bool GameManager::IsAnyMenuPopupOpen() const {
    return SettingPopup || GlodPopup || LevelTipPopup;
}

// Input is shut off for the length of the warning, 4 * 0.15 = 0.6 s, which covers two pulses
// starting at 0 and 0.3 s. The delayed call is queued even when there is no warning object,
// because it is what turns the event system back on; an early return here would leave the UI
// without input.
void GameManager::PlayBarnFullWarning() {
    if (CurEventSystem) CurEventSystem->SetEnabled(false);
    engine::Transform* warning = RedPoint_CarBarn ? RedPoint_CarBarn->transform()->parent() : nullptr;
    if (warning) {
        Pulse(warning, 0.0f);
        Pulse(warning, 2 * kWarnStep);
    }
    engine::Tween::DelayedCall(this, 4 * kWarnStep, [this] {
        if (CurEventSystem) CurEventSystem->SetEnabled(true);
        JubDialogManager::CreateNewDialog(kBarnFullPopup);
    });
}

void GameManager::UpdateMainUiKeys() {
    if (engine::Input::GetKeyDown(engine::KeyCode::O)) JubDialogManager::CreateNewDialog(kDailyPopup);
}

void GameManager::SetCarMarketAnimEnable(bool pEnable) {
    if (!Btn_CarMarket) return;
    if (auto* animator = Btn_CarMarket->GetComponentInParent<engine::Animator>()) animator->SetEnabled(pEnable);
}

void GameManager::SaleBtnItemCreate(const MessageItem& message, engine::Transform* parent,
                                    const glm::vec3& worldPosition) {
    // Removes the previous item first, so the manager holds at most one and SaleBtnItem doesn't
    // lose track of a live object.
    SaleBtnItemDestory();
    // The item shows the message's car: its icon, the timer and the count.
    GameSaleBtnItem* sale = GameSaleBtnItem::Create(std::make_shared<MessageItem>(message), parent);
    engine::GameObject* item = sale ? sale->gameObject() : nullptr;
    if (!item) {
        engine::LogError(std::string("GameManager -> SaleBtnItemCreate: 没有模板 ") + kSaleBtnItem);
        return;
    }
    SaleBtnItem.Reset(item);
    engine::Transform* t = item->transform();
    t->SetPosition(worldPosition + glm::vec3(0.0f, -2.0f, 0.0f));
    // Invisible at scale 0 until a zero-length tween shows it at 0.5 s. Two bounces follow, 0.67
    // to 1.01 s and 1.01 to 1.35 s, and the flight runs from 2.0 to 2.5 s. All are queued at once,
    // so only the delays keep them in order.
    t->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(t, 1.0f, 0.0f).SetDelay(0.5f);
    for (float start : {0.67f, 1.01f}) {
        engine::Tween::Scale(t, 1.2f, 0.17f).SetDelay(start);
        engine::Tween::Scale(t, 1.0f, 0.17f).SetDelay(start + 0.17f);
    }
    // It flies to the task button's red point (its parent), the task button itself when that is missing.
    engine::Transform* to = nullptr;
    if (GameTaskControl* tasks = GameTaskControl::Instance.Get(); tasks && tasks->RedPoint)
        to = tasks->RedPoint->transform()->parent();
    if (!to && Btn_Task) to = Btn_Task->transform();
    // With neither target the item stays where it appeared.
    if (to) engine::Tween::Move(t, to->position() + glm::vec3(0.0f, -1.0f, 0.0f), 0.5f).SetDelay(2.0f);
}

// Does nothing when there is no item, so callers need not check. The kill comes before the destroy
// because delayed tweens can still be pending up to 2.5 s after the item's creation.
void GameManager::SaleBtnItemDestory() {
    if (!SaleBtnItem) return;
    engine::Tween::Kill(SaleBtnItem.Get());
    engine::Destroy(SaleBtnItem.Get());
    SaleBtnItem.Reset();
}
