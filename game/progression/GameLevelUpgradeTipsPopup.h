#pragma once
// What the shop level brings, opened by the level badge. On the lot it slides the lot's canvases away
// while open and back when it closes.

#include "game/frame/framework/JubPopupBase.h"

class GameLevelUpgradeTipsPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLevelUpgradeTipsPopup";
    static constexpr const char* CloseBtn = "CloseBtn";

    void ProcessStart() override;
    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();
};
