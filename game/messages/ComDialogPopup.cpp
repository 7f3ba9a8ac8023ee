/*
 * Runs the phone's message popup: the story and normal lists, the refresh countdown, and the way
 * into and out of a chat. InitMessageItems prunes the saved list in GameData and passes the rest
 * to AddMessageItem, which builds an entry or queues it; when entries leave, StepUpPending builds
 * the queued ones. Pressing an entry runs StartDialog, which opens the chat area, previews the
 * rewards, plays the lines and then judges the end. CurMessageItem marks a chat as open for the
 * button and back-key handlers, and LeaveDialog clears it.
 */
#include "game/frame/framework/JubExtensionTool.h"
#include "game/messages/ComDialogPopup.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/Runtime.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogMessageReward.h"
#include "game/messages/ComRewardHandler.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/EmojiTextManager.h"
#include "game/messages/MessageItem.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

namespace {

// Used in two ways: the refresh row needs a current step above this value, while StartDialog
// reports its reward event exactly at it.
constexpr int kRefreshRowStep = 30002;
// Local height the reward bar slides to once the preview is over. OpenChatArea puts the bar back
// to zero before the next chat.
constexpr float kRewardBarY = -192.0f;

void DestroyChildren(engine::Transform* parent) {
    JubExtensionTool::RemoveAllChildren(parent);
}

// Entries leave their list at once, so that counts and layouts see the list without them this frame.
void DetachAndDestroy(engine::Component* c) {
    if (!c) return;
    c->transform()->SetParent(nullptr, false);
    engine::Destroy(c->gameObject());
}

void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void RemoveSaleBtnItem() {
    if (GameManager::Instance) GameManager::Instance->SaleBtnItemDestory();
}

bool IsDiscountMessage(const std::shared_ptr<MessageItem>& m) {
    // A null message counts as no discount, so callers can pass CurMessage before any chat was
    // opened.
    return m && m->DialogGroup == ComDialogPopup::DiscountGroup;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Lifecycle

void ComDialogPopup::ProcessAwake() {
    JubPopupBase::ProcessAwake();
    Instance.Reset(this);
    if (bgCanvas)
        if (auto* image = bgCanvas->GetComponent<engine::Image>()) image->SetColor(engine::Color::black());
}

void ComDialogPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // The main camera is switched off while the popup is up; ClosePopup switches it on again.
    SetMainCamEnable(false);
    ReadEmojiXml();
    if (TopRewardParent && TopRewardParent->parent()) TopRewardParent->parent()->SetLocalPosition(glm::vec3(0.0f));
    if (TopAnchor && BottomAnchor) {
        // The distance between the anchors gives the chat area's size, whichever of them is
        // higher: y 500 and y -700 give 1200. UpdateDialogSize uses the height as its minimum.
        const glm::vec3 d = TopAnchor->localPosition() - BottomAnchor->localPosition();
        LimitBgSizeX = std::abs(d.x);
        LimitBgSizeY = std::abs(d.y);
    }
    if (RefreshBtn_Normal) {
        RefreshBtn_Normal->RvKey = RefreshRvKey;
        RefreshBtn_Normal->AnalysisKey = RefreshRvKey;
        RefreshBtn_Normal->RvPlace = "内容_订单刷新";
        RefreshBtn_Normal->RvType = "内容";
        // The video result may arrive after the popup is gone; the reference then tests false and
        // the result is dropped.
        engine::Ref<ComDialogPopup> self(this);
        RefreshBtn_Normal->OnRewardAc = [self](bool ok) {
            if (self) self->AddRefreshMessage(ok);
        };
    }
    SetHaveNewMessage(false);
    GameManager::CheckMessageCount();
    // Until the tutorial is finished this stays false and UpdateCountdown does nothing.
    ShouldRefreshMessage = GameData::FtueFinished();
    InitMessageItems();
}

void ComDialogPopup::ClosePopup() {
    AbandonCompletion();
    if (IsDiscountMessage(CurMessage)) RemoveSaleBtnItem();
    SetMainCamEnable(true);
    JubPopupBase::ClosePopup();
}

void ComDialogPopup::DestroyPopup() {
    AbandonCompletion();
    CloseLeaveConfirm();
    CurMessage.reset();
    // Clears the shared pointer only if it still names this popup, so a newer popup that has
    // registered itself keeps its place.
    if (Instance.Identity() == this) Instance.Reset();
    JubPopupBase::DestroyPopup();
}

void ComDialogPopup::SetMainCamEnable(bool pEnable) {
    // The camera is looked up once and kept, so the one that was disabled is also the one enabled
    // again.
    if (!MainCam) MainCam.Reset(engine::Camera::main());
    if (MainCam) MainCam->SetEnabled(pEnable);
}

void ComDialogPopup::ReadEmojiXml() {
    if (!EmojiText) return;
    if (EmojiTextManager* manager = EmojiTextManager::Instance()) manager->ReadEmojiXml(EmojiText->text);
}

void ComDialogPopup::Update() {
    UpdateCountdown();
}

// ---------------------------------------------------------------------------------------------------------
// The lists

bool ComDialogPopup::IsPinned(const MessageItem& pMessage) const {
    // Pinned messages go to the story list: story groups and the normal groups named in
    // TopNormalGroupList. The rest go to the normal list.
    if (pMessage.IsStoryGroup()) return true;
    return std::find(TopNormalGroupList.begin(), TopNormalGroupList.end(), pMessage.DialogGroup) !=
           TopNormalGroupList.end();
}

// One pass over the saved list, however long: the sell orders whose car is gone leave in one sweep.
void ComDialogPopup::InitMessageItems() {
    MessageItemList.clear();
    m_PendingStory.clear();
    m_PendingNormal.clear();
    GameData& data = GameData::Instance();
    const size_t before = data.MessageItemList.size();
    // Null messages leave as well. Without SaveData no car can be found, so each sell order counts
    // as having lost its car.
    std::erase_if(data.MessageItemList, [&data](const std::shared_ptr<MessageItem>& message) {
        return !message || (message->Type == PhoneMessageType::SellCar &&
                            !(data.SaveData && data.SaveData->AllCarDic.contains(message->CarBuyNum)));
    });
    // Saves only if the sweep removed something, which spares a write each time the popup opens.
    if (data.MessageItemList.size() != before) data.SaveMessages();
    for (const auto& message : data.MessageItemList) AddMessageItem(message);
    // One layout pass after the loop is enough, since AddMessageItem does not resize the lists
    // itself.
    UpdateMessageLayout();
    if (DialogPanel) DialogPanel->SetActive(false);
}

// Only the entries the screen can hold are built; the rest wait in order and step up as entries leave.
void ComDialogPopup::AddMessageItem(const std::shared_ptr<MessageItem>& pMessage) {
    if (!pMessage || !LayoutGroup_Story || !LayoutGroup_Normal) return;
    const bool pinned = IsPinned(*pMessage);
    auto& pending = pinned ? m_PendingStory : m_PendingNormal;
    // The normal list has one permanent child that is not a message, hence the minus one.
    const int built = pinned ? LayoutGroup_Story->transform()->childCount() : LayoutGroup_Normal->transform()->childCount() - 1;
    // A message also queues when others are already waiting, even if there is room, because
    // building it now would let it overtake them.
    if (!pending.empty() || built >= (pinned ? BuiltStoryEntries : BuiltNormalEntries)) {
        pending.push_back(pMessage);
        return;
    }
    BuildEntry(pMessage, pinned);
}

void ComDialogPopup::BuildEntry(const std::shared_ptr<MessageItem>& pMessage, bool pPinned) {
    auto prefab = engine::Resources::Load<engine::Template>(MessageItemPath);
    if (!prefab) return;
    engine::Transform* list = pPinned ? LayoutGroup_Story->transform() : LayoutGroup_Normal->transform();
    engine::GameObject* go = engine::Instantiate(prefab, list);
    go->SetName(engine::Format("ComDialogMessageItem_{0}", pMessage->Index));
    // Instantiate puts the entry last, but the list's permanent child has to stay at the end. With
    // two entries and that child, the new one makes four children and moves to index 2, just
    // before it.
    if (!pPinned) go->transform()->SetSiblingIndex(std::max(list->childCount() - 2, 0));
    auto* item = go->GetComponent<ComDialogMessageItem>();
    item->Init(this, pMessage);
    MessageItemList.emplace_back(item);
}

// Fills free places from the queues, oldest first. A queue can hold something only after
// AddMessageItem has found both layout groups, so they are used here without a test.
void ComDialogPopup::StepUpPending() {
    for (bool pinned : {true, false}) {
        auto& pending = pinned ? m_PendingStory : m_PendingNormal;
        const int cap = pinned ? BuiltStoryEntries : BuiltNormalEntries;
        while (!pending.empty()) {
            const int built = pinned ? LayoutGroup_Story->transform()->childCount()
                                     : LayoutGroup_Normal->transform()->childCount() - 1;
            if (built >= cap) break;
            // The entry is built before the pop because BuildEntry receives a reference to the
            // queue's front element.
            BuildEntry(pending.front(), pinned);
            pending.pop_front();
        }
    }
}

// Removes each entry and queued message of the same DialogGroup, however many there are. The saved
// list and the layout are left to the caller.
void ComDialogPopup::RmMessageItem(const MessageItem& pMessage) {
    std::erase_if(MessageItemList, [&](const engine::Ref<ComDialogMessageItem>& item) {
        // For an entry that does not match, the result is true only when its reference is already
        // dead, so stale references are swept out on the way.
        if (!item || !item->SelfMessage || item->SelfMessage->DialogGroup != pMessage.DialogGroup) return !item;
        DetachAndDestroy(item.Get());
        return true;
    });
    // Queued pointers are dereferenced untested because AddMessageItem turns null messages away.
    for (auto* pending : {&m_PendingStory, &m_PendingNormal})
        std::erase_if(*pending, [&](const std::shared_ptr<MessageItem>& m) { return m->DialogGroup == pMessage.DialogGroup; });
    StepUpPending();
}

int ComDialogPopup::NormalEntryCount() const {
    // Counts built and queued messages together, less the list's permanent child, so the number
    // shown does not depend on how many entries were built.
    return LayoutGroup_Normal ? LayoutGroup_Normal->transform()->childCount() - 1 + static_cast<int>(m_PendingNormal.size()) : 0;
}

void ComDialogPopup::UpdateMessageLayout() {
    LayoutStoryList();
    LayoutNormalList();
}

void ComDialogPopup::LayoutStoryList() {
    if (!LayoutGroup_Story) return;
    const int p = LayoutGroup_Story->transform()->childCount() + static_cast<int>(m_PendingStory.size());
    if (AmountText_Story) AmountText_Story->SetText(engine::Format("{0}/2", p));
    SetShown(EmptyText_Story.Get(), p == 0);
    // An empty list still gets the height of one entry, which leaves space for the empty text.
    // Otherwise there is one gap fewer than entries: three entries take three heights and two
    // gaps.
    const float c = p == 0 ? EntryHeight : EntryHeight * p + LayoutGroup_Story->spacing * (p - 1);
    const auto& pad = LayoutGroup_Story->padding;
    // Queued messages add to the height too, but StoryBgMax stops the background from growing past
    // its limit.
    const float h = std::clamp(static_cast<float>(pad.top) + ListHeaderHeight + pad.bottom + c, EntryHeight, StoryBgMax);
    if (BgRect_Story) BgRect_Story->SetSizeDelta({BgRect_Story->sizeDelta().x, h});
}

void ComDialogPopup::LayoutNormalList() {
    if (!LayoutGroup_Normal) return;
    const int n = NormalEntryCount();
    if (AmountText_Normal) AmountText_Normal->SetText(engine::Format("{0}/3", n));
    // With no messages the top padding makes room for the empty text above the refresh row. It
    // must be set before the background height is worked out below, which includes it.
    LayoutGroup_Normal->padding.top = n <= 0 ? static_cast<int>(EntryHeight) : 0;
    // The button's parent is the whole refresh row, so hiding it removes the button together with
    // what surrounds it.
    if (RefreshBtn_Normal && RefreshBtn_Normal->transform()->parent())
        RefreshBtn_Normal->transform()->parent()->gameObject()->SetActive(n <= 2 &&
                                                                          GameData::CurFtueStep.Get() > kRefreshRowStep);
    SetShown(EmptyText_Normal.Get(), n <= 0);
    float c = EntryHeight;
    if (n > 0) {
        // Up to two messages the refresh row takes a place of its own. Two messages plus that row
        // and three messages without it both come to three rows.
        const int r = n <= 2 ? n + 1 : n;
        c = EntryHeight * r + LayoutGroup_Normal->spacing * (r - 1);
    }
    const auto& pad = LayoutGroup_Normal->padding;
    const float h = static_cast<float>(pad.top) + ListHeaderHeight + pad.bottom + c;
    if (BgRect_Normal) BgRect_Normal->SetSizeDelta({BgRect_Normal->sizeDelta().x, h});
}

// Deletes one message for good, from the saved list and from the screen. Callers that stay in the
// popup have to run UpdateMessageLayout afterwards.
void ComDialogPopup::DeleteMessageItem(ComDialogMessageItem* pItem) {
    if (!pItem) return;
    GameData& data = GameData::Instance();
    // Compares pointers, so another saved message with the same DialogGroup stays, whereas
    // RmMessageItem goes by group.
    std::erase(data.MessageItemList, pItem->SelfMessage);
    data.SaveMessages();
    std::erase_if(MessageItemList,
                  [pItem](const engine::Ref<ComDialogMessageItem>& item) { return !item || item.Get() == pItem; });
    DetachAndDestroy(pItem);
    StepUpPending();
    // The count is taken after the entry has been detached and the queue has moved up. The
    // countdown starts when the list is one short of full: with a maximum of 3, a remaining count
    // of 2 starts it and a count of 1 leaves the running time alone.
    if (LayoutGroup_Normal && NormalEntryCount() + 1 == MaxNormalMessages) {
        SetRefreshTime(engine::Clock::Now().AddSeconds(MessageRefresDuration()));
        // Makes the next Update redraw the countdown at once instead of waiting out the current
        // second.
        TempTimer = 0;
    }
}

// The countdown never shows a negative time: once the refill is due it reads "00:00".
void ComDialogPopup::UpdateCountdown() {
    // Update runs each frame, but the text is rebuilt at most about once a second.
    if (!ShouldRefreshMessage || engine::Time::time() <= TempTimer) return;
    TempTimer = engine::Time::time() + 1.0f;
    const double left = std::max(0.0, (RefreshTime() - engine::Clock::Now()).TotalSeconds());
    // Fractions of a second are cut off: 125.9 seconds left reads "02:05". Minutes do not roll
    // over into hours, so 3700 seconds reads "61:40".
    const int seconds = static_cast<int>(left);
    if (RefreshText_Normal) RefreshText_Normal->SetText(engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60));
}

