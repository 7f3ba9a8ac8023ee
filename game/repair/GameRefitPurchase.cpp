// The refit screen's purchase and its way out: paying group by group, the leave routine that saves the
// car and judges a running refit order, and the close.
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopQue.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/messages/PhoneMessageType.h"
#include "game/platform/GameKestraEvent.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/repair/GameRefitUiItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

namespace {

constexpr int kTutorialStep = 90000;
constexpr int kBarnListOrder = 100;
constexpr float kPanelTime = 0.2f;
constexpr float kTipStartY = 300;

// Order counts as well as Id, so the same part with another Order is a change to pay for. Two null
// parts do not match.
bool SamePart(const std::shared_ptr<PartData>& a, const std::shared_ptr<PartData>& b) {
    return a && b && a->Id == b->Id && a->Order == b->Order;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Without the chat popup open its message is dropped from the list and the file directly.
void RemoveMessage(const std::shared_ptr<MessageItem>& pMessage) {
    // A null message is a no-op, and so is the erase for one already gone from the list; the list
    // is saved in that second case too.
    if (!pMessage) return;
    GameData& data = GameData::Instance();
    auto& list = data.MessageItemList;
    list.erase(std::remove(list.begin(), list.end(), pMessage), list.end());
    data.SaveMessages();
}

}  // namespace

// ---- Purchase ------------------------------------------------------------------------------------------

void GameRefitUiControl::RevertGroup(const std::string& pGroup) {
    // Puts the preview back to what is installed. A group with nothing installed loses its preview
    // entry altogether, since a leftover would look like a pending change. SelfCar must be set;
    // the caller checks it.
    if (const auto installed = SelfCar->CurPartDic.get(pGroup))
        SelfCar->PreviewPartDic.set(pGroup, installed);
    else
        SelfCar->PreviewPartDic.erase(pGroup);
    if (CurCarHandler) CurCarHandler->SetOutlookByData(pGroup);
}

// Settles the preview into the installed car group by group, then the suspension, and saves the
// car if anything changed. A group that cannot be paid for falls back alone, so one unaffordable
// part does not hold up the others.
void GameRefitUiControl::SaveRefitData() {
    if (!SelfCar) return;
    NewChangeTypes.clear();
    const bool tutorial = GameData::CurFtueStep.Get() == kTutorialStep;
    // The keys are copied because the loop edits both dictionaries. Adding the installed groups
    // brings in those whose preview was removed, which the preview keys alone would miss.
    std::vector<std::string> groups = SelfCar->PreviewPartDic.keys();
    for (const auto& key : SelfCar->CurPartDic.keys())
        if (!Contains(groups, key)) groups.push_back(key);
    std::vector<std::string> shortKeys;
    bool changed = false;
    float spent = 0;

    for (const std::string& group : groups) {
        const auto installed = SelfCar->CurPartDic.get(group);
        const auto preview = SelfCar->PreviewPartDic.get(group);
        if (installed && preview && SamePart(installed, preview)) continue;
        // Installed but no longer previewed means the part was taken off. That costs nothing and
        // gives no unit back.
        if (installed && !preview) {
            SelfCar->CurPartDic.erase(group);
            if (CurCarHandler) CurCarHandler->SetOutlookByData(group);
            changed = true;
            continue;
        }
        if (!preview) continue;
        bool install = false;
        // On tab 3 install stays false, so a changed group goes back to its installed part and
        // nothing is charged.
        if (CurTab != 3) {
            const int owned = GameData::GetPartAmount(preview->Id);
            const std::string currency = preview->GetCurrencyKey();
            // An owned unit is spent first, without looking at the currency. With 2 owned, the
            // count drops to 1 and the price is not charged.
            if (owned > 0) {
                GameData::SetPartAmount(preview->Id, owned - 1);
                install = true;
            } else if (!currency.empty()) {
                if (JubKeys::GetCurrency(currency) < static_cast<float>(preview->CostValue)) {
                    // Each currency is noted once, in the order it ran short; the tip at the end
                    // names the first.
                    if (!Contains(shortKeys, currency)) shortKeys.push_back(currency);
                } else {
                    JubCurrencyBarControl::AddCurrency(currency, tutorial ? 0.0f : -static_cast<float>(preview->CostValue),
                                                       true, 0);
                    spent += static_cast<float>(preview->CostValue);
                    install = true;
                }
            }
        }
        if (install) {
            // Paid groups move into the installed set, so the next save finds preview and
            // installed equal and skips them.
            PartChangeDic.set(group, preview);
            SelfCar->CurPartDic.set(group, preview);
            changed = true;
        } else {
            RevertGroup(group);
        }
    }

    // Suspension is paid as one item for the level's cost, however many sliders moved. If cash is
    // short, the three stored values on the car are left alone.
    if (SuspensionChanged) {
        const auto level = GameData::LevelGld();
        const int cost = level ? level->SuspensionCost : 0;
        if (JubKeys::GetCurrency(JubKeys::GoldKey) < static_cast<float>(cost)) {
            if (CurCarHandler) CurCarHandler->SetCarSuspension(true, true, true);
        } else {
            JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, tutorial ? 0.0f : -static_cast<float>(cost), true, 0);
            int* values[] = {&SelfCar->BodyHeight, &SelfCar->WheelWide, &SelfCar->WheelEulr};
            // Slider order must match the values array: height, wheel width, then WheelEulr. The
            // cast drops the fraction, so 7.9 is stored as 7. A missing slider leaves its value
            // unchanged.
            for (size_t i = 0; i < SuspensionSliders.size() && i < 3; ++i)
                if (SuspensionSliders[i]) *values[i] = static_cast<int>(SuspensionSliders[i]->value());
            spent += static_cast<float>(cost);
            changed = true;
        }
        InitSuspensionReviw();
        SuspensionChanged = false;
    }

