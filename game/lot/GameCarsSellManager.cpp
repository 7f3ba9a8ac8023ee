/*
 * Runs the lot where cars stand for sale: it counts down the ports, opens queued popups one at a
 * time and routes touches and bubble taps. Awake claims Instance, Start subscribes to the events,
 * Update does the work of each frame and OnDestroy takes the subscriptions back. Ports, popup
 * queue and events are static and outlive one visit to the lot, while the tags and the bubble
 * layer belong to the visit. Code that changes a port raises UpdateSellCarPortAc, and
 * UpdateSellCarPort passes this on to the port's tag.
 */
#include "game/lot/GameCarsSellManager.h"

#include <algorithm>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/frame/GameBtnAnimControl.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameOperationControl.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/lot/GameCarPortBdTag.h"
#include "game/lot/LotServices.h"
#include "game/messages/ComDialogPopup.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"
#include "game/progression/GameOfflinePopup.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/showroom/ComCarPortBubbles.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "engine/ui/UiBuilder.h"
#include "game/state/GameData.h"

engine::Ref<GameCarsSellManager> GameCarsSellManager::Instance;
engine::Event<> GameCarsSellManager::SellCarTipsAc;
engine::Event<> GameCarsSellManager::CurHandTipAc;
engine::Event<int> GameCarsSellManager::UpdateSellCarPortAc;
int GameCarsSellManager::SelectedPortIndex = 0;
float GameCarsSellManager::HandTipTimer = 0;
std::vector<std::shared_ptr<JubPopQue>> GameCarsSellManager::m_PopQue;
bool GameCarsSellManager::m_DailyPopShowed = false;
bool GameCarsSellManager::MarketBtnAnimOn = false;

namespace {

// Empty means not built yet: AllCarSellPortDic fills the map on its first call, and it then stays
// until the static reset.
std::map<int, CarSellPort> g_ports;

// Without this, statics would carry over a reset. g_ports matters most, because AllCarSellPortDic
// reads the rows from GameData again only when the map is empty.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameCarsSellManager::Instance.Reset();
        GameCarsSellManager::SellCarTipsAc.Clear();
        GameCarsSellManager::CurHandTipAc.Clear();
        GameCarsSellManager::UpdateSellCarPortAc.Clear();
        GameCarsSellManager::SelectedPortIndex = 0;
        GameCarsSellManager::HandTipTimer = 0;
        GameCarsSellManager::m_PopQue.clear();
        GameCarsSellManager::m_DailyPopShowed = false;
        GameCarsSellManager::MarketBtnAnimOn = false;
        g_ports.clear();
    });
    return true;
}();

struct LevelStory {
    int level;
    const char* message;
};
// Levels without a row, such as 4 and 6, have no message: StoryMessageForLevel returns an empty
// string and CurGamePopup queues nothing for them.
constexpr LevelStory kLevelStories[] = {{2, "S_xiatian_01"}, {3, "S_Crash_4S"}, {5, "S_Cadillac"},
                                        {7, "S_C63_gift"},   {8, "S_911"},      {9, "S_G63"},
                                        {10, "S_458"},       {11, "S_Huracan"}, {12, "S_Fix_Jesko"}};

constexpr const char* kLevelUpLog = "------------";

}  // namespace

// ---- Statics ---------------------------------------------------------------------------------------------

void GameCarsSellManager::AddPop(std::shared_ptr<JubPopQue> pPop) {
    // Null is dropped here because ServePopQue reads Order and Prefab without a test.
    if (pPop) m_PopQue.push_back(std::move(pPop));
}

// This is the last level already announced, which can lag behind the real one until CurGamePopup
// runs. With nothing stored it is 1, so level 2 is the first to be announced.
int GameCarsSellManager::CurLevel() {
    return engine::Prefs::GetInt(PopCurLevelKey, 1);
}

void GameCarsSellManager::SetCurLevel(int value) {
    engine::Prefs::SetInt(PopCurLevelKey, value);
}

std::string GameCarsSellManager::StoryMessageForLevel(int level) {
    for (const auto& row : kLevelStories)
        if (row.level == level) return row.message;
    return "";
}

// Acts once per rise, on the level reached and not on those passed. With 2 stored and a present
// level of 5, it queues one popup, sends one event for 5 and adds the message S_Cadillac.
void GameCarsSellManager::CurGamePopup() {
    const int level = GameCurPopularityLevel::CarPopularityLevel();
    if (CurLevel() >= level) return;
    engine::Log(kLevelUpLog);
    // Stored right away, so another call at the same level stops at the test above and queues no
    // second popup.
    SetCurLevel(level);
    AddPop(std::make_shared<JubPopQue>(LevelUpgradePopupPath, LevelUpOrder));
    JubAnalysisManager::SendEvent(engine::Format(LevelUpEvent, level));
    const std::string story = StoryMessageForLevel(level);
    if (!story.empty()) GameManager::AddMessageInQue(story);
}

