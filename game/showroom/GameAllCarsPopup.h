#pragma once
// "_Popup/GameAllCarsPopup": every owned car, made for the repair room. Down, a bottom panel shows one
// tab, the cars that still need preparation or those ready for a refit; pulled up, the full list of both
// groups with a grade filter. It counts the owned cars against the barn's capacity, opens the barn
// upgrade, and on an empty tab points the player at a way to get a car. No screen of the game opens it.
//
// ShowState and RecordState outlive the popup, so it reopens where the player left it in this run.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
struct PointerEventData;
}  // namespace engine

class GameAllCarsGroup;
class GameOperationControl;

class GameAllCarsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameAllCarsPopup";
    static constexpr const char* NeedRepairTag = "需整备的车辆";
    static constexpr const char* NeedRefitTag = "可改装的车辆";
    // A group's title in the player's language (the tags themselves name the groups).
    static std::string TagText(const std::string& tag);
    static constexpr const char* AllGrade = "All";
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr const char* EmptyRepairKey = "txt_btn_empty_repair";
    static constexpr const char* EmptyRefitKey = "txt_btn_empty_refit";
    static constexpr const char* NoCarTipKey = "txt_repair_empty_tip_1";
    static constexpr const char* FoldKey = "txt_allcars_fold";
    // The narrator's figure: out of sight, and where it speaks from.
    static constexpr float RoleHideX = 100.0f;
    static constexpr float RoleShowX = -465.0f;
    static constexpr float HandRightOfMarket = 60.0f;
    static constexpr glm::vec3 HandOnTab{0.0f, -30.0f, 0.0f};
    static constexpr float DragUpDistance = 10.0f;
    static constexpr float ScrollBgTopY = 350.0f;
    static constexpr int PicturesPerFrame = 1;

    static engine::Ref<GameAllCarsPopup> Instance;
    // Raised by the car details before it leaves; nothing here listens.
    static engine::Event<> GameCarsPopuoCloseAc;
    // Every car item recolours on it; nothing in the game raises it.
    static engine::Event<> CarItemSelectAc;
    static int ShowState;
    static int RecordState;

    engine::Event<bool> UsedCarAc;
    engine::Ref<engine::Transform> GroupRoot;
    std::vector<engine::Ref<GameAllCarsGroup>> AllCarGroups;
    engine::Ref<engine::Text> CarBarnTxt;
    // [0] All, [1] D, [2] C, [3] B, [4] A, [5] S.
    std::vector<engine::Ref<engine::Image>> Btns;
    // [0] the chosen filter, [1] the others.
    std::array<engine::Color, 2> SelectColors{engine::Color{0.22f, 0.42f, 0.72f, 1.0f},
                                              engine::Color{0.6f, 0.64f, 0.68f, 1.0f}};
    std::map<std::string, engine::Ref<engine::Image>> BtnsDic;
    engine::Ref<engine::GameObject> StaticBg;
    engine::Ref<engine::Transform> ScrollBg;
    engine::Ref<engine::GameObject> FilterUiRoot;
    engine::Ref<engine::RectTransform> MoveTopRect;
    engine::Ref<engine::GameObject> MoveTopBtn;
    engine::Ref<engine::GameObject> MoveTopText;
    engine::Ref<engine::Transform> ScrollTopTrans;
    engine::Ref<engine::Transform> ScrollBottomTrans;
    engine::Ref<engine::CanvasGroup> ScrollBarCanvas;
    engine::Ref<engine::GameObject> RepairTagBtn;
    engine::Ref<engine::GameObject> RefitTagBtn;
    engine::Ref<engine::CanvasGroup> TopEmptyTipBtn;
    engine::Ref<engine::Text> TopEmptyTipText;
    engine::Ref<GameOperationControl> ScrollOpeCtrl;
    // [0] shown in the refittable tab, [1] in the needs-preparation tab.
    std::array<engine::Ref<engine::GameObject>, 2> TabImages;
    engine::Ref<engine::Transform> RoleUi;
    engine::Ref<engine::Transform> DialogUiRoot;
    engine::Ref<engine::Text> DialogText;
    engine::Ref<engine::GameObject> HandTip;
    bool OnTop = false;
    float ScrollBgHidePosY = -20.0f;
    // 0 none, 1 no car at all, 2 the needs-preparation tab is empty, 3 the refittable tab is empty.
    int EmptyTipType = 0;

    bool ProcessBackKeyEvent() override;
    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    void ForceUpdateCarItems();
    void UpdateUI();
    void SetCurState(int pState, bool pInitPos);
    void ProcessMoveTop(bool pTrue, bool pForceChange);
    void SelectGameCarList(const std::string& Type);
    void SetCarLevelBtnColor(const std::string& level);
    void OnDragEvent(int pState, const engine::PointerEventData& pData);
    void CheckTipState();
    void ShowEmptyTip(bool pShow);
    void ForceHideTip();
    // Bound by the template's close button; the rest only by a template that wants them.
    void ClosePopEvent();
    void ProcessHidePop();
    void StatisticMoveAnim(GameAllCarsGroup* item);
    void ForceUpdateIcon();

    // The grade the filter shows; whether a tip animation runs; the group titled `tag`.
    const std::string& CurGrade() const { return m_Grade; }
    bool InAnim() const { return m_InAnim; }
    GameAllCarsGroup* Group(const std::string& tag) const;
    engine::ScrollRect* ScrollView() const { return SelfScrollRect.Get(); }

    static void RegisterTemplate();

private:
    void SetTabState(const std::string& pTag);
    void SetFullState();
    void PlaceScrollAt(engine::Transform* mark);
    void MoveScrollTo(engine::Transform* mark);
    static void SetRepairStartBtn(int pState);
    // Each item's picture, PicturesPerFrame a frame: a cached one is a file read and a decode.
    engine::Routine LoadPictures();

    engine::Ref<engine::ScrollRect> SelfScrollRect;
    glm::vec2 DragStartPos{0.0f};
    bool m_InAnim = false;
    bool m_Raised = false;
    std::string m_Grade = AllGrade;
};
