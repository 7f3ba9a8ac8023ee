#pragma once
// "_Popup/GameRVFullTipPopup": tells the player that today's rewarded videos are used up. Only the
// daily cap of one A/B group opens it, and the switched-off A/B test never assigns that group.

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class GameRVFullTipPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameRVFullTipPopup";
    static constexpr const char* TitleFormat = "您已观看了 <size=60><color=#FF5133>{0}</color></size> 次广告";
    static constexpr const char* DesFormat = "每天最多观看{0}次广告";

    engine::Ref<engine::Text> TitleCountText;
    engine::Ref<engine::Text> DesCountText;

    void ProcessStart() override;

    static void RegisterTemplate();
};
