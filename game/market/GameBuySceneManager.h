#pragma once
// The buy scene's manager: three used cars of one stage side by side, the camera that glides to the one
// the player taps, the inspection report, and the purchase that takes a car into the repair room.
// Callers set the stage (CurLevel) before entering the buy scene.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/ui/EventData.h"
#include "game/frame/GyroManager.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Template;
class Text;
class Transform;
}  // namespace engine

class CarData;
class CarStar;
class CurGLD;
class GameCarMsgItem;
class GameCarSpaceItem;
class GameDialogPopup;
class GameOperationControl;
class GameUsedCarItem;
class JubAdsBtnRv;
class OpeData;

enum class CamMoveType { None = 0, InDrag = 10, InSlide = 20, MoveTo = 30 };

class GameBuySceneManager : public engine::Component {
public:
    static constexpr int CarCount = 3;
    static constexpr int CheckFtueStep1 = 10000;
    static constexpr int CheckFtueStep2 = 50000;
    static constexpr int CheckFtueStep3 = 86000;
    static constexpr const char* MarketPrefab = "_CarMarket/CarMarket_{0:D2}";
    static constexpr const char* LeavePopupPath = "_Popup/GameBuySceneLeavePopup";
    static constexpr const char* GotoRepairPopupPath = "_Popup/GameGotoRepairPopup";
    static constexpr const char* FiveStarPopupPath = "_Popup/GameFiveStarCarTipPopup";
    static constexpr const char* RepairItemPath = "_Popup/GameBuyCarRepairListItem";
    static constexpr const char* RepairTitlePath = "_Popup/GameStartRepairListTitleItem";
    static constexpr const char* ScannerPath = "scanner";
    static constexpr const char* CarLevelIcon = "_carlevel/ico_carLevel_{0}";

    // The stage of the visit: a key of GameData::AllCurGLDOder.
    static int CurLevel;
    // Set by whoever took the stage's deposit (the carousel, the stage list, the lot tutorial) for the
    // visit about to start; the visit takes it, and its purchase deducts the deposit only then.
    static bool DepositPaid;
    // The selected car: 0 left, 1 middle, 2 right.
    static int SelectIndex;
    static engine::Ref<GameBuySceneManager> Instance;
    // Raised by the cheat panel: car index, star.
    static engine::Event<int, int> SetCarStarAc;

    // Number of the next visit.
    static int EnterBuySceneCount();
    static void SetEnterBuySceneCount(int value);

    // A car's own copy of a star row with its own rolled mileage and age; 0 or less draws the star.
    static std::shared_ptr<CarStar> GetRandomCarStar(int pStar);
    // Weighted star for the current stage's car type; no five stars before the tutorial is over.
    static int CarStarKey();
    static int CarKm(const CarStar& pStar);
    static int CarYears(const CarStar& pStar);
    static std::string BrokenCarName();
    // The publisher's map event of a visit: 0 entered, 1 broken car, 2 bought, 3 left.
    static void SendEventForBuyCar(int pState);
    // The repair cost of a car's faults (Ignition is no fault) for its type's grade.
    static float OpeCost(const CarData& car, const OpeData& ope);
    static float AllOpeCost(const CarData& car);
    static std::vector<std::shared_ptr<OpeData>> Faults(const CarData& car);
    // The leave confirmation of the scene and of the go-to-repair popup; onLeave runs on confirm.
    static void ConfirmLeave(std::function<void()> onLeave);
    // "{years}{年}{km}{公里}" with the localised units.
    static std::string KmYearText(const CarData& car);

