/*
 * Build makes the button with its label and target, Start sets its visibility from the debug
 * switch, and a click enters the stored scene.
 */
#include "game/devtools/GameDebugSceneEnter.h"

#include "game/devtools/DebugSwitch.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"

void GameDebugSceneEnter::Start() {
    gameObject()->SetActive(DebugSwitch::On());
}

void GameDebugSceneEnter::OnBtnClickEvent() {
    GameManager::EnterScene(TargetScene);
}

engine::ui::Node GameDebugSceneEnter::Build(const std::string& pName, const std::string& pLabelKey,
                                            SceneId pTarget) {
    engine::ui::Node button = engine::ui::Image(pName).Size(230, 52).Color("#2E86C1");
    button.Add(FrameUi::Caption(GameLocalization::Get(pLabelKey)));
    // Sets the target while the button is being built, replacing the CarsSell default before any
    // click.
    button.With<GameDebugSceneEnter>([&](GameDebugSceneEnter& b) {
        b.buttonName = pName;
        b.TargetScene = pTarget;
    });
    return button;
}
