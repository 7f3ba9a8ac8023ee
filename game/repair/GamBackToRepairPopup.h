#pragma once
// Asks the player back to the repair room: "GoToRepairRoom" and "MapBtn" enter it (the second marking
// the way through the market map), "NoThanks" declines and tells the opener.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}
class CarData;

class GamBackToRepairPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GamBackToRepairPopup";

    std::function<void(bool)> GoToRepairAc;
    // Set by an opener; nothing reads them.
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::Text> Destxt;

    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    void EnterRepairRoom(bool pOpenMap);
};
