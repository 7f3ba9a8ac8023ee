#pragma once
// The player's phone: pinned orders (story messages and two order groups) above the ordinary orders, the
// countdown to the next free refill with its video button, and the chat area of one message. The static
// members are the message intake: every customer message enters through AddMessage, whether the popup
// is open or not.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/OrderedDict.h"
#include "game/state/PartType.h"
#include "game/state/StoredValue.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
class TextAsset;
class Texture2D;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

class CarData;
class ComBtnHandler;
class GameCarScreenImage;
class ComDialogLineItem;
class ComDialogMessageItem;
class ComDialogMessageReward;
class DialogGroup;
class DialogLine;
class JubAdsBtnRv;
class JubConfirmPopup;
class MessageItem;

class ComDialogPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/ComDialogPopup";
    static constexpr const char* LeavePopupPath = "_Popup/ComDialogLeavePopup";
    static constexpr const char* LeaveStoryPopupPath = "_Popup/ComDialogLeavePopup_Story";
    static constexpr const char* MessageItemPath = "_Popup/ComDialogMessageItem";
    static constexpr const char* RewardTopPath = "_Popup/ComDialogRewardTop";
    static constexpr const char* MessageRewardPath = "_Popup/ComDialogMessageReward";
    static constexpr const char* LineEmptyPath = "_Popup/ComDialogLineEmpty";
    static constexpr const char* EmojiXmlPath = "Emoji/EmojiText";
    static constexpr const char* EmojiAtlasPath = "Emoji/EmojiAtlas";
    static constexpr const char* OrderGroup = "R_Car_order2";
    static constexpr const char* DiscountGroup = "R_Car_Discount";
    static constexpr const char* QuestionTag = "[问答]";
    static constexpr const char* OrderEvent = "kestra_game_order";
    static constexpr const char* CloseBtn = "DialogCloseBtn";
    static constexpr const char* BackBtn = "DialogBackBtn";
    static constexpr const char* RefreshRvKey = "激励视频_刷新订单";
    // Rows of the two lists and their headers, in UI units.
    static constexpr float EntryHeight = 222.0f;
    static constexpr float ListHeaderHeight = 67.0f;
    static constexpr float StoryBgMax = 540.0f;
    static constexpr int MaxNormalMessages = 3;
    // Entries built at a time per list: more than the screen shows; a longer saved list waits for room.
    static constexpr int BuiltStoryEntries = 4;
    static constexpr int BuiltNormalEntries = 8;
    // Entries made in one frame while the phone fills its lists on opening: the opening frame makes the
    // first and the next frames one each, all within the popup's fade-in (twelve at most), so no frame
    // makes a full list. Once filled, an arriving message is listed at once.
    static constexpr int EntriesPerFrame = 1;
    // Lines a chat may play in a row without the player choosing; the longest shipped chat plays far fewer.
    static constexpr int MaxLinesWithoutPlayer = 500;

    // Order results of the order event.
    enum OrderResult { Completed = 0, Refused = 1, Left = 2 };

    // ---- Intake (Part of the static state; works with the popup closed) ----
    static engine::Ref<ComDialogPopup> Instance;
    static std::shared_ptr<MessageItem> CurMessage;
    static int NewMessageShakeId;
    static constexpr StoredInt HaveNewMessageKey{"DialogHaveNewMessage", 0};
    static constexpr StoredDate RefreshTimeKey{"MessageRefreshTime"};
    static constexpr const char* RandomRoleNamesKey = "RandomRoleNamesKey";
    static constexpr StoredText PriceOffCar{"ComPriceOffCar", ""};
    static constexpr const char* FallbackCharacter = "character_008";
    static constexpr const char* FallbackCarType = "1001000";

    static void AddMessage(const std::string& pGroup);
    static void RmMessage(const std::string& pGroup);
    static void CleanMessages();
    static bool HaveNewMessage();
    static void SetHaveNewMessage(bool value);
    static engine::DateTime RefreshTime();
    static void SetRefreshTime(engine::DateTime value);
    static int MessageRefresDuration();
    static std::vector<std::string> RandomRoleNames();
    static void SetRandomRoleNames(const std::vector<std::string>& value);
    static bool UseTestDialog();
    // Ordinary orders: neither story messages nor the two pinned order groups.
    static bool IsNormalMessage(const MessageItem& pMessage);
    static int NormalMessageCount();

    static std::shared_ptr<MessageItem> CreateRepairMessage(const DialogGroup& pGroup);
    static std::shared_ptr<MessageItem> CreateRefitMessage(const DialogGroup& pGroup);
    static std::shared_ptr<MessageItem> CreateBuyCarMessage(const DialogGroup& pGroup);
    static std::shared_ptr<MessageItem> CreateFindCarMessage(const DialogGroup& pGroup);
    static std::shared_ptr<MessageItem> CreateSellCarMessage(const DialogGroup& pGroup);
    static std::shared_ptr<MessageItem> CreateQuestionMessage(const DialogGroup& pGroup);
    static std::shared_ptr<MessageItem> CreatePriceOffMessage(const DialogGroup& pGroup);

    static OrderedDict<std::string, int> GetRandomReward(const std::string& pId);
    static std::string GetRandomName();
    static std::string GetRandomUnlockedCar(int pLimitCarType, int pOffset, bool pNotSuperCar,
                                            const std::string& pLimitCar);
    static int GetRandomBgIndex();
    static std::string GetRandomCustomer();

    // ---- The running chat's values ----
    static int TotalScore;
    static float RewardFactor;
    static int RefitExpFactor;
    static PartType RefitType;
    static std::string RefitId;
    static OrderedDict<std::string, int> RandomTxtDic;
    static std::string CurRandomLineTag;

    // ---- Template references ----
    engine::Ref<engine::RectTransform> BgRect_Story;
    engine::Ref<engine::VerticalLayoutGroup> LayoutGroup_Story;
    engine::Ref<engine::Text> EmptyText_Story;
    engine::Ref<engine::Text> AmountText_Story;
    engine::Ref<engine::RectTransform> BgRect_Normal;
    engine::Ref<engine::VerticalLayoutGroup> LayoutGroup_Normal;
    engine::Ref<engine::Text> EmptyText_Normal;
    engine::Ref<JubAdsBtnRv> RefreshBtn_Normal;
    engine::Ref<engine::Text> RefreshText_Normal;
    engine::Ref<engine::Text> AmountText_Normal;
    std::vector<engine::Ref<ComDialogMessageItem>> MessageItemList;
    OrderedDict<std::string, engine::Ref<ComDialogLineItem>> LineItemDic;
    engine::Ref<engine::GameObject> DialogPanel;
    engine::Ref<engine::RectTransform> DialogRoot;
    engine::Ref<engine::Text> NameText;
    std::vector<engine::Ref<engine::GameObject>> DialogBackBtns;
    engine::Ref<engine::Transform> SelectRoot;
    float LimitBgSizeX = 0;
    float LimitBgSizeY = 0;
    engine::Ref<engine::Transform> TopAnchor;
    engine::Ref<engine::Transform> BottomAnchor;
    engine::Ref<engine::Transform> TopRewardParent;
    engine::Ref<engine::Transform> TopCenter;
    bool ShouldRefreshMessage = false;
    std::shared_ptr<engine::Texture2D> EmojiAtlas;
    std::shared_ptr<engine::TextAsset> EmojiText;
    engine::Ref<engine::Camera> MainCam;
    std::vector<std::string> TopNormalGroupList = {OrderGroup, DiscountGroup};
    engine::Ref<ComDialogMessageReward> CurMessageReward;
    engine::Ref<ComDialogMessageItem> CurMessageItem;
    std::shared_ptr<DialogLine> m_LastLine;
    engine::RoutineHandle DialogCoro;
    int m_DisableBackEvent = 0;
    float TempTimer = 0;

    // ---- The lists ----
    void InitMessageItems();
    void AddMessageItem(const std::shared_ptr<MessageItem>& pMessage);
    void RmMessageItem(const MessageItem& pMessage);
    void UpdateMessageLayout();
    // Saved messages of a list that wait for an entry (the list builds only what the screen holds).
    size_t PendingEntries(bool pPinned) const { return pPinned ? m_PendingStory.size() : m_PendingNormal.size(); }
    void DeleteMessageItem(ComDialogMessageItem* pItem);
    void LeaveDialog();
    void AddRefreshMessage(bool pSuccess);
    void SetMainCamEnable(bool pEnable);
    void ReadEmojiXml();

    // ---- The chat ----
    engine::Routine StartDialog(ComDialogMessageItem* pItem);
    void ProcessStartDialog(ComDialogMessageItem* pItem);
    engine::Routine WaitForDialogLines(std::string pStartLine);
    // The refit screen runs it after a refit of "S_911": pResAc(true) when the order is finished.
    engine::Routine CheckDialogFinished(std::function<void(bool)> pResAc);

    // ---- Hand-over and completion (ComDialogPopupRun.cpp) ----
    void ProcessGoMessage(ComDialogMessageItem* pItem);
    void HidePopForTask();
    void ShowPopForTask();
    // Completes the order of CurMessage once its work is done (the repair room and the refit screen run it
    // and wait for its end).
    engine::Routine ProcessFinishTask();
    engine::Routine FinishMessageBuyCar(float pDelayTime);
    engine::Routine WaitRewardUiProgress();
    GameCarScreenImage* GainCarBuyMessage(const std::shared_ptr<CarData>& pCar);
    void ProcessMessionReward(ComDialogMessageReward* pItem, int pMulti);
    // A reward row's amount times the chat factor and a multiplier, in 64 bits, within the currency's range.
    static double RewardAmount(int64_t pMulti, int64_t pAmount);
    // The end button's label, the reward popup while it waits: what the front end shows.
    engine::Ref<ComBtnHandler> EndBtn;
    engine::Ref<ComDialogMessageReward> RewardPopup;
    // The order whose work is done and whose reward is not paid yet: set from the end button (or the
    // in-chat completion) until the payment. Leaving, quitting or pausing meanwhile pays it plainly.
    std::shared_ptr<MessageItem> PendingReward;
    // The leave confirmation while it is open; the hand-over of the order closes it.
    engine::Ref<JubConfirmPopup> LeaveConfirm;
    // From the end button (or the in-chat completion) until the reward sequence ends.
    bool InCompletion() const { return m_InCompletion; }
    void UpdateDialogSize();
    bool DialogOpen() const;

    // Publisher order event for a message (`pResult`: 0 completed, 1 refused, 2 left).
    static void SendOrderEvent(const MessageItem& pMessage, int pResult);
    static void SendMessageEvent(const std::string& pName, const MessageItem& pMessage);

    bool ProcessBackKeyEvent() override;
    void ProcessAwake() override;
    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    void Update() override;
    // Quitting or pausing in the completion phase pays the reward at once as a plain claim, so a kill
    // afterwards loses nothing; the sequence then goes on without paying again.
    void OnApplicationPause(bool pPaused) override;
    void OnApplicationQuit() override;

    static void RegisterTemplate();

