/*
 * Runs the cheat panel: it shows stored totals and turns button clicks into changes of currency,
 * parts, messages, tutorial step, test group and scene. InitUis fills the fields from stored
 * values, and ClickChildBtn picks the action by button name and reads its input then. Cheated
 * currency is summed apart from the game's own totals, so SumText can show the two separately.
 * Repair and refit go through ProcessGoScene, which builds a car and makes it the current one
 * before entering the scene.
 */
#include "game/devtools/GameStartPopup.h"

#include <algorithm>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonWriter.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/market/GameBuySceneManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRefitUiItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameData.h"

namespace {

// An unwired field reads as empty text, so the button handlers need no null checks.
std::string FieldText(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

void SetField(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}

// Split of whole seconds into "{0:D2}:{1:D2}:{2:D2}" after `label`.
std::string Clock(const char* label, int seconds) {
    // 3725 seconds gives 01:02:05. Hours do not wrap into days, so 90000 seconds gives 25:00:00.
    return engine::Format(std::string(label) + "{0:D2}:{1:D2}:{2:D2}\n", seconds / 3600, seconds % 3600 / 60,
                          seconds % 60);
}

// The stored group of an operation toggle: its place among its parent's children.
int GroupOf(const engine::Toggle& toggle) {
    // Reordering the toggles in the layout therefore changes which operations each one stands for.
    return toggle.transform()->GetSiblingIndex();
}

}  // namespace

bool GameStartPopup::GetCarOpeToggleEnable(int pIndex) {
    // A key never stored reads as 0, so a toggle starts off.
    return engine::Prefs::GetInt(OpeToggleKeyPrefix + std::to_string(pIndex), 0) == 1;
}

void GameStartPopup::SetCarOpeToggleEnable(int pIndex, bool pEnable) {
    engine::Prefs::SetInt(OpeToggleKeyPrefix + std::to_string(pIndex), pEnable ? 1 : 0);
}

void GameStartPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    InitUis();
}

std::string GameStartPopup::TotalText(float pTotal) {
    return engine::Format("{0} \n {1}", JubKeys::GetStringStr(pTotal), pTotal);
}

std::string GameStartPopup::SumText(const char* pCoinLabel) {
    // These totals include cheated amounts, which are subtracted below: with 5000 Gold earned in
    // all and 3000 of it cheated, the game's share shows as 2000.
    const float earned = JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey("Gold"));
    const float popularity = JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey("Popularity"));
    const float coins = AddCoinSum.Get();
    // Despite its name, AddGemSum holds the cheated Popularity, as AddCurency fills it.
    const float gems = AddGemSum.Get();
    return std::string(pCoinLabel) + JubKeys::GetStringStr(coins) +
           "\n作弊增加经验:" + JubKeys::GetStringStr(gems) + "\n\n游戏增加的金币：" +
           JubKeys::GetStringStr(earned - coins) + "\n游戏增加的经验：" +
           JubKeys::GetStringStr(popularity - gems);
}

std::string GameStartPopup::TimeText() {
    return engine::Format("RV:{0} \n", GameData::WatchedRvCount.Get()) +
           Clock("总时长:", GameData::TotalTime.Get()) + Clock("现时长:", GameData::PlayedTime);
}

void GameStartPopup::InitUis() {
    if (DebugRoot) DebugRoot->SetActive(GameManager::LastSceneIndex > 0);
    // Off at each opening, so finishing the tutorial has to be chosen anew each time. Setting it
    // without notifying keeps change handlers from running.
    if (FtueToggle) FtueToggle->SetIsOnWithoutNotify(false);
    SetField(AddDialogText, LastAddMessage.Get());
    SetField(RmDialogText, LastRmMessage.Get());
    SetField(CarIdText, LastGoCarId.Get());
    // Here the index is the place in OpeToggles, the same one ProcessGoScene saves under, and not
    // the group from GroupOf.
    for (size_t i = 0; i < OpeToggles.size(); ++i)
        if (OpeToggles[i]) OpeToggles[i]->SetIsOnWithoutNotify(GetCarOpeToggleEnable(static_cast<int>(i)));
    if (TotalEarnText)
        TotalEarnText->SetText(TotalText(JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey("Gold"))));
    if (TotalCostText)
        TotalCostText->SetText(TotalText(JubKeys::GetCurrency(JubKeys::GetAllCostCurrencyKey("Gold"))));
    if (AddSumText) AddSumText->SetText(SumText("作弊增加金币："));
    if (GameTimeText) GameTimeText->SetText(TimeText());
}

