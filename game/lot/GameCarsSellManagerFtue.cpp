// The lot's part of the tutorial: the opening with the newspaper and the first stage (step 0), the first
// sale (30000 parking, 30001 selling at once), the first customer message (30002), the second purchase
// (40000), the second sale and message (70000, 70001) and the showroom button (88000). Every other step
// gets the lot's ordinary entry. A branch writes its next step only at its end, so a branch cut short by
// leaving the lot or closing the app plays again from its beginning.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/lot/FtuePaperPopup.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/GameCarSellTipsPopup.h"
#include "game/lot/GameCarsSellManager.h"
#include "game/lot/GameSellCarListItem.h"
#include "game/lot/GameSellCarListPopup.h"
#include "game/lot/LotServices.h"
#include "game/market/GameBuySceneManager.h"
#include "game/market/GameCurIndexItem.h"
#include "game/market/GameCurIndexParentItem.h"
#include "game/market/GameCurViewItem.h"
#include "game/market/GameCurViewPopup.h"
#include "game/messages/ComDialogMessageItem.h"
#include "game/messages/ComDialogPopup.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameDialogPopup.h"
#include "game/progression/GameFtueHandPopup.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "game/showroom/FtueNarrator.h"
#include "game/state/CurGLD.h"
#include "game/state/GameData.h"

namespace {

// Values of GameData::CurFtueStep. Those missing from the switch in StartFtue, such as 10000,
// 50000 and 89000, get the ordinary entry when the lot is opened.
constexpr int kOpeningStep = 0;
constexpr int kFirstBuyStep = 10000;
constexpr int kFirstParkStep = 30000;
constexpr int kFirstSellStep = 30001;
constexpr int kFirstMessageStep = 30002;
constexpr int kSecondBuyStep = 40000;
constexpr int kSecondBuySceneStep = 50000;
constexpr int kSecondParkStep = 70000;
constexpr int kSecondMessageStep = 70001;
constexpr int kShowroomStep = 88000;
constexpr int kShowroomSceneStep = 89000;
// Above it the main UI slides back in on entry.
constexpr int kSlideInAbove = 30001;

constexpr const char* kGuideEvent = "kestra_game_guide";
constexpr const char* kDailyPopPath = "_Popup/GameDailyReWardPopup";
constexpr const char* kDailyPopInfo = "DailyPop";
constexpr int kDailyPopOrder = -1;
constexpr const char* kTopBar = "TopCenter_1";
constexpr const char* kBottomBar = "BottomCenter_1";

// Shown on the currency bar during the opening and stored, less the deposit, by GoToStage.
constexpr float kStartCash = 50000;
constexpr float kPaperCameraSize = 32;
constexpr float kLotCameraSize = 22;
// The carousel opens on the fourth stage and steps back to the first while the assistant talks.
constexpr int kOpeningCarouselCard = 3;
// Must equal the number of lines given to the cash narrator in FtueFirstStage, whose loop waits
// for each one.
constexpr int kOpeningLines = 4;
constexpr float kBottomRootDrop = 280;

const glm::vec3 kRight{1.0f, 0.0f, 0.0f};

void Input(bool on) {
    // Switches the event system held by GameManager, so a disabled state is not confined to the
    // lot. Each path that turns it off has to turn it back on; FtueLeft does so for a branch that
    // was cut short.
    if (GameManager::Instance && GameManager::Instance->CurEventSystem)
        GameManager::Instance->CurEventSystem->SetEnabled(on);
}

// Nothing can be tapped while the tutorial moves on.
engine::Routine InputPause(float seconds) {
    Input(false);
    co_await engine::Seconds(seconds);
    Input(true);
}

void Send(const char* event) {
    JubAnalysisManager::SendEvent(event);
}

void Guide(int id, const std::string& place) {
    GameKestraEvent::SendEvent(kGuideEvent, {{"guideid", static_cast<int64_t>(id)}, {"guidedesc", place}});
}

// The narrator with the publisher's guide event.
void Speak(FtueNarrator& narrator, int guideId, const std::string& place, std::vector<std::string> lines,
           int holdAt) {
    Guide(guideId, place);
    narrator.Open(place, std::move(lines), holdAt);
}

// The spotlight hand of a held narrator: the player taps the hand, the narrator says its remaining lines
// and closes.
engine::Routine Spotlight(FtueNarrator& narrator, glm::vec3 point, float right, float radius) {
    // The hand is awaited first, since releasing the narrator lets it finish its lines. Returning
    // only after it is gone keeps the next step from overlapping it.
    co_await narrator.HandTip(point, kRight * right, radius);
    narrator.Release();
    co_await narrator.WaitGone();
}

engine::Routine HandOn(engine::GameObject* target, float right, float radius) {
    auto* hand = JubDialogManager::CreatePopup<GameFtueHandPopup>(GameFtueHandPopup::PrefabPath);
    // Without a hand there is nothing to wait for, and the caller goes on as if the player had
    // tapped.
    if (!hand) co_return;
    hand->SetConfig(target, kRight * right, radius);
    engine::Ref<GameFtueHandPopup> ref(hand);
    // The reference turns empty when the hand is destroyed, which ends the wait. It lives in the
    // routine's own frame, so capturing it by reference holds for the whole wait.
    co_await engine::Until([&ref] { return !ref; });
}

glm::vec3 WorldOf(const engine::Ref<engine::GameObject>& go) {
    // A missing object gives the origin, so the hand still appears and the tutorial can go on.
    return go ? go->transform()->position() : glm::vec3(0.0f);
}

void SetGold(float amount) {
    // The bar takes a difference: with 300 in store, setting 0 adds -300. If the bar reports
    // false, the amount is stored directly.
    if (!JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, amount - JubKeys::GetCurrency(JubKeys::GoldKey), true, 0))
        JubKeys::SetCurrency(JubKeys::GoldKey, amount);
}

