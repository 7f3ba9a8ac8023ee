#pragma once
// The rental upkeep question: a tenth of the car's rent a minute, yes or no. It charges nothing itself and
// reports 1 for yes, 2 for no, 0 when closed otherwise.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/showroom/RentPopupBase.h"

namespace engine {
class Text;
}

class CarData;

class GameCarRentUpkeepPopup : public RentPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarRentUpkeepPopup";

    std::function<void(int)> SelectResultAc;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::Text> TextUpkeep;
    int SelectResult = 0;

    void ProcessStart() override;
    void ClosePopup() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    void Report();
    bool m_Reported = false;
};
