#pragma once
// The settings: app name, version and channel, the sound, music and vibration switches, the profile
// (portrait and name), sub-panels for privacy, personal information, permissions and ads, links to the
// policy pages, and the way to the rating prompt. The back key closes the first open sub-panel first.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"
#include "game/state/StoredValue.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class GameSettingPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameSettingPopup";
    static constexpr const char* RateUsPopupPath = "_Popup/GameRateUsPopup";
    // Keys of "PlatformPages" in "appInfo" for the two information pages.
    static constexpr const char* InfoListPageKey = "InfoListPage";
    static constexpr const char* SdkListPageKey = "SdkListPage";
    static constexpr StoredInt PopupShowCountKey{"SettingPopupShowCount", 0};

    engine::Ref<engine::GameObject> PolicyPanel;
    engine::Ref<engine::GameObject> PolicySamplePanel;
    engine::Ref<engine::GameObject> PersonalPanel;
    engine::Ref<engine::GameObject> AdSetPanel;
    engine::Ref<engine::GameObject> PermissionSetPanel;
    engine::Ref<engine::GameObject> InfoCheckPanel;
    engine::Ref<engine::GameObject> RealNamePanel;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> ChanelText;
    engine::Ref<engine::Text> VersionText;
    std::vector<engine::Ref<engine::GameObject>> ChildPanels;

    static engine::Ref<GameSettingPopup> Instance;

    static int PopupShowCount() { return PopupShowCountKey.Get(); }
    static void SetPopupShowCount(int value) { PopupShowCountKey.Set(value); }

    bool ProcessBackKeyEvent() override;
    void ProcessStart() override;
    void DestroyPopup() override;
    void ClickChildBtn(const std::string& name) override;

    static void RegisterTemplate();

private:
    static void OpenPrivacyPolicy();
    static void OpenUserAgreement();
    static void EditorTip(const char* textKey);
};