void AddGold(float amount) {
    // Same fallback as SetGold, with a relative amount that may be negative.
    if (!JubCurrencyBarControl::AddCurrency(JubKeys::GoldKey, amount, true, 0))
        JubKeys::SetCurrency(JubKeys::GoldKey, JubKeys::GetCurrency(JubKeys::GoldKey) + amount);
}

// The carousel's card of a stage and its go button, or null.
GameCurViewItem* Card(const engine::Ref<GameCurViewPopup>& view, size_t index) {
    // A card is returned only with its stage and its first button present, because callers
    // dereference both without another check.
    if (!view || view->gameCurViewItems.size() <= index) return nullptr;
    GameCurViewItem* card = view->gameCurViewItems[index].Get();
    return card && card->SelfCur && card->BtnState[0] ? card : nullptr;
}

GameCurViewPopup* OpenCarousel(int card) {
    // The selection is set before the popup is created, so the carousel opens on that card.
    GameCurViewPopup::SetlastSelectLevel(card);
    auto* view = JubDialogManager::CreatePopup<GameCurViewPopup>(GameCurViewPopup::PrefabPath);
    if (view) view->ScrollAtStart = false;
    return view;
}

// Pays the stage's deposit (already taken from the start cash at the opening) and leaves for its buy scene.
void GoToStage(const CurGLD& stage, float cashBefore, int nextStep) {
    // cashBefore is money not stored yet. For a deposit of 5000 the opening passes 50000 and adds
    // 45000, while the second purchase passes 0 and takes 5000 from the stored gold.
    AddGold(cashBefore - GameCurViewPopup::CarDeposit * static_cast<float>(stage.CurPrice));
    // The stage and the paid deposit are handed over in statics, set before the scene change is
    // requested.
    GameBuySceneManager::CurLevel = stage.index;
    GameBuySceneManager::DepositPaid = true;
    GameManager::EnterScene(SceneId::BuyScene);
    if (GameCurViewPopup::ShouCloseAc.HasHandlers()) GameCurViewPopup::ShouCloseAc.Raise();
    GameData::CurFtueStep.Set(nextStep);
}

