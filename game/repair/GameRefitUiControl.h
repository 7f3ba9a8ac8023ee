#pragma once
// The refit screen over the repair room in refit mode: categories of part groups, the tiles of the chosen
// group, the pending changes with their total and the buy button, the suspension sliders, the camera that
// orbits the car and turns to the group being edited, and the way out (saving the car, judging a running
// refit order and switching scene). Every choice is first only shown on the model; the purchase pays for
// the pending ones group by group and installs them. It is made by the dialog manager without entering
// the list of open popups and closes itself.
//
// Lifecycle: created (invisible) -> started (panels out of sight, categories built) -> shown by the room
// (ShowRefitUis) -> browsing and buying -> leaving (m_InBack) -> closing (CleanUi) -> destroyed 0.2 s later.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Device.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/state/OrderedDict.h"
#include "game/state/PartType.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class PitchYawOrbit;
class PointerEventData;
class RectTransform;
class ScrollRect;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class CarData;
class GameCarHandler;
class GameRefitPreviewItem;
class GameRefitUiCategory;
class GameRefitUiItem;
class PartData;

class GameRefitUiControl : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitUiControl";
    static constexpr const char* CamPosListPath = "_Car/CamPosList";
    static constexpr const char* PreviewItemPath = "_Popup/GameRefitPreviewItem_Outlook";
    static constexpr const char* ConformPopupPath = "_Popup/GameRefitConformPopup";
    static constexpr const char* LeaveMessagePopupPath = "_Popup/GameRefitLeaveMessagePopup";
    static constexpr const char* LotteryPopupPath = "_Popup/GameLotteryPopup";
    static constexpr const char* BarnListPopupPath = "_Popup/GameCarBarnListPopup";
    static constexpr const char* CateIconPath = "_refit_cate/ico_refit_cate_{0}";
    static constexpr const char* CateIconSelectedPath = "_refit_cate/ico_refit_cate_{0}_s";
    static constexpr const char* RefitEvent = "kestra_game_refit";
    static constexpr const char* BackEvent = "RG_CarRefit_btn_back_ck";
    static constexpr const char* CleanPartId = "999999";
    static constexpr const char* SuspensionKey = "50000";
    static constexpr const char* BuyLabel = "txt_refit_buy";
    static constexpr const char* ApplyLabel = "txt_refit_apply";
    static constexpr float HiddenPanelY = -400;
    // The pending panel is a column at the right edge, right of the car's box in every group's view,
    // growing down from under the top buttons to the bottom panel.
    static constexpr float PreviewWidth = 196;
    static constexpr float PreviewHiddenX = 100;
    static constexpr float PreviewShownX = -PreviewWidth - 2;
    static constexpr float PreviewTopY = 393;
    static constexpr float RowHeight = 74;
    static constexpr float PreviewMinHeight = 290;
    static constexpr float PreviewMaxHeight = 740;
    static constexpr float PreviewExtraHeight = 200;
    static constexpr float CamTurnTime = 0.6f;
    static constexpr float PitchMin = 5;
    static constexpr float PitchMax = 60;
    static constexpr size_t TilesPerFrame = 4;

    // ---- Fields, in the screen's order ----
    static engine::Ref<GameRefitUiControl> Instance;
    engine::Ref<engine::CanvasGroup> RootCanvas;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<GameCarHandler> CurCarHandler;
    engine::Ref<engine::Transform> ScrollRectRoot;
    engine::Ref<engine::GameObject> BtnBackUi;
    engine::Ref<engine::GameObject> BtnOkUi;
    engine::Ref<engine::ScrollRect> CategoryScrollRect;
    engine::Ref<engine::Transform> CategoryUiParent;
    engine::Ref<engine::ScrollRect> ItemScrollRect;
    engine::Ref<engine::Transform> ItemUiParent;
    std::vector<engine::Ref<GameRefitUiCategory>> AllCateUis;
    std::vector<engine::Ref<GameRefitUiItem>> AllItemUis;
    engine::Ref<engine::GameObject> CamPosRoot;
    bool UiShowed = false;
    engine::Ref<engine::GameObject> SuspensionRoot;
    std::vector<engine::Ref<engine::Slider>> SuspensionSliders;
    engine::Ref<engine::Camera> MainCam;
    engine::Ref<engine::Transform> CamRotateRoot;
    engine::Ref<engine::PitchYawOrbit> CamRotateYawX;
    bool EnableAutoRotateCar = false;
    int CurTab = -1;
    float PanelMoveY = 324;
    static OrderedDict<std::string, std::shared_ptr<PartData>> PartChangeDic;
    engine::Ref<engine::Transform> PreviewRoot_Outlook;
    engine::Ref<engine::RectTransform> PreviewRect_Outlook;
    engine::Ref<engine::Transform> PreviewParent_Outlook;
    OrderedDict<std::string, engine::Ref<GameRefitPreviewItem>> PreviewUiDic_Outlook;
    engine::Ref<engine::Text> PreviewGold_Outlook;
    engine::Ref<engine::Text> PreviewBuy_Outlook;
    float PreviewCost_Gold = 0;
    engine::Ref<engine::GameObject> MessageTipRoot;
    engine::Ref<engine::Image> MessageAvatarImage;
    engine::Ref<engine::Text> MessageTipText;
    engine::Ref<engine::GameObject> MessageFinishUi;
    engine::Ref<engine::Image> MessagePartTypeImage;
    engine::Ref<engine::Image> MessagePartBgImage;
    std::vector<std::shared_ptr<engine::Sprite>> MessageTipBgSprites;
    int StartIndex = -1;
    std::vector<PartType> NewChangeTypes;
    OrderedDict<std::string, std::shared_ptr<PartData>> RecordPartDic;
    int RecordHeight = 0;
    int RecordWheelWide = 0;
    int RecordWheelEulr = 0;
    bool m_InBack = false;
    bool m_DisableDrag = false;
    bool EnablePress = false;
    bool m_DragLerp = false;
    glm::vec2 m_DragDelta{0.0f};
    static const std::map<int, std::vector<PartType>> CarCateDisableDic;
    static const std::vector<int> CateOrderList;
    static const std::map<int, glm::vec2> GroupCamEulrDic;
    static const std::map<int, float> GroupCamZoomDic;
    bool SuspensionChanged = false;

    // ---- The visit ----
    void Init(std::shared_ptr<CarData> pCar);
    void InitCategory();
    void ShowRefitUis();
    void InitItems(int pGroup);
    void ClickChildBtn(const std::string& pName);
    void ChangeTab(int pIndex);
    void ProcessBack() {}
    // True when the installed parts are the factory parts.
    bool IsChange() const;
    static std::shared_ptr<PartData> CleanPart(int pGroup);

    // ---- Pending list and purchase ----
    void InitReviewList();
    void InitSuspensionReviw();
    void CalcuteTotalCost();
    void SaveRefitData();
    engine::Routine ProcessDialogs();
    void CleanUi();
    void SetMessageState();
    // The groups whose preview differs from what is installed.
    std::vector<std::string> PendingGroups() const;

    // ---- Preview, suspension and camera ----
    void OnSelectItemEvent(std::shared_ptr<PartData> pPart);
    std::pair<std::shared_ptr<PartData>, std::shared_ptr<PartData>> GetOnOffData(const PartData& pPart) const;
    void ChangeModel(const std::shared_ptr<PartData>& pOn, const std::shared_ptr<PartData>& pOff,
                     engine::GameObject* pParent);
    void SetCamDragEnable(bool pEnable);
    void AdjustCameraByGroup(int pGroup);
    void ProcessUiPress(bool pPress, const engine::PointerEventData& pData);
    void ProcessUiDrag(int pState, const engine::PointerEventData& pData);
    bool CameraTurning() const { return m_DisableDrag; }
    // The refitted car's box as the main camera draws it, in screen pixels (origin bottom left); null
    // without a car or a camera. The panels are laid out to leave it clear.
    std::optional<engine::Rect> CarScreenRect() const;

    static void RegisterTemplates();
    // The tiles' and rows' part icons, once the part sheet is loaded.
    static void RegisterPartIcons();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InitMessageTip();
    void SetSuspensionListeners(bool pOn);
    void OnSliderChanged(int pIndex, float pValue);
    void SetHood(int pGroup);
    void InstallCleanPart(const PartData& pPart);
    void PreviewColor(const std::shared_ptr<PartData>& pOn);
    void ResetSuspension();
    void ApplyDragStep(glm::vec2 pStep);
    void RevertGroup(const std::string& pGroup);
    void ComputeNewChangeTypes();
    void SendLeaveEvent();
    void LeaveToScene();
    void FinishOrder();
    void OpenLeaveMessage(bool pDelete);
    engine::Routine WaitConform(engine::Ref<engine::GameObject> pPopup);
    engine::Routine RunFinishTask();
    engine::Routine CheckS911();
    engine::Routine WaitIconThenLeave();
    bool OrderMet(const std::string& pGroup) const;
    std::shared_ptr<PartData> CurrentCleanFor(int pGroup) const;
    static std::string Key(int pGroup) { return std::to_string(pGroup); }

    void MakeTiles();

    // The tiles of the selected group still to be made, with their index in the sorted group (-1: clean).
    std::vector<std::pair<std::shared_ptr<PartData>, int>> m_TilesToMake;
    size_t m_NextTile = 0;
    bool m_Subscribed = false;
    bool m_TouchSubscribed = false;
    bool m_SliderListeners = false;
    int m_SelectedGroup = 0;
    int m_ConformAnswer = -1;
};
