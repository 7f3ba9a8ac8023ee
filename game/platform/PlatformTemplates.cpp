#include "game/platform/PlatformTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/platform/GameRVFullTipPopup.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/platform/NorvakAdsControl.h"
#include "game/platform/UmengAnalysisControl.h"

namespace {

// The analytics service adapter is the only analytics adapter the game has; the custom holder stays
// empty for one a build might add.
engine::GameObject* BuildDefaultAnalysis() {
    auto* root = engine::GameObject::Create(JubAnalysisManager::DefaultAnalysisPrefab);
    engine::GameObject::Create("UmengAnalysis", root->transform())->AddComponent<UmengAnalysisControl>();
    return root;
}

engine::GameObject* BuildCustomAnalysis() {
    return engine::GameObject::Create(JubAnalysisManager::CustomAnalysisPrefab);
}

engine::GameObject* BuildPublisherAdapter() {
    auto* root = engine::GameObject::Create(NorvakAdsControl::PrefabPath);
    root->AddComponent<NorvakAdsControl>();
    return root;
}

[[maybe_unused]] const bool g_registered = [] {
    PlatformTemplates::Register();
    return true;
}();

}  // namespace

void PlatformTemplates::Register() {
    if (engine::Resources::IsRegistered(NorvakAdsControl::PrefabPath)) return;
    engine::Resources::RegisterTemplate(JubAnalysisManager::DefaultAnalysisPrefab, BuildDefaultAnalysis);
    engine::Resources::RegisterTemplate(JubAnalysisManager::CustomAnalysisPrefab, BuildCustomAnalysis);
    engine::Resources::RegisterTemplate(NorvakAdsControl::PrefabPath, BuildPublisherAdapter);
    GameRVFullTipPopup::RegisterTemplate();
}