ComDialogMessageItem* FirstMessageEntry(const engine::Ref<ComDialogPopup>& phone) {
    // Null when the phone is closed, has no messages, or the first entry lacks its view button;
    // callers treat all three alike.
    if (!phone || phone->MessageItemList.empty()) return nullptr;
    ComDialogMessageItem* entry = phone->MessageItemList.front().Get();
    return entry && entry->ViewBtn ? entry : nullptr;
}

}  // namespace

// The two park-and-sell branches differ in their lines, events and the step they write.
struct GameCarsSellManager::FtueParkBranch {
    int guideId;
    const char* place;
    const char* line;
    bool hideMainUi;
    // Written as soon as the player has picked a car, before the parking is played out.
    int nextStep;
};

struct GameCarsSellManager::FtueMessageBranch {
    int guideId;
    const char* place;
    const char* line;
    const char* message;
    // Radius of the hand's spot, used for both the message button and the view button.
    float radius;
    // The first message only: the assistant explains the phone before the hand points at the message.
    bool explainPhone;
    // Null in the second message's branch; it is tested before sending. The tap event below is
    // sent untested, so each branch has to supply one.
    const char* viewShowEvent;
    const char* viewTapEvent;
};

engine::Routine GameCarsSellManager::StartFtue() {
    // Makes all canvases visible again before a branch hides what it does not need, which also
    // clears what a previous branch left hidden.
    JubEvents::SetCanvasAlpha(JubKeys::AllCanvas, true, 1, 0);
    while (GameManager::InLoading) co_await engine::EndOfFrame();
    // Read once, after the loading has ended. A branch that moves on to another lot step starts
    // this routine again instead of looping here.
    const int step = GameData::CurFtueStep.Get();
    if (step > kSlideInAbove && JubEvents::MoveCanvasAc.HasHandlers()) JubEvents::MoveCanvasAc(JubKeys::AllCanvas, true, 0.2f);
    switch (step) {
        case kOpeningStep:
            co_await FtueOpening();
            break;
        case kFirstParkStep:
            co_await FtueParkCar({kFirstParkStep, "FTUE_提示卖车_放置", "txt_ftue_lot_park_1",
                                  true, kFirstSellStep});
            break;
        case kFirstSellStep:
            co_await FtueSellNow();
            break;
        case kFirstMessageStep:
            co_await FtueMessage({kFirstMessageStep, "FTUE_信息提示", "txt_ftue_lot_message_1", "S_Old_Jatta",
                                  130, true, "F_Message_01_show", "F_Message_01_ck"});
            break;
        case kSecondBuyStep:
            co_await FtueSecondPurchase();
            break;
        case kSecondParkStep:
            co_await FtueParkCar({kSecondParkStep, "FTUE_二次卖车", "txt_ftue_lot_park_2", false,
                                  kSecondMessageStep});
            break;
        case kSecondMessageStep:
            co_await FtueMessage({kSecondMessageStep, "FTUE_信息提示_第二次", "txt_ftue_lot_message_2",
                                  "S_Wash_wuling", 115, false, nullptr, "F_Message_02_ck"});
            break;
        case kShowroomStep:
            co_await FtueShowroom();
            break;
        default:
            FtueOrdinaryEntry();
            break;
    }
}

void GameCarsSellManager::FtueAbort(const std::string& why) {
    // The step is left as it was, so the same branch is tried again at the next entry. Input and
    // m_InFtue must be restored here, because taps and pinches on the lot are refused while the
    // flag is set.
    engine::LogError("GameCarsSellManager -> StartFtue: " + why + "，本次不再引导");
    Input(true);
    m_InFtue = false;
}

// Undoes what a branch cut short can leave behind: its overlays, the disabled input, the hidden
// canvases and the tutorial flag.
void GameCarsSellManager::FtueLeft() {
    // The overlays live in the UI root, which outlives the lot.
    for (auto* paper : engine::FindObjectsOfType<FtuePaperPopup>()) engine::Destroy(paper->gameObject());
    for (auto* narrator : engine::FindObjectsOfType<GameDialogPopup>()) narrator->DestroyPopup();
    for (auto* hand : engine::FindObjectsOfType<GameFtueHandPopup>()) hand->DestroyPopup();
    Input(true);
    JubEvents::SetCanvasAlpha(JubKeys::AllCanvas, true, 1, 0);
    m_InFtue = false;
}