private:
    bool IsPinned(const MessageItem& pMessage) const;
    void BuildEntry(const std::shared_ptr<MessageItem>& pMessage, bool pPinned);
    void StepUpPending();
    std::deque<std::shared_ptr<MessageItem>> m_PendingStory;
    std::deque<std::shared_ptr<MessageItem>> m_PendingNormal;
    // Whether this frame may still make an entry, and the count made in it.
    bool EntryBudgetLeft() const;
    // The lists are filling after the opening: entries wait that have room in their list.
    bool Filling() const;
    bool m_Filling = false;
    int64_t m_EntryFrame = -1;
    int m_EntriesInFrame = 0;
    // The entries in the ordinary list, the refresh row left out.
    int NormalEntryCount() const;
    void LayoutStoryList();
    void LayoutNormalList();
    void UpdateCountdown();
    void AskLeave(const std::string& pButton);
    void OnLeaveResult(const std::string& pButton, bool pDeletable, int pResult);
    void ClearChatArea();
    // Steps of StartDialog.
    void OpenChatArea(ComDialogMessageItem* pItem);
    void ShowTopRewards(const MessageItem& pMessage);
    // Steps of the chat run and the completion (ComDialogPopupRun.cpp).
    engine::Routine JudgeEnd(ComDialogMessageItem* pItem);
    engine::Routine Refuse();
    engine::Routine WaitEndButton(std::string pLabel);
    engine::Routine PlayFollowUps(std::string pGroup);
    engine::Routine WaitCarIcon(std::shared_ptr<CarData> pCar);
    // The completion phase: the close control leaves through its confirmation, the back buttons hide and
    // the back key is swallowed until the reward is paid.
    void BeginCompletion();
    // Pays PendingReward (gold times pMulti) and only then deletes its message, both in this frame.
    void PayPendingReward(int pMulti);
    // The phone goes away in the completion phase: the plain reward, the reward popup closed.
    void AbandonCompletion();
    void DeleteOrderMessage(const std::shared_ptr<MessageItem>& pMessage);
    void CloseLeaveConfirm();
    static void PayRewards(const MessageItem& pMessage, ComDialogMessageReward* pFrom, int pMulti);
    bool m_InCompletion = false;
    bool m_FollowUpsDone = false;
    void ApplyFollowUps(const std::string& pGroup, bool pGiveCars);
};
