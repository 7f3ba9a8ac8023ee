#pragma once
// The offline-earnings popup. Only the time away is shown here; the earnings are the offline feature's.

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Text;
}

class GameOfflinePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameOfflinePopup";

    // The time away, set before the popup opens.
    static engine::TimeSpan tSpane;

    engine::Ref<engine::Text> TimerTxt;

    void ProcessStart() override;
    static void RegisterTemplate();
};