bool GameCarsSellManager::QueueDailyRewardIfDue() {
    // The queue is searched by the entry's Info text, so the same text has to be set on the new
    // entry below.
    const bool queued =
        std::any_of(m_PopQue.begin(), m_PopQue.end(), [](const auto& e) { return e && e->Info == kDailyPopInfo; });
    // A login time at or after Today() means the reward is not due. True is returned only when
    // this call added the entry.
    if (queued || GameData::Instance().DailyLoginTime() >= engine::Clock::Today()) return false;
    auto entry = std::make_shared<JubPopQue>(kDailyPopPath, kDailyPopOrder);
    entry->Info = kDailyPopInfo;
    AddPop(entry);
    return true;
}

void GameCarsSellManager::FtueOrdinaryEntry() {
    GameManager::CheckMessageCount();
    // The flag is static and set only once the reward was really queued. A visit on which it was
    // not due therefore leaves it open for a later one in the same run.
    if (!m_DailyPopShowed && QueueDailyRewardIfDue()) m_DailyPopShowed = true;
    CurGamePopup();
}

engine::Routine GameCarsSellManager::FtueZoomTo(float size, float seconds) {
    if (!m_camera) co_return;
    // The tween's callback gets its own reference and tests it, since the camera may be destroyed
    // before the tween ends.
    engine::Ref<engine::Camera> cam(m_camera.Get());
    engine::Tween::Value(this, cam->orthographicSize, size, seconds, [cam](float v) {
        if (cam) cam->orthographicSize = v;
    });
    // The wait equals the tween's length, and the pan limits are computed afterwards because they
    // depend on the final size.
    co_await engine::Seconds(seconds);
    RecomputeMoveLimits();
}

// A point of port 0's state bubble (panel 0 empty, 1 on sale) in the UI's world, where the hand points.
glm::vec3 GameCarsSellManager::FtuePortBubblePoint(int panel) const {
    // Tries the bubble's panel first, then the port's own position converted to the UI, and ends
    // at the origin when neither can be had.
    const GameCarPortBdTag* tag = gameCarPortBdTags.empty() ? nullptr : gameCarPortBdTags.front().Get();
    if (!tag) return glm::vec3(0.0f);
    if (const ComCarSellPortStateUI* bubble = tag->SelfUIState.Get())
        if (const auto& part = bubble->UIState[static_cast<size_t>(panel)]) return part->transform()->position();
    return m_camera ? LotServices::UiPointOf(*m_camera, tag->transform()->position()) : glm::vec3(0.0f);
}

// ---- Step 0: the opening --------------------------------------------------------------------------------

engine::Routine GameCarsSellManager::FtueOpening() {
    Guide(kOpeningStep, "FTUE_报纸展示");
    Send("F_Newspaper_show");
    // Empties the gold at each start of the opening, so a replay begins from the same amount as
    // the first run.
    SetGold(0);
    // Set before the first wait; from here on taps, pinches and the zoom easing are off.
    m_InFtue = true;
    JubEvents::SetCanvasAlpha(JubKeys::AllCanvas, false, 0, 0);
    if (m_camera) m_camera->orthographicSize = kPaperCameraSize;
    co_await FtueNewspaper();
    // Zooms from the newspaper's size of 32 to 22 within half a second, before the narrator opens.
    co_await FtueZoomTo(kLotCameraSize, 0.5f);

    FtueNarrator hello;
    Speak(hello, 1, "FTUE_小雨入场",
          {"txt_ftue_lot_hello_1", "txt_ftue_lot_hello_2"}, 2);
    co_await hello.WaitHold();
    Send("F_Marketing_btn_show_01");
    JubEvents::SetCanvasAlpha(kBottomBar, true, 1, 0.1f);
    co_await Spotlight(hello, WorldOf(GameManager::Instance->Btn_CarMarket), 100, 200);
    Send("F_Marketing_btn_ck_01");
    // No step is written between the two halves, so leaving during the first stage brings the
    // newspaper back as well.
    co_await FtueFirstStage();
}

