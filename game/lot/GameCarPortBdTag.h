#pragma once
// One sell port object of the lot: what a tap does in each state, the refresh of its model, money item
// and bubble, the car that drives in from the entrance and leaves for an exit, and the sell tip.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class CarData;
class CarSellPort;
class ComCarSellPortStateUI;
class ComCarSellPortTipUI;
class GameCarMoveAc;

class GameCarPortBdTag : public engine::Component {
public:
    static constexpr const char* SellListPopupPath = "_Popup/GameSellCarListPopup";
    static constexpr const char* SellTipsPopupPath = "_Popup/GameCarSellTipsPopup";
    static constexpr const char* LockPopupPath = "_Popup/GameSellCarPortLockPopup";
    static constexpr const char* SellPortAnimPath = "SellPortAnim";
    static constexpr const char* MoneyItemPath = "SellCarMoneyItem";
    static constexpr const char* LockedToast = "txt_port_locked_toast";
    static constexpr int EntranceGroup = 100;
    static constexpr int ExitGroup = 20;
    static constexpr int CarTexSize = 64;
    // A car parked this recently drives in; an older one stands on its port at once.
    static constexpr double DriveInWindowSeconds = 5;
    static constexpr int FtueFirstSaleStep = 30001;
    static constexpr float CollectRefreshDelay = 1.0f;
    static constexpr float TipPopTime = 0.2f;

    int IndexId = 0;
    engine::Ref<engine::Transform> CarPortTran;
    // The port's state bubble and tip bubble, over the port in the lot's Parent3DUI.
    engine::Ref<ComCarSellPortStateUI> SelfUIState;
    engine::Ref<ComCarSellPortTipUI> SelfUITip;
    engine::Ref<GameCarMoveAc> moveAc;
    engine::Ref<engine::GameObject> RewardItem;
    engine::Ref<engine::GameObject> CarPortAnim;
    // Whether the state bubble shows now (it hides while a parked car drives in).
    bool StateUIShown = true;
    // The countdown the state bubble shows while on sale.
    std::string TimerText;

    // Shows the countdown in the bubble.
    void SetTimerText(const std::string& text);
    // Keeps the bubbles over the port as the camera moves.
    void PlaceBubbles(const engine::Camera& view);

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
