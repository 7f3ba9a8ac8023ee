#pragma once
// "_Popup/GameCarRentSelectPopup": the owned cars that are in no rent slot, best rent first, with the
// selected one's details. OK hands the car to the row that opened it; a car that still needs repair is
// offered a trip to the repair room first ("_Popup/GameCarRentRepairPopup").

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/showroom/RentPopupBase.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class CarData;

class GameCarRentSelectPopup : public RentPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentSelectPopup";
    static constexpr const char* RepairPopupPath = "_Popup/GameCarRentRepairPopup";
    static constexpr float CloseScreenDelay = 0.5f;

    static engine::Ref<GameCarRentSelectPopup> Instance;

    std::function<void(std::shared_ptr<CarData>)> SelectCarAc;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::GameObject> CarInfoRoot;
    engine::Ref<engine::Image> ImageIcon;
    engine::Ref<engine::Image> ImageLevel;
    engine::Ref<engine::Text> TextName;
    engine::Ref<engine::Text> TextYear;
    engine::Ref<engine::Text> TextRoad;
    engine::Ref<engine::Text> TextPrice;
    engine::Ref<engine::Transform> CarItemParent;
    bool m_Init = false;
    engine::Ref<engine::GameObject> OkBtn;

    void ProcessAwake() override;
    void ProcessStart() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    void InitUi();
    void SelectCarItem(std::shared_ptr<CarData> pCar);
    bool CheckGoRepairPopup();
    // The cars the list offers, in its order.
    static std::vector<std::shared_ptr<CarData>> FreeCars();

    static void RegisterTemplate();

private:
    bool m_Subscribed = false;
};