engine::Routine GameCarsSellManager::FtueNewspaper() {
    engine::GameObject* go = JubDialogManager::CreateNewDialog(FtuePaperPopup::PrefabPath, false, false);
    engine::Ref<FtuePaperPopup> paper(go ? go->GetComponent<FtuePaperPopup>() : nullptr);
    // A missing newspaper is logged and skipped; the opening goes on without it. An object that
    // was created but lacks the component is destroyed here, as nobody else would hold it.
    if (!paper) {
        engine::LogError("GameCarsSellManager -> StartFtue: 没有报纸 " + std::string(FtuePaperPopup::PrefabPath));
        if (go) engine::Destroy(go);
        co_return;
    }
    paper->SpinIn();
    co_await engine::Seconds(FtuePaperPopup::SpinInTime);
    // The paper can disappear during a wait, so the reference is tested after each one.
    if (paper) paper->ShowTip(true);
    co_await InputPause(FtuePaperPopup::TipFadeTime);
    // Ends on a press or when the paper is gone, so the routine cannot hang on a destroyed object.
    co_await engine::Until([&paper] { return !paper || paper->Pressed; });
    if (paper) {
        paper->ShowTip(false);
        paper->Fold();
    }
    co_await engine::Seconds(0.5);
    if (paper) paper->FadeOut();
    co_await engine::Seconds(FtuePaperPopup::FadeOutTime);
    if (paper) engine::Destroy(paper->gameObject());
}

engine::Routine GameCarsSellManager::FtueFirstStage() {
    // Taps stay off for the second in which the carousel opens.
    Input(false);
    engine::Ref<GameCurViewPopup> view(OpenCarousel(kOpeningCarouselCard));
    co_await engine::Seconds(1);
    Input(true);

    FtueNarrator cash;
    Speak(cash, 2, "Ftue_小雨提示收车",
          {"txt_ftue_lot_cash_1", "txt_ftue_lot_cash_2",
           "txt_ftue_lot_cash_3", "txt_ftue_lot_cash_4"},
          1);
    // Lowers the text box by 280 local units for this narrator; FtueSecondPurchase does the same
    // for its own.
    if (GameDialogPopup* dialog = cash.Dialog(); dialog && dialog->BottomRoot) {
        glm::vec3 p = dialog->BottomRoot->localPosition();
        p.y -= kBottomRootDrop;
        dialog->BottomRoot->SetLocalPosition(p);
    }
    // Each acknowledged line moves the carousel one card back and shifts the hold to the next
    // line. The holds set are 2, 3, 4 and again 4, so after the last line the narrator is still
    // held for the hand that follows.
    for (int line = 1; line <= kOpeningLines; ++line) {
        co_await engine::Until([&cash, line] { return cash.Acknowledged(line); });
        // A step asked for while the strip still moves would be dropped.
        co_await engine::Until([&view] { return !view || !view->IsMoving(); });
        if (view) view->SelectIndex(-1);
        cash.Hold(std::min(line + 1, kOpeningLines));
        co_await engine::Seconds(0.3);
    }

    // Only the top bar is brought back here, just before the cash icons fly to it.
    JubEvents::SetCanvasAlpha(kTopBar, true, 1, 0.1f);
    if (auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey)) {
        JubDialogManager* dm = JubDialogManager::Instance.Get();
        if (bar->IconTrans && dm && dm->uiParent)
            ComFlyIconTool::FlyIcon(JubKeys::GoldKey, dm->uiParent->position(), bar->IconTrans->position(), false);
        // Shown only: the stored cash is paid with the deposit taken when the player goes.
        bar->AddValue(kStartCash, false, GameData::Instance().ComFlyTime);
    }
    co_await engine::Seconds(1.5);

    // Looked up after the waits, because the carousel may have been closed or be empty by now.
    GameCurViewItem* first = Card(view, 0);
    if (!first) {
        // The narrator is still held at its last line and has to be released before the branch
        // gives up.
        cash.Release();
        FtueAbort("收车转盘里没有第一关");
        co_return;
    }
    // Own share of the stage: the card may be gone by the time the hand is tapped, and GoToStage
    // still reads the stage.
    const std::shared_ptr<CurGLD> stage = first->SelfCur;
    Send("F_Marketing_Jieda_show");
    co_await Spotlight(cash, WorldOf(first->BtnState[0]), 100, 220);
    Send("F_Marketing_Jieda_ck");
    GoToStage(*stage, kStartCash, kFirstBuyStep);
    m_InFtue = false;
}