// ---------------------------------------------------------------------------------------------------------
// Leaving the chat, buttons, back key

bool ComDialogPopup::DialogOpen() const {
    // The reference turns false when the entry is destroyed, so an entry that no longer exists
    // does not count as an open chat.
    return static_cast<bool>(CurMessageItem);
}

void ComDialogPopup::ClearChatArea() {
    DestroyChildren(TopRewardParent.Get());
    DestroyChildren(DialogRoot.Get());
    DestroyChildren(SelectRoot.Get());
}

// Takes the popup from a chat back to its lists. It may also be called with no chat open, as the
// back button does.
void ComDialogPopup::LeaveDialog() {
    if (IsDiscountMessage(CurMessage)) RemoveSaleBtnItem();
    // Routines stop first, so that a chat still in progress cannot add lines or touch objects
    // while they are being cleared.
    engine::StopAllRoutines(this);
    DialogCoro = {};
    if (DialogPanel) DialogPanel->SetActive(false);
    CurMessageItem.Reset();
    ClearChatArea();
    // The preview normally destroys itself at the end of its routine, which may just have been
    // stopped. It hangs under the bar and not under TopRewardParent, so ClearChatArea does not
    // reach it.
    if (CurMessageReward) engine::Destroy(CurMessageReward->gameObject());
    CurMessageReward.Reset();
}

