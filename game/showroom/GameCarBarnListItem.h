#pragma once
// "_Popup/GameCarBarnListItem": one barn place in the barn list: locked (by level, or buyable with its
// price), or open with the car standing on it or empty.

#include <array>
#include <memory>
#include <string>

#include "game/showroom/CarBarnPort.h"
#include "game/showroom/GameCarBarnListItemBase.h"

namespace engine {
class Transform;
}

class GameCarBarnListItem : public GameCarBarnListItemBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarBarnListItem";
    static constexpr const char* CurViewPopupPath = "_Popup/GameCurViewPopup";
    static constexpr const char* IndexFormat = "txt_barn_place_index";
    static constexpr const char* LevelLockFormat = "txt_barn_place_level_lock";
    static constexpr const char* UnlockEvent = "Unlock_store_car_lot_{0}";

    engine::Ref<engine::Image> BgImage;
    std::array<engine::Color, 2> BGSprites{engine::Color{0.93f, 0.93f, 0.9f, 1.0f},
                                           engine::Color{0.6f, 0.6f, 0.6f, 1.0f}};
    // [0] open, [1] buyable, [2] locked by level.
    std::array<engine::Ref<engine::GameObject>, 3> BarnState;
    engine::Ref<engine::GameObject> GotoCurBtn;
    engine::Ref<engine::Text> BarnLockPriceTxt;
    engine::Ref<engine::Text> BarnLockTitleTxt;
    engine::Ref<engine::GameObject> LockRedPoint;
    std::shared_ptr<CarBarnPort> SelfCarBarnPort;

    static GameCarBarnListItem* Create(const std::shared_ptr<CarBarnPort>& pCarBarnType, engine::Transform* pParent);
    void Init(const std::shared_ptr<CarBarnPort>& str);
    void InitUI();
    void ClickBtn(const std::string& pName);

    static void RegisterTemplate();

private:
    void UnLock();
};