// ---- Steps 30000 and 70000: parking a car on port 0 -----------------------------------------------------

engine::Routine GameCarsSellManager::FtueParkCar(FtueParkBranch branch) {
    // All canvases are hidden first and the top bar shown second; in the other order the bar would
    // be hidden too.
    if (branch.hideMainUi) {
        JubEvents::SetCanvasAlpha(JubKeys::AllCanvas, false, 0, 0);
        JubEvents::SetCanvasAlpha(kTopBar, true, 1, 0);
    }
    m_InFtue = true;
    FtueNarrator narrator;
    Speak(narrator, branch.guideId, branch.place, {branch.line}, 1);
    co_await narrator.WaitHold();
    Send("F_Main_Carsell_btn_show");
    co_await Spotlight(narrator, FtuePortBubblePoint(0), 30, 130);
    Send("F_Main_Carsell_btn_ck");

    // The tap landed on the hand, and ProcessTap refuses taps during the tutorial, so the port is
    // selected by a direct call.
    if (!gameCarPortBdTags.empty() && gameCarPortBdTags.front()) gameCarPortBdTags.front()->ProcessSelect();
    co_await InputPause(0.3f);
    Send("F_Carsell_select_show");
    // The list is expected to be open after the pause. Its first entry needs a price text, since
    // the hand points at that object.
    engine::Ref<GameSellCarListPopup> list(GameSellCarListPopup::Instance.Get());
    GameSellCarListItem* first = list && !list->AllListItems.empty() ? list->AllListItems.front().Get() : nullptr;
    if (!first || !first->PriceTxt) {
        FtueAbort("卖车列表里没有车");
        co_return;
    }
    // The list may close while the hand is up, so the entry is kept by reference and tested before
    // the click.
    engine::Ref<GameSellCarListItem> item(first);
    co_await HandOn(first->PriceTxt->gameObject(), 60, 130);
    Send("F_Carsell_select_ck");
    // Written before the click and the waits below: a player who leaves while the car is being
    // parked continues with the next step and is not asked to park again.
    GameData::CurFtueStep.Set(branch.nextStep);
    if (item) item->ClickBtn("SelectBtn");
    Input(false);
    co_await engine::Seconds(0.3);

    // A port that does not exist or has no bubble counts as shown; otherwise the waits below would
    // not end. Port 0 is awaited first, then port 1, with input off until both are there.
    auto bubbleShown = [this](size_t port) {
        const GameCarPortBdTag* tag = port < gameCarPortBdTags.size() ? gameCarPortBdTags[port].Get() : nullptr;
        return !tag || !tag->SelfUIState || (tag->StateUIShown && tag->SelfUIState->gameObject()->activeSelf());
    };
    while (!bubbleShown(0)) co_await engine::EndOfFrame();
    co_await engine::Seconds(0.1);
    while (!bubbleShown(1)) co_await engine::EndOfFrame();
    Input(true);
    m_InFtue = false;
    // Starts over with the step just written, so 30001 or 70001 follows in the same visit.
    engine::StartRoutine(this, StartFtue());
}

// ---- Step 30001: the first sale at once -----------------------------------------------------------------

