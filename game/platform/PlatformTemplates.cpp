#include "game/platform/PlatformTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/GameAdSetToggle.h"
#include "game/platform/GameCADPAPopup.h"
#include "game/platform/GamePolicyPopup.h"
#include "game/platform/GameRVFullTipPopup.h"
#include "game/platform/GameSystemServiceBtn.h"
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

// No screen of the game holds the personalised-ads switch or the service buttons; this panel carries them
// so a tester can reach them.
engine::GameObject* BuildSwitchesPanel() {
    auto parts = FrameUi::PopupFrame("PlatformSwitchesPanel", 600, 560);
    auto* popup = parts.root.go()->AddComponent<JubPopupBase>();
    popup->popupKey = "PlatformSwitchesPanel";
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
    parts.content.Add(GameAdSetToggle::Build("AdSetToggle").Pos(0, 170));
    parts.content.Add(GameSystemServiceBtn::Build("PrivacyPolicyBtn", SystemBtnType::PrivacyPolicy).Pos(0, 50));
    parts.content.Add(GameSystemServiceBtn::Build("UserServiceBtn", SystemBtnType::Service).Pos(0, -70));
    parts.content.Add(
        FrameUi::LabelledButton("CloseBtn", "txt_btn_close", JubPopupBase::BaseClosePop).Size(220, 90).Pos(0, -200));
    return parts.root.go();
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
    GamePolicyPopup::RegisterTemplate();
    GameCADPAPopup::RegisterTemplate();
    AntiAddiInfoPopup::RegisterTemplate();
    engine::Resources::RegisterTemplate(PlatformTemplates::SwitchesPanelPath, BuildSwitchesPanel);
}
