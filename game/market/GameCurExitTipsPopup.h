#pragma once
// The campaign's exit tip; nothing opens it yet. "AgreeBtn" reports the agreement and closes it.

#include <string>

#include "engine/core/Event.h"
#include "game/frame/framework/JubPopupBase.h"

class GameCurExitTipsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurExitTipsPopup";
    static engine::Event<bool> GameExitCurAc;

    void ClickChildBtn(const std::string& pName) override;
    static void RegisterTemplate();
};