    // Runs after parts and suspension are settled, because it compares the car as it now stands
    // with the record. The OK button here and SetMessageState below both read its result.
    ComputeNewChangeTypes();
    if (BtnOkUi) BtnOkUi->SetActive(!NewChangeTypes.empty());
    if (changed) GameData::Instance().SaveCarRecord();
    // The total adds prices across currencies and feeds only the particle effect; the charges were
    // made above.
    if (spent > 0 && JubDialogManager::Instance) {
        const glm::vec3 at = PreviewBuy_Outlook ? PreviewBuy_Outlook->transform()->position() : glm::vec3(0.0f);
        GameManager::ComCostMoneyParticle(JubDialogManager::Instance->uiParent.Get(), spent, at);
    }
    JubEvents::RefitRefreshItemAc.Raise();
    InitReviewList();
    SetMessageState();
    if (!shortKeys.empty()) {
        const std::string key = engine::Format("txt_tip_notenough_{0}", shortKeys.front());
        // The lookup key is lowercased as a whole, so a currency key "Abc" reads
        // "txt_tip_notenough_abc". The tip itself still gets the key in its own case.
        std::string lower = key;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        JubTipMessage::Show(GameLocalization::Get(lower), shortKeys.front(), kTipStartY);
    }
}

// Lists the part types that differ from the Record values, not from the last purchase. Returning
// to the recorded part therefore takes its type off the list. SelfCar must be set.
void GameRefitUiControl::ComputeNewChangeTypes() {
    NewChangeTypes.clear();
    if (SelfCar->BodyHeight != RecordHeight || SelfCar->WheelWide != RecordWheelWide ||
        SelfCar->WheelEulr != RecordWheelEulr)
        NewChangeTypes.push_back(PartType::Suspension);
    // Only installed groups are walked, so a group that was emptied adds no type. Two changed
    // groups of one type add it twice, which counts in the order's score.
    for (const auto& [group, part] : SelfCar->CurPartDic) {
        if (!part) continue;
        const auto before = RecordPartDic.get(group);
        // Id alone decides here, unlike SamePart: a new Order of the recorded part is paid for but
        // is not a new change type.
        if (!before || before->Id != part->Id) NewChangeTypes.push_back(part->Type);
    }
}

// ---- Order tip -----------------------------------------------------------------------------------------

