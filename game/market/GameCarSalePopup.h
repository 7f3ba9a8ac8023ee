#pragma once
// The discount sale order: the car with its old and discounted price, the customer, the progress, the
// reward and the time left. It leads to the car's stage in the carousel, and once the target is met it
// pays the reward and ends the order.

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class JubAdsBtnRv;

class GameCarSalePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarSalePopup";

    engine::Ref<engine::Image> CarIconImage;
    engine::Ref<engine::Text> CarNameTxt;
    engine::Ref<engine::Text> CarOldPriceTxt;
    engine::Ref<engine::Text> CarPriceTxt;
    engine::Ref<engine::Text> OderTimerTxt;
    engine::Ref<engine::Image> RoleIconImage;
    engine::Ref<engine::Image> ProgressImage;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Text> RewardPriceTxt;
    engine::Ref<engine::Text> RewardExpTxt;
    engine::Ref<JubAdsBtnRv> BtnRv;
    std::array<engine::Ref<engine::GameObject>, 2> BtnState;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    void Update() override;
    void OnRvResult(bool obj);
    void OnClickRVBtn() {}
    // Pays the stored reward once and ends the order; the video pays the same as the button.
    void GetReward(int rate);
    void CarMsgUI();
    void OderMsgUI();

    static void RegisterTemplate();
};
