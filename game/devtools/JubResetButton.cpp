/*
 * Leads from a tap through a confirmation to the wipe. ResetNow clears the saved data, turns off
 * UI touches and installs a guard object that survives scene changes. The guard repeats the same
 * wipe at each point where the running game may have written again.
 */
#include "game/devtools/JubResetButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/devtools/DebugSwitch.h"
#include "game/devtools/JubUtility.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubConfirmPopup.h"
#include "game/frame/framework/JubEvents.h"

void JubResetButton::Start() {
    gameObject()->SetActive(DebugSwitch::On());
}

void JubResetButton::OnBtnClickEvent() {
    JubConfirmPopup* popup = JubConfirmPopup::ShowPop(JubConfirmPopup::PrefabPath, true);
    if (!popup) return;
    if (popup->TipsTxt) popup->TipsTxt->SetText(GameLocalization::Get(ConfirmKey));
    // The callback captures nothing and calls a static method, so it does not depend on this
    // button still existing when the answer comes.
    popup->resAc = [](bool yes) {
        if (yes) ResetNow();
    };
}

void JubResetButton::ResetNow() {
    JubUtility::ClearSavedRecord();
    JubEvents::enableUiTouch = false;
    JubResetGuard::Install();
}

engine::ui::Node JubResetButton::Build(const std::string& pName) {
    engine::ui::Node button = engine::ui::Image(pName).Size(230, 52).Color("#C0392B");
    button.Add(FrameUi::Caption(GameLocalization::Get("txt_btn_debug_reset")));
    button.With<JubResetButton>([&](JubResetButton& b) { b.buttonName = pName; });
    return button;
}

void JubResetGuard::Install() {
    // A second reset wipes again but keeps the existing guard, so there is one at most.
    if (engine::FindObjectOfType<JubResetGuard>()) return;
    auto* go = engine::GameObject::Create(ObjectName);
    engine::DontDestroyOnLoad(go);
    go->AddComponent<JubResetGuard>();
}

void JubResetGuard::OnApplicationPause(bool pPaused) {
    // Wipes only on the way into the background, since the app may be ended there without a quit
    // call; coming back does nothing.
    if (pPaused) JubUtility::ClearSavedRecord();
}

void JubResetGuard::OnApplicationQuit() {
    JubUtility::ClearSavedRecord();
}

void JubResetGuard::OnDestroy() {
    JubUtility::ClearSavedRecord();
}
