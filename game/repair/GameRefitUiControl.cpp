// The refit screen's visit: creation and start, the categories and tiles, the buttons and the pending list.
#include "game/frame/framework/JubExtensionTool.h"
#include "game/repair/GameRefitUiControl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/MessageItem.h"
#include "game/messages/PhoneMessageType.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurrencyNotEnoughPopup.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitConformPopup.h"
#include "game/repair/GameRefitPreviewItem.h"
#include "game/repair/GameRefitUiCategory.h"
#include "game/repair/GameRefitUiItem.h"
#include "game/repair/GameRepairRoomManager.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"
#include "game/state/PartData.h"

engine::Ref<GameRefitUiControl> GameRefitUiControl::Instance;
OrderedDict<std::string, std::shared_ptr<PartData>> GameRefitUiControl::PartChangeDic;

// The key is the CarType from the car's configuration, not the car's own Type; InitCategory leaves
// out the listed groups.
const std::map<int, std::vector<PartType>> GameRefitUiControl::CarCateDisableDic = {
    {1, {PartType::Engine, PartType::ExhaustPipe}}};
// Gives the buttons' order from first to last. A group missing here gets no button, even if the
// sheet has parts for it.
const std::vector<int> GameRefitUiControl::CateOrderList = {3, 4, 11, 2, 1, 6, 5, 7, 9};
// Both camera tables have an entry for each group in CateOrderList; keep the three in step when
// adding a category.
const std::map<int, glm::vec2> GameRefitUiControl::GroupCamEulrDic = {
    {1, {-40.0f, 22.0f}}, {2, {89.77f, 24.0f}}, {3, {220.0f, 24.0f}}, {4, {220.0f, 24.0f}}, {5, {-60.0f, 12.0f}},
    {6, {-40.0f, 7.0f}},  {7, {-110.0f, 36.0f}}, {9, {73.0f, 15.0f}}, {11, {-110.0f, 24.0f}}};
const std::map<int, float> GameRefitUiControl::GroupCamZoomDic = {{1, -1.0f}, {2, 0.0f}, {3, 0.0f}, {4, 0.0f},
                                                                  {5, 0.0f},  {6, 0.0f}, {7, 0.0f}, {9, -2.0f},
                                                                  {11, 0.0f}};

namespace {

constexpr float kFadeTime = 0.2f;
constexpr float kPanelTime = 0.2f;
constexpr float kItemsStartX = 1100;

// The initialiser runs for its side effect: it registers a reset that drops the static screen
// reference and the static part changes, which would otherwise outlive a restart of the game
// state.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        GameRefitUiControl::Instance.Reset();
        GameRefitUiControl::PartChangeDic.clear();
    });
    return true;
}();

// The language key of the order tip's wish by the asked-for type.
std::string WishKeyOf(PartType type) {
    switch (type) {
        case PartType::Cover:
        case PartType::Empennage:
        case PartType::Color:
        case PartType::Decal:
        case PartType::Suspension:
        case PartType::WheelHub:
        case PartType::Engine:
        case PartType::ExhaustPipe:
        case PartType::FrontBumper:
            return engine::Format("txt_refit_wish_{0}", PartTypeName(type));
        default:
            return "txt_refit_wish_other";
    }
}

// Decides whether the order tip appears. The names are compared exactly, so a new order dialogue
// group stays without a tip until it is added here.
bool IsOrderGroup(const std::string& group) {
    return group == "R_Modify_car" || group == "S_GTR" || group == "S_Modify_86" || group == "S_911";
}

void DestroyChildren(engine::Transform* parent) {
    JubExtensionTool::RemoveAllChildren(parent);
}

}  // namespace

// Makes a stand-alone part that means "nothing fitted" for a group. Each call returns a new object
// and the Id is the same for all groups, so tell clean parts apart by Group, not by pointer or Id.
// Order 0 matters: PendingGroups ignores a differing preview whose Order is negative.
std::shared_ptr<PartData> GameRefitUiControl::CleanPart(int pGroup) {
    auto part = std::make_shared<PartData>();
    part->IsClean = true;
    part->Id = CleanPartId;
    part->Group = pGroup;
    part->Type = static_cast<PartType>(pGroup);
    part->Order = 0;
    return part;
}

// ---- Creation, start and destruction -----------------------------------------------------------------

