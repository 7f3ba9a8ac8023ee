#pragma once
// The rental recall offer: take a rented car back for half its type's gem reward, or for a video. It only
// reports: result 1 recalled, 0 not; the opener ends the rental.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/showroom/RentPopupBase.h"

namespace engine {
class Text;
}

class CarData;
class JubAdsBtnRv;

class GameCarRentRecallPopup : public RentPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentRecallPopup";
    static constexpr const char* RvKey = "激励视频_车辆召回";
    static constexpr const char* RvPlace = "内容_出租车位车辆召回";
    static constexpr const char* RvType = "内容";

    std::function<void(int)> SelectResultAc;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::Text> TextRecall;
    engine::Ref<JubAdsBtnRv> RvBtn;
    int SelectResult = 0;
    int RecallCost = 0;

    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;
    void OnRvResultEvent(bool pSuccess);

    static void RegisterTemplate();

private:
    void Report();
    bool m_Reported = false;
};
