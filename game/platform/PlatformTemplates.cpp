/*
 * Builds the object trees of the platform services in code and files each builder under a resource
 * path, so the trees come from functions rather than from asset files. The builders sit in the
 * unnamed namespace and reach the rest of the game through Register(), which a static initialiser
 * calls at start-up. The three popup panels built here follow one pattern: a frame from FrameUi, a
 * JubPopupBase on its root that is given the key and the two canvas groups, then the content and a
 * close button. Four more popups register templates of their own from the same place.
 */
#include "game/platform/PlatformTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/platform/AntiAddiInfoPopup.h"
#include "game/platform/GameAdSetToggle.h"
#include "game/platform/GameAutoBanner.h"
#include "game/platform/GameAutoFeedAds.h"
#include "game/platform/GameCADPAPopup.h"
#include "game/platform/GamePermissionSet.h"
#include "game/platform/GamePolicyPopup.h"
#include "game/platform/GameRVFullTipPopup.h"
#include "game/platform/GameSystemServiceBtn.h"
#include "game/platform/JubAdsButtons.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/platform/JubPluginManager.h"
#include "game/platform/NorvakAdsControl.h"
#include "game/platform/UmengAnalysisControl.h"

namespace {

// The analytics service adapter is the only analytics adapter the game has; the custom holder stays
// empty for one a build might add.
engine::GameObject* BuildDefaultAnalysis() {
    auto* root = engine::GameObject::Create(JubAnalysisManager::DefaultAnalysisPrefab);
    // The adapter sits on a child of the holder, not on the holder itself, so code that looks for
    // it has to search below the root.
    engine::GameObject::Create("UmengAnalysis", root->transform())->AddComponent<UmengAnalysisControl>();
    return root;
}

engine::GameObject* BuildCustomAnalysis() {
    return engine::GameObject::Create(JubAnalysisManager::CustomAnalysisPrefab);
}

engine::GameObject* BuildPublisherAdapter() {
    auto* root = engine::GameObject::Create(NorvakAdsControl::PrefabPath);
    // Unlike the analytics adapter, this component is on the root object of its template.
    root->AddComponent<NorvakAdsControl>();
    return root;
}

// No screen of the game holds the personalised-ads switch or the service buttons; this panel carries them
// so a tester can reach them.
engine::GameObject* BuildSwitchesPanel() {
    auto parts = FrameUi::PopupFrame("PlatformSwitchesPanel", 600, 560);
    auto* popup = parts.root.go()->AddComponent<JubPopupBase>();
    // The key has the same text as SwitchesPanelPath, under which the template is registered; the
    // other two panels use their path constant for both. Change the key and the path together.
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

// No screen of the game carries the widgets of the other ad kinds; this panel holds all six so a tester
// can try them against an adapter: the automatic banner and feed ad run while it is open.
template <class T>
engine::ui::Node AdButton(const char* pName, const char* pLabelKey, float pX, float pY) {
    namespace ui = engine::ui;
    // T picks the kind of ad button: the same picture and caption serve all of them, and the
    // behaviour comes from the component added below. The caption is looked up when the builder
    // runs.
    ui::Node button = ui::Image(pName).Size(240, 80).Pos(pX, pY).Color("#4A90D9")
                          .Add(FrameUi::Caption(GameLocalization::Get(pLabelKey)));
    button.With<T>([&](T& b) { b.buttonName = pName; });
    return button;
}

engine::GameObject* BuildAdWidgetsPanel() {
    namespace ui = engine::ui;
    auto parts = FrameUi::PopupFrame(PlatformTemplates::AdWidgetsPanelPath, 600, 640);
    auto* popup = parts.root.go()->AddComponent<JubPopupBase>();
    popup->popupKey = PlatformTemplates::AdWidgetsPanelPath;
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
    ui::Node& c = parts.content;
    // These two panels have no picture or caption; they are there to carry their components into
    // the tree.
    c.Add(ui::Panel("AutoBanner").Size(10, 10).With<GameAutoBanner>());
    c.Add(ui::Panel("AutoFeedAds").Size(10, 10).With<GameAutoFeedAds>());
    c.Add(AdButton<JubAdsBtnBanner>("BannerShowBtn", "txt_btn_ad_banner_show", -130, 200));
    ui::Node hideBanner = AdButton<JubAdsBtnBanner>("BannerHideBtn", "txt_btn_ad_banner_hide", 130, 200);
    // One class serves both banner buttons, and this flag tells them apart. The show button keeps
    // the class's default, and the feed pair below works in the same way.
    hideBanner.Get<JubAdsBtnBanner>()->ShowOrHide = false;
    c.Add(hideBanner);
    c.Add(AdButton<JubAdsBtnFeed>("FeedShowBtn", "txt_btn_ad_feed_show", -130, 100));
    ui::Node hideFeed = AdButton<JubAdsBtnFeed>("FeedHideBtn", "txt_btn_ad_feed_hide", 130, 100);
    hideFeed.Get<JubAdsBtnFeed>()->ShowOrHide = false;
    c.Add(hideFeed);
    c.Add(AdButton<JubAdsBtnFullScreen>("FullScreenBtn", "txt_btn_ad_fullscreen", -130, 0));
    c.Add(AdButton<JubAdsBtnPageAds>("PageAdsBtn", "txt_btn_ad_page", 130, 0));
    c.Add(FrameUi::LabelledButton("CloseBtn", "txt_btn_close", JubPopupBase::BaseClosePop).Size(220, 80).Pos(0, -220));
    return parts.root.go();
}

// Shown when the player refused the storage permission for good: the way to the settings page.
engine::GameObject* BuildPermissionPopup() {
    namespace ui = engine::ui;
    auto parts = FrameUi::PopupFrame(JubPluginManager::PermissionPopupPath, 600, 480);
    auto* popup = parts.root.go()->AddComponent<JubPopupBase>();
    popup->popupKey = JubPluginManager::PermissionPopupPath;
    popup->bgCanvas.Reset(parts.backdropGroup);
    popup->scaleParent.Reset(parts.contentGroup);
    // The texts are looked up when the builder runs and handed over as plain strings, so a tree
    // that is already built does not follow a later change of language by itself.
    parts.content.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_permission_popup_title"), 36).Size(520, 60).Pos(0, 180));
    parts.content.Add(
        ui::Text("ContentTxt", GameLocalization::Get("txt_permission_popup_content"), 26).Size(520, 150).Pos(0, 60).Wrap());
    parts.content.Add(GamePermissionSet::BuildRow("StorageBtn", PermissionSetType::Storage).Pos(0, -80));
    parts.content.Add(
        FrameUi::LabelledButton("CloseBtn", "txt_btn_close", JubPopupBase::BaseClosePop).Size(220, 80).Pos(0, -180));
    return parts.root.go();
}

// The value has no use; initialising it is what runs Register() during static initialisation. The
// order of such initialisers across source files is not fixed, so whatever Register() reaches must
// not need another file's dynamically initialised globals.
[[maybe_unused]] const bool g_registered = [] {
    PlatformTemplates::Register();
    return true;
}();

}  // namespace

void PlatformTemplates::Register() {
    // One path stands for the whole batch: the templates below are registered together, so finding
    // this one means that an earlier call did the work. A new template belongs below this test.
    if (engine::Resources::IsRegistered(NorvakAdsControl::PrefabPath)) return;
    engine::Resources::RegisterTemplate(JubAnalysisManager::DefaultAnalysisPrefab, BuildDefaultAnalysis);
    engine::Resources::RegisterTemplate(JubAnalysisManager::CustomAnalysisPrefab, BuildCustomAnalysis);
    engine::Resources::RegisterTemplate(NorvakAdsControl::PrefabPath, BuildPublisherAdapter);
    GameRVFullTipPopup::RegisterTemplate();
    GamePolicyPopup::RegisterTemplate();
    GameCADPAPopup::RegisterTemplate();
    AntiAddiInfoPopup::RegisterTemplate();
    engine::Resources::RegisterTemplate(PlatformTemplates::SwitchesPanelPath, BuildSwitchesPanel);
    engine::Resources::RegisterTemplate(JubPluginManager::PermissionPopupPath, BuildPermissionPopup);
    engine::Resources::RegisterTemplate(PlatformTemplates::AdWidgetsPanelPath, BuildAdWidgetsPanel);
}