void GameRefitUiControl::Awake() {
    Instance = this;
    // The screen exists before it may be seen: Start fades the canvas in, and the back button
    // waits for ShowRefitUis.
    if (RootCanvas) RootCanvas->SetAlpha(0.0f);
    if (BtnBackUi) BtnBackUi->SetActive(false);
    if (BtnOkUi) BtnOkUi->SetActive(false);
    StartIndex = 0;
}

// The order matters here. Icons and event subscriptions come first, then Init copies the car's
// state, and only then does InitCategory build the buttons and raise the first selection, which
// needs all of these.
void GameRefitUiControl::Start() {
    RegisterPartIcons();
    PartChangeDic.clear();
    if (auto prefab = engine::Resources::Load<engine::Template>(CamPosListPath))
        CamPosRoot = engine::Instantiate(prefab);
    UiShowed = false;
    if (RootCanvas) engine::Tween::Alpha(RootCanvas.Get(), 1.0f, kFadeTime);
    if (ScrollRectRoot) ScrollRectRoot->SetLocalPosition({ScrollRectRoot->localPosition().x, HiddenPanelY, 0.0f});
    if (SuspensionRoot) SuspensionRoot->SetActive(false);
    if (PreviewRoot_Outlook)
        PreviewRoot_Outlook->SetLocalPosition({PreviewHiddenX, PreviewRoot_Outlook->localPosition().y, 0.0f});

    // This has to precede InitCategory: the selection raised there reaches InitItems through this
    // subscription, and without it the first group would show no tiles.
    if (!m_Subscribed) {
        JubEvents::RefitSelectCateAc.Add(this, &GameRefitUiControl::InitItems);
        JubEvents::RefitSelectItemAc.Add(this, &GameRefitUiControl::OnSelectItemEvent);
        m_Subscribed = true;
    }
    EnableAutoRotateCar = false;
    if (GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get()) {
        MainCam = room->MainCam;
        CamRotateRoot = room->CamRotateY;
    }
    SetCamDragEnable(true);

    PreviewUiDic_Outlook.clear();
    SuspensionChanged = false;
    InitMessageTip();

    Init(GameData::CurCar);
    // CurTab starts at -1, meaning that no categories have been built yet.
    if (CurTab == -1) {
        CurTab = 0;
        InitCategory();
    }
}

void GameRefitUiControl::InitMessageTip() {
    const auto& message = ComDialogPopup::CurMessage;
    const bool show = message && IsOrderGroup(message->DialogGroup);
    if (MessageTipRoot) MessageTipRoot->SetActive(show);
    // Without a matching order the tip is hidden and its fields stay untouched, so the code below
    // may rely on a message being present.
    if (!show) return;
    if (MessageAvatarImage) {
        MessageAvatarImage->SetSprite(engine::Sprite::Load(engine::Format("role/{0}", message->CustomerId)));
        if (MessageAvatarImage->sprite()) MessageAvatarImage->SetNativeSize();
    }
    if (MessagePartTypeImage) {
        MessagePartTypeImage->SetSprite(
            engine::Sprite::Load(engine::Format(CateIconPath, PartTypeName(ComDialogPopup::RefitType))));
        if (MessagePartTypeImage->sprite()) MessagePartTypeImage->SetNativeSize();
    }
    SetMessageState();
    // Two lookups are nested: the wish key is translated first, and its text then fills the
    // placeholder in "txt_refit_wish".
    if (MessageTipText)
        MessageTipText->SetText(GameLocalization::Format(
            "txt_refit_wish", GameLocalization::Get(WishKeyOf(ComDialogPopup::RefitType))));
}

void GameRefitUiControl::OnDestroy() {
    // Start created this object without a parent, so it does not go away with the screen and is
    // destroyed explicitly.
    if (CamPosRoot) engine::Destroy(CamPosRoot.Get());
    if (m_Subscribed) {
        JubEvents::RefitSelectCateAc.Remove(this, &GameRefitUiControl::InitItems);
        JubEvents::RefitSelectItemAc.Remove(this, &GameRefitUiControl::OnSelectItemEvent);
        m_Subscribed = false;
    }
    SetSuspensionListeners(false);
    if (m_TouchSubscribed || CamRotateYawX) SetCamDragEnable(false);
    // Cleared only while it still points here, so that a newer screen that has set it in its own
    // Awake is not forgotten.
    if (Instance == this) Instance.Reset();
}