void GameCarsSellManager::OfflineReward() {
    GameData& data = GameData::Instance();
    const engine::DateTime left = data.OfflineTime();
    // With no stored time, or with CurFtueStep at 90000 or below, the method leaves before it
    // stores the present time.
    if (left == engine::DateTime::MinValue() || GameData::CurFtueStep.Get() <= 90000) return;
    const engine::DateTime now = engine::Clock::Now();
    const engine::TimeSpan away = now - left;
    if (away.TotalMinutes() >= OfflineRewardMinutes) {
        // Set before the dialog is created, so the popup can read it from its first call on.
        GameOfflinePopup::tSpane = away;
        JubDialogManager::CreateNewDialog(OfflinePopupPath);
    }
    // Stored even when no reward was due, so short absences do not add up; each is measured from
    // the last stored time.
    data.SetOfflineTime(now);
}

void GameCarsSellManager::SendEventForSellCar(int index, int state) {
    GameKestraEvent::SendEvent(SellEvent, {{"slotid", static_cast<int64_t>(index)},
                                           {"gameresult", static_cast<int64_t>(state)}});
}

// Builds the ports on first use and returns the same map afterwards, so changes through the
// reference last. Keys run from 0 to PortCount - 1 without gaps, which CountDownPorts relies on
// when it reads ports[i].
std::map<int, CarSellPort>& GameCarsSellManager::AllCarSellPortDic() {
    if (!g_ports.empty()) return g_ports;
    GameData& data = GameData::Instance();
    std::vector<std::shared_ptr<CarSpaceGld>> rows;
    for (const auto& row : data.AllCarSpaceGldList)
        if (row && row->carSpaceType == CarSpaceType::Sell) rows.push_back(row);
    // A port's number is the row's rank, not its Index: rows with Index 4, 7 and 9 become ports 0,
    // 1 and 2. A new row with Index 5 would therefore push the last two up by one port. Rows with
    // equal Index keep their order in the list.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Index < b->Index; });
    if (rows.size() < PortCount)
        engine::LogError(engine::Format("GameCarsSellManager -> AllCarSellPortDic: 卖车车位只有{0}个", rows.size()));
    for (int i = 0; i < PortCount; ++i) {
        CarSellPort port;
        port.Index = i;
        // A port without a row stays locked for good.
        port.spaceGld = static_cast<size_t>(i) < rows.size() ? rows[static_cast<size_t>(i)] : nullptr;
        // Only a port that is still Locked becomes Empty; one with a car on sale or sold keeps its
        // state.
        if (port.spaceGld && port.spaceGld->UnLock && port.State() == CarSellPort::Locked)
            port.SetState(CarSellPort::Empty);
        g_ports[i] = port;
        // Gives each port an entry in the save, null meaning no car. If SaveData is missing, the
        // first of these calls creates it.
        if (!data.SaveData || !data.SaveData->AllSellCarDic.contains(port.Key())) SetSellCarDate(port.Key(), nullptr);
    }
    return g_ports;
}

// Puts a car in the slot or, with null, empties it but keeps the key. The record is saved on each
// call, so callers need no save of their own.
void GameCarsSellManager::SetSellCarDate(const std::string& key, std::shared_ptr<CarData> carData) {
    GameData& data = GameData::Instance();
    if (!data.SaveData) data.SaveData = std::make_shared<CarSaveData>();
    data.SaveData->AllSellCarDic.set(key, std::move(carData));
    data.SaveCarRecord();
}

void GameCarsSellManager::SetMarketButtonAnim(bool on) {
    // Kept as well as raised, because the event reaches only those already listening; a button
    // that appears later can read the flag.
    MarketBtnAnimOn = on;
    GameBtnAnimControl::AnimStateAc.Raise(on);
}

// ---- Entering and leaving --------------------------------------------------------------------------------

