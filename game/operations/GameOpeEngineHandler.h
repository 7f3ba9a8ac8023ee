#pragma once
// The engine bay inside a fuel car's engine compartment: the caps, covers, filters and battery gauge the
// engine-bay tools work on, and the anchors they pour and clamp at.

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

class GameOpeEngineHandler : public engine::Component {
public:
    static constexpr float OilChipHeight = 0.12f;

    std::shared_ptr<engine::Template> OperateRoot;
    engine::Ref<engine::Transform> EngineRoot;
    std::vector<engine::Ref<engine::Transform>> AirChipSnaps;
    engine::Ref<engine::Transform> AirChipCover;
    std::array<engine::Ref<engine::Transform>, 2> AirChipModels;
    std::array<engine::Ref<engine::Transform>, 2> OilChipModels;
    engine::Ref<engine::Transform> GlassWaterCover;
    engine::Ref<engine::Transform> GlassWaterPos;
    engine::Ref<engine::Transform> AntiFreezeCover;
    engine::Ref<engine::Transform> AntiFreezePos;
    engine::Ref<engine::Transform> ElectricClip_1;
    engine::Ref<engine::Transform> ElectricClip_2;
    engine::Ref<engine::Transform> ElectricProgress;

    void Start() override;
    void InitAirFliter(bool pNeedChange);
    void InitOilFliter(bool pNeedChange);
    void ForceSetAsGood();
};