// ---- The car, the categories and the tiles -------------------------------------------------------------

void GameRefitUiControl::Init(std::shared_ptr<CarData> pCar) {
    SelfCar = std::move(pCar);
    CurCarHandler = GameManager::Instance ? GameManager::Instance->CurCarHandler.Get() : nullptr;
    if (!SelfCar) return;
    // Slider 0 is the body height, 1 the wheel width and 2 WheelEulr; InitSuspensionReviw relies
    // on the same order. The values are set without notification, so loading the car does not
    // count as the player moving a slider.
    const int values[] = {SelfCar->BodyHeight, SelfCar->WheelWide, SelfCar->WheelEulr};
    for (size_t i = 0; i < SuspensionSliders.size() && i < 3; ++i)
        if (SuspensionSliders[i]) SuspensionSliders[i]->SetValueWithoutNotify(static_cast<float>(values[i]));
    RecordHeight = SelfCar->BodyHeight;
    RecordWheelWide = SelfCar->WheelWide;
    RecordWheelEulr = SelfCar->WheelEulr;
    PreviewCost_Gold = 0;
    // The preview begins as a separate dictionary with the installed parts in it. Choices can then
    // replace preview entries while CurPartDic still tells what is installed, and PendingGroups
    // compares the two. RecordPartDic keeps the same starting set for the visit.
    SelfCar->PreviewPartDic = PartDic();
    RecordPartDic.clear();
    const auto& known = GameData::Instance().PartDataAllDic;
    for (const auto& [group, part] : SelfCar->CurPartDic) {
        // A part the sheet no longer has stays installed as it is; it has no tile or row to show.
        if (part && !part->IsClean && !known.contains(part->Id))
            engine::LogWarning(engine::Format("GameRefitUiControl -> Init: 未知配件{0}（组{1}），跳过", part->Id, group));
        SelfCar->PreviewPartDic.set(group, part);
        RecordPartDic.set(group, part);
    }
}

// Rebuilds the buttons from nothing, then selects one. A group is passed over when the sheet has
// no parts for it, when the car's configuration type disables it, or when it is group 11 on a car
// that SuperSportCar accepts.
void GameRefitUiControl::InitCategory() {
    DestroyChildren(CategoryUiParent.Get());
    AllCateUis.clear();
    if (!SelfCar) return;
    GameData& data = GameData::Instance();
    std::vector<PartType> hidden;
    if (const auto config = data.AllCarConfigurationDic.get(SelfCar->Type)) {
        const auto it = CarCateDisableDic.find(config->CarType);
        if (it != CarCateDisableDic.end()) hidden = it->second;
    }
    for (int group : CateOrderList) {
        const auto* parts = data.PartDataGroupDic.find(group);
        if (!parts || parts->empty()) continue;
        if (std::find(hidden.begin(), hidden.end(), static_cast<PartType>(group)) != hidden.end()) continue;
        if (group == 11 && CarData::SuperSportCar(SelfCar->Type)) continue;
        if (auto* cate = GameRefitUiCategory::Create(group, CategoryUiParent.Get())) {
            cate->gameObject()->SetName("GameRefitUiCategory_" + PartTypeName(cate->SelfType));
            AllCateUis.emplace_back(cate);
        }
    }
    const auto& message = ComDialogPopup::CurMessage;
    // A refit order opens the screen at the part type it asks for. If that type has no button on
    // this car, StartIndex keeps its earlier value.
    if (message && message->Type == PhoneMessageType::Refit) {
        for (size_t i = 0; i < AllCateUis.size(); ++i)
            if (AllCateUis[i] && AllCateUis[i]->SelfType == ComDialogPopup::RefitType) {
                StartIndex = static_cast<int>(i);
                break;
            }
    }
    if (!AllCateUis.empty()) {
        // The list may be shorter than at the last build: StartIndex 8 with seven buttons becomes
        // 6. ShowRefitUis later indexes the list with this value unchecked, so it must stay in
        // range.
        StartIndex = std::clamp(StartIndex, 0, static_cast<int>(AllCateUis.size()) - 1);
        // This one event both highlights the button and makes InitItems fill in the tiles, so the
        // buttons must already exist and be subscribed.
        JubEvents::RefitSelectCateAc.Raise(AllCateUis[static_cast<size_t>(StartIndex)]->SelfGroup);
    }
    InitReviewList();
}