    // ---- Scene data (set by the scene template) ----
    engine::Ref<engine::Camera> MainCam;
    engine::Ref<Game::Gyro::GyroManager> mGyroManager;
    glm::vec3 mCameraAngle{0.0f};
    engine::Ref<engine::GameObject> CamParent;
    engine::Ref<GameOperationControl> OpePanel;
    engine::Ref<engine::Transform> CarTrans;
    engine::Ref<GameCarMsgItem> CarSpaceFullMsg;
    engine::Ref<engine::GameObject> FreeECDBtn;
    engine::Ref<JubAdsBtnRv> ECDBtnRv;
    engine::Ref<engine::GameObject> BtnParent;
    engine::Ref<engine::Transform> UIParent;
    engine::Ref<engine::GameObject> BuyBtn;
    std::array<engine::Ref<engine::GameObject>, 2> CarMsgState;
    engine::Ref<engine::GameObject> ECDUI;
    std::array<engine::Ref<engine::GameObject>, 2> ECDState;
    engine::Ref<engine::GameObject> LookNextBtn;
    engine::Ref<engine::Transform> ECDListItemParent;
    engine::Ref<engine::GameObject> HandTip;
    engine::Ref<engine::GameObject> Arrow;
    glm::vec3 CamOffsetPos{1.687f, 1.8f, -6.4f};
    glm::vec3 CamRotatiomPos{15.2f, -18.0f, 0.0f};
    glm::vec3 MidCarCamPos{1.94f, 2.0f, -9.2f};
    glm::vec3 MidCarCamRotation{5.8f, -15.0f, 0.0f};
    float carSpaceDistance = 2.9f;
    float carSpaceposX = -2.0f;
    std::vector<std::shared_ptr<CarData>> CurCarDatas;
    engine::Ref<engine::Text> OrderTagText;
    int LocalY = -15;
    int MoveSpeed = 50;
    glm::vec4 MoveLimitVec{-40.0f, 40.0f, 0.0f, 0.0f};
    CamMoveType CurCamMoveType = CamMoveType::None;
    bool m_Draged = false;
    glm::vec2 m_StartPoint{0.0f};
    glm::vec2 m_LastPoint{0.0f};
    glm::vec2 MoveVec{0.0f};
    std::vector<engine::Ref<GameCarSpaceItem>> GameCarSpaceItemList;
    std::vector<engine::Ref<GameUsedCarItem>> GameUsedCarItems;
    engine::Ref<engine::Text> BrokenCarDes;
    bool Buying = false;
    bool FristECD = true;
    glm::vec3 CamECDPos{1.687f, 1.8f, -6.4f};
    glm::vec3 CamRotatiomECDPos{15.2f, -18.0f, 0.0f};
    bool ECDIng = false;
    std::array<engine::Color, 2> StarColors{engine::Color(1.0f, 0.8f, 0.2f, 1.0f),
                                            engine::Color(0.4f, 0.4f, 0.4f, 1.0f)};
    std::vector<engine::Ref<engine::Image>> StarImage;
    std::vector<engine::Ref<engine::GameObject>> PriceState;
    engine::Ref<engine::Text> PriceTxt;
    engine::Ref<engine::Text> FinalPriceTxt;
    engine::Ref<engine::GameObject> Knife;
    std::array<engine::Ref<engine::GameObject>, 2> Knifes;
    engine::Ref<engine::Text> carKmYearTxt;
    engine::Ref<engine::Image> carIconImage;
    engine::Ref<engine::Text> CarPriceTxt;
    std::array<engine::Ref<engine::GameObject>, 2> LeftRightBtns;

    // ---- Set-up, generation, buttons and purchase ----
    void OnBtnClickEvent(const std::string& pName);
    void BuyCar();
    void SetCarStar(int Idex, int level);
    // The three cars of a normal visit; W is the car that is surely broken.
    void GenerateCars(int W);
    std::shared_ptr<CarData> SelectedCar() const;
    // How many purchases were started (a second press during one does not count).
    int PurchaseCount() const { return purchases_; }

    // ---- Camera, touch and selection ----
    void OnPressEvent(bool pDown, const engine::PointerEventData& data);
    void OnDragEvent(int pIndex, const engine::PointerEventData& data);
    void ProcessTap(glm::vec2 start, glm::vec2 last);
    void ProcessSelect(int Index);
    void MoveCam();
    void InitCam();
    void UpdateUIState();
    void CameraAngleValueChange(float value);
    void BackToOverview();

