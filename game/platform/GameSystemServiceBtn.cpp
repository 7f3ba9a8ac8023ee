/*
 * Routes a click to one of two GamePolicyPopup pages, chosen by m_CurBtnType. Build writes that
 * type into the component, and OnBtnClickEvent reads it at each click.
 */
#include "game/platform/GameSystemServiceBtn.h"

#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/platform/GamePolicyPopup.h"

void GameSystemServiceBtn::OnBtnClickEvent() {
    if (m_CurBtnType == SystemBtnType::PrivacyPolicy) {
        GamePolicyPopup::OpenPolicyPage();
    } else {
        GamePolicyPopup::OpenServicePage();
    }
}

engine::ui::Node GameSystemServiceBtn::Build(const std::string& pName, SystemBtnType pType) {
    namespace ui = engine::ui;
    // Both here and in the click handler, a type other than PrivacyPolicy counts as the service
    // page.
    const char* label = pType == SystemBtnType::PrivacyPolicy ? "txt_btn_policy" : "txt_btn_service";
    ui::Node button = ui::Image(pName).Size(300, 90).Color("#4A90D9").Add(FrameUi::Caption(GameLocalization::Get(label)));
    button.With<GameSystemServiceBtn>([&](GameSystemServiceBtn& b) {
        b.buttonName = pName;
        b.m_CurBtnType = pType;
    });
    return button;
}
