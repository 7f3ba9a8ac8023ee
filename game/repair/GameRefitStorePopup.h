#pragma once
// The refit store: an empty popup that nothing in the game opens yet.

#include "game/frame/framework/JubPopupBase.h"

class GameRefitStorePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRefitStorePopup";

    void ProcessStart() override;

    static void RegisterTemplate();
};
