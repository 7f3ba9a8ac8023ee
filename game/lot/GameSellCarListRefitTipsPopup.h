#pragma once
// The confirmation before a five-star car, one that could be refitted and shown, goes on sale.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Transform;
}
class CarData;

class GameSellCarListRefitTipsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSellCarListRefitTipsPopup";
    static constexpr const char* CloseBtn = "CloseBtn";
    static constexpr const char* SellBtn = "SellBtn";

    // True to go on with the sale, false to cancel.
    engine::Event<bool> SellCarAc;
    engine::Ref<engine::Transform> ItemParent;
    std::shared_ptr<CarData> SelfCarType;
    engine::Ref<engine::Transform> TranPosition;
    glm::vec3 Position{0.0f};

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    // A close by the back key cancels the sale, like "CloseBtn".
    bool ProcessBackKeyEvent() override;
    void SellCar(bool isSell);
    static void RegisterTemplate();

private:
    bool answered_ = false;
};
