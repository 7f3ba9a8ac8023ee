#pragma once
// The repair list: the car's operations as a strip of icons on the "RepairList" layer. The current one is
// highlighted with its name, finished ones carry a mark, and the links turn colour as the work goes on.

#include <map>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/state/OpeType.h"

namespace engine {
class Transform;
}

class CarData;
class GameRepairListItem;

class GameRepairListPanel : public engine::Component {
public:
    static constexpr const char* LayerName = "RepairList";
    static constexpr float SlideTime = 0.3f;

    static engine::Ref<GameRepairListPanel> Instance;
    engine::Ref<engine::Transform> RepairListRoot;
    // An item entered later for the same type replaces the earlier one.
    std::map<OpeType, engine::Ref<GameRepairListItem>> AllRepairItemDic;

    void InitRepairList(const CarData& pCar);
    static void ShowOrHideUi(bool pShow);
    GameRepairListItem* Item(OpeType pType) const;

    void Awake() override;
    void OnDestroy() override;
};
