// The settings popup's template: the profile, the app's name, version and channel, the three switches,
// the buttons of the sub-panels and pages, and the sub-panels themselves (hidden until opened).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameEditAvatarTool.h"
#include "game/frame/GameInputTextTool.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameSettingPopup.h"
#include "game/frame/GameShakeToogleBtn.h"
#include "game/frame/framework/JubAudioToggleBtn.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubVersionView.h"
#include "game/platform/GameAdSetToggle.h"
#include "game/platform/GamePermissionSet.h"

namespace {

namespace ui = engine::ui;

// Inside the 760 by 1180 popup frame, a centred panel of this size leaves 30 free at each side and
// 140 above and below.
constexpr float kPanelWidth = 700;
constexpr float kPanelHeight = 900;

// A switch with its on and off looks; T keeps them in step with the stored switch.
template <class T>
ui::Node Switch(const char* name, const char* labelKey, float x) {
    // Each look carries its complete caption from the start, the label followed by the on or off
    // text, so a change of state needs no new text.
    const std::string label = GameLocalization::Get(labelKey);
    ui::Node on = ui::Image("EnableUi").Stretch().Color("#3FA34D")
                      .Add(FrameUi::Caption(label + " " + GameLocalization::Get("txt_setting_on")));
    ui::Node off = ui::Image("DisableUi").Stretch().Color("#8C8C8C")
                       .Add(FrameUi::Caption(label + " " + GameLocalization::Get("txt_setting_off")));
    // The three switches share this height and differ in x; 220 wide and 240 apart, they leave
    // gaps of 20.
    ui::Node node = ui::Image(name).Size(220, 90).Pos(x, 150).Add(on).Add(off);
    // T has to offer buttonName, enableUi and disableUi, or the template does not compile for it.
    node.With<T>([&](T& t) {
        t.buttonName = name;
        t.enableUi.Reset(on.go());
        t.disableUi.Reset(off.go());
    });
    return node;
}

// The click goes to the popup under the button's own name, so a new name needs a branch in
// ClickChildBtn or it falls to the base class. The handler keeps the name as a bare pointer, which
// stays valid because the callers pass string literals.
ui::Node ChildButton(GameSettingPopup* popup, const char* name, const char* labelKey, float x, float y) {
    ui::Node btn = FrameUi::LabelledButton(name, labelKey).Size(330, 70).Pos(x, y);
    btn.Get<JubCommButtonView>()->WireClick(popup, [popup, name] { popup->ClickChildBtn(name); });
    return btn;
}

// A sub-panel over the popup with its title, its text and a close button that hides it.
ui::Node Panel(const std::string& name, const char* titleKey, const char* textKey) {
    // The close button is not made here: callers add it with AddPanelClose, or wire their own as
    // PolicyPanel does. The panel starts inactive, so it stays out of sight until a button shows
    // it.
    ui::Node panel = ui::Image(name).Size(kPanelWidth, kPanelHeight).Color("#FFFFFF")
                         .Add(ui::Text("Title", GameLocalization::Get(titleKey), 36).Size(600, 60).Pos(0, 390))
                         .Add(ui::Text("Body", GameLocalization::Get(textKey), 26).Size(620, 360).Pos(0, 140).Wrap())
                         .Active(false);
    return panel;
}

// Hides the panel directly and bypasses ClickChildBtn, so names such as PersonalCloseBtn need no
// branch there and closing sends no event from the popup.
void AddPanelClose(ui::Node& panel, const std::string& name) {
    ui::Node close = FrameUi::LabelledButton(name, "txt_btn_task_close").Size(220, 80).Pos(0, -380);
    engine::GameObject* target = panel.go();
    close.Get<JubCommButtonView>()->WireClick(target, [target] { target->SetActive(false); });
    panel.Add(close);
}

// A button wired in the template to show a sub-panel.
ui::Node PanelButton(const char* name, const char* labelKey, float x, float y, engine::GameObject* panel) {
    // Takes the finished panel object, so the panel has to be built before its button. PolicyPanel
    // is opened through ChildButton instead, because its branch in the popup also sends an event.
    ui::Node btn = FrameUi::LabelledButton(name, labelKey).Size(330, 70).Pos(x, y);
    btn.Get<JubCommButtonView>()->WireClick(panel, [panel] { panel->SetActive(true); });
    return btn;
}

}  // namespace

