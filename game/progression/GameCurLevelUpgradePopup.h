#pragma once
// The level-up popup: the level reached. When it closes, the sell ports still locked are refreshed,
// since some may have become unlockable. Its rewards are the level-up feature's.

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class GameCurLevelUpgradePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurLevelUpgradePopup";

    engine::Ref<engine::Text> LevelTxt;

    void ProcessStart() override;
    void ClosePopup() override;
    static void RegisterTemplate();
};