engine::Routine GameCarsSellManager::FtueSellNow() {
    m_InFtue = true;
    const std::string place = "FTUE_提示卖车加速";
    FtueNarrator narrator;
    Speak(narrator, kFirstSellStep, place, {"txt_ftue_lot_sell_now_1"}, 1);
    co_await narrator.WaitHold();
    Send("F_Carsell_rush_show");
    // Panel 1 is the bubble of a port on sale, where the parking branch points at panel 0.
    co_await Spotlight(narrator, FtuePortBubblePoint(1), 60, 130);
    Send("F_Carsell_rush_ck");

    if (!gameCarPortBdTags.empty() && gameCarPortBdTags.front()) gameCarPortBdTags.front()->ProcessSelect();
    co_await InputPause(0.3f);
    Send("F_Carsell_rush_btn_show");
    engine::Ref<GameCarSellTipsPopup> tips(GameCarSellTipsPopup::Instance.Get());
    // The hand's target is the object two levels above the price text; a missing popup, text or
    // parent leaves it null and ends the tutorial for this visit.
    engine::Transform* price = tips && tips->RVPricetxt ? tips->RVPricetxt->transform() : nullptr;
    engine::Transform* video = price && price->parent() ? price->parent()->parent() : nullptr;
    if (!video) {
        FtueAbort("车位0上没有在售的车");
        co_return;
    }
    co_await HandOn(video->gameObject(), 60, 200);
    // The tutorial's sale needs no video.
    if (tips) tips->OnRvResult(true);
    Send("F_Carsell_rush_btn_ck");
    co_await InputPause(1.5f);

    FtueNarrator praise;
    // Nobody waits for a hold here, hence -1; the routine simply waits until the narrator is gone.
    praise.Open(place, {"txt_ftue_lot_first_money_1"}, -1);
    co_await praise.WaitGone();
    m_InFtue = false;
    // Must be written before StartFtue runs again, which reads it to choose the message branch.
    GameData::CurFtueStep.Set(kFirstMessageStep);
    engine::StartRoutine(this, StartFtue());
}

// ---- Steps 30002 and 70001: a customer's message --------------------------------------------------------

engine::Routine GameCarsSellManager::FtueMessage(FtueMessageBranch branch) {
    m_InFtue = true;
    // Older messages are removed first, so the one added next is the entry that FirstMessageEntry
    // finds at the front.
    ComDialogPopup::CleanMessages();
    ComDialogPopup::AddMessage(branch.message);
    co_await InputPause(1.5f);

    FtueNarrator narrator;
    Speak(narrator, branch.guideId, branch.place, {branch.line}, 1);
    co_await narrator.WaitHold();
    co_await Spotlight(narrator, WorldOf(GameManager::Instance->Btn_MessageBtn), 60, branch.radius);

    // The phone is opened directly, as the tap on the message button was taken by the hand.
    engine::Ref<ComDialogPopup> phone(JubDialogManager::CreatePopup<ComDialogPopup>(ComDialogPopup::PrefabPath));
    co_await InputPause(0.3f);

    FtueNarrator phoneTip;
    if (branch.explainPhone) {
        phoneTip.Open(branch.place, {"txt_ftue_lot_phone_1", "txt_ftue_lot_phone_2"}, 2);
        co_await phoneTip.WaitHold();
        if (branch.viewShowEvent) Send(branch.viewShowEvent);
    }
    // Looked up only now, after the pause and the explanation, so it reflects the phone as it is
    // at this moment.
    ComDialogMessageItem* entry = FirstMessageEntry(phone);
    if (!entry) {
        phoneTip.Release();
        FtueAbort("手机里没有消息");
        co_return;
    }
    engine::Ref<ComDialogMessageItem> first(entry);
    // With the explanation, the hand belongs to the held narrator and also releases it. Without
    // one no narrator is open, so a plain hand is used.
    if (branch.explainPhone)
        co_await Spotlight(phoneTip, WorldOf(entry->ViewBtn), 60, branch.radius);
    else
        co_await HandOn(entry->ViewBtn.Get(), 60, branch.radius);
    Send(branch.viewTapEvent);
    // No next step is written in this branch; the stored one is still the message step when it
    // ends.
    if (first) first->ClickChildBtn(ComDialogMessageItem::ViewBtnName);
    m_InFtue = false;
}

// ---- Step 40000: the second purchase --------------------------------------------------------------------

