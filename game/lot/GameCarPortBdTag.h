#pragma once
// One sell port object of the lot: what a tap does in each state, the refresh of its model, money item
// and bubble, the car that drives in from the entrance and leaves for an exit, and the sell tip.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CarData;
class CarSellPort;
class GameCarMoveAc;

class GameCarPortBdTag : public engine::Component {
public:
    static constexpr const char* SellListPopupPath = "_Popup/GameSellCarListPopup";
    static constexpr const char* SellTipsPopupPath = "_Popup/GameCarSellTipsPopup";
    static constexpr const char* LockPopupPath = "_Popup/GameSellCarPortLockPopup";
    static constexpr const char* SellPortAnimPath = "SellPortAnim";
    static constexpr const char* MoneyItemPath = "SellCarMoneyItem";
    static constexpr const char* LockedToast = "该车位{0}级解锁";
    static constexpr int EntranceGroup = 100;
    static constexpr int ExitGroup = 20;
    static constexpr int CarTexSize = 64;
    // A car parked this recently drives in; an older one stands on its port at once.
    static constexpr double DriveInWindowSeconds = 5;
    static constexpr int FtueFirstSaleStep = 30001;
    static constexpr float CollectRefreshDelay = 1.0f;

    int IndexId = 0;
    engine::Ref<engine::Transform> CarPortTran;
    // The port's state bubble and tip bubble (the showroom's bubble classes draw them over the port).
    engine::Ref<engine::GameObject> SelfUIState;
    engine::Ref<engine::GameObject> SelfUITip;
    engine::Ref<GameCarMoveAc> moveAc;
    engine::Ref<engine::GameObject> RewardItem;
    engine::Ref<engine::GameObject> CarPortAnim;
    // Whether the state bubble shows now (it hides while a parked car drives in).
    bool StateUIShown = true;
    // The texts the state bubble shows: the countdown while on sale.
    std::string TimerText;

    CarSellPort* Port() const;
    void ProcessSelect();
    void UpdateModel();
    void CarLeave();
    void SellTip();
    bool HasTip() const { return static_cast<bool>(SelfUITip); }

    void Start() override;

private:
    engine::Routine Arrival(std::shared_ptr<CarData> car);
    void Collect();
    void TapLocked();
    glm::vec3 IconStart() const;
    void ShowStateUI(int state);
};
