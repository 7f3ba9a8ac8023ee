/*
 * Asks the dialog manager for the cheat panel by PrefabPath, the same key under which
 * GameStartPopup::RegisterTemplate registers the builder. The base class wakes up before the debug
 * switch decides whether the button shows.
 */
#include "game/devtools/JubDebugBtn.h"

#include "game/devtools/DebugSwitch.h"
#include "game/devtools/GameStartPopup.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubDialogManager.h"

void JubDebugBtn::ProcessAwake() {
    JubCommButtonView::ProcessAwake();
    gameObject()->SetActive(DebugSwitch::On());
}

void JubDebugBtn::OnBtnClickEvent() {
    JubDialogManager::CreateNewDialog(GameStartPopup::PrefabPath);
}

engine::ui::Node JubDebugBtn::Build(const std::string& pName) {
    engine::ui::Node button = engine::ui::Image(pName).Size(160, 70).Color("#8E44AD");
    button.Add(FrameUi::Caption(GameLocalization::Get("txt_btn_DebugBtn")));
    button.With<JubDebugBtn>([&](JubDebugBtn& b) { b.buttonName = pName; });
    return button;
}