void ComDialogPopup::ClickChildBtn(const std::string& pName) {
    if (pName != CloseBtn && pName != BackBtn) {
        JubPopupBase::ClickChildBtn(pName);
        return;
    }
    // During the tutorial the close and back buttons do nothing, which keeps the player in the
    // guided flow.
    if (!GameData::FtueFinished()) return;
    if (DialogOpen()) {
        AskLeave(pName);
    } else if (pName == CloseBtn) {
        ClosePopup();
    } else {
        LeaveDialog();
    }
}

void ComDialogPopup::AskLeave(const std::string& pButton) {
    auto group = CurMessage ? CurMessage->CurGroup() : nullptr;
    // Story and question messages get a different prompt and are passed on as not deletable, so no
    // answer can remove them.
    const bool keepsMessage = group && (group->IsStory || group->Tag == QuestionTag);
    auto* confirm = JubConfirmPopup::ShowPop(keepsMessage ? LeaveStoryPopupPath : LeavePopupPath);
    // If the prompt cannot be shown, the chat simply stays open.
    if (!confirm) return;
    LeaveConfirm.Reset(confirm);
    engine::Ref<ComDialogPopup> self(this);
    confirm->ClickBtnAc = [self, pButton, keepsMessage](int result) {
        if (self) self->OnLeaveResult(pButton, !keepsMessage, result);
    };
}

