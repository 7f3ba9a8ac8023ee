#pragma once
// After a car bought without inspection: its faults after the fact and the way on to the repair room,
// or, for a broken car, a partial refund or a full one for a rewarded video.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class CarData;
class JubAdsBtnRv;
class OpeData;

class GameGotoRepairPopup : public JubPopupBase {
public:
    static constexpr const char* GoToBtn = "GoToBtn";
    static constexpr const char* BrokenBtn = "BrokenBtn";
    static constexpr const char* BackBtn = "BackBtn";

    // True when the player goes on to the repair room, false when a broken car is refunded.
    static engine::Event<bool> GoToRepairAc;

    std::shared_ptr<CarData> SelfCar;
    // Set while the purchase waits on this popup: the car is paid but not yet registered, so the popup
    // offers no leave (a leave would lose the car).
    bool PurchaseWaiting = false;
    engine::Ref<engine::Transform> RepairListParent;
    std::array<engine::Ref<engine::GameObject>, 2> State;
    engine::Ref<JubAdsBtnRv> BtnRv;
    engine::Ref<engine::Text> PriceTxt;
    engine::Ref<engine::Text> RVPriceTxt;
    engine::Ref<engine::GameObject> RoleIdle;
    engine::Ref<engine::GameObject> MsgBG;
    std::array<engine::Ref<engine::Text>, 2> MsgDesTxts;
    engine::Ref<engine::Text> CarPrice;
    engine::Ref<engine::Text> CarFinalPrice;
    std::vector<engine::Ref<engine::Image>> CarStarState;
    std::vector<engine::Ref<engine::GameObject>> PriceState;
    engine::Color StarColors[2] = {engine::Color(1.0f, 0.8f, 0.2f, 1.0f), engine::Color(0.4f, 0.4f, 0.4f, 1.0f)};
    std::array<engine::Ref<engine::GameObject>, 2> BtnStates;
    engine::Ref<engine::Text> carKmYearTxt;
    engine::Ref<engine::Image> carIconImage;
    engine::Ref<engine::Text> roleMsgTxt;
    engine::Ref<engine::Text> BrokenCarDes;
    engine::Ref<engine::GameObject> BackBtnObject;
    int CarSellPrice = 0;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnRvResult(bool rewarded);
    void OnClickRVBtn() {}
    void InitUi();
    void InitItem(engine::GameObject* row, const OpeData& ope);

    static void RegisterTemplate();

private:
    void Refund(float amount, engine::Text* from, const char* event);
    bool refunded_ = false;
};