    // ---- Inspection ----
    void StartECD(bool pIsRv);
    void OnRvResult(bool rewarded);
    void OnClickRVBtn() {}
    void InitECDUIState();
    void InitItem(engine::GameObject* row, const OpeData& ope);
    void SetRepairListHeight();
    float AllOpeCost() const;
    static void ChangeLayer(engine::Transform* node, const std::string& name);
    // Cuts shown by the running report (its knife strokes).
    int CutCount() const { return cuts_; }

    // ---- Tutorial visits (steps 10000, 50000, 86000) ----
    static constexpr const char* FtuePlace1 = "Ftue_小雨提示收车_第一次";
    static constexpr const char* FtuePlace2 = "Ftue_小雨提示收车_第二次";
    static constexpr const char* FtuePlace3 = "Ftue_小雨提示收车_第三次";
    engine::Routine StartFtue1();
    engine::Routine StartFtue2();
    engine::Routine StartFtue3();
    // The car's place on the UI, where a hand points at it.
    glm::vec3 CarTipPosition(int pIndex) const;
    engine::Ref<GameDialogPopup> FtueDialog;
    engine::Ref<engine::GameObject> FtueHand;
    std::string FtuePlace;
    glm::vec3 FtueTipPos{0.0f};

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CurGLD> Stage() const;
    void ShowDiscountTag();
    // The fixed cars of a tutorial visit; false at any other step.
    bool GenerateFtueCars(int step);
    void StartFtueAt(int step);
    // Steps of the tutorial visits.
    void SendFtueGuide(const char* pPlace);
    GameDialogPopup* OpenFtueDialog(const std::string& pLine, bool pHold);
    engine::Routine WaitFtueHold();
    engine::Routine FtueHandTip(glm::vec3 pTipPos, glm::vec3 pHandOffset, float pRadius);
    engine::Routine ReleaseFtueDialog();
    engine::Routine FtueHandAtCar(int pIndex);
    engine::Routine FtueHandOn(engine::GameObject* pTarget, glm::vec3 pHandOffset, float pRadius);
    engine::Routine FtueSelect(int pIndex, double pWait);
    engine::Routine FtueInspect(bool pFirst);
    engine::Routine FtueBlock(double pSeconds);
    glm::vec3 FtueBuyBtnPosition() const;
    struct FtuePoint {
        glm::vec3 offset;
        float radius;
        const char* shown = nullptr;
        const char* tapped = nullptr;
    };
    // A held line; once it is read, the hand points at pAt() until tapped; then the line is released.
    engine::Routine FtueSayAndPoint(std::string pLine, std::function<glm::vec3()> pAt, FtuePoint pPoint);
    engine::Routine FtueLookAtMiddleCar(std::string pLine);
    engine::Routine ProcessStartGame();
    engine::Routine SelectCarContine();
    engine::Routine ECDCarContine(bool pIsRv);
    void Leave();
    float Factor(const CarData& car) const;
    bool IsTutorialPurchase() const;
    // Steps of the purchase: false ends it.
    bool CheckGold(float amount);
    void Pay(CarData& car, float amount, bool inspected, float factor);
    // Paid means owned: the car joins the save record in the frame of its payment, so the two reach
    // the disk together; what follows (popups, the icon, the repair room) only chooses where to go.
    void Own(const std::shared_ptr<CarData>& car);
    engine::Routine Register(std::shared_ptr<CarData> car);
    void FillFaultList(bool withCanvasGroups);
    void TweenRig(const glm::vec3& position, const glm::vec3& angles);
    std::shared_ptr<engine::Template> RepairItem();
    std::shared_ptr<engine::Template> RepairTitleItem();
    void ScheduleCuts(const CarData& car, const std::vector<std::shared_ptr<OpeData>>& faults);
    void Cut(float cost);
    static void ReducingLabel(engine::Transform* at, const std::string& text);

    std::shared_ptr<engine::Template> m_RepairItem;
    std::shared_ptr<engine::Template> m_RepairTitleItem;
    std::shared_ptr<engine::Template> m_ScannerRes;
    int purchases_ = 0;
    bool depositPaid_ = false;
    int cutCounter_ = 0;
    int cuts_ = 0;
    bool subscribed_ = false;
};
