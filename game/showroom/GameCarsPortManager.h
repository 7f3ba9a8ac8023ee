#pragma once
// The showroom scene (CarsPort): one show port at a time with a seat bar, the car of an occupied port
// turned by dragging, and the panel of the port's state (unlock, pick a car, or the car's earnings, its
// video and the way into the refit screen). The show ports themselves (AllCarRefitPortDic) are reached
// from every scene through this class.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "game/showroom/CarRefitPort.h"

namespace engine {
class Image;
class PitchYawOrbit;
class Text;
class Transform;
struct PointerEventData;
}  // namespace engine

class CarData;
class GameCarMsgItem;
class GameOperationControl;
class JubAdsBtnRv;

class GameCarsPortManager : public engine::Component {
public:
    static constexpr const char* PrefabSeat = "ShowSeatBar";
    static constexpr const char* PrefabHandTip = "ComHandTip";
    static constexpr const char* CarListPath = "_Popup/GameRefitCarListPopup";
    static constexpr const char* RvKey = "CarBarn_rv";
    static constexpr const char* RvPlace = "内容_RV扩展车位i";
    static constexpr const char* RvType = "内容";
    static constexpr const char* EarningsFormat = "txt_showroom_earnings";
    static constexpr const char* SeatFormat = "#{0}";
    static constexpr const char* LockTitleFormat = "txt_showroom_lock_title";
    static constexpr const char* UnlockEvent = "Unlock_show_car_lot_{0}";
    static constexpr const char* RefitKestraEvent = "kestra_game_refit";
    static constexpr const char* ShowUiParent = "ShowUiParent";
    static constexpr const char* LoadingUiParent = "LoadingUiParent";
    static constexpr const char* ControlUIParent = "ControlUIParent";
    static constexpr const char* TopCenter_1 = "TopCenter_1";
    // The unlock's gold check is waived at this step.
    static constexpr int FreeUnlockStep = 89200;
    static constexpr glm::vec2 SeatSize{40.0f, 21.0f};
    static constexpr glm::vec2 SelectedSeatSize{80.0f, 21.0f};

    // Off: the panel alone (the car's grade, name and stars), no 3D model on the port.
    static inline bool ShowCarModels = true;

    static engine::Ref<GameCarsPortManager> Instance;
    static int SelectIndex;
    static engine::Event<> CurHandTipAc;

    // The show ports by Index; built when absent or empty.
    static std::map<int, std::shared_ptr<CarRefitPort>>& AllCarRefitPortDic();
    // The selected port, or null when SelectIndex names none.
    static std::shared_ptr<CarRefitPort> SelectedPort();

    glm::vec3 FirstPos{0.0f, 6.0f, -14.0f};
    engine::Ref<engine::Transform> CarPortTran;
    engine::Ref<engine::Transform> PathNodeParent;
    engine::Ref<engine::PitchYawOrbit> leanPitchYaw;
    engine::Ref<GameOperationControl> OpePanel;
    engine::Ref<GameCarMsgItem> CarSpaceFullMsg;
    std::array<engine::Ref<engine::GameObject>, 3> BtnState;
    engine::Ref<engine::GameObject> EarningBG;
    engine::Ref<engine::Text> EarningsTxt;
    engine::Ref<engine::GameObject> AllEarningBG;
    engine::Ref<engine::Text> AllEarningsTxt;
    engine::Ref<engine::GameObject> CarEmtySeat;
    std::array<engine::Ref<engine::GameObject>, 2> CarEmtyState;
    engine::Ref<engine::Text> CarlockPriceTxt;
    engine::Ref<engine::Text> CarLockTitleTxt;
    engine::Ref<engine::Text> CarPaceSeatTxt;
    engine::Ref<engine::Image> EProgress;
    engine::Ref<JubAdsBtnRv> BtnRv;
    engine::Ref<engine::GameObject> NoneEarningBg;
    std::array<engine::Color, 2> SeatStateColor{engine::Color{0.6f, 0.6f, 0.6f, 1.0f},
                                                engine::Color{1.0f, 0.8f, 0.2f, 1.0f}};
    std::vector<engine::Ref<engine::Image>> SeatStateImage;
    engine::Ref<engine::Transform> SeatStateParent;
    engine::Ref<engine::GameObject> BackBtn;
    engine::Ref<engine::GameObject> HandTip;
    float tAnimTime = 2.0f;
    glm::vec2 m_StartPoint{0.0f};
    bool MoveLeft = false;
    engine::Ref<engine::GameObject> CarItem;
    bool m_ShouldWaitUi = true;

    void CreateCar(const std::shared_ptr<CarData>& carData);
    void InitUI();
    void OnBtnClickEvent(const std::string& pName);
    void SelectNextCar(int step);
    void SetEarningState(bool show);
    engine::RoutineHandle CarCreateCorountine(engine::Routine routine);
    void CurViewTips();
    void HideHandTip();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterScene();

private:
    engine::Routine SetUpRoutine();
    engine::Routine SwitchRoutine();
    engine::Routine CarRoutine(std::shared_ptr<CarData> car);
    engine::Routine StartFtue();
    engine::Routine FtueChoosePart();
    engine::Routine FtueRefitPart();
    engine::Routine PulseBackBtn();

    void SetUpVideoButton();
    void BuildSeatBar();
    void ShowSeats();
    void ShowLockedPort(const CarRefitPort& port);
    void ShowEmptyPort();
    void ShowOccupiedPort(const std::shared_ptr<CarData>& carData);
    void ClickEarning();
    void UnLockPort();
    void GoToRefit();
    void OnRvResult(bool success);
    void OnPress(bool pressed, const engine::PointerEventData& data);
    void OnDrag(int state, const engine::PointerEventData& data);
    void SnapOrbit();
    // Ports in state 1 whose car has gone fall back to 0; true when the car is still there.
    static std::shared_ptr<CarData> CarOrEmpty(const CarRefitPort& port);
    void DestroyCarItem();

    bool subscribed_ = false;
};
