#pragma once
// The start popup of a repair: the car's operations as a list in the middle of the screen, which then
// flies to the top of the screen and closes the popup.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class CarData;
class OpeData;

class GameStartRepairPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameStartRepairPopup";
    static constexpr const char* ItemPrefabPath = "_Popup/GameStartRepairListItem";
    static constexpr float MinListHeight = 560;

    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::Transform> TopCenterPos;
    engine::Ref<engine::Transform> RepairListParent;
    engine::Ref<engine::RectTransform> ListRectTrans;

    void ProcessStart() override;
    void ProcessShowFinished() override;

    static void RegisterTemplates();

private:
    void InitUi();
    void InitItem(const OpeData& pOpe);
    engine::Routine ProcessShowEffect();
};
