// The chat run of the phone: playing a group's lines, judging the last one, the refusal, and the order's
// hand-over and completion with its reward.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/GameCarScreenImage.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubExtensionTool.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameSelectCarManager.h"
#include "game/messages/ComBtnHandler.h"
#include "game/messages/ComCarCreateRT.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogMessageReward.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/ComDialogQuestionPopup.h"
#include "game/messages/ComRewardHandler.h"
#include "game/messages/DialogLineEffects.h"
#include "game/messages/DialogOrderServices.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameTaskControl.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/CarSaveData.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"

namespace {

// JudgeEnd compares the last played line with this id: a chat that ends on it in an accepting way
// is started over instead of being handed over.
constexpr const char* kRestartLine = "Q_Car_Ad_6_4";
// A PriceOff chat that ends on this line moves on to the buy scene; with other last lines the
// phone stays and just the chat panel closes.
constexpr const char* kSaleToBuySceneLine = "R_Car_Discount_2_5";
constexpr const char* kDoneLabel = "txt_chat_car_done";
constexpr const char* kRewardRvKey = "激励视频_订单奖励";
constexpr const char* kRewardSound = "_Sounds/LevleUp_01";
// Seconds between the accepted last line and the scene change, or the settlement in
// FinishMessageBuyCar; input is off for that time.
constexpr float kHandOverDelay = 1.5f;
// Values of GameData::CurFtueStep at which WaitRewardUiProgress sends its tutorial events.
constexpr int kFtueMessage1 = 30002;
constexpr int kFtueMessage2 = 70001;

const char* TypeName(PhoneMessageType t) {
    switch (t) {
        case PhoneMessageType::Repair: return "Repair";
        case PhoneMessageType::Refit: return "Refit";
        case PhoneMessageType::BuyCar: return "BuyCar";
        case PhoneMessageType::FindCar: return "FindCar";
        case PhoneMessageType::SellCar: return "SellCar";
        case PhoneMessageType::Question: return "Question";
        case PhoneMessageType::PriceOff: return "PriceOff";
        case PhoneMessageType::Story: return "Story";
    }
    return "None";
}

// The end types with which JudgeEnd goes on with the order. WrongAnswer can still lead to a
// replay; the rest, ShowText among them, end in Refuse.
bool Accepts(DialogType t) {
    return t == DialogType::EndReceive || t == DialogType::RightPop || t == DialogType::RightAnswer;
}

// The end lines whose label names the car's price and grade.
bool NamesCarPrice(const std::string& id) {
    return id == "R_Car_order_4_1" || id == "S_R8_1_13" || id == "S_Mustang_5_1";
}

// Replaces each occurrence of tag, which must not be empty or the loop would not end. The search
// resumes behind the inserted value, so a value containing the tag is not expanded again. With "#"
// and "12", "pay #, grade #" is hit at 4, becomes "pay 12, grade #", and the search goes on at 6.
std::string Replace(std::string text, const std::string& tag, const std::string& value) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

void ClearChildren(engine::Transform* parent) {
    JubExtensionTool::RemoveAllChildren(parent);
}

// Input stays off while it lives; a routine stopped in between gives the input back too.
class InputHold {
public:
    InputHold() { DialogOrderServices::SetInputEnabled(false); }
    ~InputHold() { DialogOrderServices::SetInputEnabled(true); }
    // Not copyable: the destructor of a copy would turn input on while the first hold is still
    // running.
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;
};

// What a delayed hand-over is tied to: the main controller outlives the phone.
engine::Object* HandOverOwner(ComDialogPopup* popup) {
    // The delayed callbacks also switch input back on, so they have to fire even when the popup
    // has gone. The popup is the owner just when there is no GameManager.
    return GameManager::Instance ? static_cast<engine::Object*>(GameManager::Instance.Get()) : popup;
}

// A stage index of the buy scene by car type; 0 (the first stage) when the type has no stage row.
int StageOf(const std::string& pCarType) {
    auto row = GameData::Instance().CurCarTypeGldDic.get(pCarType);
    if (!row) engine::LogError("ComDialogPopup -> 车型没有关卡 " + pCarType);
    return row ? row->index : 0;
}

// A stored amount when no bar is there to carry it.
void AddToBar(const std::string& pKind, float pAmount, engine::Transform* pFrom) {
    auto* bar = JubCurrencyBarControl::GetCurrencyBar(pKind);
    if (!bar) {
        // Without a bar both the balance and the all-time earned total are written here. A balance
        // of 500 and a total of 2000 become 620 and 2120 for an amount of 120.
        JubKeys::SetCurrency(pKind, JubKeys::GetCurrency(pKind) + pAmount);
        JubKeys::SetCurrency(JubKeys::GetAllEarnCurrencyKey(pKind), JubKeys::GetCurrency(JubKeys::GetAllEarnCurrencyKey(pKind)) + pAmount);
        return;
    }
    // The flying icon is decoration: with no start transform it is skipped and the amount is still
    // added below.
    if (pFrom && bar->IconTrans) ComFlyIconTool::FlyIcon(JubKeys::GetCurrencyIcon(pKind), pFrom->position(), bar->IconTrans->position(), false);
    bar->AddValue(pAmount, true, GameData::Instance().ComFlyTime);
}

// A follow-up story message of a completed group.
struct FollowUp {
    // Compared for equality with the message's DialogGroup, so "S_Wash_wuling" does not match the
    // row of "S_Wash_wuling2".
    const char* group;
    int stepAtMost = 0;   // the tutorial step is raised to stepAtMost + 1 when it is not above stepAtMost
    // Group handed to AddDelayMessage together with the seconds field; null means none.
    const char* delayed = nullptr;
    double seconds = 0;
    // Group handed to GameManager::AddMessageInQue without a delay of its own.
    const char* queued = nullptr;
    // The order's SelfCar goes to the player through GainCarBuyMessage.
    bool givesCar = false;
    // The player has to press one more button before the completion goes on.
    bool endButton = false;
};
// Rows are filled by position, so a new field belongs at the end of the struct. "S_Old_Jatta"
// lifts a tutorial step of 30002 to 40000 and leaves 40000 or more alone; a stepAtMost of 0 leaves
// the step untouched.
constexpr FollowUp kFollowUps[] = {
    {"S_Old_Jatta", 39999},
    {"S_Wash_wuling", 79999},
    {"S_Wash_wuling2", 0, "S_Mini", 180},
    {"S_Wuling_VS_AE86", 0, "S_Modify_86", 180},
    {"S_911", 0, "S_Fix_M4", 180},
    {"S_Beatles", 0, "S_Golf_R", 180},
    {"S_C63_gift", 0, "S_Supra_Gaoqiao", 180},
    {"S_Golf_R", 0, "S_86", 300},
    {"S_R8", 0, "S_date_supra", 180, nullptr, true},
    {"S_G63", 0, nullptr, 0, "S_Benz_S680"},
    {"S_Old_Jatta2", 0, nullptr, 0, "S_Huge_Fit", true},
    {"Q_mouheqi", 0, nullptr, 0, nullptr, false, true},
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Playing lines

void ComDialogPopup::ProcessStartDialog(ComDialogMessageItem* pItem) {
    DialogCoro = engine::StartRoutine(this, StartDialog(pItem));
}

// A line that jumps on at once still takes a frame, and a sheet that loops without the player is cut off:
// a broken chat refuses its order as a missing line does (no last line to accept).
engine::Routine ComDialogPopup::WaitForDialogLines(std::string pStartLine) {
    // Plays lines one after another: the callback given to each item writes the following line's
    // id into the shared string, and an empty string ends the chat. The string is shared because
    // the item may keep the callback after this routine has ended. On return m_LastLine is what
    // JudgeEnd works from.
    engine::Ref<ComDialogPopup> self(this);
    auto next = std::make_shared<std::string>(std::move(pStartLine));
    int unattended = 0;
    while (self && !next->empty()) {
        auto line = GameData::Instance().DialogLineDic.get(*next);
        if (!line) {
            engine::LogError("ComDialogPopup -> 对话行不存在 " + *next);
            m_LastLine.reset();
            break;
        }
        // Counts lines since the player last had something to select. The check comes before the
        // line is shown, so the first one over the limit does not appear.
        if (++unattended > MaxLinesWithoutPlayer) {
            engine::LogError("ComDialogPopup -> 对话行过多，对话结束 " + *next);
            m_LastLine.reset();
            break;
        }
        m_LastLine = line;
        auto prefab = engine::Resources::Load<engine::Template>(line->Role == JubKeys::Role_Main ? ComDialogLineItem::MainPath
                                                                                                 : ComDialogLineItem::CustomerPath);
        if (!prefab || !DialogRoot) break;
        engine::GameObject* go = engine::Instantiate(prefab, DialogRoot.Get());
        const int n = DialogRoot->childCount();
        // Puts the new line second to last, so whatever stood last under DialogRoot stays last.
        // With 5 children after the insert the index is 3; with a single child n - 2 is -1 and the
        // clamp makes it 0.
        go->transform()->SetSiblingIndex(std::clamp(n - 2, 0, n - 1));
        auto* item = go->GetComponent<ComDialogLineItem>();
        item->LimitBgRectX = LimitBgSizeX;
        item->InitUi(this, line);
        LineItemDic.set(line->Id, engine::Ref<ComDialogLineItem>(item));
        // Cleared before playing, so a line that reports no successor ends the loop instead of
        // being played again.
        next->clear();
        const int64_t frame = engine::Time::frameCount();
        engine::Ref<ComDialogLineItem> played(item);
        // Named first: temporaries inside a co_await expression are not safe with this compiler.
        std::function<void(const std::string&)> onEnd = [next](const std::string& id) { *next = id; };
        engine::Routine play = item->ShowEffect(std::move(onEnd));
        co_await play;
        // A line with select items needed the player, so a long chat with choices does not run
        // into the limit.
        if (played && !played->DialogSelectItemList.empty()) unattended = 0;
        // Waits just when ShowEffect finished within the frame it began; otherwise a frame has
        // already passed.
        if (engine::Time::frameCount() == frame) co_await engine::NextFrame();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Judging the end, the refusal

engine::Routine ComDialogPopup::JudgeEnd(ComDialogMessageItem* pItem) {
    engine::Ref<ComDialogPopup> self(this);
    const auto last = m_LastLine;
    // No last line, as after a broken chat, is treated as ShowText: neither accepting nor a wrong
    // answer, so it falls through to Refuse.
    const DialogType type = last ? last->Type : DialogType::ShowText;
    if (Accepts(type)) {
        if (last->Id == kRestartLine)
            ProcessStartDialog(pItem);
        else
            ProcessGoMessage(pItem);
        co_return;
    }
    if (type == DialogType::WrongAnswer && CurMessage) {
        SendMessageEvent("Phone_message_fail", *CurMessage);
        // Shared with the quiz popup's callback, which can outlive this routine. It stays false
        // unless the callback reports true, so a popup that goes away without an answer counts as
        // a no.
        auto restart = std::make_shared<bool>(false);
        if (auto* quiz = JubDialogManager::CreatePopup<ComDialogQuestionPopup>(ComDialogQuestionPopup::PrefabPath)) {
            quiz->SelfLine = last;
            quiz->SetType(false, GameLocalization::Get("txt_quiz_wrong"),
                          GameLocalization::Get("txt_quiz_restart_des"),
                          GameLocalization::Get("txt_btn_quiz_restart"));
            quiz->CloseResultAc = [restart](bool watched) { *restart = watched; };
            // The popup's game object serves as the signal: the answer is read after the object
            // has gone.
            engine::Ref<engine::GameObject> alive(quiz->gameObject());
            while (alive) co_await engine::NextFrame();
        }
        if (!self) co_return;
        if (*restart) {
            ProcessStartDialog(pItem);
            co_return;
        }
    }
    // Reached by refusing ends, by a wrong answer without a restart, and when the quiz popup could
    // not be created.
    co_await Refuse();
}

engine::Routine ComDialogPopup::Refuse() {
    if (!CurMessage) co_return;
    engine::Ref<ComDialogPopup> self(this);
    auto group = CurMessage->CurGroup();
    // Groups tagged as questions send no reject event; the order event below is sent for them as
    // well.
    if (!group || group->Tag != QuestionTag) SendMessageEvent("Phone_message_reject", *CurMessage);
    SendOrderEvent(*CurMessage, Refused);
    {
        // The block ends the hold right after the pause, so input is back before the message is
        // deleted and the tip appears.
        InputHold hold;
        co_await engine::Seconds(2.0);
    }
    if (!self) co_return;
    // Refusing this group still schedules "S_86" after 300 seconds, the same follow-up that its
    // completion has in kFollowUps, so the story goes on either way.
    if (CurMessage && CurMessage->DialogGroup == "S_Golf_R") DialogOrderServices::AddDelayMessage("S_86", 300);
    // The item has to be deleted before the reference is reset, since the reference is what
    // identifies it.
    DeleteMessageItem(CurMessageItem.Get());
    UpdateMessageLayout();
    CurMessageItem.Reset();
    if (DialogPanel) DialogPanel->SetActive(false);
    JubTipMessage::Show(GameLocalization::Get("txt_chat_ended"), "", 300);
}

// ---------------------------------------------------------------------------------------------------------
// The story after its first refit

engine::Routine ComDialogPopup::CheckDialogFinished(std::function<void(bool)> pResAc) {
    engine::Ref<ComDialogPopup> self(this);
    const std::string last = m_LastLine ? m_LastLine->Id : std::string();
    if (last == "S_911_1_10") {
        if (pResAc) pResAc(false);
        ShowPopForTask();
        // Has to follow ShowPopForTask, which sets this value to 0.
        m_DisableBackEvent = 2;
        auto line = GameData::Instance().DialogLineDic.get("S_911_1_11");
        engine::Routine step1 =
            WaitEndButton(line ? ComDialogLineItem::GetDialogText(line) : GameLocalization::Get(kDoneLabel));
        co_await step1;
        if (!self) co_return;
        m_LastLine.reset();
        engine::Routine step2 = WaitForDialogLines("S_911_1_11");
        co_await step2;
        if (!self) co_return;
        ProcessGoMessage(CurMessageItem.Get());
    } else if (last == "S_911_1_17") {
        if (pResAc) pResAc(true);
    }
    co_await engine::NextFrame();
}

// ---------------------------------------------------------------------------------------------------------
// Hand-over

void ComDialogPopup::ProcessGoMessage(ComDialogMessageItem*) {
    if (!CurMessage) return;
    // A leave confirmation opened while the last lines played would act on an order already under way.
    CloseLeaveConfirm();
    // The delayed callbacks hold the order through this copy, so they do not depend on CurMessage
    // or on the popup still being there.
    const std::shared_ptr<MessageItem> message = CurMessage;
    engine::LogError(std::string("ProcessGoMessage ") + TypeName(message->Type));
    engine::Ref<ComDialogPopup> self(this);
    switch (message->Type) {
        case PhoneMessageType::Repair:
        case PhoneMessageType::Refit:
            DialogOrderServices::SetInputEnabled(false);
            engine::Tween::DelayedCall(HandOverOwner(this), kHandOverDelay, [self, message] {
                // Input comes back first, independent of whether the popup still lives; it was
                // turned off just before the delay began.
                DialogOrderServices::SetInputEnabled(true);
                GameData::CurCar = message->SelfCar;
                // The scene type is 0 for Repair and 1 for Refit. Car and type are set before
                // EnterScene so that they are in place when the scene changes.
                GameRepairRoomManager::CurSceneType = message->Type == PhoneMessageType::Repair ? 0 : 1;
                GameManager::EnterScene(SceneId::Repair);
                // The phone is hidden, not closed: CurMessage is kept, and ProcessFinishTask shows
                // the same popup again for the completion.
                if (self) self->HidePopForTask();
            });
            break;
        case PhoneMessageType::FindCar:
            DialogOrderServices::SetInputEnabled(false);
            engine::Tween::DelayedCall(HandOverOwner(this), kHandOverDelay, [self, message] {
                DialogOrderServices::SetInputEnabled(true);
                GameBuySceneManager::CurLevel = StageOf(message->CarType);
                if (message->DialogGroup == "S_Beatles" && message->SelfCar) CarData::StaticColor = message->SelfCar->ColorIndex;
                GameManager::EnterScene(SceneId::BuyScene);
                if (self) self->HidePopForTask();
            });
            break;
        case PhoneMessageType::BuyCar:
        case PhoneMessageType::SellCar:
        case PhoneMessageType::Question:
            // These orders need no work in another scene, so they are settled and completed from
            // the phone itself after the same delay.
            engine::StartRoutine(this, FinishMessageBuyCar(kHandOverDelay));
            break;
        case PhoneMessageType::PriceOff: {
            // An accepted sale offer ends here without a reward: the offer is passed on by
            // SetSaletTask, then the message leaves the list. The order matters, as the message is
            // read before its item is deleted.
            DialogOrderServices::ResetPriceOffCountdown();
            DialogOrderServices::SetSaletTask(*message);
            DeleteMessageItem(CurMessageItem.Get());
            UpdateMessageLayout();
            CurMessageItem.Reset();
            if (DialogPanel) DialogPanel->SetActive(false);
            const std::string last = m_LastLine ? m_LastLine->Id : std::string();
            engine::LogError("WWWW " + last);
            if (last == kSaleToBuySceneLine) {
                // The stage comes from the car type stored under this key, not from the message. A
                // type without a stage row gives stage 0.
                GameBuySceneManager::CurLevel = StageOf(engine::Prefs::GetString("SaleCarTypeKey", ""));
                GameManager::EnterScene(SceneId::BuyScene);
                ClosePopup();
            }
            break;
        }
        default:
            break;
    }
}

// Takes the phone out of the way during a task: main camera on, both canvas groups let touches
// through, and the listeners of ShowHideAc get false. ShowPopForTask reverses each step, so a
// change here needs its counterpart there.
void ComDialogPopup::HidePopForTask() {
    SetMainCamEnable(true);
    if (scaleParent) scaleParent->blocksRaycasts = false;
    if (bgCanvas) bgCanvas->blocksRaycasts = false;
    m_DisableBackEvent = 1;
    HidePopAnim();
    ComCarCreateRT::ShowHideAc.Raise(false);
}

void ComDialogPopup::ShowPopForTask() {
    SetMainCamEnable(false);
    transform()->SetAsLastSibling();
    if (scaleParent) scaleParent->blocksRaycasts = true;
    if (bgCanvas) bgCanvas->blocksRaycasts = true;
    // Clears any earlier back setting. Callers that need another value set it after this method,
    // as ProcessFinishTask does through BeginCompletion.
    m_DisableBackEvent = 0;
    ShowPopAnim();
    ComCarCreateRT::ShowHideAc.Raise(true);
}

// ---------------------------------------------------------------------------------------------------------
// Completion

// Runs inside the repair room's or the refit screen's routine: the popup may die at any await.
engine::Routine ComDialogPopup::WaitEndButton(std::string pLabel) {
    // Shows one button under SelectRoot and checks a flag every frame until it is pressed or the
    // popup dies. Without prefab or root it returns at once, as if pressed, so a completion does
    // not hang. Callers must test their own reference afterwards, because both endings look alike.
    engine::Ref<ComDialogPopup> self(this);
    if (SelectRoot) ClearChildren(SelectRoot.Get());
    auto prefab = engine::Resources::Load<engine::Template>(ComBtnHandler::PrefabPath);
    if (!prefab || !SelectRoot) co_return;
    auto* button = engine::Instantiate(prefab, SelectRoot.Get())->GetComponent<ComBtnHandler>();
    EndBtn.Reset(button);
    button->SetBtnType(false, 0, pLabel);
    // Shared, because the button keeps the callback and may outlast this routine.
    auto pressed = std::make_shared<bool>(false);
    button->SelectResAc = [pressed](int) { *pressed = true; };
    while (self && !*pressed) co_await engine::NextFrame();
    if (!self) co_return;
    if (EndBtn) EndBtn->HideUi();
    EndBtn.Reset();
}

// Puts the popup into the completion state. Call it once per order: it clears m_FollowUpsDone, so
// a second call midway would let the follow-ups happen twice. WaitRewardUiProgress therefore
// checks m_InCompletion first.
void ComDialogPopup::BeginCompletion() {
    for (const auto& back : DialogBackBtns)
        if (back) back->SetActive(false);
    m_DisableBackEvent = 2;
    m_InCompletion = true;
    m_FollowUpsDone = false;
    CloseLeaveConfirm();
}

// Its answer would come too late to mean anything: it goes without one, even when already closing.
void ComDialogPopup::CloseLeaveConfirm() {
    if (JubConfirmPopup* confirm = LeaveConfirm.Get()) {
        // Both callbacks go before the popup is closed, so that closing cannot deliver an answer.
        confirm->ClickBtnAc = nullptr;
        confirm->resAc = nullptr;
        if (confirm->handleBackEvent)
            confirm->ClosePopup();
        else
            engine::Destroy(confirm->gameObject());
    }
    LeaveConfirm.Reset();
}

// Removes an order from the list whether or not it is the selected one. The selected item goes
// through DeleteMessageItem; for another message the saved data, the list items and the two
// pending queues are cleaned here.
void ComDialogPopup::DeleteOrderMessage(const std::shared_ptr<MessageItem>& pMessage) {
    if (!pMessage) return;
    if (CurMessageItem && CurMessageItem->SelfMessage == pMessage) {
        DeleteMessageItem(CurMessageItem.Get());
        CurMessageItem.Reset();
        return;
    }
    GameData& data = GameData::Instance();
    std::erase(data.MessageItemList, pMessage);
    data.SaveMessages();
    std::erase_if(MessageItemList, [&](const engine::Ref<ComDialogMessageItem>& item) {
        // Entries whose item is already gone are dropped along the way; living items of other
        // messages stay.
        if (!item || item->SelfMessage != pMessage) return !item;
        // Detached first, so the list's parent stops counting it no matter when the destruction
        // takes effect.
        item->transform()->SetParent(nullptr, false);
        engine::Destroy(item->gameObject());
        return true;
    });
    for (auto* pending : {&m_PendingStory, &m_PendingNormal}) std::erase(*pending, pMessage);
    StepUpPending();
}

// Pays an order at most once. PendingReward is emptied before the payment, so pause, quit, closing
// and the normal end can all call this and the later calls return at once. If a pause has paid the
// single reward, a following call with 2 adds nothing.
void ComDialogPopup::PayPendingReward(int pMulti) {
    if (!PendingReward) return;
    const std::shared_ptr<MessageItem> message = std::move(PendingReward);
    PendingReward.reset();
    // The popup is used as the start of the flying icons just when it shows this very order;
    // otherwise the payment runs without them.
    ComDialogMessageReward* from = RewardPopup && RewardPopup->SelfMessage == message ? RewardPopup.Get() : nullptr;
    PayRewards(*message, from, pMulti);
    DeleteOrderMessage(message);
}

// Ends a running completion early: follow-ups, plain reward, then the reward popup and end button
// are put away. Outside a completion it does nothing.
void ComDialogPopup::AbandonCompletion() {
    if (!m_InCompletion) return;
    m_InCompletion = false;
    // Must come before the payment, which empties PendingReward and with it the group name and the
    // car.
    if (PendingReward) ApplyFollowUps(PendingReward->DialogGroup, true);
    PayPendingReward(1);
    if (RewardPopup) {
        // Releases the wait loop in WaitRewardUiProgress, which runs until this flag is false or
        // the popup is gone.
        RewardPopup->ShouldWait = false;
        RewardPopup->ClosePopup();
    }
    RewardPopup.Reset();
    if (EndBtn) EndBtn->HideUi();
    EndBtn.Reset();
    JubUiLayer::SetAsLowLayerByGroup(JubKeys::UiLayer_TopCenter);
}

// Completes an order whose work was done in another scene: shows the phone, waits for the end
// button, then runs the reward part and closes. CurMessage is kept until the end, since the reward
// part reads it.
engine::Routine ComDialogPopup::ProcessFinishTask() {
    engine::Ref<ComDialogPopup> self(this);
    ShowPopForTask();
    BeginCompletion();
    // From here on a pause, a quit or an abandoned completion pays the order, even if the end
    // button has not been pressed yet.
    PendingReward = CurMessage;
    auto group = CurMessage ? CurMessage->CurGroup() : nullptr;
    const std::string endId = group ? group->EndDiaglog : std::string();
    std::string label = GameLocalization::Get(kDoneLabel);
    // The button carries the text of the group's end line, or the general label when there is no
    // such line.
    if (auto line = GameData::Instance().DialogLineDic.get(endId)) {
        label = ComDialogLineItem::GetDialogText(line);
        if (NamesCarPrice(endId) && CurMessage->SelfCar) {
            label = Replace(label, JubKeys::CashTag, JubKeys::GetStringStr(GameData::Instance().CarReallyPrice(*CurMessage->SelfCar)));
            // A car without a CarStar entry is shown with grade 0.
            const int star = CurMessage->SelfCar->CarStar ? CurMessage->SelfCar->CarStar->Star : 0;
            label = Replace(label, JubKeys::StarTag, std::to_string(star));
        }
    }
    engine::Routine step3 = WaitEndButton(label);
    co_await step3;
    if (!self) co_return;
    engine::Routine step4 = WaitRewardUiProgress();
    co_await step4;
    if (!self) co_return;
    LeaveDialog();
    CurMessage.reset();
    ClosePopup();
}

// The sale is settled before the reward is due: leaving with input off is impossible, and a quit in the
// pause before it keeps the message for another try.
engine::Routine ComDialogPopup::FinishMessageBuyCar(float pDelayTime) {
    // Settles the car side of the order first, then the reward. BeginCompletion runs before the
    // pause, so m_InCompletion is already set and WaitRewardUiProgress does not start the
    // completion a second time.
    engine::Ref<ComDialogPopup> self(this);
    BeginCompletion();
    {
        InputHold hold;
        co_await engine::Seconds(pDelayTime);
    }
    if (!self || !CurMessage) co_return;
    const std::shared_ptr<MessageItem> message = CurMessage;
    GameData& data = GameData::Instance();
    if (message->Type == PhoneMessageType::SellCar) {
        const float pay = static_cast<float>(DialogLineEffects::SellOrderPay());
        const std::string earned = JubKeys::GetAllEarnCurrencyKey(JubKeys::GoldKey);
        JubKeys::SetCurrency(earned, JubKeys::GetCurrency(earned) + pay);
        // The balance is kept between 0 and the largest float; the all-time total above is a plain
        // sum.
        JubKeys::SetCurrency(JubKeys::GoldKey, std::clamp(JubKeys::GetCurrency(JubKeys::GoldKey) + pay, 0.0f,
                                                          std::numeric_limits<float>::max()));
        // erase returns the number of removed entries, so saving and the sold-car count happen
        // just when the car really was in the records.
        if (data.SaveData && data.SaveData->AllCarDic.erase(message->CarBuyNum)) {
            data.SaveCarRecord();
            if (message->SelfCar) GameData::AddSellCarNum(message->SelfCar->Type);
        }
    } else if (message->Type == PhoneMessageType::BuyCar && message->SelfCar) {
        GainCarBuyMessage(message->SelfCar);
    }
    // Set after the pause and the settlement: a pause of the app before this point finds no
    // pending reward and pays nothing.
    PendingReward = message;
    engine::Routine step3 = WaitRewardUiProgress();
    co_await step3;
    if (!self) co_return;
    // These two groups lead straight on to the repair room with the order's car, in the scene type
    // used for Repair.
    if (message->DialogGroup == "S_TuoHai_AE86" || message->DialogGroup == "R_Car_sell2") {
        GameData::CurCar = message->SelfCar;
        GameRepairRoomManager::CurSceneType = 0;
        GameManager::EnterScene(SceneId::Repair);
    }
    LeaveDialog();
    CurMessage.reset();
    ClosePopup();
}

engine::Routine ComDialogPopup::WaitCarIcon(std::shared_ptr<CarData> pCar) {
    // The car is booked by this call; the loop just waits for its picture. A null car gives a null
    // icon, and a picture destroyed early empties the reference, so both end the wait.
    engine::Ref<GameCarScreenImage> icon(GainCarBuyMessage(pCar));
    while (icon && !icon->CreateFinished()) co_await engine::NextFrame();
}

// The story's follow-ups of a completed group happen once, also when the phone goes away before them.
void ComDialogPopup::ApplyFollowUps(const std::string& pGroup, bool pGiveCars) {
    // The flag makes repeated calls harmless: whichever of the normal run, a pause or an abandoned
    // completion comes first does the work. BeginCompletion clears it for the next order.
    if (m_FollowUpsDone) return;
    m_FollowUpsDone = true;
    for (const FollowUp& row : kFollowUps) {
        if (pGroup != row.group) continue;
        if (row.stepAtMost > 0 && GameData::CurFtueStep.Get() <= row.stepAtMost) GameData::CurFtueStep.Set(row.stepAtMost + 1);
        if (row.delayed) DialogOrderServices::AddDelayMessage(row.delayed, row.seconds);
        if (row.queued) GameManager::AddMessageInQue(row.queued);
        // Cars are given here when the phone may not live to show them. PlayFollowUps passes false
        // and gives the car itself, so that it can wait for the picture.
        if (pGiveCars && row.givesCar && PendingReward && PendingReward->SelfCar) GainCarBuyMessage(PendingReward->SelfCar);
    }
}

engine::Routine ComDialogPopup::PlayFollowUps(std::string pGroup) {
    engine::Ref<ComDialogPopup> self(this);
    // A pause before this point gave the cars already.
    const bool carsGiven = m_FollowUpsDone;
    ApplyFollowUps(pGroup, false);
    for (const FollowUp& row : kFollowUps) {
        if (pGroup != row.group) continue;
        if (row.givesCar && !carsGiven && CurMessage && CurMessage->SelfCar) {
            engine::Routine step4 = WaitCarIcon(CurMessage->SelfCar);
            co_await step4;
            if (!self) co_return;
        }
        if (row.endButton) {
            engine::Routine step5 = WaitEndButton(GameLocalization::Get("txt_btn_chat_done"));
            co_await step5;
            if (!self) co_return;
        }
    }
}

// The message is deleted with the payment, not before: a phone closed in between still pays the order
// (AbandonCompletion), and one killed in between keeps it for another try.
engine::Routine ComDialogPopup::WaitRewardUiProgress() {
    engine::Ref<ComDialogPopup> self(this);
    if (!CurMessage) co_return;
    const std::shared_ptr<MessageItem> message = CurMessage;
    // True when the caller did not open the completion itself; then the state and the pending
    // reward are set up here.
    if (!m_InCompletion) {
        BeginCompletion();
        PendingReward = message;
    }
    // Lifts the group above the popup for the reward; the end of this routine and
    // AbandonCompletion lower it again.
    JubUiLayer::SetAsTopLayerByGroup(JubKeys::UiLayer_TopCenter, 90);
    if (SelectRoot) ClearChildren(SelectRoot.Get());
    SendMessageEvent("Phone_message_success", *message);
    SendOrderEvent(*message, Completed);
    // Read before the follow-ups, which can raise the step. Completing "S_Wash_wuling" at 70001
    // sets it to 80000, and the comparison with kFtueMessage2 below would then miss.
    const int step = GameData::CurFtueStep.Get();
    engine::Routine step6 = PlayFollowUps(message->DialogGroup);
    co_await step6;
    if (!self) co_return;

    m_LastLine.reset();
    auto group = message->CurGroup();
    const std::string endId = group ? group->EndDiaglog : std::string();
    engine::Routine step7 = WaitForDialogLines(endId);
    co_await step7;
    if (!self) co_return;
    // The 3 seconds give time to read the end line; a group without one goes straight to the
    // reward.
    if (!endId.empty()) {
        InputHold hold;
        co_await engine::Seconds(3.0);
    }
    if (!self) co_return;

    // A pause or quit since the end button paid the plain reward already.
    if (PendingReward) {
        engine::GameObject* go = JubDialogManager::CreateNewDialog(ComDialogMessageReward::PopupPath);
        auto* reward = go ? go->GetComponent<ComDialogMessageReward>() : nullptr;
        if (reward) {
            RewardPopup.Reset(reward);
            reward->InitUis(message, true);
            reward->InitBtns(kRewardRvKey);
        }
        m_DisableBackEvent = 2;
        JubSoundManager::Instance()->PlaySound(kRewardSound, SoundLayer::Main);
        while (self && RewardPopup && RewardPopup->ShouldWait) co_await engine::NextFrame();
        if (!self) co_return;
        // Read before the popup is closed; a popup that has already gone counts as not watched.
        const bool watched = RewardPopup && RewardPopup->WatchRv;
        if (step == kFtueMessage2) JubAnalysisManager::SendEvent(watched ? "F_Message_02_finish_RV" : "F_Message_02_finish");
        if (step == kFtueMessage1) JubAnalysisManager::SendEvent("F_Message_01_finish");

        InputHold hold;
        // Paid before the pauses, so closing the phone during them costs the player nothing. If
        // the app was paused while the reward popup waited, the order is paid already and this
        // does nothing.
        PayPendingReward(watched ? 2 : 1);
        co_await engine::Seconds(1.5);
        if (!self) co_return;
        if (RewardPopup) RewardPopup->ClosePopup();
        co_await engine::Seconds(0.2);
        if (!self) co_return;
    }
    // Also reached when the reward was paid earlier, so the completion state, the back setting and
    // the layer are released in that case too.
    RewardPopup.Reset();
    m_InCompletion = false;
    m_DisableBackEvent = 0;
    JubUiLayer::SetAsLowLayerByGroup(JubKeys::UiLayer_TopCenter);
}

// Books a car as the player's. The sales counter is raised first and its new value becomes the
// car's number: with 41 sales so far the car gets 42. Returns the picture for callers that wait on
// it, or null for a null car.
GameCarScreenImage* ComDialogPopup::GainCarBuyMessage(const std::shared_ptr<CarData>& pCar) {
    if (!pCar) return nullptr;
    GameSelectCarManager::SetAllCarSales(GameSelectCarManager::AllCarSales() + 1);
    pCar->BuyCarNum = GameSelectCarManager::AllCarSales();
    pCar->GetChanel = 1;
    GameData::Instance().BuyCar(pCar);
    GameCarScreenImage* icon = GameCarScreenImage::Create(pCar);
    GameCarBarnListPopup::BarnRedPoint();
    return icon;
}

// Multiplier times amount times RewardFactor, kept between 0 and MaxAmount. With a factor of 1.5,
// a multiplier of 2 and an amount of 100 the result is 300.
double ComDialogPopup::RewardAmount(int64_t pMulti, int64_t pAmount) {
    const double v = static_cast<double>(RewardFactor) * static_cast<double>(pMulti * pAmount);
    return std::clamp(v, 0.0, static_cast<double>(JubCurrencyBarControl::MaxAmount));
}

void ComDialogPopup::PayRewards(const MessageItem& pMessage, ComDialogMessageReward* pFrom, int pMulti) {
    // The multiplier applies to GoldKey alone. With pMulti 2, amounts of 100 gold and 5 PopKey
    // count as 200 and 5 before RewardFactor. Other kinds in the dictionary are not paid here.
    for (const auto& [kind, amount] : pMessage.RewardDic) {
        engine::Transform* from = nullptr;
        if (pFrom)
            if (auto* row = pFrom->RewardDic.find(kind); row && *row) from = (*row)->transform();
        if (kind == JubKeys::GoldKey)
            AddToBar(kind, static_cast<float>(RewardAmount(pMulti, amount)), from);
        else if (kind == JubKeys::PopKey)
            AddToBar(kind, static_cast<float>(RewardAmount(1, amount)), from);
    }
    // Raised once per payment, whatever the multiplier or the number of rewards.
    GameTaskControl::UpdateDailyTaskAc.Raise(GameTaskType::OderMsgCount);
    GameTaskControl::UpdateAchievementAc.Raise(GameAchievementType::OderMsgCount);
}

// Pays the order shown by pItem, or CurMessage when the item has none. It only pays: PendingReward
// and the message list stay as they are.
void ComDialogPopup::ProcessMessionReward(ComDialogMessageReward* pItem, int pMulti) {
    const std::shared_ptr<MessageItem> message = pItem && pItem->SelfMessage ? pItem->SelfMessage : CurMessage;
    if (message) PayRewards(*message, pItem, pMulti);
}

// The app may not come back from a pause, so a pending order is finished at once with its
// follow-ups and the single reward. As in AbandonCompletion, the follow-ups come first because the
// payment empties PendingReward.
void ComDialogPopup::OnApplicationPause(bool pPaused) {
    if (!pPaused) return;
    if (PendingReward) ApplyFollowUps(PendingReward->DialogGroup, true);
    PayPendingReward(1);
    // Lets the waiting routine go on after the return; it finds nothing left to pay and closes the
    // reward popup.
    if (RewardPopup) RewardPopup->ShouldWait = false;
}

void ComDialogPopup::OnApplicationQuit() {
    OnApplicationPause(true);
}
