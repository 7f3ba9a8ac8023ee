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
    static constexpr const char* TitleFormat = "txt_rv_full_title";
    static constexpr const char* DesFormat = "txt_rv_full_des";

    engine::Ref<engine::Text> TitleCountText;
    engine::Ref<engine::Text> DesCountText;

    void ProcessStart() override;

    static void RegisterTemplate();
};