engine::Routine GameCarsSellManager::FtueSecondPurchase() {
    m_InFtue = true;
    GameManager::CheckMessageCount();
    // Here the daily reward comes first even when it was queued once already in this run.
    QueueDailyRewardIfDue();
    while (JubDialogManager::hasPopup() || !m_PopQue.empty()) co_await engine::EndOfFrame();

    // Reached once no popup is open and the queue is empty, so the narrator does not overlap the
    // daily reward.
    const std::string place = "FTUE_二次收车";
    FtueNarrator narrator;
    Speak(narrator, kSecondBuyStep, place, {"txt_ftue_lot_second_buy_1"}, 1);
    co_await narrator.WaitHold();
    Send("F_Marketing_btn_show_02");
    co_await Spotlight(narrator, WorldOf(GameManager::Instance->Btn_CarMarket), 100, 200);
    Send("F_Marketing_btn_ck");

    Input(false);
    engine::Ref<GameCurViewPopup> view(OpenCarousel(0));
    co_await engine::Seconds(0.5);
    Input(true);
    GameCurIndexParentItem* chapter =
        view && !view->curIndexParentItems.empty() ? view->curIndexParentItems.front().Get() : nullptr;
    // The second stage is picked through the index row of the first chapter, which needs at least
    // two children. Its card is tested as well, because the last part of the branch depends on it.
    engine::Transform* row = chapter && chapter->ItemParent ? chapter->ItemParent.Get() : nullptr;
    engine::Transform* second = row && row->childCount() > 1 ? row->GetChild(1) : nullptr;
    if (!second || !Card(view, 1)) {
        FtueAbort("收车转盘里没有第二关");
        co_return;
    }
    engine::Ref<engine::GameObject> entry(second->gameObject());
    co_await HandOn(second->gameObject(), 30, 50);
    // The index entry may be destroyed while the hand waits; without it the selection is skipped.
    if (entry)
        if (auto* index = entry->GetComponent<GameCurIndexItem>()) index->SelectCurItem();
    co_await InputPause(1);

    FtueNarrator cute;
    cute.Open(place, {"txt_ftue_lot_second_buy_2"}, 1);
    if (GameDialogPopup* dialog = cute.Dialog(); dialog && dialog->BottomRoot) {
        glm::vec3 p = dialog->BottomRoot->localPosition();
        p.y -= kBottomRootDrop;
        dialog->BottomRoot->SetLocalPosition(p);
    }
    co_await cute.WaitHold();
    Send("F_Marketing_HGMini_show");
    // Looked up again rather than kept from the first test, as the carousel can close during the
    // waits in between.
    GameCurViewItem* card = Card(view, 1);
    if (!card) {
        cute.Release();
        FtueAbort("收车转盘已关闭");
        co_return;
    }
    const std::shared_ptr<CurGLD> stage = card->SelfCur;
    co_await Spotlight(cute, WorldOf(card->BtnState[0]), 100, 220);
    Send("F_Marketing_HGMini_ck");
    // With 0 as the cash before, only the deposit is taken from the gold the player has by now.
    GoToStage(*stage, 0, kSecondBuySceneStep);
    m_InFtue = false;
}

// ---- Step 88000: the showroom button --------------------------------------------------------------------

engine::Routine GameCarsSellManager::FtueShowroom() {
    m_InFtue = true;
    co_await InputPause(0.2f);
    FtueNarrator narrator;
    Speak(narrator, kShowroomStep, "FTUE_改装引导_展厅按钮", {"txt_ftue_lot_showroom_1"}, 1);
    co_await narrator.WaitHold();
    Send("RG_MapGallery_show");
    const engine::Ref<engine::GameObject>& button = GameManager::Instance->Btn_CarRefit;
    // The button is switched on before the hand needs it, and its position is read a frame later.
    if (button) button->SetActive(true);
    co_await engine::NextFrame();
    co_await Spotlight(narrator, WorldOf(button), 60, 115);
    Send("RG_MapGallery_ck");
    // The step is stored before the scene change is requested, so the showroom scene finds the new
    // value.
    GameData::CurFtueStep.Set(kShowroomSceneStep);
    GameManager::EnterScene(SceneId::CarsPort);
    m_InFtue = false;
}