void GameRefitUiControl::ShowRefitUis() {
    if (BtnBackUi) BtnBackUi->SetActive(true);
    if (ScrollRectRoot) engine::Tween::MoveLocalY(ScrollRectRoot.Get(), PanelMoveY, kPanelTime).SetEase(engine::Ease::OutQuad);
    UiShowed = true;
    // The threshold is set on the game's shared event system, so it is not confined to this
    // screen.
    if (GameConfig* config = GameConfig::Instance())
        if (GameManager::Instance && GameManager::Instance->CurEventSystem)
            GameManager::Instance->CurEventSystem->pixelDragThreshold = config->UiDragThresholdMax;
    // The first selection came while UiShowed was still false and InitItems left the camera alone,
    // so the turn to that group is made up for here.
    if (!AllCateUis.empty()) AdjustCameraByGroup(AllCateUis[static_cast<size_t>(StartIndex)]->SelfGroup);
}

// Runs on each RefitSelectCateAc. Besides swapping the tiles it sets the side modes, which depend
// only on the group: 5 shows the suspension panel and listens to its sliders, 9 turns on the gas
// tail, and any other group switches both off.
void GameRefitUiControl::InitItems(int pGroup) {
    m_SelectedGroup = pGroup;
    SetHood(pGroup);
    if (UiShowed) AdjustCameraByGroup(pGroup);
    if (SuspensionRoot) SuspensionRoot->SetActive(pGroup == 5);
    SetSuspensionListeners(pGroup == 5);
    if (CurCarHandler) CurCarHandler->SetGasTailEnable(pGroup == 9);

    for (auto& item : AllItemUis)
        if (item) item->DestroyUi();
    AllItemUis.clear();
    // Also drops tiles of the previous group that were still waiting, so a quick change of
    // category cannot mix two groups.
    m_TilesToMake.clear();
    // The clean tile always comes first, whatever the parts' Order. Group 5 has none, because
    // SuspResetBtn previews its clean part instead.
    if (pGroup != 5) m_TilesToMake.push_back({CleanPart(pGroup), -1});
    if (const auto* parts = GameData::Instance().PartDataGroupDic.find(pGroup)) {
        // Sorts a copy, so the shared part data keeps its order; the stable sort leaves parts of
        // equal Order as they were in the sheet.
        std::vector<std::shared_ptr<PartData>> sorted = *parts;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
        // Parts with Star 0 get no tile but still use up an index. With stars 3, 0, 2 the tiles
        // are named with 0 and 2, so the names can have gaps.
        for (size_t i = 0; i < sorted.size(); ++i)
            if (sorted[i]->Star != 0) m_TilesToMake.push_back({sorted[i], static_cast<int>(i)});
    }
    m_NextTile = 0;
    MakeTiles();
    if (ItemUiParent) ItemUiParent->SetLocalPosition({kItemsStartX, ItemUiParent->localPosition().y, 0.0f});
}

// A long group is laid out over a few frames, the first tiles at once.
void GameRefitUiControl::MakeTiles() {
    // With ten tiles the calls make 4, 4 and 2: the first call comes from InitItems, the others
    // from Update. Until the last one AllItemUis is incomplete, so code looking for a tile must
    // allow for it not being there yet.
    const size_t end = std::min(m_TilesToMake.size(), m_NextTile + TilesPerFrame);
    for (; m_NextTile < end; ++m_NextTile) {
        const auto& [part, index] = m_TilesToMake[m_NextTile];
        GameRefitUiItem* item = GameRefitUiItem::Create(part, ItemUiParent.Get());
        if (!item) continue;
        item->gameObject()->SetName(index < 0 ? std::string("GameRefitUiItem_Clean")
                                              : engine::Format("GameRefitUiItem_{0}", index));
        AllItemUis.emplace_back(item);
    }
    // An empty list leaves m_NextTile at or past its size, which is how Update knows there is
    // nothing left to make.
    if (m_NextTile >= m_TilesToMake.size()) m_TilesToMake.clear();
}