void GameRefitUiControl::SetMessageState() {
    bool done = Contains(NewChangeTypes, ComDialogPopup::RefitType);
    // An order that names a part needs that exact Id, not just a change of the right type. Groups
    // are keyed by the type's number as text, so a type of value 4 is looked up under "4".
    if (done && !ComDialogPopup::RefitId.empty()) {
        const auto installed = SelfCar ? SelfCar->CurPartDic.get(std::to_string(static_cast<int>(ComDialogPopup::RefitType)))
                                       : nullptr;
        done = installed && installed->Id == ComDialogPopup::RefitId;
    }
    if (MessageFinishUi) {
        // The pop-in plays only when the mark is hidden, so repeated calls while the order is met
        // do not restart it.
        if (done && !MessageFinishUi->activeSelf()) {
            engine::Transform* t = MessageFinishUi->transform();
            engine::Tween::Kill(MessageFinishUi.Get());
            MessageFinishUi->SetActive(true);
            t->SetLocalScale(glm::vec3(0.0f));
            engine::Tween::Scale(t, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
        } else if (!done) {
            MessageFinishUi->SetActive(false);
        }
    }
    if (MessagePartBgImage && MessageTipBgSprites.size() >= 2) MessagePartBgImage->SetSprite(MessageTipBgSprites[done ? 1 : 0]);
}

// ---- Leaving -----------------------------------------------------------------------------------------

void GameRefitUiControl::SendLeaveEvent() {
    GameKestraEvent::SendEvent(RefitEvent, {{"carid", SelfCar ? SelfCar->Type : std::string()}, {"gameresult", std::string("1")}});
}

void GameRefitUiControl::LeaveToScene() {
    GameData::CurCar.reset();
    GameRepairRoomManager::CurSceneType = 0;
    // A RefitState of -1 goes to the sell scene and queues the barn list popup there; other values
    // go to the port.
    if (GameCarBarnListPopup::RefitState == -1) {
        GameManager::EnterScene(SceneId::CarsSell);
        GameCarsSellManager::AddPop(std::make_shared<JubPopQue>(BarnListPopupPath, kBarnListOrder));
    } else {
        GameManager::EnterScene(SceneId::CarsPort);
    }
    CleanUi();
    GameData::CurCar.reset();
}

void GameRefitUiControl::FinishOrder() {
    GameManager::EnterScene(SceneId::CarsSell);
    CleanUi();
    GameData::CurCar.reset();
}

// Same test as the order tip, except that "R_Modify_car" accepts a change of the right type even
// when a part Id is set.
bool GameRefitUiControl::OrderMet(const std::string& pGroup) const {
    if (!Contains(NewChangeTypes, ComDialogPopup::RefitType)) return false;
    if (pGroup == "R_Modify_car" || ComDialogPopup::RefitId.empty()) return true;
    const auto installed =
        SelfCar ? SelfCar->CurPartDic.get(std::to_string(static_cast<int>(ComDialogPopup::RefitType))) : nullptr;
    return installed && installed->Id == ComDialogPopup::RefitId;
}

engine::Routine GameRefitUiControl::WaitIconThenLeave() {
    // The reference is tested on each pass, so the wait also ends when no icon could be made.
    engine::Ref<GameCarScreenImage> icon(SelfCar ? GameCarScreenImage::Create(SelfCar) : nullptr);
    while (icon && !icon->CreateFinished()) co_await engine::NextFrame();
    LeaveToScene();
}

// Leaving runs in stages: report the event, save the car, then judge the order if the current
// message is a refit one. An unmet order stops at the leave prompt; a met one goes on to the
// finish task.
engine::Routine GameRefitUiControl::ProcessDialogs() {
    SendLeaveEvent();
    if (SelfCar) {
        const bool wasRefit = SelfCar->IsRefit;
        SelfCar->IsRefit = !IsChange();
        GameData::Instance().SaveCarRecord();
        // Raised only when the flag turns from false to true, so leaving again with a car already
        // marked does not count twice.
        if (!wasRefit && SelfCar->IsRefit) GameTaskControl::UpdateDailyTaskAc.Raise(GameTaskType::RefitCarCount);
    }
    const auto message = ComDialogPopup::CurMessage;
    if (!message || message->Type != PhoneMessageType::Refit) {
        co_await WaitIconThenLeave();
        co_return;
    }
    const std::string& group = message->DialogGroup;
    if (group == "R_Modify_car") {
        if (!Contains(NewChangeTypes, ComDialogPopup::RefitType)) {
            OpenLeaveMessage(true);
            co_return;
        }
        // The score is the number of changed types: new wheels plus new suspension would give 2.
        ComDialogPopup::TotalScore = static_cast<int>(NewChangeTypes.size());
    } else if (group == "S_GTR" || group == "S_Modify_86" || group == "S_911") {
        if (!OrderMet(group)) {
            OpenLeaveMessage(false);
            co_return;
        }
    }
    if (group == "S_911") {
        // Holds -1 until the check answers, then 1 or 0. It is shared with the callback so the
        // value outlives whichever routine ends first.
        auto answer = std::make_shared<int>(-1);
        ComDialogPopup* chat = ComDialogPopup::Instance.Get();
        engine::RoutineHandle check;
        if (chat)
            check = engine::StartRoutine(chat, chat->CheckDialogFinished([answer](bool ok) { *answer = ok ? 1 : 0; }));
        // A check that ends without an answer counts as met, so the wait always ends.
        while (*answer < 0 && check.IsRunning()) co_await engine::NextFrame();
        // A refusal closes the screen without running the finish task or entering a scene from
        // here.
        if (*answer == 0) {
            CleanUi();
            co_return;
        }
    }
    co_await RunFinishTask();
}

engine::Routine GameRefitUiControl::RunFinishTask() {
    // The hidden phone pays the order and closes; without it the order only ends.
    if (ComDialogPopup* phone = ComDialogPopup::Instance.Get()) {
        engine::Routine finish = phone->ProcessFinishTask();
        co_await finish;
    } else {
        ComDialogPopup::CurMessage.reset();
    }
    co_await engine::NextFrame();
    FinishOrder();
}

// Asks before leaving an unmet order; pDelete also drops the message.
void GameRefitUiControl::OpenLeaveMessage(bool pDelete) {
    JubConfirmPopup* popup = JubConfirmPopup::ShowPop(LeaveMessagePopupPath, true);
    if (!popup) {
        // Without a popup no answer can come, so the flag is released here, as it is when the
        // player declines.
        m_InBack = false;
        return;
    }
    engine::Ref<GameRefitUiControl> self(this);
    popup->ClickBtnAc = [self, pDelete](int pAnswer) {
        if (!self) return;
        if (pAnswer != 1) {
            self->m_InBack = false;
            return;
        }
        // The item is deleted before the chat closes, while the chat still has its current item.
        if (ComDialogPopup* chat = ComDialogPopup::Instance.Get()) {
            if (pDelete) chat->DeleteMessageItem(chat->CurMessageItem.Get());
            chat->ClosePopup();
        }
        if (pDelete) RemoveMessage(ComDialogPopup::CurMessage);
        self->FinishOrder();
    };
}

// Slides the panels out and destroys the screen when the slide ends, so the object outlives this
// call by about 0.2 seconds.
void GameRefitUiControl::CleanUi() {
    if (GameConfig* config = GameConfig::Instance())
        if (GameManager::Instance && GameManager::Instance->CurEventSystem)
            GameManager::Instance->CurEventSystem->pixelDragThreshold = config->UiDragThresholdMin;
    SetCamDragEnable(false);
    if (PreviewRoot_Outlook)
        engine::Tween::MoveLocalX(PreviewRoot_Outlook.Get(), PreviewHiddenX, kPanelTime).SetEase(engine::Ease::OutQuad);
    if (CurCarHandler) CurCarHandler->SetCoverOpen(false, nullptr);
    engine::Ref<GameRefitUiControl> self(this);
    if (ScrollRectRoot) {
        engine::Tween::MoveLocalY(ScrollRectRoot.Get(), HiddenPanelY, kPanelTime)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([self] {
                // The screen may be gone before the tween completes, hence the check before its
                // items are touched.
                if (!self) return;
                for (auto& item : self->AllItemUis)
                    if (item) item->DestroyUi();
                self->AllItemUis.clear();
                engine::Destroy(self->gameObject());
            });
    } else {
        engine::Destroy(gameObject());
    }
    // Cleared at once rather than after the slide, and only if it still points here, so another
    // screen's registration survives.
    if (Instance == this) Instance.Reset();
}