// A result of 0 stays in the chat. A result of 1 leaves and deletes the message if that is
// allowed; other results leave and keep it.
void ComDialogPopup::OnLeaveResult(const std::string& pButton, bool pDeletable, int pResult) {
    if (pResult == 0) return;
    // The events are sent before anything is closed or deleted, while the message and its result
    // still belong to the open chat.
    if (CurMessage) {
        SendMessageEvent("Phone_message_close", *CurMessage);
        SendOrderEvent(*CurMessage, Left);
    }
    const bool deleteIt = pResult == 1 && pDeletable;
    if (pButton == CloseBtn) {
        ClosePopup();
        if (deleteIt) DeleteMessageItem(CurMessageItem.Get());
        return;
    }
    if (deleteIt) {
        // Deletion has to come before LeaveDialog, which resets CurMessageItem and would leave
        // nothing to delete.
        DeleteMessageItem(CurMessageItem.Get());
        UpdateMessageLayout();
    }
    LeaveDialog();
}

// During the tutorial, or while m_DisableBackEvent is 1 or 2, the key is answered without opening
// or closing anything. With a chat open it brings up the prompt, and otherwise the base class
// decides.
bool ComDialogPopup::ProcessBackKeyEvent() {
    if (!GameData::FtueFinished()) return true;
    if (m_DisableBackEvent == 1) return false;
    if (m_DisableBackEvent == 2) return true;
    if (DialogOpen()) {
        if (auto* confirm = JubConfirmPopup::ShowPop(LeavePopupPath)) {
            LeaveConfirm.Reset(confirm);
            engine::Ref<ComDialogPopup> self(this);
            // Confirming here just leaves the chat: no leave event is sent and the message stays,
            // in contrast to OnLeaveResult.
            confirm->resAc = [self](bool confirmed) {
                if (self && confirmed) self->LeaveDialog();
            };
        }
        return true;
    }
    return JubPopupBase::ProcessBackKeyEvent();
}

