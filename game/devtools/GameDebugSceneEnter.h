#pragma once
// A debug-only button that enters one scene directly; hidden without the debug switch, decided as it
// starts. GameManager::EnterScene ignores it while a scene is loading.

#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/frame/SceneId.h"
#include "game/frame/framework/JubCommButtonView.h"

class GameDebugSceneEnter : public JubCommButtonView {
public:
    SceneId TargetScene = SceneId::CarsSell;

    void Start() override;

    // `pLabelKey` is a key of the language files.
    static engine::ui::Node Build(const std::string& pName, const std::string& pLabelKey, SceneId pTarget);

protected:
    void OnBtnClickEvent() override;
};
