#pragma once
// The market-level scene: one market level's row of car spaces, stepped through by buttons, list rows or
// swipes; a space is locked (bought open), holds a car for sale, or waits ten minutes after its car was
// bought. Cars are changed or spaces refilled for stamina or a video; a bought car drives off and the
// player lands in the repair room with it. Offers of every level are kept in the save record.
//
// Its statics serve the whole game without the scene: the purchase counter that numbers every acquired
// car (store the value plus one, then give the car the new value), the purchase time stamp, draws from
// the parameter and wear tables, and the stored state of the market spaces.
//
// Files: statics and offers here (GameSelectCarManager.cpp), buttons and trading
// (GameSelectCarTrade.cpp), the view (GameSelectCarView.cpp), the tutorial (GameSelectCarFtue.cpp), the
// scene template (GameSelectCarTemplate.cpp).

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventData.h"
#include "game/frame/SceneId.h"
#include "game/market/CarMarketItem.h"
#include "game/state/SheetEnums.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

class CarData;
class GameCarMsgItem;
class GameCarSpaceItem;
class GameCarSpaceListItem;
class GameOperationControl;
class GameUsedCarItem;
class JubAdsBtnRv;

enum class CarSpaceState { Empty = 0, Full = 1, UnLock = 2 };

// The market-level scene's key beside the seven scenes; nothing routes there.
inline constexpr SceneId MarketLevelScene = static_cast<SceneId>(7);

class GameSelectCarManager : public engine::Component {
public:
    static constexpr const char* ListItemPath = "_Popup/GameCarSpaceListItem";
    static constexpr const char* MarketPrefab = "_CarMarket/CarMarket_{0:D2}";
    static constexpr const char* EmptyHolderName = "carSpace_{0}";
    static constexpr int RVPlayedCount = 5;
    static constexpr int CarTexSize = 64;

    // ---- Statics the whole game uses ----
    static int AllCarSales();
    // Counts the purchase task and achievement before it stores the value.
    static void SetAllCarSales(int value);
    // Seconds since 1970-01-01 UTC of a local date-time.
    static std::int64_t DateTimeToTimeStamp(engine::DateTime dateTime);
    // Uniform between the row's bounds, both included; 1 without a row.
    static float CommonParamRange(CommonParamType type);
    // Position of a wear row drawn by weight; 0 when nothing can be drawn.
    static int CarAttritionindex();
    // The market level: the selection shared with the stage carousel.
    static int CurLevel();
    static int GetCarSpaceState(int index);
    static CarSpaceState SpaceState(int seat);
    static void SetCarSpaceState(int index, CarSpaceState state);
    // Spaces that hold a car or are due one.
    static int CarNum();
    // True when the space's row must be bought open and the space was never touched.
    static bool IsLockedSpace(int index);

    // ---- Offers ----
    // Per market level, one record per car space; the current level's list is built on first use.
    static std::map<int, std::vector<CarMarketItem>>& GameCardDatas();
    // The levels built so far, building none.
    static const std::map<int, std::vector<CarMarketItem>>& BuiltCardDatas();
    // Car types offered at CurLevel (computed on every use).
    static std::vector<std::string> CarTypeList();
    // Generates a car for the record (a drawn type, or `type` when given); false when none could be made.
    static bool GenerateCar(CarMarketItem& item, bool Reward, const std::vector<std::string>& types,
                            const std::string& type = "");
    static CarMarketItem* Record(int seat);

    // Raised by a list row with its space index.
    static engine::Event<int> CameraToCarSapceAc;
    // Developer hook: car type, space index.
    static engine::Event<const std::string&, int> DebugChangeCarSpaceAc;
    static engine::Ref<GameSelectCarManager> Instance;

    // Changes of the selected space since its last reward car (shared by one index across levels).
    int ChangeCarRVCount() const;
    void SetChangeCarRVCount(int value) const;

    static int SelectIndex;
    static bool tCanSwitch;
    static bool IsBuyCar;