// ---------------------------------------------------------------------------------------------------------
// Events

void ComDialogPopup::SendOrderEvent(const MessageItem& pMessage, int pResult) {
    auto group = pMessage.CurGroup();
    GameKestraEvent::SendEvent(OrderEvent, {
                                               {"ordertype", pMessage.IsStoryGroup() ? "置顶订单" : "普通订单"},
                                               {"orderid", static_cast<int64_t>(pMessage.Index)},
                                               {"ordername", pMessage.DialogGroup},
                                               {"orderdesc", group ? group->ContentTxt : std::string()},
                                               {"orderresult", static_cast<int64_t>(pResult)},
                                           });
}

void ComDialogPopup::SendMessageEvent(const std::string& pName, const MessageItem& pMessage) {
    JubAnalysisManager::SendEventByDic(pName, {{"message_id", pMessage.DialogGroup}});
}

// ---------------------------------------------------------------------------------------------------------
// Starting a chat (what comes before its lines)

void ComDialogPopup::OpenChatArea(ComDialogMessageItem* pItem) {
    // The previous chat left the bar at kRewardBarY, so it returns to zero before the new preview
    // is placed under it.
    if (TopRewardParent && TopRewardParent->parent()) TopRewardParent->parent()->SetLocalPosition(glm::vec3(0.0f));
    ClearChatArea();
    UpdateDialogSize();
    CurMessageItem.Reset(pItem);
    // Holding the message itself keeps it alive even if its list entry is destroyed during the
    // chat.
    CurMessage = pItem->SelfMessage;
    if (DialogPanel) DialogPanel->SetActive(true);
    SendMessageEvent("Phone_message_check", *CurMessage);
}

void ComDialogPopup::ShowTopRewards(const MessageItem& pMessage) {
    auto prefab = engine::Resources::Load<engine::Template>(RewardTopPath);
    if (!prefab || !TopRewardParent) return;
    // These rows show the plain amounts from the message, without RewardFactor.
    for (const auto& [kind, amount] : pMessage.RewardDic) {
        auto* row = engine::Instantiate(prefab, TopRewardParent.Get())->GetComponent<ComRewardHandler>();
        row->InitUi(kind, amount, true);
    }
}