void GameCarsSellManager::Awake() {
    // Without a GameManager the Init scene is loaded instead. Instance is not claimed in this
    // case, and that makes Start and OnDestroy leave early.
    if (!GameManager::Instance) {
        engine::Runtime::Current().scenes().LoadScene(static_cast<int>(SceneId::Init));
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
}

void GameCarsSellManager::Start() {
    if (Instance.Get() != this) return;
    CarData::StaticColor = 0;
    ComDialogPopup::CurMessage.reset();
    SubscribeTouches();
    BuildBubbleLayer();
    if (m_camera) CarmrePos = m_camera->transform()->position();
    RecomputeMoveLimits();
    UpdateSellCarPortAc.Add(this, &GameCarsSellManager::UpdateSellCarPort);
    // The event reports later changes only, so this first pass brings the tags in line with the
    // ports as they stand now.
    RefreshAllPorts();
    // A car left mid-repair stays owned and waits here; the next start takes the player back to its
    // repair (GameManager::FirstSceneForStep).
    GameData::CurCar.reset();
    SellCarTipsAc.Add(this, &GameCarsSellManager::SellCarTips);
    CurHandTipAc.Add(this, &GameCarsSellManager::ShowHandTip);
    ComCarSellPortStateUI::ProcessSelectAc.Add(this, &GameCarsSellManager::OnBubbleSelect);
    ComCarRefitPortStateUI::GetRefitRewardAc.Add(this, &GameCarsSellManager::GetRefitReward);
    // Stands for the five event subscriptions made above; OnDestroy removes them only when it is
    // set. The touch events are handled apart from it.
    subscribed_ = true;
    MoveTouchStop = false;
    SetRefitUI(false);
    GameCarBarnListPopup::BarnRedPoint();
    if (ComDialogPopup::Instance) ComDialogPopup::Instance->ClosePopup();
    engine::StartRoutine(this, StartFtue());
    // The stage campaign's red dot follows what this visit unlocked.
    if (GameBtnAnimControl::RedPointAc.HasHandlers()) GameBtnAnimControl::RedPointAc.Raise();
}

void GameCarsSellManager::SubscribeTouches() {
    GameManager* gm = GameManager::Instance.Get();
    // Without the control the lot still runs but gets no drags or presses. The control belongs to
    // the GameManager and not to this object, so OnDestroy has to take both handlers off again.
    if (!gm || !gm->OperationControl) return;
    gm->OperationControl->OnDragEvent.Add(this, &GameCarsSellManager::OnDragEvent);
    gm->OperationControl->OnPressEvent.Add(this, &GameCarsSellManager::OnPressEvent);
}

void GameCarsSellManager::RefreshAllPorts() {
    for (const auto& [index, port] : AllCarSellPortDic()) UpdateSellCarPort(index);
}

void GameCarsSellManager::OnDestroy() {
    // An object that never claimed Instance, or no longer holds it, leaves here and so does not
    // undo the current manager's state.
    if (Instance.Identity() != this) return;
    // A tutorial branch cut short by leaving the lot must not leave the UI blocked or hidden.
    if (m_InFtue) FtueLeft();
    GameManager* gm = GameManager::Instance.Get();
    if (gm && gm->OperationControl) {
        gm->OperationControl->OnDragEvent.Remove(this, &GameCarsSellManager::OnDragEvent);
        gm->OperationControl->OnPressEvent.Remove(this, &GameCarsSellManager::OnPressEvent);
    }
    if (subscribed_) {
        UpdateSellCarPortAc.Remove(this, &GameCarsSellManager::UpdateSellCarPort);
        SellCarTipsAc.Remove(this, &GameCarsSellManager::SellCarTips);
        CurHandTipAc.Remove(this, &GameCarsSellManager::ShowHandTip);
        ComCarSellPortStateUI::ProcessSelectAc.Remove(this, &GameCarsSellManager::OnBubbleSelect);
        ComCarRefitPortStateUI::GetRefitRewardAc.Remove(this, &GameCarsSellManager::GetRefitReward);
    }
    // The layer hangs under the dialog manager's uiParent, so it would not go away together with
    // this object.
    if (Parent3DUI) engine::Destroy(Parent3DUI->gameObject());
    Instance.Reset();
    if (HandTip) engine::Destroy(HandTip.Get());
}

// ---- The per-frame loop ----------------------------------------------------------------------------------

void GameCarsSellManager::Update() {
    UpdatePinchHold();
    const bool popupOpen = JubDialogManager::hasPopup();
    if (!popupOpen) {
        GameManager* gm = GameManager::Instance.Get();
        if (gm && gm->EnableAutoPop) ServePopQue();
        UpdateGlideHome();
    }
    // Asked again instead of using popupOpen, because ServePopQue may just have opened a popup;
    // dragging then follows within the same frame.
    SetDragGating(JubDialogManager::hasPopup());
    // Runs with a popup open too, so sales end on time whatever is on screen.
    CountDownPorts();
    if (!JubDialogManager::hasPopup()) UpdateSellTipTimer();
    UpdateHandTipTimer();
}

void GameCarsSellManager::ServePopQue() {
    // Higher Order goes first, and equal ones keep the order they were added in: 5, 10, 5 is
    // served as 10, then the first 5, then the second.
    std::stable_sort(m_PopQue.begin(), m_PopQue.end(), [](const auto& a, const auto& b) { return a->Order > b->Order; });
    while (!m_PopQue.empty()) {
        // A copy of the shared_ptr, since the erase below would leave a reference to the front
        // dangling.
        auto entry = m_PopQue.front();
        m_PopQue.erase(m_PopQue.begin());
        // One popup opens per call, and the rest wait until none is open. An entry that cannot be
        // created is logged and dropped, so it does not block those behind it.
        if (auto* popup = JubDialogManager::CreatePopup<JubPopupBase>(entry->Prefab)) {
            popup->PopQue = entry;
            return;
        }
        engine::LogWarning("GameCarsSellManager -> ServePopQue: 无法创建 " + entry->Prefab);
    }
}

void GameCarsSellManager::CountDownPorts() {
    auto& ports = AllCarSellPortDic();
    const engine::DateTime now = engine::Clock::Now();
    for (int i = 0; i < static_cast<int>(ports.size()); ++i) {
        CarSellPort& port = ports[i];
        if (port.State() != CarSellPort::OnSale) continue;
        const engine::DateTime at = port.Timer();
        // The end is a point in time and not a running counter, so a sale that ended while the lot
        // was closed turns Sold on the first pass. With the end at 12:00:10 and now at 12:00:05,
        // the tag reads 00:00:05.
        if (at < now) {
            // From now on the State test above skips this port, so its tag is updated and
            // BuyBtnState called once per sale.
            port.SetState(CarSellPort::Sold);
            UpdateSellCarPort(i);
            BuyBtnState();
            continue;
        }
        const engine::TimeSpan left = at - now;
        if (static_cast<size_t>(i) < gameCarPortBdTags.size() && gameCarPortBdTags[static_cast<size_t>(i)])
            gameCarPortBdTags[static_cast<size_t>(i)]->SetTimerText(
                engine::Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds()));
    }
}

