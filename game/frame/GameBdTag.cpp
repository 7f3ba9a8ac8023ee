/*
 * Makes a building of the lot react to the player. Start wires the tap handler to ProcessSelect,
 * which opens a popup or enters a scene according to buildType, and records how many materials the
 * renderer has. The highlight relies on that count to tell the building's own materials from the
 * grey one.
 */
#include "game/frame/GameBdTag.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameTappedHandler.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/showroom/GameCarBarnListPopup.h"
#include "game/state/GameData.h"

void GameBdTag::Start() {
    if (GetComponent<engine::Collider>()) {
        auto* handler = GetComponent<GameTappedHandler>();
        if (!handler) handler = gameObject()->AddComponent<GameTappedHandler>();
        handler->TappedEvent.Add(this, &GameBdTag::ProcessSelect);
    }
    // This must be counted before the first highlight, or the grey material would be taken for one
    // of the building's own.
    if (auto* renderer = Target()) InitMaterialCount = static_cast<int>(renderer->sharedMaterials().size());
}

engine::Renderer* GameBdTag::Target() {
    if (!TargetRender) TargetRender.Reset(GetComponent<engine::MeshRenderer>());
    return TargetRender.Get();
}

void GameBdTag::ProcessSelect() {
    switch (buildType) {
        case BuildType::CurTag:
            JubDialogManager::CreateNewDialog(CurViewPopupPath);
            break;
        case BuildType::RefitTag:
            if (GameData::CurFtueStep.Get() >= ShowroomStep) GameManager::EnterScene(SceneId::CarsPort);
            break;
        case BuildType::CarBarnTag:
            JubDialogManager::CreateNewDialog(GameCarBarnListPopup::PrefabPath);
            break;
        case BuildType::CarMarket:
            GameManager::EnterScene(SceneId::BuyScene);
            break;
        case BuildType::RepairTag:
            break;
    }
}

// Buildings that ignore a tap show no highlight either: the repair one at any time, the showroom
// one before step 90001.
bool GameBdTag::HighlightAllowed() const {
    if (buildType == BuildType::RepairTag) return false;
    return buildType != BuildType::RefitTag || GameData::CurFtueStep.Get() >= ShowroomStep;
}

void GameBdTag::ApplyHighlight(bool pOn) {
    if (!HighlightAllowed()) return;
    engine::Renderer* renderer = Target();
    if (!renderer || renderer->sharedMaterials().empty()) return;
    const auto& current = renderer->sharedMaterials();
    // The list is rebuilt from the building's own materials, so repeated calls do not pile up grey
    // ones. With one own material, on gives two entries, on again keeps min(2, 1) = 1 and adds
    // grey once more, and off leaves one.
    const size_t keep = std::min(current.size(), static_cast<size_t>(std::max(0, InitMaterialCount)));
    std::vector<std::shared_ptr<engine::Material>> list(current.begin(), current.begin() + keep);
    if (pOn) list.push_back(GrayMaterial);
    renderer->SetSharedMaterials(std::move(list));
}