void GameSettingPopup::RegisterTemplate() {
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GameSettingPopup", 760, 1180);
        // The component is added before the parts exist, because the button handlers below capture
        // its pointer. Its references are filled in as the parts are made, those of the sub-panels
        // at the end.
        auto* popup = parts.root.go()->AddComponent<GameSettingPopup>();
        popup->popupKey = "GameSettingPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node& c = parts.content;

        c.Add(ui::Text("TitleTxt", GameLocalization::Get("txt_setting_title"), 40).Size(600, 60).Pos(0, 545));
        c.Add(ui::Text("NameLabel", GameLocalization::Get("txt_setting_player_name"), 24).Size(380, 36).Pos(60, 470));
        // At x 60 and 380 wide, the field spans -130 to 250 and leaves the left side to the
        // portrait at x -260.
        ui::Node name = ui::InputField("NameInput", GameLocalization::Get("txt_setting_player_name")).Size(380, 70).Pos(60, 420);
        name.With<GameInputTextTool>();
        c.Add(name);

        // These three texts start empty; the popup's ProcessStart writes them.
        ui::Node product = ui::Text("NameText", "", 30).Size(600, 40).Pos(0, 320);
        ui::Node version = ui::Text("VersionText", "", 26).Size(600, 36).Pos(0, 280);
        ui::Node channel = ui::Text("ChanelText", "", 26).Size(600, 36).Pos(0, 240);
        // Lies over the version: a burst of taps there shows the build.
        ui::Node versionView = ui::Text("VersionView", "", 22).Size(600, 36).Pos(0, 280).RaycastTarget(true).With<JubVersionView>(
            [](JubVersionView& v) { v.buttonName = "VersionView"; });
        // The tap area goes in after the version text whose place it shares, since later children
        // lie on top and it has to receive the taps.
        c.Add(product).Add(version).Add(channel).Add(versionView);
        popup->NameText.Reset(product.Get<engine::Text>());
        popup->VersionText.Reset(version.Get<engine::Text>());
        popup->ChanelText.Reset(channel.Get<engine::Text>());

        // Switch fills only the fields that the toggle types share, so the layer is set
        // afterwards. Without it the music and sound switches would both keep the same default
        // layer.
        ui::Node music = Switch<JubAudioToggleBtn>("MusicBtn", "txt_setting_music", -240);
        music.Get<JubAudioToggleBtn>()->selfLayer = SoundLayer::Music;
        ui::Node sound = Switch<JubAudioToggleBtn>("SoundBtn", "txt_setting_sound", 0);
        sound.Get<JubAudioToggleBtn>()->selfLayer = SoundLayer::Main;
        c.Add(music).Add(sound).Add(Switch<GameShakeToogleBtn>("ShakeBtn", "txt_setting_vibration", 240));

        ui::Node policy = Panel("PolicyPanel", "txt_setting_policy_title", "txt_setting_policy_text");
        policy.Add(ChildButton(popup, "Btn_Policy_Full", "txt_btn_setting_policy_full", 0, -120));
        // This close button goes through the popup rather than AddPanelClose, because its branch
        // there sends the confirm event before hiding the panel.
        ui::Node policyClose = FrameUi::LabelledButton("PolicyPanelCloseBtn", "txt_btn_setting_agree").Size(220, 80).Pos(0, -380);
        policyClose.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClickChildBtn("PolicyPanelCloseBtn"); });
        policy.Add(policyClose);
        ui::Node sample = Panel("PolicySamplePanel", "txt_setting_sample_title", "txt_setting_sample_text");
        sample.Add(ChildButton(popup, "Btn_Policy_Sample", "txt_btn_setting_policy_sample", 0, -120));
        AddPanelClose(sample, "PolicySampleCloseBtn");
        ui::Node personal = Panel("PersonalPanel", "txt_setting_personal_title", "txt_setting_personal_text");
        personal.Add(ChildButton(popup, "Btn_InfoList", "txt_btn_setting_info_list", 0, -60))
            .Add(ChildButton(popup, "Btn_SDK", "txt_btn_setting_sdk_list", 0, -160));
        AddPanelClose(personal, "PersonalCloseBtn");
        ui::Node adSet = Panel("AdSetPanel", "txt_setting_adset_title", "txt_setting_adset_text");
        adSet.Add(GameAdSetToggle::Build("AdSetToggle").Pos(0, -120));
        AddPanelClose(adSet, "AdSetCloseBtn");
        ui::Node permission = Panel("PermissionSetPanel", "txt_setting_permission_title", "txt_setting_permission_text");
        // Two columns at x -170 and 170 and two rows 110 apart, each entry tied to one permission
        // type.
        permission.Add(GamePermissionSet::BuildRow("LocationBtn", PermissionSetType::Location).Pos(-170, -110))
            .Add(GamePermissionSet::BuildRow("AlbumBtn", PermissionSetType::Album).Pos(170, -110))
            .Add(GamePermissionSet::BuildRow("PhoneStateBtn", PermissionSetType::PhoneState).Pos(-170, -220))
            .Add(GamePermissionSet::BuildRow("StorageBtn", PermissionSetType::Storage).Pos(170, -220));
        AddPanelClose(permission, "PermissionSetCloseBtn");
        ui::Node infoCheck = Panel("InfoCheckPanel", "txt_setting_infocheck_title", "txt_setting_infocheck_text");
        AddPanelClose(infoCheck, "InfoCheckCloseBtn");
        ui::Node realName = Panel("RealNamePanel", "txt_setting_realname_title", "txt_setting_realname_text");
        AddPanelClose(realName, "RealNameCloseBtn");

        // Two columns of 330 wide buttons centred at -175 and 175 leave a gap of 20; rows of
        // height 70 step down by 85 and leave 15. PanelButton entries need the panel objects,
        // which is why the sub-panels are built above although they are added to the content
        // below.
        c.Add(ChildButton(popup, "PolicyPanelOpenBtn", "txt_btn_setting_policy_panel", -175, 40))
            .Add(PanelButton("PolicySamplePanelBtn", "txt_btn_setting_sample_panel", 175, 40, sample.go()))
            .Add(PanelButton("PersonalPanelBtn", "txt_btn_setting_personal_panel", -175, -45, personal.go()))
            .Add(PanelButton("PermissionSetPanelBtn", "txt_btn_setting_permission_panel", 175, -45, permission.go()))
            .Add(PanelButton("AdSetPanelBtn", "txt_btn_setting_adset_panel", -175, -130, adSet.go()))
            .Add(PanelButton("InfoCheckPanelBtn", "txt_btn_setting_infocheck_panel", 175, -130, infoCheck.go()))
            .Add(PanelButton("RealNamePanelBtn", "txt_btn_setting_realname_panel", -175, -215, realName.go()))
            .Add(ChildButton(popup, "RateUsBtn", "txt_btn_setting_rate", 175, -215))
            .Add(ChildButton(popup, "PolicyBtn", "txt_btn_policy", -175, -300))
            .Add(ChildButton(popup, "ServiceBtn", "txt_btn_service", 175, -300))
            .Add(FrameUi::LabelledButton("CloseBtn", "txt_btn_task_close", BaseClosePop).Size(220, 80).Pos(0, -520));
        // The portrait's choice panel lies over the buttons, the sub-panels over everything.
        c.Add(GameEditAvatarTool::Build("EditAvatar").Pos(-260, 420));
        // The order of adding is the order of drawing: policy comes last and would cover the
        // others if several were open.
        c.Add(sample).Add(realName).Add(infoCheck).Add(permission).Add(adSet).Add(personal).Add(policy);
        // ProcessStart gathers these references into ChildPanels. A panel without one would be
        // skipped there, and the back key would not close it.
        popup->PolicyPanel.Reset(policy.go());
        popup->PolicySamplePanel.Reset(sample.go());
        popup->PersonalPanel.Reset(personal.go());
        popup->AdSetPanel.Reset(adSet.go());
        popup->PermissionSetPanel.Reset(permission.go());
        popup->InfoCheckPanel.Reset(infoCheck.go());
        popup->RealNamePanel.Reset(realName.go());
        return parts.root.go();
    });
}