void GameRefitUiControl::Update() {
    if (m_NextTile < m_TilesToMake.size()) MakeTiles();
}

void GameRefitUiControl::ChangeTab(int pIndex) {
    if (CurTab == pIndex) return;
    CurTab = pIndex;
    InitCategory();
}

// ---- Buttons -------------------------------------------------------------------------------------------

void GameRefitUiControl::ClickChildBtn(const std::string& pName) {
    if (pName == "BtnBuyYes") {
        const float gold = JubKeys::GetCurrency(JubKeys::GoldKey);
        // Gold equal to the cost is enough. While CurFtueStep is 90000 the comparison is passed
        // over and the purchase goes ahead.
        if (gold < PreviewCost_Gold && GameData::CurFtueStep.Get() != 90000) {
            GameCurrencyNotEnoughPopup::ShowLevelGold(gold, PreviewCost_Gold, JubKeys::GoldKey);
            return;
        }
        SaveRefitData();
    } else if (pName == "BtnOk") {
        // m_InBack is shared by the OK and back buttons, so a second press cannot start
        // ProcessDialogs again while the screen is leaving.
        if (m_InBack || !BtnOkUi || !BtnOkUi->activeSelf()) return;
        m_InBack = true;
        engine::StartRoutine(this, ProcessDialogs());
    } else if (pName == "BtnBack") {
        if (m_InBack) return;
        m_InBack = true;
        // With no pending rows there is nothing to confirm and the screen leaves at once. This
        // relies on rows being erased from the dictionary as soon as their change is undone.
        if (PreviewUiDic_Outlook.empty()) {
            JubAnalysisManager::SendEvent(BackEvent);
            if (CurCarHandler) CurCarHandler->SetGasTailEnable(false);
            engine::StartRoutine(this, ProcessDialogs());
            return;
        }
        auto* popup = JubDialogManager::CreatePopup<GameRefitConformPopup>(ConformPopupPath);
        if (!popup) {
            // No popup means no answer will ever come, so the guard is released and the back
            // button works again.
            m_InBack = false;
            return;
        }
        // -1 means unanswered. It is reset before the wait starts, since an answer from an earlier
        // popup would end the wait immediately.
        m_ConformAnswer = -1;
        // The callback holds a reference that it checks before use, so an answer arriving after
        // the screen is destroyed does nothing.
        engine::Ref<GameRefitUiControl> self(this);
        popup->ConformResultAc = [self](bool yes) {
            if (self) self->m_ConformAnswer = yes ? 1 : 0;
        };
        engine::StartRoutine(this, WaitConform(popup->gameObject()));
    } else if (pName == "BtnPro") {
        if (CurTab != 1) {
            CurTab = 1;
            InitCategory();
        }
    } else if (pName == "BtnOutlook") {
        if (CurTab != 0) {
            CurTab = 0;
            InitCategory();
        }
    } else if (pName == "BtnStore") {
        JubDialogManager::CreateNewDialog(LotteryPopupPath);
    } else if (pName == "SuspResetBtn") {
        // Resetting the suspension takes the same path as choosing a tile, with the clean part of
        // group 5 as the choice.
        OnSelectItemEvent(CleanPart(5));
    }
}

// Checks once per frame until there is an answer or the popup has gone. A popup closed without an
// answer leaves -1, which counts as a no: the player stays on the screen and may press back again.
engine::Routine GameRefitUiControl::WaitConform(engine::Ref<engine::GameObject> pPopup) {
    while (m_ConformAnswer < 0 && pPopup) co_await engine::NextFrame();
    if (m_ConformAnswer != 1) {
        m_InBack = false;
        co_return;
    }
    JubAnalysisManager::SendEvent(BackEvent);
    CurTab = 3;
    // The pending changes are saved before ProcessDialogs starts, so the way out begins with them
    // already handled.
    SaveRefitData();
    if (CurCarHandler) CurCarHandler->SetGasTailEnable(false);
    engine::StartRoutine(this, ProcessDialogs());
}

