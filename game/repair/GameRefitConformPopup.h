#pragma once
// Asks whether to leave the refit screen and drop its pending changes. "BtnYes" answers true; closing it
// any other way (close button, back key) answers false.

#include <functional>
#include <string>

#include "game/frame/framework/JubPopupBase.h"

class GameRefitConformPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitConformPopup";
    static constexpr const char* YesBtn = "BtnYes";

    std::function<void(bool)> ConformResultAc;

    void ClosePopup() override;
    void ClickChildBtn(const std::string& pName) override;

    static void RegisterTemplate();

private:
    bool m_Result = false;
};