    // ---- Scene data (set by the scene template) ----
    engine::Ref<engine::Camera> MainCam;
    engine::Ref<engine::Animator> CamAnim;
    engine::Ref<engine::Transform> CarTrans;
    engine::Ref<engine::GameObject> BackBtn;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<JubAdsBtnRv> BtnRv_Change;
    engine::Ref<JubAdsBtnRv> BtnRv_Refrush;
    engine::Ref<engine::Transform> CarSpaceUITran;
    engine::Ref<engine::GameObject> LockBtn;
    engine::Ref<engine::GameObject> BuyBtn;
    engine::Ref<GameCarMsgItem> CarSpaceFullMsg;
    engine::Ref<engine::GameObject> CarSpaceEmptyMsg;
    engine::Ref<engine::GameObject> CarSpaceUnlockMsg;
    engine::Ref<engine::Text> LockTxt;
    engine::Ref<engine::Text> PopularityText;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Text> LockPriceText;
    engine::Ref<engine::Text> CarSpaceSeattxt;
    engine::Ref<GameOperationControl> OpePanel;
    std::array<engine::Ref<engine::Text>, 2> GameRefrushCountTXt;
    engine::Ref<engine::GameObject> VitChangeBtn;
    engine::Ref<engine::GameObject> VitRefrushBtn;
    std::vector<engine::Ref<GameCarSpaceListItem>> GameCarSpaceLists;
    std::vector<engine::Ref<GameCarSpaceItem>> GameCarSpaceItemList;
    std::vector<engine::Ref<GameUsedCarItem>> GameUsedCarItems;
    float tAnimTime = 2.0f;
    glm::vec3 CamOffsetPos{1.687f, 1.8f, -6.4f};
    glm::vec3 CamRotatiomPos{15.2f, -18.0f, 0.0f};
    float carSpaceDistance = 7.0f;
    float carSpaceposX = -2.0f;
    engine::Ref<engine::ParticleSystem> BuyParticle;
    engine::Ref<engine::ParticleSystem> LockParticle;
    bool IsClick = false;
    bool m_InMoveCamAnim = false;
    std::shared_ptr<CarData> NowCarData;
    bool m_Draged = false;
    glm::vec2 m_StartPoint{0.0f};
    float m_SwipeLimit = 100.0f;
    engine::Ref<engine::Text> CurVITtxt;
    bool ClickAddVIT = false;

    // ---- Buttons and trading ----
    void OnBtnClickEvent(const std::string& pName);
    void RefreshCar(int seat, bool Reward);
    void BuyCar();
    void LockCarSpace();
    void ChangeCarSpace(const std::string& Type, int Index);
    void ExitRefrushCar();
    void UpdateCar(int seat);
    void OnChangeCarRvResult(bool reward);
    void OnRefrushCarRvResult(bool reward);
    void OnChangeCarClickRVBtn() {}
    void OnRefrushCarClickRVBtn() {}
    void UpDateCurVITUI();
    engine::Routine AddVITPopup();

    // ---- View ----
    engine::Routine ProcessStartGame();
    void SelectNextCar(int pDir);
    void SelectCarSpace(int Index);
    void CutCarSpace();
    void BtnState(int index);
    void OnPressEvent(bool pDown, const engine::PointerEventData& data);
    void OnDragEvent(int pIndex, const engine::PointerEventData& data);
    engine::Routine UpdateCarSpace(int seat);
    engine::Routine CarModelAnim(int seat);
    engine::Routine MoveCarCamera();
    void UpdateUIState();
    engine::Routine StartFtue();
    glm::vec3 SpacePosition(int seat) const;
    // True once every car model of the set-up reported it is built.
    bool SetUpDone() const { return setUpDone_; }
    // Space animations running.
    int AnimatingSpaces() const { return static_cast<int>(animatingSeats_.size()); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void Leave();
    void FadeBuyUi(bool on, float time);
    GameUsedCarItem* MakeHolder(int seat, const std::shared_ptr<CarData>& car);
    bool InitedAll(const std::vector<engine::Ref<class GameCarHandler>>& handlers) const;
    void SpendAndRefresh(bool change);
    engine::Routine RunFtue(int step);
    engine::Routine FtueDialog(const char* place, std::vector<std::string> lines, const char* carId);
    engine::Routine FtueHand(engine::GameObject* target, glm::vec3 offset, float radius);

    bool subscribed_ = false;
    bool setUpDone_ = false;
    bool buying_ = false;
    bool inputOffByFtue_ = false;
    std::set<int> animatingSeats_;
    bool refrushRowMissingLogged_ = false;
};