// Despite the name, true means that the car matches its default parts. Without a car the result is
// false.
bool GameRefitUiControl::IsChange() const {
    if (!SelfCar) return false;
    // The loop visits only default groups, so an extra installed part would go unnoticed without
    // this. Defaults in groups 1 and 3 with parts installed in 1, 3 and 9 give false here.
    if (SelfCar->CurPartDic.size() != SelfCar->DefaultPartDic.size()) return false;
    for (const auto& [group, part] : SelfCar->DefaultPartDic) {
        const auto installed = SelfCar->CurPartDic.get(group);
        if (!installed || !part || installed->Id != part->Id || installed->Order != part->Order) return false;
    }
    return true;
}

// ---- Pending list ------------------------------------------------------------------------------------

std::vector<std::string> GameRefitUiControl::PendingGroups() const {
    std::vector<std::string> out;
    if (!SelfCar) return out;
    // Walks the sheet's groups, so the result follows their order and a group the sheet lacks is
    // never pending.
    for (const auto& [group, parts] : GameData::Instance().PartDataGroupDic) {
        (void)parts;
        const std::string key = Key(group);
        const auto preview = SelfCar->PreviewPartDic.get(key);
        if (!preview) continue;
        const auto installed = SelfCar->CurPartDic.get(key);
        // With nothing installed, a preview is pending whatever its Order. Otherwise the Ids must
        // differ and the preview's Order must not be negative: A installed and B previewed with
        // Order 2 is pending, B with Order -1 is not.
        if (!installed || (installed->Id != preview->Id && preview->Order >= 0)) out.push_back(key);
    }
    return out;
}

// Brings the rows into line with PendingGroups: a row still needed is updated in place, a missing
// one is created and an outdated one removed. Before ShowRefitUis it changes nothing, so
// InitCategory may call it during start.
void GameRefitUiControl::InitReviewList() {
    const std::vector<std::string> pending = PendingGroups();
    if (!UiShowed || !SelfCar) return;
    for (const auto& [group, parts] : GameData::Instance().PartDataGroupDic) {
        (void)parts;
        const std::string key = Key(group);
        const bool isPending = std::find(pending.begin(), pending.end(), key) != pending.end();
        engine::Ref<GameRefitPreviewItem> row = PreviewUiDic_Outlook.get(key);
        if (isPending && row) {
            row->UpdateUis(SelfCar->PreviewPartDic.get(key));
        } else if (isPending) {
            auto prefab = engine::Resources::Load<engine::Template>(PreviewItemPath);
            engine::GameObject* go = prefab ? engine::Instantiate(prefab, PreviewParent_Outlook.Get()) : nullptr;
            auto* item = go ? go->GetComponent<GameRefitPreviewItem>() : nullptr;
            if (!item) continue;
            go->SetName("GameRefitPreviewItem_" + key);
            item->UpdateUis(SelfCar->PreviewPartDic.get(key));
            PreviewUiDic_Outlook.set(key, item);
        } else if (row) {
            // Detached before it is destroyed, so the row stops being a child of the list at once.
            row->transform()->SetParent(nullptr, false);
            engine::Destroy(row->gameObject());
            PreviewUiDic_Outlook.erase(key);
        } else if (PreviewUiDic_Outlook.contains(key)) {
            // The key is still there but its row object has gone. Dropping the entry matters
            // because the back button takes a non-empty dictionary as unsaved changes.
            PreviewUiDic_Outlook.erase(key);
        }
    }
    CalcuteTotalCost();
}

// Finds suspension changes by comparing slider values with the car's stored ones, not by part Id.
// One row under its own key stands for all three sliders, however many have moved.
void GameRefitUiControl::InitSuspensionReviw() {
    if (!SelfCar) return;
    const int stored[] = {SelfCar->BodyHeight, SelfCar->WheelWide, SelfCar->WheelEulr};
    SuspensionChanged = false;
    // The slider value is cut to a whole number first, so 3.9 against a stored 3 is no change.
    for (size_t i = 0; i < SuspensionSliders.size() && i < 3; ++i)
        if (SuspensionSliders[i] && static_cast<int>(SuspensionSliders[i]->value()) != stored[i])
            SuspensionChanged = true;
    engine::Ref<GameRefitPreviewItem> row = PreviewUiDic_Outlook.get(SuspensionKey);
    if (SuspensionChanged && !row) {
        auto prefab = engine::Resources::Load<engine::Template>(PreviewItemPath);
        engine::GameObject* go = prefab ? engine::Instantiate(prefab, PreviewParent_Outlook.Get()) : nullptr;
        if (auto* item = go ? go->GetComponent<GameRefitPreviewItem>() : nullptr) {
            go->SetName(std::string("GameRefitPreviewItem_") + SuspensionKey);
            item->UpdateUis(GameData::Instance().PartDataAllDic.get(SuspensionKey));
            PreviewUiDic_Outlook.set(SuspensionKey, item);
        }
    } else if (!SuspensionChanged && PreviewUiDic_Outlook.contains(SuspensionKey)) {
        if (row) {
            row->transform()->SetParent(nullptr, false);
            engine::Destroy(row->gameObject());
        }
        PreviewUiDic_Outlook.erase(SuspensionKey);
    }
    CalcuteTotalCost();
}

