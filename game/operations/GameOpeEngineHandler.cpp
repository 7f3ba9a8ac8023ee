/*
 * Fits out an engine bay and switches its air and oil filters between two models each. Start hangs
 * a copy of the operate template under this object and takes the pour and clamp anchors from that
 * copy. ForceSetAsGood puts covers and filters in their finished state through the same switches
 * the Init methods use. The model references are tested before use, so a bay may lack some of
 * them.
 */
#include "game/operations/GameOpeEngineHandler.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace {

engine::Transform* FindDeep(engine::GameObject* root, std::string_view name) {
    engine::Transform* found = nullptr;
    root->Walk(true, [&](const engine::GameObject* g) {
        if (g->name() != name) return false;
        found = g->transform();
        return true;
    });
    return found;
}

void ShowPair(const std::array<engine::Ref<engine::Transform>, 2>& pair, bool showOld) {
    if (pair[0]) pair[0]->gameObject()->SetActive(showOld);
    if (pair[1]) pair[1]->gameObject()->SetActive(!showOld);
}

}  // namespace

void GameOpeEngineHandler::Start() {
    if (OperateRoot) {
        engine::GameObject* copy = engine::Instantiate(OperateRoot, transform());
        copy->transform()->SetLocalPosition(glm::vec3(0.0f));
        copy->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        copy->transform()->SetLocalScale(glm::vec3(1.0f));
        GlassWaterPos = FindDeep(copy, "GlassWaterPos");
        AntiFreezePos = FindDeep(copy, "AntiFreezePos");
        ElectricClip_1 = FindDeep(copy, "Clip_001");
        ElectricClip_2 = FindDeep(copy, "Clip_002");
    }
    // Both oil models get the same height; x and z stay as placed.
    for (const auto& oil : OilChipModels) {
        if (!oil) continue;
        glm::vec3 p = oil->localPosition();
        p.y = OilChipHeight;
        oil->SetLocalPosition(p);
    }
}

void GameOpeEngineHandler::InitAirFliter(bool pNeedChange) {
    ShowPair(AirChipModels, pNeedChange);
}

void GameOpeEngineHandler::InitOilFliter(bool pNeedChange) {
    ShowPair(OilChipModels, pNeedChange);
}

void GameOpeEngineHandler::ForceSetAsGood() {
    if (AntiFreezeCover) AntiFreezeCover->gameObject()->SetActive(false);
    if (GlassWaterCover) GlassWaterCover->SetLocalEulerAngles(glm::vec3(0.0f));
    if (AirChipCover) AirChipCover->SetLocalEulerAngles(glm::vec3(0.0f));
    InitAirFliter(false);
    InitOilFliter(false);
    // This y of 0.1429 replaces the 0.12 given by Start, so a Start that ran later would lower the
    // model again.
    if (OilChipModels[1]) OilChipModels[1]->SetLocalPosition(glm::vec3(-0.359f, 0.1429f, 0.1838f));
}
