#pragma once
// The recycle confirmation: the car's icon, grade, name and recycle price, agree or refuse. Any way of
// closing it other than agreeing counts as refusing.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CarData;

class GameCarSellRecycleTipsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarSellRecycleTipsPopup";
    static constexpr const char* RefuseRecycleBtn = "RefuseRecycleBtn";
    static constexpr const char* AgreeRecycleCarBtn = "AgreeRecycleCarBtn";

    engine::Event<bool> AgreeRecycleAc;
    engine::Ref<engine::Image> CarIconImage;
    engine::Ref<engine::Image> CarLevelImage;
    engine::Ref<engine::Text> CarNametxt;
    engine::Ref<engine::Text> CarPricetxt;
    // Set by the caller right after creating the popup.
    std::shared_ptr<CarData> SelfCar;

    void ProcessStart() override;
    void ClickChildBtn(const std::string& pName) override;
    static void RegisterTemplate();
};