// Updates only the cheat statistics; the currency itself is granted by JubCurrencyBarControl
// before this is called. Types other than these two change no sum.
void GameStartPopup::AddCurency(const std::string& pType, float pValue) {
    if (pType == "Gold") AddCoinSum.Set(AddCoinSum.Get() + pValue);
    if (pType == "Popularity") AddGemSum.Set(AddGemSum.Get() + pValue);
    if (AddSumText && AddSumText->gameObject()->activeInHierarchy())
        AddSumText->SetText(SumText("作弊增加的金币："));
}

void GameStartPopup::AddRefit(int pAmount) {
    for (const auto& [id, part] : GameData::Instance().PartDataAllDic) {
        // Added in 64 bits, so a huge typed amount cannot overflow before the clamp. A negative
        // amount takes parts away, down to 0.
        const long long amount = static_cast<long long>(GameData::GetPartAmount(id)) + pAmount;
        GameData::SetPartAmount(id, static_cast<int>(std::clamp<long long>(amount, 0, MaxPartAmount)));
    }
    // The stored amounts are already changed by now; this only refreshes the refit items if that
    // interface exists.
    if (!GameRefitUiControl::Instance) return;
    for (const auto& item : GameRefitUiControl::Instance->AllItemUis)
        if (item) item->UpdateAmount();
}

void GameStartPopup::ClearTotal(const std::string& pKey, engine::Text* pText) {
    // Resets the stored lifetime total, not the player's balance.
    JubKeys::SetCurrency(pKey, 0);
    if (pText) pText->SetText(engine::Format("{0} \n {1}", 0, 0));
}

void GameStartPopup::SetCarSpace() {
    const int index = engine::ParseInt(FieldText(CarSpaceTxt));
    const int grade = engine::ParseInt(FieldText(ChangeCarSpaceTxt));
    if (GameBuySceneManager::SetCarStarAc.HasHandlers())
        GameBuySceneManager::SetCarStarAc.Raise(index, grade);
}

void GameStartPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "AddCoin") {
        const float value = engine::ParseFloat(FieldText(AddGoldText));
        // Grant first, record second: AddCurency redraws the sums, which read the earned total
        // from storage.
        JubCurrencyBarControl::AddCurrency("Gold", value, true, 0);
        AddCurency("Gold", value);
    } else if (pName == "AddPopularity") {
        const float value = engine::ParseFloat(FieldText(AddPopularityText));
        JubCurrencyBarControl::AddCurrency("Popularity", value, true, 0);
        AddCurency("Popularity", value);
    } else if (pName == "AddRefit") {
        AddRefit(engine::ParseInt(FieldText(AddRefitText)));
    } else if (pName == "AddMessage") {
        // Remembered so that InitUis can put the same text back the next time the panel opens.
        LastAddMessage.Set(FieldText(AddDialogText));
        ComDialogPopup::AddMessage(FieldText(AddDialogText));
    } else if (pName == "AddAllMessage") {
        for (const std::string& group : GameData::Instance().DialogGroupDic.keys())
            ComDialogPopup::AddMessage(group);
    } else if (pName == "RmMessage") {
        LastRmMessage.Set(FieldText(RmDialogText));
        ComDialogPopup::RmMessage(FieldText(RmDialogText));
    } else if (pName == "CleanMessage") {
        ComDialogPopup::CleanMessages();
    } else if (pName == "ChangeFtue") {
        GameData::CurFtueStep.Set(engine::ParseInt(FieldText(ChangeFtueText)));
    } else if (pName == "AbtestChange") {
        const std::string group = FieldText(AbtestText);
        // Only these four lower-case letters are accepted; other input leaves the group as it was.
        if (group == "a" || group == "b" || group == "c" || group == "d")
            GameData::SetAbtestRes(true, group, engine::json::Json::object());
    } else if (pName == "GoRepairBtn" || pName == "GoRefitBtn") {
        // Must be set before ProcessGoScene, which builds the operation list only for type 0.
        GameRepairRoomManager::CurSceneType = pName == "GoRepairBtn" ? 0 : 1;
        ProcessGoScene();
    } else if (pName == "ClearEarnBtn") {
        ClearTotal(JubKeys::GetAllEarnCurrencyKey("Gold"), TotalEarnText.Get());
    } else if (pName == "ClearCostBtn") {
        ClearTotal(JubKeys::GetAllCostCurrencyKey("Gold"), TotalCostText.Get());
    } else if (pName == "CarSpace1") {
        SetCarSpace();
    } else if (pName == "OkBtn") {
        ClosePopup();
    } else {
        // Names not handled here go to the base popup.
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GameStartPopup::ClosePopup() {
    JubPopupBase::ClosePopup();
    // The toggle takes effect only on closing, so it can still be switched back while the panel is
    // open.
    if (FtueToggle && FtueToggle->isOn()) GameData::CurFtueStep.Set(FinishedFtueStep);
}

void GameStartPopup::ProcessGoScene() {
    GameData& data = GameData::Instance();
    const std::string type = FieldText(CarIdText);
    // An empty or unknown type gives no configuration, and the method leaves before touching the
    // current car or the saved id.
    const auto config = type.empty() ? nullptr : data.AllCarConfigurationDic.get(type);
    if (!config) {
        engine::LogError("车不存在[" + type + "]");
        return;
    }
    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(false);
    car->CarStar = GameBuySceneManager::GetRandomCarStar(0);
    car->GetPrice = data.CarReallyPrice(type);
    car->BuyPrice = car->GetPrice;
    if (GameRepairRoomManager::CurSceneType == 0) {
        // Drops any operations Init made, so the car has just those of the ticked toggles.
        car->AllOpeList.clear();
        for (size_t i = 0; i < OpeToggles.size(); ++i) {
            engine::Toggle* toggle = OpeToggles[i].Get();
            if (!toggle) continue;
            if (toggle->isOn()) {
                const auto* types = GameData::OpeGroupDic.find(GroupOf(*toggle));
                // A group missing from OpeGroupDic gives an empty list, so its toggle adds
                // nothing.
                for (OpeType opeType : types ? *types : std::vector<OpeType>{}) {
                    // Cars with CarType 1 take no nacelle operations. The toggle is switched off,
                    // but the loop goes on: a group of three with one such operation still adds
                    // the other two.
                    if (config->CarType == 1 && OpeData::IsInNacelle(opeType)) {
                        toggle->SetIsOnWithoutNotify(false);
                        continue;
                    }
                    auto ope = std::make_shared<OpeData>();
                    ope->Type = opeType;
                    car->AllOpeList.push_back(ope);
                }
            }
            // Saved after the loop above, so a toggle switched off there is stored as off.
            SetCarOpeToggleEnable(static_cast<int>(i), toggle->isOn());
        }
        // Runs once the list is complete, so that each added operation is there when positions are
        // drawn.
        car->RandomOpePos();
    }
    LastGoCarId.Set(type);
    // The new car has to be current before the repair scene is entered.
    GameData::CurCar = car;
    GameManager::EnterScene(SceneId::Repair);
    JubEvents::removeClosedEvent.Raise();
}