void GameCarsSellManager::UpdateSellTipTimer() {
    m_Timer -= engine::Time::deltaTime();
    // m_Timer is not set back here. Once below zero, the event is raised on each call until other
    // code, such as a handler, gives m_Timer a new value.
    if (m_Timer < 0 && SellCarTipsAc.HasHandlers()) SellCarTipsAc.Raise();
}

void GameCarsSellManager::UpdateHandTipTimer() {
    // Time runs only while the tip is visible, so HandTipTimer holds the time left on screen.
    if (!HandTip || !HandTip->activeSelf()) return;
    HandTipTimer -= engine::Time::deltaTime();
    if (HandTipTimer < 0) HandTip->SetActive(false);
}

// The port bubbles lie in the UI root above the touch surface and below the main UI and the popups; the lot
// keeps them over their ports.
void GameCarsSellManager::BuildBubbleLayer() {
    JubDialogManager* dm = JubDialogManager::Instance.Get();
    // Leaves when the layer already exists or there is no UI root to hang it on; without a root,
    // portStateUI is not created either.
    if (Parent3DUI || !dm || !dm->uiParent) return;
    engine::ui::Node layer = engine::ui::Panel(BubbleLayerName).Stretch();
    // Passing false keeps the layer's local layout, so it stretches over the new parent instead of
    // holding its old place.
    layer.go()->transform()->SetParent(dm->uiParent.Get(), false);
    layer.go()->transform()->SetSiblingIndex(1);
    Parent3DUI.Reset(layer.go()->transform());
    if (!portStateUI) portStateUI.Reset(ComCarRefitPortStateUI::Create(Parent3DUI.Get()));
}

void GameCarsSellManager::OnBubbleSelect(int index) {
    // The number is the place in gameCarPortBdTags, which has to match the port numbers. One
    // outside the list is ignored, as is a place whose tag is empty.
    if (index < 0 || static_cast<size_t>(index) >= gameCarPortBdTags.size()) return;
    if (auto* tag = gameCarPortBdTags[static_cast<size_t>(index)].Get()) tag->ProcessSelect();
}

void GameCarsSellManager::UpdateSellCarPort(int Index) {
    // Called through UpdateSellCarPortAc and directly by RefreshAllPorts and CountDownPorts. The
    // number of ports is fixed but the tag list can be shorter, so a port without a tag is passed
    // over.
    if (Index < 0 || static_cast<size_t>(Index) >= gameCarPortBdTags.size()) return;
    if (auto* tag = gameCarPortBdTags[static_cast<size_t>(Index)].Get()) tag->UpdateModel();
}
