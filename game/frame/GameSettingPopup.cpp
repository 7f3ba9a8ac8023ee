/*
 * Fills in the settings popup when it starts, shows and hides its sub-panels, and routes button
 * names to pages, tips or the rating prompt. ProcessStart publishes the instance and collects the
 * sub-panels in ChildPanels, the list the back key walks; until then it is empty and the key goes
 * to the base class. Button names without a branch go to the base class as well.
 */
#include "game/frame/GameSettingPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GlobalSettingData.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubTipMessage.h"
#include "game/platform/GamePolicyPopup.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/platform/JubPluginManager.h"

engine::Ref<GameSettingPopup> GameSettingPopup::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameSettingPopup::Instance.Reset(); });
    return true;
}();

constexpr const char* kIosChannel = "Apple Store";
constexpr const char* kOwnChannel = "txt_setting_channel_own";
constexpr float kTipHeight = 300.0f;

bool InEditor() { return engine::Runtime::Current().device().platform == engine::Platform::Editor; }

// The device's product name wins; the configured platform's name is the fallback, and without
// settings or a platform the result is empty.
std::string ProductName() {
    const std::string& device = engine::Runtime::Current().device().productName;
    if (!device.empty()) return device;
    auto* settings = JubFramework::GlobalSettingData::Instance();
    const MultiPlatformItem* platform = settings ? settings->CurPlatform() : nullptr;
    return platform ? platform->ProductName : "";
}

// Missing settings or a missing platform count as not iOS, so the popup then shows the localised
// channel text.
bool OnIos() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    const MultiPlatformItem* platform = settings ? settings->CurPlatform() : nullptr;
    return platform && platform->curPlatform == MultiPlatformType::iOS;
}

}  // namespace

void GameSettingPopup::ProcessStart() {
    Instance.Reset(this);
    JubPopupBase::ProcessStart();
    if (NameText) NameText->SetText(ProductName());
    if (VersionText) VersionText->SetText(engine::Runtime::Current().device().version);
    if (ChanelText) ChanelText->SetText(OnIos() ? kIosChannel : GameLocalization::Get(kOwnChannel));
    // Counted before the event is sent, so the event carries the number of this showing: 1 the
    // first time, from a stored default of 0.
    SetPopupShowCount(PopupShowCount() + 1);
    JubAnalysisManager::SendEventByDic("Setting_popup_show", {{"Position", std::to_string(PopupShowCount())}});
    // List order is the order in which the back key tests the panels.
    ChildPanels = {PolicySamplePanel, RealNamePanel, InfoCheckPanel, PermissionSetPanel, AdSetPanel, PersonalPanel, PolicyPanel};
    for (auto& panel : ChildPanels)
        if (panel) panel->SetActive(false);
}

void GameSettingPopup::DestroyPopup() {
    // The base class tears down first; the instance is cleared only if it still names this popup,
    // so a newer one keeps its place.
    JubPopupBase::DestroyPopup();
    if (Instance.Identity() == this) Instance.Reset();
}

bool GameSettingPopup::ProcessBackKeyEvent() {
    for (auto& panel : ChildPanels) {
        if (!panel || !panel->activeSelf()) continue;
        panel->SetActive(false);
        return true;
    }
    return JubPopupBase::ProcessBackKeyEvent();
}

// Names must match those given to the buttons in the template. Btn_Policy_Full and PolicyBtn open
// the same page, but only the first shows the editor tip.
void GameSettingPopup::ClickChildBtn(const std::string& name) {
    if (name == "PolicyPanelOpenBtn") {
        JubAnalysisManager::SendEvent("Privacy_Policy_Interface_show");
        if (PolicyPanel) PolicyPanel->SetActive(true);
    } else if (name == "PolicyPanelCloseBtn") {
        JubAnalysisManager::SendEvent("Privacy_Policy_Interface_Confirm");
        if (PolicyPanel) PolicyPanel->SetActive(false);
    } else if (name == "PolicyBtn") {
        OpenPrivacyPolicy();
    } else if (name == "Btn_Policy_Full") {
        EditorTip("txt_setting_editor_privacy_tip");
        OpenPrivacyPolicy();
    } else if (name == "ServiceBtn") {
        EditorTip("txt_setting_editor_service_tip");
        OpenUserAgreement();
    } else if (name == "Btn_Policy_Sample") {
        OpenUserAgreement();
    } else if (name == "Btn_InfoList") {
        JubAnalysisManager::SendEvent("Setting_popup_grxxsjqd");
        JubPluginManager::OpenWebPage(JubPluginManager::ConfiguredPage(InfoListPageKey));
    } else if (name == "Btn_SDK") {
        JubAnalysisManager::SendEvent("Setting_popup_dsfsdk");
        JubPluginManager::OpenWebPage(JubPluginManager::ConfiguredPage(SdkListPageKey));
    } else if (name == "RateUsBtn") {
        JubDialogManager::CreateNewDialog(RateUsPopupPath);
        ClosePopup();
    } else {
        JubPopupBase::ClickChildBtn(name);
    }
}

void GameSettingPopup::OpenPrivacyPolicy() {
    JubAnalysisManager::SendEvent("Setting_popup_PP");
    GamePolicyPopup::OpenPolicyPage();
}

void GameSettingPopup::OpenUserAgreement() {
    JubAnalysisManager::SendEvent("Setting_popup_TOU");
    GamePolicyPopup::OpenServicePage();
}

void GameSettingPopup::EditorTip(const char* textKey) {
    // Outside the editor this does nothing; the callers open their page either way.
    if (InEditor()) JubTipMessage::Show(GameLocalization::Get(textKey), "", kTipHeight);
}