// Derives the panel's total, button label, height and position from the rows. Call it after adding
// or removing a row, or the gold check of BtnBuyYes works with an old cost.
void GameRefitUiControl::CalcuteTotalCost() {
    int rows = 0;
    float total = 0;
    for (const auto& [key, row] : PreviewUiDic_Outlook) {
        (void)key;
        if (!row) continue;
        ++rows;
        const auto& part = row->SelfPart;
        // Only parts the player does not own and that are priced in gold add to the total. An
        // unowned part at 300 beside an owned one at 200 gives 300, though both count as rows.
        if (part && GameData::GetPartAmount(part->Id) <= 0 && row->PriceKey == JubKeys::GoldKey)
            total += static_cast<float>(row->Price);
    }
    float targetX = PreviewHiddenX;
    if (rows == 0) {
        if (PreviewGold_Outlook) PreviewGold_Outlook->SetText("0");
        total = 0;
    } else {
        if (PreviewGold_Outlook) PreviewGold_Outlook->SetText(JubKeys::GetStringStr(total));
        targetX = PreviewShownX;
    }
    // Pending changes that cost no gold show the apply label instead of the buy label.
    if (PreviewBuy_Outlook) PreviewBuy_Outlook->SetText(GameLocalization::Get(total > 0 ? BuyLabel : ApplyLabel));
    PreviewCost_Gold = total;
    // An empty panel keeps its last height while it slides out. Two rows with spacing 10 and
    // margins 20 give 148 + 10 + 20 + 200 = 378; a single row without a layout group gives 274 and
    // is raised to the minimum of 290.
    if (rows > 0 && PreviewRect_Outlook) {
        float spacing = 0, margins = 0;
        if (auto* layout = PreviewParent_Outlook ? PreviewParent_Outlook->GetComponent<engine::HorizontalOrVerticalLayoutGroup>() : nullptr) {
            spacing = layout->spacing;
            margins = static_cast<float>(layout->padding.top + layout->padding.bottom);
        }
        const float height = static_cast<float>(rows) * RowHeight + spacing * static_cast<float>(rows - 1) + margins +
                             PreviewExtraHeight;
        PreviewRect_Outlook->SetSizeDelta(
            {PreviewRect_Outlook->sizeDelta().x, std::clamp(height, PreviewMinHeight, PreviewMaxHeight)});
    }
    if (PreviewRoot_Outlook)
        engine::Tween::MoveLocalX(PreviewRoot_Outlook.Get(), targetX, kPanelTime).SetEase(engine::Ease::OutQuad);
}

std::optional<engine::Rect> GameRefitUiControl::CarScreenRect() const {
    GameRepairRoomManager* room = GameRepairRoomManager::Instance.Get();
    GameCarHandler* car = room ? room->CarHandler_Refit.Get() : nullptr;
    if (!car || !MainCam) return std::nullopt;
    // The limits start inverted, so the first projected corner replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const engine::Renderer* r : car->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
        if (!r->enabled() || !r->DrawnMesh()) continue;
        const engine::Bounds b = r->bounds();
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the sign on x, y and z, which yields the eight
            // corners; i = 5 gives (1, -1, 1).
            const glm::vec3 corner = b.center + b.extents * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
            const glm::vec3 p = MainCam->WorldToScreenPoint(corner);
            // A corner at or behind the camera has no usable screen position and would distort the
            // box.
            if (p.z <= 0.0f) continue;
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
    }
    // Still inverted means that no corner was counted, for instance because all renderers are
    // disabled or the car is behind the camera.
    if (lo.x > hi.x) return std::nullopt;
    return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
