#pragma once
// A stage's lock details; nothing opens it yet, and it does nothing beyond showing and closing.

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class GameCurLockStatePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCurLockStatePopup";

    engine::Ref<engine::Text> CurLevelTxt;
    engine::Ref<engine::Text> CurNameTxt;
    engine::Ref<engine::Text> CurLockPopularityTxt;
    engine::Ref<engine::Text> CurLockCoinNeedTxt;
    engine::Ref<engine::Image> CurBg;

    static void RegisterTemplate();
};