// Runs one chat from opening to result. It is started on the popup, so LeaveDialog can end it at
// any of its waits.
engine::Routine ComDialogPopup::StartDialog(ComDialogMessageItem* pItem) {
    if (!pItem || !pItem->SelfMessage) co_return;
    OpenChatArea(pItem);
    const MessageItem& message = *CurMessage;
    auto group = message.CurGroup();
    if (NameText) {
        // More than one customer makes it a group chat with a generic title; otherwise the
        // customer's name is shown, or the raw id if the record is missing.
        const bool groupChat = group && group->CustomerArray.size() > 1;
        auto customer = message.CurCustomer();
        NameText->SetText(groupChat ? GameLocalization::Get("txt_chat_group_name")
                                    : (customer ? customer->Name : message.CustomerId));
    }
    // State gathered during a chat starts afresh here. RewardFactor must be back at 1 before
    // InitUis below, which multiplies the preview's amounts by it.
    TotalScore = 0;
    RewardFactor = 1.0f;
    RefitExpFactor = 1;
    RefitId.clear();
    RandomTxtDic.clear();
    CurRandomLineTag.clear();
    LineItemDic.clear();
    ShowTopRewards(message);
    if (GameData::CurFtueStep.Get() == kRefreshRowStep) JubAnalysisManager::SendEvent("F_Message_01_reward_show");

    engine::Transform* bar = TopRewardParent ? TopRewardParent->parent() : nullptr;
    if (auto prefab = engine::Resources::Load<engine::Template>(MessageRewardPath); prefab && bar) {
        auto* panel = engine::Instantiate(prefab, bar)->GetComponent<ComDialogMessageReward>();
        CurMessageReward.Reset(panel);
        // Both anchors have to be set before ProcessShowEffect runs, since it reads them at its
        // start.
        panel->RestPoint.Reset(scaleParent ? scaleParent->transform() : transform());
        panel->TopPoint = TopCenter;
        panel->InitUis(CurMessage, false);
        co_await panel->ProcessShowEffect();
    }
    // The preview destroys itself when its routine ends, so this covers a panel that still exists.
    // The bar slides down only after the preview is gone.
    if (CurMessageReward) engine::Destroy(CurMessageReward->gameObject());
    CurMessageReward.Reset();
    if (bar) engine::Tween::MoveLocalY(bar, kRewardBarY, 0.5f).SetEase(engine::Ease::OutQuad);
    // The spacer goes in before the first line, so it sits at the top of the chat.
    if (auto spacer = engine::Resources::Load<engine::Template>(LineEmptyPath); spacer && DialogRoot)
        engine::Instantiate(spacer, DialogRoot.Get());
    co_await engine::Seconds(0.5);

    // The lines can take as long as the player likes, and the popup may be gone when they end.
    // JudgeEnd therefore starts only if the reference still holds.
    engine::Ref<ComDialogPopup> self(this);
    m_LastLine.reset();
    engine::Routine step1 = WaitForDialogLines(group ? group->StartDialog : std::string());
    co_await step1;
    if (self) {
        engine::Routine step2 = JudgeEnd(pItem);
        co_await step2;
    }
}

// Fits the chat area to its lines and slides it to local y 0, both over 0.3 seconds.
void ComDialogPopup::UpdateDialogSize() {
    engine::RectTransform* root = DialogRoot.Get();
    if (!root) return;
    float sum = 0;
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(root->GetChild(i))) sum += child->sizeDelta().y;
    // An earlier resize may still be running; it is ended first so that two tweens do not pull at
    // the same height.
    engine::Tween::Kill(root);
    const float from = std::max(root->sizeDelta().y, LimitBgSizeY);
    // The area does not shrink below the visible height. With a limit of 1200, lines totalling 900
    // give 1200, while 1500 give 1520 with the margin.
    const float to = std::max(sum + 20.0f, LimitBgSizeY);
    root->SetSizeDelta({root->sizeDelta().x, from});
    engine::Tween::To(
        root, [root] { return root->sizeDelta().y; },
        [root](float h) { root->SetSizeDelta({root->sizeDelta().x, h}); }, to, 0.3f);
    engine::Tween::MoveLocalY(root, 0.0f, 0.3f);
}
