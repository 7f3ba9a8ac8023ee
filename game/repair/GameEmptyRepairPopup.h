#pragma once
// Nothing to repair: a character slides in with a go button. The go button and the back key both raise
// "EmptyToMarketBtn" on the bus (the back key only once the entry has finished); closing slides the
// character out before the popup fades.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

class GameEmptyRepairPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameEmptyRepairPopup";
    static constexpr const char* GoBtnName = "EmptyToMarketBtn";
    static constexpr float SlideTime = 0.3f;

    engine::Ref<engine::GameObject> RoleUi;
    engine::Ref<engine::GameObject> GoBtn;
    float RoleShowPosX = -330.0f;
    float RoleHidePosX = -1000.0f;

    bool InAnim() const { return m_InAnim; }

    void ProcessStart() override;
    void ProcessShowFinished() override;
    bool ProcessBackKeyEvent() override;
    void ClosePopup() override;

    static void RegisterTemplate();

private:
    bool m_InAnim = false;
};
