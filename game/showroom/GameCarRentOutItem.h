#pragma once
// "_Popup/GameCarRentOutItem": one rent slot on the rent-out screen, with its map icon. It shows the
// slot locked, empty or with its car (state, age, mileage, rent), offers the car choice, recall, bonus,
// event and unlock, floats each payout over the icon and drives the icon along the map's paths.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/GamePathData.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

class CarData;
class GameCarRentMapItem;
class JubAdsBtnRv;
class RentSlotData;

class GameCarRentOutItem : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentOutItem";
    static constexpr const char* ObjectName = "GameCarRentOutItem_{0}";
    static constexpr const char* UnlockRvKey = "激励视频_出租车位解锁";
    static constexpr const char* UnlockRvPlace = "内容_出租车位解锁";
    static constexpr const char* RvType = "内容";
    static constexpr const char* SelectPopupPath = "_Popup/GameCarRentSelectPopup";
    static constexpr const char* EventPopupPath = "_Popup/GameCarRentEventPopup";
    static constexpr const char* NoCarKey = "txt_rent_select_car_not_enough";
    static constexpr const char* StateKeys[4] = {"txt_rent_state_work", "txt_rent_state_event",
                                                 "txt_rent_state_empty", "txt_rent_state_lock"};
    static constexpr float UnlockHours = 24;
    // Map units a second along a path, in node units (a tenth of the map's).
    static constexpr float DriveSpeed = 2;
    static constexpr float MapScale = 10;

    std::shared_ptr<RentSlotData> SelfData;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::GameObject> NormalUi;
    engine::Ref<engine::Image> ImageBg;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteBg;
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Text> TextState;
    engine::Ref<engine::Image> ImageState;
    std::vector<engine::Color> ColorState;
    std::vector<std::string> StrState;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Image> ImageLevel;
    engine::Ref<engine::Text> TextYear;
    engine::Ref<engine::Text> TextRoad;
    engine::Ref<engine::Text> TextRentPrice;
    engine::Ref<engine::GameObject> BtnChange;
    engine::Ref<engine::GameObject> BtnRecall;
    engine::Ref<engine::GameObject> BtnReward;
    engine::Ref<engine::GameObject> BtnEvent;
    engine::Ref<engine::GameObject> EmptyUi;
    engine::Ref<engine::GameObject> LockUi;
    engine::Ref<engine::GameObject> BtnUnlock;
    engine::Ref<JubAdsBtnRv> RvBtn;
    engine::Ref<engine::Text> TextPopularityLock;
    engine::Ref<engine::Text> TextRvUnlockTime;
    engine::DateTime TimeRvUnlock;
    float TimeCounter = 0;
    engine::Ref<GameCarRentMapItem> SelfItem;
    engine::Ref<engine::CanvasGroup> CanvasAddReward;
    engine::Ref<engine::Image> ImageAddReward;
    engine::Ref<engine::Text> TextAddReward;
    // 0 start afresh, 1 arrived, 2 driving.
    int CurCarState = 0;
    GamePathData CurPathData;
    bool IsRestart = false;
    int CurMoveIndex = 0;
    // The map's path nodes (GamePathNode below it, grouped by Order), set by the screen.
    engine::Ref<engine::Transform> PathNodeParent;

    void Init(const std::shared_ptr<RentSlotData>& pSlot);
    void UpdateUis();
    int GetUiOderWeight();
    void ClickChildBtn(const std::string& pName);
    void ProcessUpdate();
    void ClickItemStateBtn();
    void OnSelectCarEvent(const std::shared_ptr<CarData>& pCar);
    void OnRvResultEvent(bool pSuccess);
    void OnRefreshSlotEvent(std::shared_ptr<RentSlotData> pSlot);
    void OnSlotAddCurrencyEvent(std::shared_ptr<RentSlotData> pSlot, const std::string& pCurrency,
                                int pAmount);

    // "hh:mm:ss" to the slot's unlock end, "" while it is not shown.
    std::string UnlockTimerText() const;
    // The state text shown now.
    std::string StateText() const;
    // The last floating amount (it stays after fading), "" before the first.
    std::string AddRewardText() const;

    void OnDestroy() override;

    static void EndRent(const std::shared_ptr<RentSlotData>& pSlot, const std::shared_ptr<CarData>& pCar);
    static void RegisterTemplate();

private:
    void SetState(int pColor, int pText);
    void UpdateRentBtnState();
    void UpdateTimers();
    void SetCarIcon();
    void ProcessCarRun();
    void CreatePath();
    void SetCarPos();
    void OpenCarChoice();
    void CollectBonus();
    void OpenEvent();
    bool m_HasIcon = false;
    int m_StateText = 2;
    bool m_Subscribed = false;
};
